#include "framework/ViewWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QLoggingCategory>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Host.h"
#include "framework/PainterFrame.h"
#include "framework/Pictures.h"

// Off by default; QT_LOGGING_RULES="vell.paint.debug=true" reports each complete paint, for
// measuring how soon the first one comes after start-up.
Q_LOGGING_CATEGORY(lcPaint, "vell.paint", QtWarningMsg)

namespace {

// The pointers do not own the windows; the destructor must take each one out, or RepaintAll would
// call into a deleted widget.
std::vector<ViewWindow*>& openWindows() {
    static std::vector<ViewWindow*> windows;
    return windows;
}

}  // namespace

ViewWindow::ViewWindow(std::shared_ptr<Views::View> view, QWidget* parent) : QWidget(parent), view_(std::move(view)) {
    openWindows().push_back(this);
    // Qt then skips erasing the background, so paintEvent has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitToView();
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and tips and pointer shapes
    // would not follow a hovering mouse.
    setMouseTracking(true);
}

void ViewWindow::FitToView() {
    const Views::Size size = Views::SizeOf(*view_);
    const double dpiX = logicalDpiX(), dpiY = logicalDpiY();
    // One pixel more than the view, so that outlines on its right and bottom edge show.
    const QSize wanted(static_cast<int>(std::ceil(size.w * dpiX / (25.4 * Ports::mm))) + 1,
                       static_cast<int>(std::ceil(size.h * dpiY / (25.4 * Ports::mm))) + 1);
    if (wanted == natural_) return;
    natural_ = wanted;
    // A quarter of its size at the least: smaller, none of its text could be read.
    setMinimumSize(wanted / 4);
    updateGeometry();
    FitFrame();
    emit NaturalSizeChanged();
}

void ViewWindow::FitFrame() {
    QWidget* frame = parentWidget();
    if (frame == nullptr) {
        resize(natural_);
        return;
    }
    // The frame is sized by its host until it shows; a maximised one fills its room whatever.
    if (!frame->isVisible() || frame->isMaximized()) return;
    // What the frame adds around the view, from its wish rather than its size, which lags behind
    // while its layout settles.
    const QSize chrome = frame->sizeHint() - sizeHint();
    QSize content = natural_;
    if (const QWidget* room = frame->parentWidget()) {
        // Shrunk as a whole, so that the window holds the picture and no empty band beside it.
        const QSize space = room->size() - QSize(std::max(0, frame->x()), std::max(0, frame->y())) - chrome;
        const double scale = ScaleIn(space);
        content = QSize(static_cast<int>(std::floor(scale * natural_.width())), static_cast<int>(std::floor(scale * natural_.height())));
    }
    frame->resize(content.expandedTo(minimumSize()) + chrome);
}

double ViewWindow::ScaleIn(const QSize& room) const {
    if (natural_.isEmpty()) return 1;
    return std::min({1.0, static_cast<double>(room.width()) / natural_.width(), static_cast<double>(room.height()) / natural_.height()});
}

double ViewWindow::Scale() const { return ScaleIn(size()); }

bool ViewWindow::eventFilter(QObject* watched, QEvent* event) {
    // The room may also have changed while the window was hidden.
    if ((watched == watchedRoom_ && event->type() == QEvent::Resize) || (watched == parentWidget() && event->type() == QEvent::Show)) FitFrame();
    return false;
}

ViewWindow::~ViewWindow() {
    auto& windows = openWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void ViewWindow::RepaintAll(const Views::View& v) {
    for (ViewWindow* w : openWindows())
        if (&w->view() == &v) {
            // The view may have changed its size since the last paint, and several windows can
            // show the same view, so the loop does not stop at the first match.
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
    // The room the document window stands in is known once it shows: its size is watched, so
    // that the window follows when the room grows or shrinks.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) {
        if (parentWidget() != nullptr) parentWidget()->installEventFilter(this);
        QWidget* room = parentWidget() ? parentWidget()->parentWidget() : nullptr;
        if (room != watchedRoom_) {
            if (watchedRoom_ != nullptr) watchedRoom_->removeEventFilter(this);
            watchedRoom_ = room;
            if (room != nullptr) room->installEventFilter(this);
        }
    }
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
    if (const double scale = Scale(); scale != 1) painter.scale(scale, scale);
    PainterFrame::PaintView(painter, *view_, false);
    qCDebug(lcPaint, "view painted");
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) CopyToClipboard();
    else if (!HandKey(event, false)) QWidget::keyPressEvent(event);
}

void ViewWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!HandKey(event, true)) QWidget::keyReleaseEvent(event);
}

namespace {

Views::Input::Button buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return Views::Input::left;
        case Qt::RightButton: return Views::Input::right;
        case Qt::MiddleButton: return Views::Input::middle;
        default: return Views::Input::none;
    }
}

Views::Input::Button heldOf(Qt::MouseButtons held) {
    if (held & Qt::LeftButton) return Views::Input::left;
    if (held & Qt::RightButton) return Views::Input::right;
    if (held & Qt::MiddleButton) return Views::Input::middle;
    return Views::Input::none;
}

Views::Input mouse(Views::Input::Kind kind, const QMouseEvent& e) {
    Views::Input in;
    in.kind = kind;
    // Qt gives no single button for a move, so the held ones are read instead; with left and right
    // both down the result is left.
    in.button = kind == Views::Input::move ? heldOf(e.buttons()) : buttonOf(e.button());
    in.shift = e.modifiers() & Qt::ShiftModifier;
    in.control = e.modifiers() & Qt::ControlModifier;
    return in;
}

}  // namespace

bool ViewWindow::Hand(Views::Input input, QPointF at) {
    // Window pixels to the view's units, as the painting maps them the other way.
    const double scale = Scale();
    input.x = static_cast<std::int32_t>(std::lround(at.x() / scale * 25.4 * Ports::mm / logicalDpiX()));
    input.y = static_cast<std::int32_t>(std::lround(at.y() / scale * 25.4 * Ports::mm / logicalDpiY()));
    const Views::Reply reply = Views::HandleInput(*view_, input);
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::SizeHorCursor, Qt::PointingHandCursor};
    setCursor(shapes[reply.pointer]);
    if (input.kind == Views::Input::move || input.kind == Views::Input::wheel) {
        const QString tip = QString::fromStdString(reply.tip);
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(mapToGlobal(at.toPoint()), tip, this);
        if (tip != shownTip_) Host::ShowStatus(tip);
        shownTip_ = tip;
    }
    return reply.taken;
}

bool ViewWindow::HandKey(QKeyEvent* event, bool released) {
    Views::Input in;
    in.kind = Views::Input::key;
    in.released = released;
    in.shift = event->modifiers() & Qt::ShiftModifier;
    in.control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Escape: in.keyPressed = Views::Input::escape; break;
        case Qt::Key_Home: in.keyPressed = Views::Input::home; break;
        case Qt::Key_Space: in.keyPressed = Views::Input::space; break;
        default:
            // Control with the equals key also zooms in, so that plus works without Shift on
            // layouts where the two share a key.
            if (event->matches(QKeySequence::ZoomIn) || (in.control && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)))
                in.keyPressed = Views::Input::zoomIn;
            else if (event->matches(QKeySequence::ZoomOut) || (in.control && event->key() == Qt::Key_Minus))
                in.keyPressed = Views::Input::zoomOut;
            else return false;
    }
    // Holding space yields one press and one release for the handler; the repeats between them are
    // swallowed as taken. Zoom keys do repeat while held.
    if (event->isAutoRepeat() && in.keyPressed == Views::Input::space) return true;
    // A key event carries no position, so the mouse's present place is used; it may lie outside
    // the window, even at negative coordinates.
    return Hand(in, mapFromGlobal(QCursor::pos()));
}

void ViewWindow::mousePressEvent(QMouseEvent* event) {
    if (!Hand(mouse(Views::Input::press, *event), event->position())) QWidget::mousePressEvent(event);
}

void ViewWindow::mouseMoveEvent(QMouseEvent* event) { Hand(mouse(Views::Input::move, *event), event->position()); }

void ViewWindow::mouseReleaseEvent(QMouseEvent* event) { Hand(mouse(Views::Input::release, *event), event->position()); }

void ViewWindow::mouseDoubleClickEvent(QMouseEvent* event) { Hand(mouse(Views::Input::doubleClick, *event), event->position()); }

void ViewWindow::wheelEvent(QWheelEvent* event) {
    Views::Input in;
    in.kind = Views::Input::wheel;
    // Qt counts 120 per notch of a common wheel; finer devices send less, so a delta of 30 becomes
    // 0.25 steps.
    in.steps = event->angleDelta().y() / 120.0;
    in.shift = event->modifiers() & Qt::ShiftModifier;
    in.control = event->modifiers() & Qt::ControlModifier;
    if (!Hand(in, event->position())) QWidget::wheelEvent(event);
}

void ViewWindow::leaveEvent(QEvent* event) {
    Views::Input in;
    in.kind = Views::Input::leave;
    // The zero position is only a filler, not a place the mouse was at.
    Hand(in, QPointF());
    QWidget::leaveEvent(event);
}

void ViewWindow::CopyToClipboard() {
    // A snapshot: later changes to the shown view do not reach the copy.
    const auto copy = Views::CopyOf(*view_);
    auto* data = new QMimeData;
    data->setImageData(Pictures::Image(*copy, Pictures::kCopyDpi));
    data->setData(QStringLiteral("image/png"), Pictures::Png(*copy, Pictures::kCopyDpi));
    data->setData(QStringLiteral("image/svg+xml"), Pictures::Svg(*copy));
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}
