// The points with their error bars, the fitted line and the current point.

#include <limits>

#include "plot/FramePosition.h"
#include "plot/VellPlot.h"

namespace VellPlot {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

// The colour comes before the thickness, the reverse of the frame's own line operation.
void View::DrawLine(Views::Frame& f, double x1, double y1, double x2, double y2, Ports::Color col, std::int32_t s) {
    f.DrawLine(FrameX(x1), FrameY(y1), FrameX(x2), FrameY(y2), s, col);
}

void View::DrawPoint(Views::Frame& f, double x, double y, Ports::Color col) {
    const double xi = FrameX(x), yi = FrameY(y);
    f.DrawRect(clampToFrame(xi - kHalfMarker), clampToFrame(yi - kHalfMarker), clampToFrame(xi + kHalfMarker),
               clampToFrame(yi + kHalfMarker), Ports::fill, col);
    DrawLine(f, x, y - s0, x, y + s0, col, kBarThickness);
    // The caps reach 0.5 mm to either side of the bar.
    const double halfCap = kHalfMarker / xm;
    DrawLine(f, x - halfCap, y - s0, x + halfCap, y - s0, col, kBarThickness);
    DrawLine(f, x - halfCap, y + s0, x + halfCap, y + s0, col, kBarThickness);
}

void View::DrawData(Views::Frame& f) {
    // Few points go one by one, from the last position down to the first with a pointer of
    // their own, so that the cursor stays put and, where markers overlap, the lower position is
    // on top; many go as the pixels they cover.
    const VellData::Data& d = *data;
    if (d.mn > denseAbove) DrawDense(f);
    else for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) DrawPoint(f, q->x, q->y, Ports::black);
    if (velldraw && a != kInf && b != kInf) DrawLine(f, xmin, a * xmin + b, xmax, a * xmax + b, Ports::black, kBarThickness);
    // On the screen the point the user is editing shows again, in red.
    if (!Views::IsPrinterFrame(f) && d.n >= 1 && d.n <= d.mn) DrawPoint(f, d.p->x, d.p->y, Ports::red);
}

}  // namespace VellPlot
