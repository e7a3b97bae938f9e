// A long random session against the real application state: typing good, bad and extreme
// texts into every bound field, the buttons, both check boxes, paints on a recording frame and
// on an offscreen image, copies of the view, point table edits and deletes, pasted points, undo
// and redo. After every step the list, the dialog record, the view, the table and the fit must
// agree with a plain model of what the user did.
//
// A second session starts from a file of several thousand points, which the plot paints by
// coverage. VELL_SOAK_SECONDS (default 20) bounds the first session and half of it the second;
// VELL_SOAK_SEED replays them.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstring>
#include <random>

#include <QTableView>
#include <QTemporaryDir>
#include <map>

#include "app/files/Files.h"
#include "app/points/PointTable.h"
#include "app/points/PointsClipboard.h"
#include "app/files/Recovery.h"
#include "app/shell/Startup.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "data/fit/VellVell.h"
#include "framework/Dialog.h"
#include "framework/FormControls.h"
#include "framework/Host.h"
#include "framework/Pictures.h"
#include "framework/Strings.h"
#include "plot/VellPlot.h"
#include "tests/Answer.h"
#include "tests/RecordingFrame.h"

namespace {

const char* const kTexts[] = {
    "0", "1", "-2.5", "3.75E2", "2.5D3", "1E308", "-1E308", "1E-320", "4.9E-324", "1.7976931348623157E308", "1E309",
    "abc", "2.5e3", "-", "", "+.5", "1.", ".", "123456789012345678901234567890", "0.1", "-0.0", " 7", "7 ", "1E-5",
};
const char* const kNumbers[] = {"0", "1", "2", "3", "-1", "5", "17", "2147483647", "-2147483648", "99999999999", "x", ""};
const char* const kPointsFields[] = {"VellMain.out.x", "VellMain.out.y", "VellMain.out.s0"};
const char* const kOptionsFields[] = {"VellMain.view.xmin", "VellMain.view.xmax", "VellMain.view.xd", "VellMain.view.xnd",
                                      "VellMain.view.ymin", "VellMain.view.ymax", "VellMain.view.yd", "VellMain.view.ynd"};

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || a == b; }

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    std::vector<std::pair<double, double>> model{{0, 0}};  // model[i] is position i + 1
    std::int32_t cursor = 1;
    // The model and S0 at each place in the undo history.
    struct State {
        std::vector<std::pair<double, double>> points;
        double s0 = 0;
    };
    std::map<int, State> history;
    bool travelled = false;  // the last step was an undo or a redo
    std::mt19937_64 rng;
    QString lastStep;  // what the last step did, for the failure message

    QWidget* points() { return Host::FindWindow(QStringLiteral("Points")); }
    QWidget* options() { return Host::FindWindow(QStringLiteral("Plot Options")); }

    void typeInto(QLineEdit* field, const char* text) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (*text == '\0') QTest::keyClick(field, Qt::Key_Backspace);
        else QTest::keyClicks(field, QString::fromLatin1(text));
    }

    // What the point-number field does with each keystroke of `text` typed over a selection:
    // a number that is no position is replaced by the current one, and typing goes on after it.
    void expectNumberTyped(const char* text) {
        std::int32_t shown = VellMain::out.n;
        std::string field;
        for (const char c : std::string(text)) {
            field += c;
            std::int32_t v = 0;
            if (!(field == "-" || Strings::StringToInt(field, v)) || v == shown) continue;
            if (v >= 1 && v <= static_cast<std::int32_t>(model.size())) {
                cursor = shown = v;
            } else {
                shown = cursor;
                field = std::to_string(cursor);
            }
        }
    }

    void step() {
        travelled = false;
        const auto kind = rng() % 17;
        lastStep = QStringLiteral("kind %1 at cursor %2 of %3").arg(kind).arg(cursor).arg(model.size());
        switch (kind) {
            case 0: case 1: case 2: {  // type into X, Y or S0
                const char* link = kPointsFields[rng() % 3];
                typeInto(points()->findChild<QLineEdit*>(QLatin1String(link)), kTexts[rng() % std::size(kTexts)]);
                if (std::strcmp(link, "VellMain.out.s0") != 0) model[cursor - 1] = {VellMain::out.x, VellMain::out.y};
                break;
            }
            case 3: {
                const char* text = kNumbers[rng() % std::size(kNumbers)];
                lastStep += QStringLiteral(", number \"%1\" over \"%2\"").arg(QLatin1String(text), points()->findChild<QLineEdit*>(QStringLiteral("VellMain.out.n"))->text());
                expectNumberTyped(text);
                typeInto(points()->findChild<QLineEdit*>(QStringLiteral("VellMain.out.n")), text);
                break;
            }
            case 4: {
                const std::int32_t n = static_cast<std::int32_t>(rng() % 5);
                if (n == 4) {
                    VellMain::Goto(7);  // no such button: only refreshes
                    break;
                }
                QTest::mouseClick(points()->findChild<QPushButton*>(QStringLiteral("VellMain.Goto(%1)").arg(n)), Qt::LeftButton);
                const auto mn = static_cast<std::int32_t>(model.size());
                cursor = n == 0 ? 1 : n == 1 ? std::max(cursor - 1, 1) : n == 2 ? std::min(cursor + 1, mn) : mn;
                break;
            }
            case 5:
                if (model.size() < 300) {
                    // A field still holding a refused text keeps Enter from adding.
                    const QList<FieldControl*> fields = points()->findChildren<FieldControl*>();
                    const bool refused = std::any_of(fields.begin(), fields.end(), [](const FieldControl* f) { return f->Marked(); });
                    QTest::keyClick(points()->findChild<QLineEdit*>(QStringLiteral("VellMain.out.x")), Qt::Key_Return);
                    if (!refused) {
                        model.insert(model.begin() + cursor, {0, 0});
                        ++cursor;
                    }
                }
                break;
            case 6:
                QTest::mouseClick(points()->findChild<QPushButton*>(QStringLiteral("VellMain.DelPoint")), Qt::LeftButton);
                if (model.size() > 1) {
                    model.erase(model.begin() + (cursor - 1));
                    cursor = std::min<std::int32_t>(cursor, static_cast<std::int32_t>(model.size()));
                }
                break;
            case 7:
                typeInto(options()->findChild<QLineEdit*>(QLatin1String(kOptionsFields[rng() % 8])),
                         kTexts[rng() % std::size(kTexts)]);
                break;
            case 8:
                QTest::mouseClick(options()->findChild<QCheckBox*>(rng() % 2 ? QStringLiteral("VellMain.view.au")
                                                                             : QStringLiteral("VellMain.drawVell")),
                                  Qt::LeftButton);
                break;
            case 9: {
                RecordingFrame f(rng() % 2 == 0);
                VellMain::view->Restore(f, 0, 0, 0, 0);
                break;
            }
            case 10:
                Pictures::Image(*VellMain::view, 20 + static_cast<double>(rng() % 40));
                break;
            case 11: {
                const auto copy = Views::CopyOf(*VellMain::view);
                RecordingFrame f;
                copy->Restore(f, 0, 0, 0, 0);
                break;
            }
            case 12: {  // a table cell
                const int row = static_cast<int>(rng() % model.size());
                const int column = 2 + static_cast<int>(rng() % 2);  // X or Y
                const char* text = kTexts[rng() % std::size(kTexts)];
                lastStep += QStringLiteral(", cell %1,%2 \"%3\"").arg(row).arg(column).arg(QLatin1String(text));
                double v = 0;
                auto wanted = model[static_cast<std::size_t>(row)];
                const bool converts = Strings::TypedToReal(text, v);
                if (converts) (column == 2 ? wanted.first : wanted.second) = v;
                auto* table = PointTable::Table();
                table->model()->setData(table->model()->index(row, column), QString::fromLatin1(text));
                if (converts && !same(wanted.first, model[static_cast<std::size_t>(row)].first) + !same(wanted.second, model[static_cast<std::size_t>(row)].second)) {
                    model[static_cast<std::size_t>(row)] = wanted;
                    cursor = row + 1;
                }
                break;
            }
            case 13: {  // pasted points
                if (model.size() > 300) break;
                std::vector<std::pair<double, double>> rows;
                QString text = QStringLiteral("x;y\n");
                for (std::uint64_t i = 0, k = 1 + rng() % 3; i < k; ++i) {
                    rows.push_back({static_cast<double>(rng() % 1000) / 8, -static_cast<double>(rng() % 1000) / 4});
                    text += QStringLiteral("%1;%2\n").arg(rows.back().first, 0, 'g', 17).arg(rows.back().second, 0, 'g', 17).replace(QLatin1Char('.'), QLatin1Char(','));
                }
                // Into a document nothing was done to, the points take the start point's place.
                const bool fresh = Undo::Stack().count() == 0 && model.size() == 1 && model[0] == std::pair{0.0, 0.0} && Document::The().AllSeries().size() == 1;
                PointsClipboard::PasteText(text);
                if (fresh) model.clear(), cursor = 0;
                model.insert(model.begin() + cursor, rows.begin(), rows.end());
                cursor += static_cast<std::int32_t>(rows.size());
                break;
            }
            case 14: {  // rows deleted in the table
                std::vector<std::int32_t> rows;
                for (std::int32_t at = 1; at <= static_cast<std::int32_t>(model.size()); ++at)
                    if (rng() % 4 == 0) rows.push_back(at);
                Undo::RemovePoints(rows);
                if (rows.size() >= model.size()) rows.erase(rows.begin());
                if (rows.empty()) break;
                for (auto it = rows.rbegin(); it != rows.rend(); ++it) model.erase(model.begin() + (*it - 1));
                cursor = std::min<std::int32_t>(rows.front(), static_cast<std::int32_t>(model.size()));
                break;
            }
            case 15:
            case 16: {
                if (kind == 15) Undo::Stack().undo();
                else Undo::Stack().redo();
                travelled = true;
                const auto found = history.find(Undo::Stack().index());
                QVERIFY2(found != history.end(), qPrintable(lastStep + QStringLiteral(": no state at %1 of %2").arg(Undo::Stack().index()).arg(Undo::Stack().count())));
                const State& state = found->second;
                model = state.points;
                cursor = VellMain::view->data->n;
                QVERIFY2(same(VellMain::out.s0, state.s0), qPrintable(lastStep));
                break;
            }
        }
        if (!travelled) {
            // A new step drops the steps that could have been redone.
            if (Undo::Stack().count() == Undo::Stack().index()) history.erase(history.upper_bound(Undo::Stack().index()), history.end());
            history[Undo::Stack().index()] = {model, VellMain::out.s0};
        }
    }

    void check(long stepNumber) {
        const VellData::Data& d = *VellMain::view->data;
        const QString where = QStringLiteral("step %1 (%2)").arg(stepNumber).arg(lastStep);
        std::vector<std::pair<double, double>> list;
        for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) list.insert(list.begin(), {q->x, q->y});
        QVERIFY2(d.mn == static_cast<std::int32_t>(list.size()) && d.mn >= 1, qPrintable(where));
        QVERIFY2(list.size() == model.size(), qPrintable(where));
        for (std::size_t i = 0; i < list.size(); ++i)
            QVERIFY2(same(list[i].first, model[i].first) && same(list[i].second, model[i].second), qPrintable(where));
        QVERIFY2(d.n == cursor, qPrintable(where + QStringLiteral(": cursor %1, expected %2").arg(d.n).arg(cursor)));
        const VellData::Point* expected = d.fp;
        for (std::int32_t pos = d.mn + 1; pos > d.n; --pos) expected = expected->next;
        QVERIFY2(d.p == expected, qPrintable(where));

        const VellMain::Out& out = VellMain::out;
        QVERIFY2(same(out.x, d.p->x) && same(out.y, d.p->y) && out.n == d.n && out.mn == d.mn, qPrintable(where));
        double a, b, sa, sb, k;
        VellVell::VellCalc(*VellMain::view->data, a, b, sa, sb, k, out.s0);
        QVERIFY2(same(a, out.a) && same(b, out.b) && same(sa, out.sa) && same(sb, out.sb) && same(k, out.k), qPrintable(where));
        QVERIFY2(same(VellMain::view->s0, out.s0) && VellMain::view->velldraw == VellMain::drawVell, qPrintable(where));
        // The table shows the list: as many rows, the current one selected, X and Y as the fields show them.
        const QTableView* table = PointTable::Table();
        QVERIFY2(table->model()->rowCount() == d.mn && table->currentIndex().row() == d.n - 1, qPrintable(where));
        const int row = static_cast<int>(rng() % list.size());
        QVERIFY2(table->model()->index(row, 2).data().toString().toStdString() == Strings::ShortestText(list[static_cast<std::size_t>(row)].first),
                 qPrintable(where));
    }

private slots:
    void initTestCase() {
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
        history[0] = {model, 0};
    }

    // Random steps for `seconds`, each checked against the model; or until the list has no more
    // than `fewest` points.
    void session(double seconds, std::size_t fewest = 0) {
        QElapsedTimer clock;
        clock.start();
        long steps = 0;
        while (clock.elapsed() < seconds * 1000 && model.size() > fewest) {
            step();
            check(steps);
            if (QTest::currentTestFailed()) return;
            ++steps;
        }
        qInfo("%ld steps, %zu points at the end", steps, model.size());
    }

    static double soakSeconds() {
        return qEnvironmentVariableIsSet("VELL_SOAK_SECONDS") ? qEnvironmentVariable("VELL_SOAK_SECONDS").toDouble() : 20;
    }

    void randomSession() {
        const auto seed = qEnvironmentVariableIsSet("VELL_SOAK_SEED") ? qEnvironmentVariable("VELL_SOAK_SEED").toULongLong()
                                                                     : std::random_device{}();
        qInfo("seed %llu, %g seconds", static_cast<unsigned long long>(seed), soakSeconds());
        rng.seed(seed);
        session(soakSeconds());
    }

    // Opens a file of n points as a logger writes them: the history starts afresh.
    void openLargeFile(std::size_t n) {
        PointsText::Sheet sheet;
        std::normal_distribution<double> noise(0, 0.3);
        for (std::size_t i = 0; i < n; ++i) {
            sheet.x.push_back(static_cast<double>(i) * 0.01);
            sheet.y.push_back(0.7 * sheet.x.back() - 2 + noise(rng));
        }
        sheet.s0 = 0.3;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("logger.tsv"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(PointsText::Write(sheet)));
        out.close();
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(file));
        model.clear();
        for (std::size_t i = 0; i < n; ++i) model.push_back({sheet.x[i], sheet.y[i]});
        cursor = VellMain::view->data->n;
        history.clear();
        history[Undo::Stack().index()] = {model, VellMain::out.s0};
        check(-1);
    }

    void largeSession() {
        // A table delete can take most points at once: a file opens again when too few are left.
        QElapsedTimer clock;
        clock.start();
        const double seconds = soakSeconds() / 2;
        while (clock.elapsed() < seconds * 1000 && !QTest::currentTestFailed()) {
            const auto large = static_cast<std::size_t>(VellPlot::denseAbove);
            openLargeFile(large + 1 + rng() % 10000);
            qInfo("%zu points from a file", model.size());
            session(seconds - static_cast<double>(clock.elapsed()) / 1000, large);
        }
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
