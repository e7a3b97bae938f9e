// A long random session against the real application state: typing good, bad and extreme
// texts into every bound field, the buttons, both check boxes, paints on a recording frame and
// on an offscreen image, and copies of the view. After every step the list, the dialog record,
// the view and the fit must agree with a plain model of what the user did.
//
// VELL_SOAK_SECONDS (default 20) bounds the session; VELL_SOAK_SEED replays one.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstring>
#include <random>

#include "app/Config.h"
#include "app/VellMain.h"
#include "data/VellVell.h"
#include "framework/Dialog.h"
#include "framework/Host.h"
#include "framework/Pictures.h"
#include "framework/Strings.h"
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
        const auto kind = rng() % 12;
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
                    QTest::keyClick(points()->findChild<QLineEdit*>(QStringLiteral("VellMain.out.x")), Qt::Key_Return);
                    model.insert(model.begin() + cursor, {0, 0});
                    ++cursor;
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
    }

private slots:
    void initTestCase() {
        Host::CreateMainWindow();
        Config::Setup();
    }

    void randomSession() {
        const auto seed = qEnvironmentVariableIsSet("VELL_SOAK_SEED") ? qEnvironmentVariable("VELL_SOAK_SEED").toULongLong()
                                                                     : std::random_device{}();
        const double seconds = qEnvironmentVariableIsSet("VELL_SOAK_SECONDS") ? qEnvironmentVariable("VELL_SOAK_SECONDS").toDouble() : 20;
        qInfo("seed %llu, %g seconds", static_cast<unsigned long long>(seed), seconds);
        rng.seed(seed);
        QElapsedTimer clock;
        clock.start();
        long steps = 0;
        while (clock.elapsed() < seconds * 1000) {
            step();
            check(steps);
            if (QTest::currentTestFailed()) return;
            ++steps;
        }
        qInfo("%ld steps, %zu points at the end", steps, model.size());
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
