// The program as a process of its own for the recovery tests: it starts as vell starts,
// answers the message boxes it asks with the buttons named on its command line, in turn, and
// then does what its standard input says, one command a line, answering each with a line:
//
//   type              types four awkward points and S0 into the Points dialog     -> ok
//   paste N SEED      pastes N points made from SEED after the current point       -> ok
//   edit SEED         one random change: a point, S0, an insert or a remove        -> ok
//   open HEX          opens the file whose UTF-8 name is HEX                       -> ok | failed
//   live PORT         starts a live run on the serial port PORT at 9600 baud        -> ok | failed
//   dump              the points and S0 as the bits of their doubles, then
//                     "modified 0|1", "path HEX" and "end"
//   quit              a normal end that discards unsaved points
//
// Every box it is shown is printed first: "asked: TEXT | INFORMATIVE" for one it answers,
// "told: TEXT" for one that does not wait for an answer. "ready" follows start-up.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QtTest>
#include <bit>
#include <cstdio>
#include <deque>
#include <random>
#include <unistd.h>

#include "app/files/Files.h"
#include "app/live/LiveWindow.h"
#include "app/points/PointsClipboard.h"
#include "app/shell/Startup.h"
#include "app/document/Undo.h"
#include "app/document/Document.h"
#include "app/document/VellMain.h"
#include "framework/Host.h"
#include "tests/RecoveryPoints.h"

namespace {

std::deque<QString> answers;

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString hex(double v) { return QStringLiteral("%1").arg(std::bit_cast<quint64>(v), 16, 16, QLatin1Char('0')); }

// Answers modal boxes from the queue (Discard when it is empty) and prints every box once.
void watchBoxes() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // Marked on the box itself: the next box may stand where the last one did.
        if (box == nullptr || !box->isVisible() || box->property("seen").toBool()) continue;
        box->setProperty("seen", true);
        if (!box->isModal()) {
            say(QStringLiteral("told: ") + box->text());
            box->close();
            continue;
        }
        say(QStringLiteral("asked: ") + box->text() + QStringLiteral(" | ") + box->informativeText());
        const QString answer = answers.empty() ? QStringLiteral("Discard") : answers.front();
        if (!answers.empty()) answers.pop_front();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == answer) {
                b->click();
                return;
            }
        box->reject();
    }
}

void type(const char* link, const char* text) {
    auto* field = Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QLatin1String(link));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QLatin1String(text));
}

void typePoints() {
    for (std::size_t i = 0; i < std::size(kTypedPoints); ++i) {
        if (i > 0) QTest::keyClick(Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QStringLiteral("VellMain.out.y")), Qt::Key_Return);
        type("VellMain.out.x", kTypedPoints[i].x);
        type("VellMain.out.y", kTypedPoints[i].y);
    }
    type("VellMain.out.s0", kTypedS0);
}

void paste(int count, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    QString text;
    for (int i = 0; i < count; ++i) text += QStringLiteral("%1\t%2\n").arg(value(rng), 0, 'g', 17).arg(value(rng), 0, 'g', 17);
    PointsClipboard::PasteText(text);
}

void edit(unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    const std::int32_t count = VellMain::out.mn;
    const auto at = static_cast<std::int32_t>(rng() % static_cast<std::uint64_t>(count)) + 1;
    // An error of a point, or none.
    auto error = [&] { return rng() % 3 == 0 ? VellData::kNoError : std::abs(value(rng)); };
    switch (rng() % 5) {
        case 0: Undo::SetPointOnce(at, value(rng), value(rng)); break;
        case 1: Undo::SetS0Once(std::abs(value(rng))); break;
        case 2: {
            PointsText::Sheet rows;
            rows.x = {value(rng)};
            rows.y = {value(rng)};
            rows.sy = {error()};
            Undo::InsertPoints(at, std::move(rows));
            break;
        }
        case 3: Undo::SetErrors(at, error(), error()); break;
        default: Undo::RemovePoints({at}); break;
    }
}

void dump() {
    const PointsText::Sheet sheet = Document::The().Sheet();
    const bool errors = !sheet.sy.empty() || !sheet.sx.empty();
    auto errorAt = [](const std::vector<double>& column, std::size_t i) { return i < column.size() ? column[i] : VellData::kNoError; };
    say(QStringLiteral("points %1").arg(sheet.x.size()));
    for (std::size_t i = 0; i < sheet.x.size(); ++i) {
        QString line = hex(sheet.x[i]) + QLatin1Char(' ') + hex(sheet.y[i]);
        if (errors) line += QLatin1Char(' ') + hex(errorAt(sheet.sy, i)) + QLatin1Char(' ') + hex(errorAt(sheet.sx, i));
        say(line);
    }
    say(QStringLiteral("s0 ") + hex(VellMain::out.s0));
    say(QStringLiteral("modified %1").arg(Files::Modified() ? 1 : 0));
    say(QStringLiteral("path ") + QString::fromLatin1(Files::Path().toUtf8().toHex()));
    for (const PointsText::Sheet& series : sheet.more) say(QStringLiteral("series %1 %2").arg(QString::fromStdString(series.name)).arg(series.x.size()));
    say(QStringLiteral("end"));
}

void run(const QByteArray& line) {
    const QList<QByteArray> words = line.trimmed().split(' ');
    const QByteArray command = words.value(0);
    if (command == "type") typePoints();
    else if (command == "paste") paste(words.value(1).toInt(), words.value(2).toUInt());
    else if (command == "edit") edit(words.value(1).toUInt());
    else if (command == "open") {
        say(Files::OpenPath(QString::fromUtf8(QByteArray::fromHex(words.value(1)))) ? QStringLiteral("ok") : QStringLiteral("failed"));
        return;
    } else if (command == "live") {
        say(LiveWindow::Start(QString::fromUtf8(words.value(1)), 9600) ? QStringLiteral("ok") : QStringLiteral("failed"));
        return;
    } else if (command == "dump") {
        dump();
        return;
    } else if (command == "quit") {
        answers.push_back(QStringLiteral("Discard"));
        QTimer::singleShot(0, &Host::Quit);
        return;
    }
    say(QStringLiteral("ok"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vell"));
    for (int i = 1; i < argc; ++i) answers.push_back(QString::fromLatin1(argv[i]));
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, watchBoxes);
    boxes.start(10);
    Startup::BuildHost();
    watchBoxes();
    say(QStringLiteral("ready"));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            run(line);
        }
    });
    return QApplication::exec();
}
