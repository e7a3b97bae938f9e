// The program as a separate process for the recovery test. "type": starts as vell starts, types
// points into the Points dialog and waits to be killed. "restore": starts as vell starts,
// answers the question about a program that died with the button named by the second
// argument, prints every point and S0 as the bits of their doubles, and exits normally.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <bit>
#include <cstdio>

#include "app/Files.h"
#include "app/Startup.h"
#include "app/VellMain.h"
#include "framework/Host.h"
#include "tests/Answer.h"
#include "tests/RecoveryPoints.h"

namespace {

void type(const char* link, const char* text) {
    auto* field = Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QLatin1String(link));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QLatin1String(text));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vell"));
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    QString asked = QStringLiteral("(no question)");
    if (mode == QLatin1String("restore")) answerNextBox(QString::fromLatin1(argc > 2 ? argv[2] : "Restore"), &asked);
    Startup::BuildHost();
    if (mode == QLatin1String("type")) {
        for (std::size_t i = 0; i < std::size(kTypedPoints); ++i) {
            if (i > 0) QTest::keyClick(Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QStringLiteral("VellMain.out.y")), Qt::Key_Return);
            type("VellMain.out.x", kTypedPoints[i].x);
            type("VellMain.out.y", kTypedPoints[i].y);
        }
        type("VellMain.out.s0", kTypedS0);
        std::puts("typed");
        std::fflush(stdout);
        return QApplication::exec();  // until killed
    }
    std::printf("%s\n", qPrintable(asked));
    std::vector<double> x, y;
    VellMain::CurrentPoints(x, y);
    for (std::size_t i = 0; i < x.size(); ++i)
        std::printf("%016llx %016llx\n", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x[i])),
                    static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(y[i])));
    std::printf("s0 %016llx modified %d\n", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(VellMain::out.s0)),
                Files::Modified() ? 1 : 0);
    std::fflush(stdout);
    // A normal end: unsaved points are discarded when asked, and the recovery file goes.
    answerNextBox(QStringLiteral("Discard"));
    QTimer::singleShot(0, &Host::Quit);
    return QApplication::exec();
}
