/*
 * Paints a view through a QPainter, turning universal units into the painter's coordinates by the
 * device's logical resolution. PaintView makes the frame, sets the clip to the view's size and
 * lets the view draw itself by calls on the frame. The frame remembers the pen and the
 * antialiasing it last set, so both must be changed through UsePen and Smooth, or within a save
 * and restore, while it is in use.
 */
#include "framework/PainterFrame.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "framework/Fonts.h"
#include "framework/QtText.h"

namespace {

// 25.4 × 36000 = 914400 units to the inch, so at 96 dots per inch a pixel is 9525 units.
constexpr double kUnitsPerInch = 25.4 * Ports::mm;

// Red is in the lowest byte: 0x0000FF gives QColor(255, 0, 0).
QColor toolkitColor(Ports::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

PainterFrame::PainterFrame(QPainter& painter, bool printer)
    : painter_(painter),
      printer_(printer),
      pixelsPerUnitX_(painter.device()->logicalDpiX() / kUnitsPerInch),
      pixelsPerUnitY_(painter.device()->logicalDpiY() / kUnitsPerInch),
      shrunk_(painter.worldTransform().m11()),
      smooth_(painter.testRenderHint(QPainter::Antialiasing)) {}

void PainterFrame::PaintView(QPainter& painter, Views::View& v, bool printer) {
    PainterFrame frame(painter, printer);
    const Views::Size size = Views::SizeOf(v);
    // Nothing shows outside the view: error bars far longer than the plot end at its edge.
    frame.viewClip_ = QRectF(0, 0, frame.X(size.w), frame.Y(size.h));
    // viewClip_ is set before the view paints, because Clip cuts its rectangles to it and Unclip
    // returns to it.
    painter.setClipRect(frame.viewClip_);
    Views::ViewPainting::Paint(v, frame);
}

std::int32_t PainterFrame::Unit() const {
    // A high-density screen has more device pixels than logical ones.
    const double devicePerUnit = pixelsPerUnitX_ * painter_.device()->devicePixelRatioF() * shrunk_;
    // At 96 dpi, ratio 1 and scale 1 this gives 9525; at scale 0.5, 19050. The floor of 1 keeps
    // very fine devices from rounding to 0.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(1 / devicePerUnit)));
}

void PainterFrame::Smooth(bool on) {
    if (on == smooth_) return;
    smooth_ = on;
    painter_.setRenderHint(QPainter::Antialiasing, on);
}

void PainterFrame::UsePen(Ports::Color col, std::int32_t s) {
    // A plot sets the same pen for thousands of lines in a row; setting it once is cheaper.
    if (penSet_ && col == penColor_ && s == penThickness_) return;
    penSet_ = true;
    penColor_ = col;
    penThickness_ = s;
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    QPen pen(toolkitColor(col), s > 0 ? X(s) : 0);
    // Flat caps end a thick line exactly at its end points.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void PainterFrame::DrawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t s,
                            Ports::Color col) {
    // Hairlines stay crisp; thick lines are smoothed.
    Smooth(s > 0);
    UsePen(col, s);
    painter_.drawLine(QPointF(X(x0), Y(y0)), QPointF(X(x1), Y(y1)));
}

void PainterFrame::DrawRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t s,
                            Ports::Color col) {
    Smooth(false);
    const QRectF rect(QPointF(X(l), Y(t)), QPointF(X(r), Y(b)));
    if (s < 0) {
        painter_.fillRect(rect, toolkitColor(col));
    } else if (s == 0) {
        // A hairline outline is four strips one pixel wide just inside the rectangle, so that an
        // outline along the view's own edge stays inside the view on every device.
        const QColor c = toolkitColor(col);
        // The painter's scale is divided out: at scale 0.5 a strip must be 2 wide to cover one
        // pixel.
        const double w = rect.width(), h = rect.height(), px = 1 / shrunk_;
        painter_.fillRect(QRectF(rect.left(), rect.top(), w, px), c);
        painter_.fillRect(QRectF(rect.left(), rect.bottom() - px, w, px), c);
        painter_.fillRect(QRectF(rect.left(), rect.top(), px, h), c);
        painter_.fillRect(QRectF(rect.right() - px, rect.top(), px, h), c);
    } else {
        UsePen(col, s);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
    }
}

void PainterFrame::Clip(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    // setClipRect replaces the clip in force, so without the intersection a large rectangle would
    // let painting out of the view.
    painter_.setClipRect(QRectF(QPointF(X(l), Y(t)), QPointF(X(r), Y(b))).intersected(viewClip_));
}

void PainterFrame::Unclip() { painter_.setClipRect(viewClip_); }

void PainterFrame::FillPolygon(std::span<const Ports::Point> corners, Ports::Color col) {
    Smooth(true);
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(corners.size()));
    for (const Ports::Point& c : corners) polygon << QPointF(X(c.x), Y(c.y));
    // The restore brings back the pen that UsePen remembers; otherwise the next line of the same
    // colour would be drawn with no pen.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toolkitColor(col));
    painter_.drawPolygon(polygon);
    painter_.restore();
}

void PainterFrame::DrawString(std::int32_t x, std::int32_t y, Ports::Color col, std::string_view s,
                              const Fonts::Font& font) {
    Smooth(true);
    UsePen(col, 0);
    painter_.setFont(font.Toolkit());
    painter_.drawText(QPointF(X(x), Y(y)), toQString(s));
}

void PainterFrame::DrawStringUp(std::int32_t x, std::int32_t y, Ports::Color col, std::string_view s,
                                const Fonts::Font& font) {
    Smooth(true);
    UsePen(col, 0);
    painter_.setFont(font.Toolkit());
    // Pen, font and smoothing are set before the save, so that they outlast the restore and the
    // remembered values stay true.
    painter_.save();
    // Moving the origin first makes the text turn about (x, y), not about the view's corner.
    painter_.translate(X(x), Y(y));
    painter_.rotate(-90);
    painter_.drawText(QPointF(0, 0), toQString(s));
    painter_.restore();
}
