// The windows at start-up on small screens and on doubled ones, in English and in Russian (run
// once per screen and language, as CTest gives them): none covers another, the whole plot shows, shrunk where it must be, and still
// answers the mouse; and the places the user gives the windows come back at the next start
// (run twice on one screen: VELL_TEST_PHASE=keep, then restore).

#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QHeaderView>
#include <QtTest>
#include <cmath>
#include <map>

#include "app/document/Document.h"
#include "app/document/VellMain.h"
#include "app/files/Recovery.h"
#include "app/shell/CommandLine.h"
#include "app/shell/Startup.h"
#include "framework/Host.h"
#include "framework/Language.h"
#include "framework/Ports.h"
#include "framework/ViewWindow.h"
#include "framework/WindowPlaces.h"

namespace {

const char* const kTools[] = {"Points", "Plot Options", "Point Table"};

QWidget* window(const char* title) { return Host::FindWindow(QString::fromUtf8(title)); }

QString described(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Every window the program opens at start, by name, with its frame.
std::map<QString, QRect> frames() {
    std::map<QString, QRect> all{{QStringLiteral("main window"), Host::MainWindow()->frameGeometry()}};
    for (const char* title : kTools) all[QString::fromUtf8(title)] = window(title)->frameGeometry();
    return all;
}

// A user's arrangement on a 1280×800 screen: each window's frame at a corner of its own choosing,
// the main window and the table at sizes of their own.
struct Place {
    const char* name;
    QRect place;  // the frame's corner, the size inside it
};
const Place kArranged[] = {
    {"Points", {0, 0, 0, 0}},
    {"main window", {310, 0, 360, 380}},
    {"Point Table", {676, 0, 600, 500}},
    {"Plot Options", {0, 420, 0, 0}},
};

QWidget* windowNamed(const char* name) {
    return QLatin1String(name) == QLatin1String("main window") ? static_cast<QWidget*>(Host::MainWindow()) : window(name);
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

    QByteArray phase_ = qgetenv("VELL_TEST_PHASE");

    // Every window on the screen, none over another, and the whole plot in the main window's
    // area above its status bar.
    static void noneCovers(const char* when) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const std::map<QString, QRect> all = frames();
        QString where = QStringLiteral("%1, on %2:").arg(QLatin1String(when), described(screen));
        for (const auto& [name, frame] : all) where += QStringLiteral(" %1 at %2;").arg(name, described(frame));
        for (auto a = all.begin(); a != all.end(); ++a) {
            QVERIFY2(screen.contains(a->second), qPrintable(a->first + QStringLiteral(" is off the screen ") + where));
            for (auto b = std::next(a); b != all.end(); ++b)
                QVERIFY2(!a->second.intersects(b->second), qPrintable(a->first + QStringLiteral(" covers ") + b->first + QLatin1Char(' ') + where));
        }
        auto* area = qobject_cast<QMdiArea*>(Host::MainWindow()->centralWidget());
        const ViewWindow* plot = ViewWindow::Showing(*VellMain::view);
        const QRect shown(plot->mapTo(area->viewport(), QPoint(0, 0)), plot->size());
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(described(shown) + QStringLiteral(" in ") + described(area->viewport()->rect())));
        QVERIFY(Host::MainWindow()->statusBar()->isVisible());
        QVERIFY(Host::MainWindow()->rect().contains(Host::MainWindow()->statusBar()->geometry()));
    }

private slots:
    void initTestCase() {
        // The windows speak the locale's language, as main makes them.
        QVERIFY(Language::Use(QStringLiteral("vell"), CommandLine::LanguageOf({QStringLiteral("vell")}).value_or(QString())));
        // No points of a run before this one to offer back.
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
        QTest::qWait(50);
    }

    // At start, and again once the plot has grown taller with the report look's residuals.
    void noWindowCoversAnother() {
        if (phase_ == "restore") QSKIP("the windows stand where the user put them");
        noneCovers("at start");
        // The first hint shows whole in the status bar.
        const QStatusBar* bar = Host::MainWindow()->statusBar();
        QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->currentMessage()) + 24 <= bar->width(),
                 qPrintable(bar->currentMessage() + QStringLiteral(" in %1 px").arg(bar->width())));
        PointsText::Look look = Document::The().GetLook();
        look.report = look.residuals = true;
        Document::The().SetLook(look);
        QApplication::processEvents();
        noneCovers("in the report look with residuals");
        look.report = look.residuals = false;
        Document::The().SetLook(look);
    }

    // On every screen the point table shows rows enough to work in, the panel under it
    // scrolling instead of squeezing them.
    void theTableKeepsItsRows() {
        auto* table = window("Point Table")->findChild<QTableView*>(QStringLiteral("PointTable"));
        QVERIFY(table != nullptr);
        const int rows = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
        QVERIFY2(rows >= 5, qPrintable(QStringLiteral("%1 rows in %2").arg(rows).arg(described(table->geometry()))));
    }

    // Shrunk or not, the plot takes a click where its point shows.
    void aShrunkPlotFindsThePointClicked() {
        if (!phase_.isEmpty()) QSKIP("the phases leave the points as they are, so that nothing asks to be saved");
        Document::The().Load({{1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 30}, {}, {}}, 0.5);
        QApplication::processEvents();
        ViewWindow* plot = ViewWindow::Showing(*VellMain::view);
        // On the smaller screens the plot has not room for its true size.
        if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1280) QVERIFY(plot->Scale() < 1);
        const VellPlot::Mapping m = VellMain::view->LayOut().main;
        const double perUnit = plot->Scale() * plot->logicalDpiX() / (25.4 * Ports::mm);
        const QPoint at(static_cast<int>(std::lround(m.x.Map(5) * perUnit)), static_cast<int>(std::lround(m.y.Map(30) * perUnit)));
        QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(Document::The().Current().result.n, 4);
    }

    // A place no screen could show (a broken places.ini, another screen's) is none: the windows
    // are laid out anew rather than put where nobody sees them.
    void aPlaceOffTheScreenIsNone() {
        QWidget w;
        const QString name = QStringLiteral("a window of the test");
        const struct {
            QPoint at;
            QSize size;
            bool kept;
        } cases[] = {{{10, 10}, {300, 200}, true}, {{0, 0}, {32767, 32767}, false}, {{-5000, -5000}, {300, 200}, false}, {{-290, 10}, {300, 200}, false}};
        for (const auto& c : cases) {
            w.resize(c.size);
            w.move(c.at);
            WindowPlaces::Keep(name, w);
            QCOMPARE(WindowPlaces::Kept(name).has_value(), c.kept);
        }
    }

    // The user's arrangement is kept as the main window closes, and comes back at the next start.
    void theUsersPlacesComeBack() {
        if (phase_.isEmpty()) QSKIP("run in two phases, keep and restore");
        for (const Place& p : kArranged) {
            QWidget* w = windowNamed(p.name);
            if (phase_ == "keep") {
                if (!p.place.size().isEmpty()) w->resize(p.place.size());
                w->move(p.place.topLeft());
            } else {
                QCOMPARE(w->pos(), p.place.topLeft());
                if (!p.place.size().isEmpty()) QCOMPARE(w->size(), p.place.size());
            }
        }
        if (phase_ == "keep") {
            QVERIFY(Host::MainWindow()->close());
            QApplication::processEvents();
        }
    }
};

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
