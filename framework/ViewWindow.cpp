#include "framework/ViewWindow.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/PainterFrame.h"
#include "framework/Pictures.h"

// Off by default; QT_LOGGING_RULES="vell.paint.debug=true" reports each complete paint, for
// measuring how soon the first one comes after start-up.
Q_LOGGING_CATEGORY(lcPaint, "vell.paint", QtWarningMsg)

namespace {

std::vector<ViewWindow*>& openWindows() {
    static std::vector<ViewWindow*> windows;
    return windows;
}

}  // namespace

ViewWindow::ViewWindow(std::shared_ptr<Views::View> view, QWidget* parent) : QWidget(parent), view_(std::move(view)) {
    openWindows().push_back(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitToView();
    setFocusPolicy(Qt::StrongFocus);
}

void ViewWindow::FitToView() {
    const Views::Size size = Views::SizeOf(*view_);
    const double dpiX = logicalDpiX(), dpiY = logicalDpiY();
    // One pixel more than the view, so that outlines on its right and bottom edge show.
    const QSize wanted(static_cast<int>(std::ceil(size.w * dpiX / (25.4 * Ports::mm))) + 1,
                       static_cast<int>(std::ceil(size.h * dpiY / (25.4 * Ports::mm))) + 1);
    if (wanted == this->size() && minimumSize() == wanted) return;
    setFixedSize(wanted);
    // The frame around it (a document window) follows.
    if (QWidget* frame = parentWidget(); frame != nullptr && frame->isVisible()) frame->adjustSize();
}

ViewWindow::~ViewWindow() {
    auto& windows = openWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void ViewWindow::RepaintAll(const Views::View& v) {
    for (ViewWindow* w : openWindows())
        if (&w->view() == &v) {
            w->FitToView();
            w->update();
        }
}

ViewWindow* ViewWindow::Showing(const Views::View& v) {
    for (ViewWindow* w : openWindows())
        if (&w->view() == &v) return w;
    return nullptr;
}

bool ViewWindow::event(QEvent* event) {
    // The Copy key copies the picture here, before any program-wide shortcut on the same key.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ViewWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PainterFrame::PaintView(painter, *view_, false);
    qCDebug(lcPaint, "view painted");
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) CopyToClipboard();
    else QWidget::keyPressEvent(event);
}

void ViewWindow::CopyToClipboard() {
    // A snapshot: later changes to the shown view do not reach the copy.
    const auto copy = Views::CopyOf(*view_);
    auto* data = new QMimeData;
    data->setImageData(Pictures::Image(*copy, Pictures::kCopyDpi));
    data->setData(QStringLiteral("image/png"), Pictures::Png(*copy, Pictures::kCopyDpi));
    data->setData(QStringLiteral("image/svg+xml"), Pictures::Svg(*copy));
    QApplication::clipboard()->setMimeData(data);
}
