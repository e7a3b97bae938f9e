#include "app/Windows.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "app/PointTable.h"
#include "app/VellMain.h"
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

// The size of w with its frame, known or guessed.
QSize outer(const QWidget* w) {
    const QRect frame = w->frameGeometry();
    if (frame.size() != w->size()) return frame.size();
    return w->size() + QSize(2 * kBorder, kTitle + kBorder);
}

// Puts w with its frame at `at`, moved back onto the screen where it would stand off it. While
// the frame is not yet known, the position is the window's inside, and the window manager puts
// its frame around it: the inside goes where the guessed frame leaves room for the title bar.
void place(QWidget* w, QPoint at, const QRect& screen) {
    const QSize size = outer(w);
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    const bool frameKnown = w->frameGeometry().size() != w->size();
    w->move(frameKnown ? at : at + QPoint(kBorder, kTitle));
}

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("Windows.Plot", ShowPlot); }

void ShowPlot() {
    QWidget* plot = plotWindow();
    if (plot == nullptr) return;
    plot->show();
    Host::Raise(plot);
}

void Arrange() {
    QWidget* plot = plotWindow();
    QMainWindow* main = Host::MainWindow();
    if (plot == nullptr || main == nullptr) return;
    // Closing the plot window hides it; Windows › Plot brings it back, the same view and points.
    plot->setAttribute(Qt::WA_DeleteOnClose, false);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // The main window just holds the plot, within the screen.
    plot->move(0, 0);
    const QSize content(plot->width() + 2 * kGap, main->menuBar()->sizeHint().height() + plot->height() + 2 * kGap);
    main->resize(content.boundedTo(screen.size() - QSize(2 * kBorder, kTitle + kBorder)));
    place(main, screen.topLeft(), screen);
    const QSize mainOuter = outer(main);

    // Plot Options under the plot; to the right the Points dialog, and the table below it.
    QWidget* points = Host::FindWindow(QStringLiteral("Points"));
    QWidget* options = Host::FindWindow(QStringLiteral("Plot Options"));
    if (options != nullptr) place(options, QPoint(screen.left(), screen.top() + mainOuter.height() + kGap), screen);
    const int right = screen.left() + mainOuter.width() + kGap;
    int top = screen.top();
    if (points != nullptr) {
        place(points, QPoint(right, top), screen);
        top += outer(points).height() + kGap;
    }
    if (QWidget* table = PointTable::Window()) {
        const QSize room(screen.right() + 1 - right - 2 * kBorder, screen.bottom() + 1 - top - kTitle - kBorder);
        // Its layout settles first, so that its least size is known before it is placed.
        if (table->layout() != nullptr) table->layout()->activate();
        table->resize(room.expandedTo(table->minimumSizeHint()).expandedTo(table->minimumSize()));
        place(table, QPoint(right, top), screen);
    }
}

}  // namespace Windows
