// A series' points with their bars, its fitted line or curve and its residuals.

#include "plot/items/SeriesItem.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <cmath>
#include <utility>
#include <vector>

#include <QtGlobal>

#include "data/fit/FitLaw.h"
#include "data/fit/LineResult.h"
#include "framework/Language.h"
#include "plot/FramePosition.h"
#include "plot/SeriesStyle.h"

namespace VellPlot {

namespace {

constexpr std::int32_t kOutline = 7200;  // a hollow marker's outline, 0.2 mm

// A marker 1 mm across about (x, y): filled, or outlined `outline` thick.
void drawMarker(Views::Frame& f, SeriesStyle::Marker marker, double x, double y, bool filled, std::int32_t outline, Ports::Color col) {
    constexpr std::int32_t h = kHalfMarker;
    if (marker == SeriesStyle::Marker::square) {
        f.DrawRect(clampToFrame(x - h), clampToFrame(y - h), clampToFrame(x + h), clampToFrame(y + h), filled ? Ports::fill : outline, col);
        return;
    }
    std::vector<Ports::Point> corners;
    auto at = [&](double dx, double dy) { corners.push_back({clampToFrame(x + dx * h), clampToFrame(y + dy * h)}); };
    switch (marker) {
        case SeriesStyle::Marker::circle:
            for (int i = 0; i < 12; ++i) at(std::cos(i * M_PI / 6), std::sin(i * M_PI / 6));
            break;
        case SeriesStyle::Marker::triangle: at(0, -1.15), at(1.1, 0.85), at(-1.1, 0.85); break;
        case SeriesStyle::Marker::down: at(0, 1.15), at(1.1, -0.85), at(-1.1, -0.85); break;
        default: at(0, -1.3), at(1.3, 0), at(0, 1.3), at(-1.3, 0); break;
    }
    if (filled) {
        f.FillPolygon(corners, col);
        return;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Ports::Point &p = corners[i], &q = corners[(i + 1) % corners.size()];
        f.DrawLine(p.x, p.y, q.x, q.y, outline, col);
    }
}

bool meets(const Area& box, double l, double t, double r, double b) { return l <= box.r && r >= box.l && t <= box.b && b >= box.t; }

}  // namespace

FitResult::Result SeriesItem::Result() const { return Formula() ? s_.formula : LineResult::Of(s_.fit); }

Ranges SeriesItem::CurveRanges(const Ranges& r) const {
    if (!Formula()) return r;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const VellData::Point* q = s_.data->fp->next; q != nullptr; q = q->next)
        if (Fitted(*q)) lo = std::min(lo, q->x), hi = std::max(hi, q->x);
    Ranges across = r;
    if (lo <= hi) across.xmin = std::max(r.xmin, lo), across.xmax = std::min(r.xmax, hi);
    return across;
}

Ports::Color SeriesItem::Ink() const { return SeriesStyle::Colour(s_.style); }

std::string SeriesItem::PointCount() const {
    if (!SomeOut()) return "N = " + std::to_string(Fitted());
    std::string text = Language::Text("Plot", QT_TRANSLATE_NOOP("Plot", "N = %1 of %2"));
    for (const auto& [mark, count] : {std::pair<const char*, std::int64_t>{"%1", Fitted()}, {"%2", s_.data->mn}})
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return text;
}

void SeriesItem::DrawPoint(Views::Frame& f, const Mapping& m, const VellData::Point& q, Ports::Color col) const {
    const double x = q.x, y = q.y;
    // Nowhere on a logarithmic axis.
    if (std::isnan(m.x.Along(x)) || std::isnan(m.y.Along(y))) return;
    const double xi = m.x.Map(x), yi = m.y.Map(y);
    const std::int32_t l = clampToFrame(xi - kHalfMarker), t = clampToFrame(yi - kHalfMarker), r = clampToFrame(xi + kHalfMarker),
                       b = clampToFrame(yi + kHalfMarker);
    const bool fitted = Fitted(q);
    // Out of the fit: hollow and grey (the current point keeps its red), crossed when left out by hand.
    if (!fitted && col == Ink()) col = kOutGrey;
    drawMarker(f, SeriesStyle::MarkerOf(s_.style), xi, yi, fitted, kOutline, col);
    if (!q.in) {
        f.DrawLine(l, t, r, b, kOutline, col);
        f.DrawLine(l, b, r, t, kOutline, col);
    }
    // The point's own y error, else S0.
    const double sy = VellData::Given(q.sy) ? q.sy : s_.s0;
    const double below = m.y.Below(y, sy), above = m.y.Above(y, sy);
    DrawSegment(f, m, x, below, x, above, col, kBarThickness);
    // The caps reach 0.5 mm to either side of the bar.
    const double capLeft = m.x.Moved(x, -kHalfMarker), capRight = m.x.Moved(x, kHalfMarker);
    DrawSegment(f, m, capLeft, below, capRight, below, col, kBarThickness);
    DrawSegment(f, m, capLeft, above, capRight, above, col, kBarThickness);
    if (!VellData::Given(q.sx) || !(q.sx > 0)) return;
    // An x error has a bar across, with caps 0.5 mm up and down.
    const double left = m.x.Below(x, q.sx), right = m.x.Above(x, q.sx), capDown = m.y.Moved(y, -kHalfMarker), capUp = m.y.Moved(y, kHalfMarker);
    DrawSegment(f, m, left, y, right, y, col, kBarThickness);
    DrawSegment(f, m, left, capDown, left, capUp, col, kBarThickness);
    DrawSegment(f, m, right, capDown, right, capUp, col, kBarThickness);
}

void SeriesItem::DrawPoints(Views::Frame& f, const Mapping& m, CornerCount* counted) const {
    // Few points go one by one, from the last position down to the first with a pointer of
    // their own, so that the cursor stays put and, where markers overlap, the lower position is
    // on top; many go as the pixels they cover.
    const VellData::Data& d = *s_.data;
    if (d.mn > denseAbove) {
        // Those out of the fit first, in grey, under those in it.
        if (Apart()) DrawOut(f, m, counted);
        const Which which = Apart() ? Which::fitted : Which::all;
        if (!Alike(m)) DrawDenseErrors(f, m, nullptr, counted, which, Ink());
        else DrawDense(f, m, which, counted);
    } else {
        for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) {
            DrawPoint(f, m, *q, Ink());
            if (counted != nullptr) counted->Take(m.x.Map(q->x), m.y.Map(q->y));
        }
    }
}

double SeriesItem::Along(const ScaleMap& s, const Ranges& r, std::int32_t i, std::int32_t steps) {
    const double from = s.Along(r.xmin);
    return s.Value(from + (s.Along(r.xmax) - from) * i / steps);
}

void SeriesItem::DrawFitted(Views::Frame& f, const Mapping& m, const Ranges& plotted, std::int32_t thickness) const {
    const Ranges r = CurveRanges(plotted);
    const LineFit::Result& fit = s_.fit;
    const double a = fit.a, b = fit.b;
    // The curve of a formula, or of a law; the line as it always was.
    const std::function<double(double)> curve = Formula() ? s_.formula.curve : [&](double x) { return FitLaw::At(fit.model, a, b, x); };
    if (!Formula() && !FitLaw::Linearised(fit.model)) {
        DrawSegment(f, m, r.xmin, a * r.xmin + b, r.xmax, a * r.xmax + b, Ink(), thickness);
        return;
    }
    // Short chords, even along the axis, broken where the law has no value; far beyond the
    // area a value is held back, so that the chord keeps its way there and the clip cuts it.
    constexpr std::int32_t kSteps = 256;
    const double bottom = m.y.Along(r.ymin), span = m.y.Along(r.ymax) - bottom;
    bool after = false;  // a point of the curve before this one
    double lastX = 0, lastY = 0;
    for (std::int32_t i = 0; i <= kSteps; ++i) {
        const double x = Along(m.x, r, i, kSteps), y = curve(x);
        if (!std::isfinite(y)) {
            after = false;
            continue;
        }
        const double held = m.y.Value(std::clamp(m.y.Along(y), bottom - 4 * span, bottom + 5 * span));
        if (after) DrawSegment(f, m, lastX, lastY, x, held, Ink(), thickness);
        after = true, lastX = x, lastY = held;
    }
}

void SeriesItem::DrawFittedIn(Views::Frame& f, const Mapping& m, const Ranges& r, const Area& area, std::int32_t thickness) const {
    if (!HasFit()) return;
    // A curve may leave the plot area: it is cut there. The line is drawn as it always was.
    const bool law = Formula() || FitLaw::Linearised(s_.fit.model);
    if (law) f.Clip(area.l, area.t, area.r, area.b);
    DrawFitted(f, m, r, thickness);
    if (law) f.Unclip();
}

void SeriesItem::DrawResiduals(Views::Frame& f, const Mapping& m) const {
    if (!HasFit()) return;
    const Residual less = Residuals();
    if (s_.data->mn > denseAbove) {
        DrawDenseErrors(f, m, &less, nullptr, Apart() ? Which::fitted : Which::all, Ink());
        return;
    }
    for (const VellData::Point* q = s_.data->fp->next; q != nullptr; q = q->next) {
        VellData::Point at = *q;
        // A point out of the fit has no residual.
        if (!Fitted(*q) || !less.Of(q->x, q->y, VellData::Given(q->sy) ? q->sy : s_.s0, at.y, at.sy)) continue;
        DrawPoint(f, m, at, Ink());
    }
}

void SeriesItem::CountReaching(const Mapping& m, const std::array<Area, 4>& places, std::array<std::int64_t, 4>& counts) const {
    constexpr double h = kHalfMarker;
    for (const VellData::Point* q = s_.data->fp->next; q != nullptr; q = q->next) {
        if (std::isnan(m.x.Along(q->x)) || std::isnan(m.y.Along(q->y))) continue;
        const double x = m.x.Map(q->x), y = m.y.Map(q->y);
        // The y bar with its caps, the x bar with its caps; each takes the marker in. An end
        // that lies nowhere on a logarithmic axis is NaN, which fmin and fmax pass over.
        const double sy = VellData::Given(q->sy) ? q->sy : s_.s0;
        const double up = m.y.Map(m.y.Above(q->y, sy)), down = m.y.Map(m.y.Below(q->y, sy));
        const bool across = VellData::Given(q->sx) && q->sx > 0;
        const double left = across ? m.x.Map(m.x.Below(q->x, q->sx)) : x, right = across ? m.x.Map(m.x.Above(q->x, q->sx)) : x;
        const double top = std::fmin(std::fmin(up, down), y - h), bottom = std::fmax(std::fmax(up, down), y + h);
        const double leftmost = std::fmin(left, x - h), rightmost = std::fmax(right, x + h);
        for (std::size_t c = 0; c < places.size(); ++c)
            counts[c] += meets(places[c], x - h, top, x + h, bottom) || meets(places[c], leftmost, y - h, rightmost, y + h);
    }
}

}  // namespace VellPlot
