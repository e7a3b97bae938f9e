#include "app/shell/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <iterator>
#include <map>

#include "app/document/VellMain.h"
#include "app/shell/Tiles.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/ViewWindow.h"
#include "framework/WindowPlaces.h"

namespace Windows {

namespace {

constexpr int kGap = 4;
// What a window manager adds around a window before it is shown and its frame is known:
// a title bar above, a thin border elsewhere.
constexpr int kTitle = 30, kBorder = 4;

QWidget* plotWindow() {
    QWidget* plot = VellMain::view ? ViewWindow::Showing(*VellMain::view) : nullptr;
    if (plot == nullptr) return nullptr;
    auto* sub = qobject_cast<QMdiSubWindow*>(plot->parentWidget());
    return sub ? static_cast<QWidget*>(sub) : plot;
}

// The size of w with its frame, known or guessed.
QSize outer(const QWidget* w) {
    const QRect frame = w->frameGeometry();
    if (frame.size() != w->size()) return frame.size();
    return w->size() + QSize(2 * kBorder, kTitle + kBorder);
}

// Puts w with its frame at `at`, moved back onto the screen where it would stand off it. A
// window not yet shown gets its frame there; a shown one whose frame is not yet known is moved
// by its inside, so the inside goes where the guessed frame leaves room for the title bar.
void place(QWidget* w, QPoint at, const QRect& screen) {
    const QSize size = outer(w);
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    const bool frameKnown = w->frameGeometry().size() != w->size();
    w->move(frameKnown || !w->isVisible() ? at : at + QPoint(kBorder, kTitle));
}

// The windows the program places side by side, and where each was put: one follows the main
// window while it stands there, and is the user's once moved.
const char* const kTiled[] = {"Points", "Plot Options", "Point Table"};
std::map<QString, QPoint>& placedAt() {
    static std::map<QString, QPoint> at;
    return at;
}
bool standsWherePut(const QString& title, const QWidget* w) {
    const auto put = placedAt().find(title);
    return put != placedAt().end() && put->second == w->pos();
}

// What each window wants of the screen: its size with the frame; the table, the least it can
// take, as it fills the room left.
Tiles::Wanted wanted(QMainWindow* main, const QWidget* plot, const std::map<QString, QWidget*>& open) {
    Tiles::Wanted w;
    if (const ViewWindow* view = ViewWindow::Showing(*VellMain::view)) {
        w.plot = view->sizeHint();
        const QSize bars(0, main->menuBar()->sizeHint().height() + main->statusBar()->sizeHint().height());
        w.aroundPlot = outer(main) - main->size() + bars + QSize(2 * kGap, 2 * kGap) + (plot->size() - view->size());
    }
    for (const auto& [title, window] : open) {
        if (title == QLatin1String("Points")) w.points = outer(window);
        else if (title == QLatin1String("Plot Options")) w.options = outer(window);
        else {
            // Its layout settles first, so that its least size is known.
            if (window->layout() != nullptr) window->layout()->activate();
            w.tableLeast = outer(window) - window->size() + window->minimumSizeHint().expandedTo(window->minimumSize());
        }
    }
    return w;
}

// Lays the windows out side by side at start-up (see Tiles): `arriving` is the window about to
// open; those opened before it move to make room while they stand where they were put.
void tile(QWidget* arriving, const QString& arrivingTitle) {
    QMainWindow* main = Host::MainWindow();
    QWidget* plot = plotWindow();
    if (main == nullptr || plot == nullptr) return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Every window open counts in the layout; those the user moved stay where they are.
    std::map<QString, QWidget*> open, following;
    for (const char* title : kTiled) {
        const QString name = QLatin1String(title);
        QWidget* w = name == arrivingTitle ? arriving : Host::FindWindow(name);
        if (w == nullptr) continue;
        open[name] = w;
        if (w == arriving || standsWherePut(name, w)) following[name] = w;
    }
    const Tiles::Places places = Tiles::Of(screen, wanted(main, plot, open), kGap);
    if (!WindowPlaces::Kept(WindowPlaces::kMainWindow)) {
        main->resize(places.main.size() - (outer(main) - main->size()));
        place(main, places.main.topLeft(), screen);
    }
    for (const auto& [title, w] : following) {
        if (title == QLatin1String("Points")) place(w, places.points.topLeft(), screen);
        else if (title == QLatin1String("Plot Options")) place(w, places.options.topLeft(), screen);
        else {
            w->resize(places.table.size() - (outer(w) - w->size()));
            place(w, places.table.topLeft(), screen);
        }
        placedAt()[title] = w->pos();
    }
}

// Grows the main window toward the plot's true size when the plot grows (the report look, its
// residuals, a wider figure), into the room on the screen that no other window takes; where
// there is not room enough, the plot shows smaller.
void grow() {
    QMainWindow* main = Host::MainWindow();
    QWidget* plot = plotWindow();
    if (main == nullptr || plot == nullptr || !main->isVisible()) return;
    const Tiles::Wanted w = wanted(main, plot, {});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect now(main->pos(), outer(main));
    QRect grown = QRect(now.topLeft(), now.size().expandedTo(w.aroundPlot + w.plot)).intersected(screen);
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other->windowType() != Qt::Tool || !other->isVisible()) continue;
        const QRect taken(other->pos(), outer(other));
        if (!grown.intersects(taken) || now.intersects(taken)) continue;
        if (taken.left() > now.right()) grown.setRight(std::min(grown.right(), taken.left() - 1 - kGap));
        else grown.setBottom(std::min(grown.bottom(), taken.top() - 1 - kGap));
    }
    main->resize(main->size().expandedTo(Tiles::MainIn(grown.size(), w) - (outer(main) - main->size())));
}

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("Windows.Plot", ShowPlot); }

void ShowPlot() {
    QWidget* plot = plotWindow();
    if (plot == nullptr) return;
    plot->show();
    Host::Raise(plot);
}

void Install() {
    Host::SetPlacer([](QWidget* window, const QString& title) {
        QMainWindow* main = Host::MainWindow();
        QWidget* plot = plotWindow();
        if (main == nullptr || plot == nullptr) return false;
        plot->move(0, 0);
        if (std::find_if(std::begin(kTiled), std::end(kTiled), [&](const char* t) { return title == QLatin1String(t); }) != std::end(kTiled)) {
            tile(window, title);
            return true;
        }
        if (title != QLatin1String("Series")) return false;
        // Beside Plot Options, as high as it where it fits, else at its least size.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget* options = Host::FindWindow(QStringLiteral("Plot Options"));
        const QPoint at = options ? options->frameGeometry().topRight() + QPoint(kGap, 0) : main->frameGeometry().topRight() + QPoint(kGap, 0);
        const QSize room(screen.right() + 1 - at.x() - 2 * kBorder, screen.bottom() + 1 - at.y() - kTitle - kBorder);
        if (window->layout() != nullptr) window->layout()->activate();
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSizeHint()));
        place(window, at, screen);
        return true;
    });
}

void KeepPlot() {
    // Closing the plot window hides it; Windows › Plot brings it back, the same view and points.
    if (QWidget* plot = plotWindow()) {
        plot->setAttribute(Qt::WA_DeleteOnClose, false);
        QObject::connect(ViewWindow::Showing(*VellMain::view), &ViewWindow::NaturalSizeChanged, plot, grow);
    }
}

}  // namespace Windows
