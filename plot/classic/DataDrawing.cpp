// The points with their error bars, the fitted line, the current point and the fit's range.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include <optional>
#include <utility>

#include "data/fit/FitLaw.h"

#include "data/points/ChainHalves.h"
#include "plot/FramePosition.h"
#include "plot/SeriesStyle.h"
#include "plot/dense/DenseMarks.h"
#include "plot/VellPlot.h"

namespace VellPlot {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr Ports::Color kRangeShade = 0xFAF0E6;                // the fit's range: a light blue
constexpr Ports::Color kRangeBracket = 0xAA6E46;              // and its ends, a darker one
constexpr std::int32_t kOutline = 7200;                       // a hollow marker's outline, 0.2 mm
}  // namespace

// The colour comes before the thickness, the reverse of the frame's own line operation.
void View::DrawLine(Views::Frame& f, const Mapping& m, double x1, double y1, double x2, double y2, Ports::Color col, std::int32_t s) const {
    f.DrawLine(m.x.Map(x1), m.y.Map(y1), m.x.Map(x2), m.y.Map(y2), s, col);
}

void View::DrawFitted(Views::Frame& f, const Mapping& m, const Ranges& r, std::int32_t thickness) const {
    if (!FitLaw::Linearised(fit.model)) {
        DrawLine(f, m, r.xmin, a * r.xmin + b, r.xmax, a * r.xmax + b, Ink(), thickness);
        return;
    }
    // Short chords, even along the axis, broken where the law has no value; far beyond the
    // area a value is held back, so that the chord keeps its way there and the clip cuts it.
    constexpr std::int32_t kSteps = 256;
    const double bottom = m.y.Along(r.ymin), span = m.y.Along(r.ymax) - bottom;
    std::optional<std::pair<double, double>> last;
    for (std::int32_t i = 0; i <= kSteps; ++i) {
        const double x = Along(m.x, r, i, kSteps), y = FitLaw::At(fit.model, a, b, x);
        if (!std::isfinite(y)) {
            last.reset();
            continue;
        }
        const double held = m.y.Value(std::clamp(m.y.Along(y), bottom - 4 * span, bottom + 5 * span));
        if (last) DrawLine(f, m, last->first, last->second, x, held, Ink(), thickness);
        last = {x, held};
    }
}

double View::Along(const ScaleMap& s, const Ranges& r, std::int32_t i, std::int32_t steps) {
    const double from = s.Along(r.xmin);
    return s.Value(from + (s.Along(r.xmax) - from) * i / steps);
}

namespace {

// A marker 1 mm across about (x, y): filled, or outlined `outline` thick.
void drawMarker(Views::Frame& f, SeriesStyle::Marker marker, double x, double y, bool filled, std::int32_t outline, Ports::Color col) {
    constexpr std::int32_t h = View::kHalfMarker;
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

}  // namespace

Ports::Color View::Ink() const { return SeriesStyle::Colour(style); }

View View::Showing(const Series& other) const {
    View v = *this;
    v.others.clear();
    v.data = other.data;
    v.fitRange = other.fitRange;
    v.ShowFit(other.fit, other.s0);
    v.style = other.style;
    v.name = other.name;
    v.afterPaint = nullptr;
    return v;
}

void View::DrawPoint(Views::Frame& f, const Mapping& m, const VellData::Point& q, Ports::Color col) const {
    const double x = q.x, y = q.y;
    // Nowhere on a logarithmic axis.
    if (std::isnan(m.x.Along(x)) || std::isnan(m.y.Along(y))) return;
    const double xi = m.x.Map(x), yi = m.y.Map(y);
    const std::int32_t l = clampToFrame(xi - kHalfMarker), t = clampToFrame(yi - kHalfMarker), r = clampToFrame(xi + kHalfMarker),
                       b = clampToFrame(yi + kHalfMarker);
    const bool fitted = Fitted(q);
    // Out of the fit: hollow and grey (the current point keeps its red), crossed when left out by hand.
    if (!fitted && col == Ink()) col = kOutGrey;
    drawMarker(f, SeriesStyle::MarkerOf(style), xi, yi, fitted, kOutline, col);
    if (!q.in) {
        f.DrawLine(l, t, r, b, kOutline, col);
        f.DrawLine(l, b, r, t, kOutline, col);
    }
    // The point's own y error, else S0.
    const double sy = VellData::Given(q.sy) ? q.sy : s0;
    const double below = m.y.Below(y, sy), above = m.y.Above(y, sy);
    DrawLine(f, m, x, below, x, above, col, kBarThickness);
    // The caps reach 0.5 mm to either side of the bar.
    const double capLeft = m.x.Moved(x, -kHalfMarker), capRight = m.x.Moved(x, kHalfMarker);
    DrawLine(f, m, capLeft, below, capRight, below, col, kBarThickness);
    DrawLine(f, m, capLeft, above, capRight, above, col, kBarThickness);
    if (!VellData::Given(q.sx) || !(q.sx > 0)) return;
    // An x error has a bar across, with caps 0.5 mm up and down.
    const double left = m.x.Below(x, q.sx), right = m.x.Above(x, q.sx), capDown = m.y.Moved(y, -kHalfMarker), capUp = m.y.Moved(y, kHalfMarker);
    DrawLine(f, m, left, y, right, y, col, kBarThickness);
    DrawLine(f, m, left, capDown, left, capUp, col, kBarThickness);
    DrawLine(f, m, right, capDown, right, capUp, col, kBarThickness);
}

void View::DrawFitRange(Views::Frame& f, const Mapping& m, const Ranges& r) const {
    if (fitRange.Whole()) return;
    const std::int32_t top = m.y.Map(r.ymax), bottom = m.y.Map(r.ymin);
    if (const double from = std::max(fitRange.from, r.xmin), to = std::min(fitRange.to, r.xmax); from <= to)
        f.DrawRect(m.x.Map(from), top, m.x.Map(to), bottom, Ports::fill, kRangeShade);
    // Each end in view as a bracket opening towards the range: "[" at its start, "]" at its end.
    auto bracket = [&](double x, std::int32_t inward) {
        if (!(x >= r.xmin && x <= r.xmax)) return;
        const std::int32_t at = m.x.Map(x);
        f.DrawLine(at, top, at, bottom, kBarThickness, kRangeBracket);
        for (const std::int32_t y : {top, bottom}) f.DrawLine(at, y, at + inward * Ports::mm, y, kBarThickness, kRangeBracket);
    };
    bracket(fitRange.from, 1);
    bracket(fitRange.to, -1);
}

void View::DrawPoints(Views::Frame& f, const Mapping& m, CornerCount* counted) const {
    // Few points go one by one, from the last position down to the first with a pointer of
    // their own, so that the cursor stays put and, where markers overlap, the lower position is
    // on top; many go as the pixels they cover.
    const VellData::Data& d = *data;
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

void View::DrawFittedIn(Views::Frame& f, const Layout& lay, std::int32_t thickness) const {
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    // A law's curve may leave the plot area: it is cut there. The line is drawn as it always was.
    const bool law = FitLaw::Linearised(fit.model);
    const Area area = PlotArea(lay);
    if (law) f.Clip(area.l, area.t, area.r, area.b);
    DrawFitted(f, lay.main, lay.ranges, thickness);
    if (law) f.Unclip();
}

void View::DrawOthers(Views::Frame& f, const Layout& lay, bool lines, std::int32_t thickness, bool clipped, CornerCount* counted) const {
    std::vector<View> views;
    for (const Series& other : others) views.push_back(Showing(other));
    // Many points of a series too short to be walked in two halves, all alike and in the fit,
    // are marked two series at a time, one on each core; then every series is drawn in order.
    std::vector<std::optional<DenseMarks>> marks(views.size());
    std::vector<CornerCount> counts(views.size());
    auto mark = [&](std::size_t i) {
        const View& v = views[i];
        if (v.data->mn <= denseAbove || v.data->mn >= ChainHalves::kSplitFrom || v.Apart() || !v.Alike(lay.main)) return;
        marks[i].emplace(v, lay.main, f.Unit(), 0, 0);
        if (counted != nullptr) counts[i] = *counted, counts[i].counts = {};
        MarkAll(v, Which::all, counted != nullptr ? &counts[i] : nullptr, *marks[i]);
    };
    for (std::size_t i = 0; i < views.size(); i += 2) {
        if (i + 1 < views.size()) ChainHalves::Helper::Get().Both([&] { mark(i + 1); }, [&] { mark(i); });
        else mark(i);
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        const View& v = views[i];
        if (marks[i]) {
            marks[i]->Draw(f, v.Ink());
            if (counted != nullptr) counted->Add(counts[i].counts);
        } else {
            v.DrawPoints(f, lay.main, counted);
        }
        if (!lines || !std::isfinite(v.a) || !std::isfinite(v.b)) continue;
        if (clipped) v.DrawFitted(f, lay.main, lay.ranges, thickness);
        else v.DrawFittedIn(f, lay, thickness);
    }
}

void View::DrawData(Views::Frame& f, const Layout& lay) const {
    DrawOthers(f, lay, velldraw, kBarThickness, false);
    DrawPoints(f, lay.main);
    if (velldraw) DrawFittedIn(f, lay, kBarThickness);
    // On the screen the point the user is editing shows again, in red.
    const VellData::Data& d = *data;
    if (!Views::IsPrinterFrame(f) && d.n >= 1 && d.n <= d.mn) DrawPoint(f, lay.main, *d.p, Ports::red);
}

}  // namespace VellPlot
