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

#include "app/points/PointTable.h"
#include "app/document/VellMain.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/ViewWindow.h"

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

// The main window's size that shows the whole plot between its menu bar and its status bar, and
// the most a window may take of the screen.
QSize aroundPlot(QMainWindow* main, const QWidget* plot) {
    const int bars = main->menuBar()->sizeHint().height() + main->statusBar()->sizeHint().height();
    return {plot->width() + 2 * kGap, bars + plot->height() + 2 * kGap};
}
QSize mostOf(const QRect& screen) { return screen.size() - QSize(2 * kBorder, kTitle + kBorder); }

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

// Plot Options under the main window, and where it was put there: it moves down with the main
// window's bottom edge while it stays where it was put, as far as the screen allows.
QPoint optionsPlacedAt;
void placeOptions(QWidget* options, QMainWindow* main, const QRect& screen) {
    place(options, QPoint(screen.left(), screen.top() + outer(main).height() + kGap), screen);
    optionsPlacedAt = options->pos();
}

// Grows the main window when the plot in it grows (the report look, its residuals, a wider
// figure), as far as the screen allows, so that the whole plot shows.
class PlotGrowth : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QMainWindow* main = Host::MainWindow();
        auto* plot = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize && main != nullptr && plot != nullptr && plot->isVisible()) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            main->resize(main->size().expandedTo(aroundPlot(main, plot)).boundedTo(mostOf(screen)));
            QWidget* options = Host::FindWindow(QStringLiteral("Plot Options"));
            if (options != nullptr && options->isVisible() && options->pos() == optionsPlacedAt) placeOptions(options, main, screen);
        }
        return false;
    }
};

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("Windows.Plot", ShowPlot); }

void ShowPlot() {
    QWidget* plot = plotWindow();
    if (plot == nullptr) return;
    plot->show();
    Host::Raise(plot);
}

void Install() {
    // The main window takes the plot's size once the plot exists, before the first dialog opens.
    Host::SetPlacer([](QWidget* window, const QString& title) {
        QMainWindow* main = Host::MainWindow();
        QWidget* plot = plotWindow();
        if (main == nullptr || plot == nullptr) return false;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        static bool mainPlaced = false;
        if (!mainPlaced) {
            mainPlaced = true;
            plot->move(0, 0);
            main->resize(aroundPlot(main, plot).boundedTo(mostOf(screen)));
            place(main, screen.topLeft(), screen);
        }
        const QSize mainOuter = outer(main);
        const int right = screen.left() + mainOuter.width() + kGap;
        // Plot Options under the plot; to the right the Points dialog, and the table below it.
        if (title == QLatin1String("Plot Options")) {
            placeOptions(window, main, screen);
        } else if (title == QLatin1String("Points")) {
            place(window, QPoint(right, screen.top()), screen);
        } else if (title == QLatin1String("Point Table")) {
            QWidget* points = Host::FindWindow(QStringLiteral("Points"));
            const int top = screen.top() + (points ? outer(points).height() + kGap : 0);
            const QSize room(screen.right() + 1 - right - 2 * kBorder, screen.bottom() + 1 - top - kTitle - kBorder);
            // Its layout settles first, so that its least size is known before it is placed.
            if (window->layout() != nullptr) window->layout()->activate();
            window->resize(room.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()));
            place(window, QPoint(right, top), screen);
        } else if (title == QLatin1String("Series")) {
            // Beside Plot Options, as high as it where it fits, else at its least size.
            QWidget* options = Host::FindWindow(QStringLiteral("Plot Options"));
            const QPoint at = options ? options->frameGeometry().topRight() + QPoint(kGap, 0) : QPoint(right, screen.top());
            const QSize room(screen.right() + 1 - at.x() - 2 * kBorder, screen.bottom() + 1 - at.y() - kTitle - kBorder);
            if (window->layout() != nullptr) window->layout()->activate();
            window->resize(window->size().boundedTo(room).expandedTo(window->minimumSizeHint()));
            place(window, at, screen);
        } else {
            return false;
        }
        return true;
    });
}

void KeepPlot() {
    // Closing the plot window hides it; Windows › Plot brings it back, the same view and points.
    if (QWidget* plot = plotWindow()) {
        plot->setAttribute(Qt::WA_DeleteOnClose, false);
        plot->installEventFilter(new PlotGrowth(plot));
    }
}

}  // namespace Windows
