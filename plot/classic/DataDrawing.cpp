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

void View::DrawPoint(Views::Frame& f, const VellData::Point& q, Ports::Color col) {
    const double x = q.x, y = q.y;
    const double xi = FrameX(x), yi = FrameY(y);
    f.DrawRect(clampToFrame(xi - kHalfMarker), clampToFrame(yi - kHalfMarker), clampToFrame(xi + kHalfMarker),
               clampToFrame(yi + kHalfMarker), Ports::fill, col);
    // The point's own y error, else S0.
    const double sy = VellData::Given(q.sy) ? q.sy : s0;
    DrawLine(f, x, y - sy, x, y + sy, col, kBarThickness);
    // The caps reach 0.5 mm to either side of the bar.
    const double halfCap = kHalfMarker / xm;
    DrawLine(f, x - halfCap, y - sy, x + halfCap, y - sy, col, kBarThickness);
    DrawLine(f, x - halfCap, y + sy, x + halfCap, y + sy, col, kBarThickness);
    if (!VellData::Given(q.sx) || !(q.sx > 0)) return;
    // An x error has a bar across, with caps 0.5 mm up and down.
    const double sx = q.sx, halfCapUp = kHalfMarker / ym;
    DrawLine(f, x - sx, y, x + sx, y, col, kBarThickness);
    DrawLine(f, x - sx, y - halfCapUp, x - sx, y + halfCapUp, col, kBarThickness);
    DrawLine(f, x + sx, y - halfCapUp, x + sx, y + halfCapUp, col, kBarThickness);
}

void View::DrawData(Views::Frame& f) {
    // Few points go one by one, from the last position down to the first with a pointer of
    // their own, so that the cursor stays put and, where markers overlap, the lower position is
    // on top; many go as the pixels they cover.
    const VellData::Data& d = *data;
    if (d.mn > denseAbove && d.AnyErrors()) DrawDenseErrors(f);
    else if (d.mn > denseAbove) DrawDense(f);
    else for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) DrawPoint(f, *q, Ports::black);
    if (velldraw && a != kInf && b != kInf) DrawLine(f, xmin, a * xmin + b, xmax, a * xmax + b, Ports::black, kBarThickness);
    // On the screen the point the user is editing shows again, in red.
    if (!Views::IsPrinterFrame(f) && d.n >= 1 && d.n <= d.mn) DrawPoint(f, *d.p, Ports::red);
}

}  // namespace VellPlot
