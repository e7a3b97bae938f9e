// The series' points and lines in the classic look, the current point and the fit's range.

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
constexpr Ports::Color kRangeShade = 0xFAF0E6;                // the fit's range: a light blue
constexpr Ports::Color kRangeBracket = 0xAA6E46;              // and its ends, a darker one
}  // namespace

// The colour comes before the thickness, the reverse of the frame's own line operation.
void View::DrawLine(Views::Frame& f, const Mapping& m, double x1, double y1, double x2, double y2, Ports::Color col, std::int32_t s) const {
    DrawSegment(f, m, x1, y1, x2, y2, col, s);
}

Ports::Color View::Ink() const { return SeriesStyle::Colour(style); }

SeriesItem View::Own() const {
    Scene::Series own{data, fitRange, fit, s0, style, name, formula};
    own.fit.a = a;
    own.fit.b = b;
    return {std::move(own), Extent()};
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

void View::DrawOthers(Views::Frame& f, const Layout& lay, bool lines, std::int32_t thickness, bool clipped, CornerCount* counted) const {
    std::vector<SeriesItem> items;
    for (const Series& other : others) items.push_back(Other(other));
    // Many points of a series too short to be walked in two halves, all alike and in the fit,
    // are marked two series at a time, one on each core; then every series is drawn in order.
    std::vector<std::optional<DenseMarks>> marks(items.size());
    std::vector<CornerCount> counts(items.size());
    auto mark = [&](std::size_t i) {
        const SeriesItem& v = items[i];
        if (v.Data().mn <= denseAbove || v.Data().mn >= ChainHalves::kSplitFrom || v.Apart() || !v.Alike(lay.main)) return;
        marks[i].emplace(v, lay.main, f.Unit(), 0, 0);
        if (counted != nullptr) counts[i] = *counted, counts[i].counts = {};
        MarkAll(v, SeriesItem::Which::all, counted != nullptr ? &counts[i] : nullptr, *marks[i]);
    };
    for (std::size_t i = 0; i < items.size(); i += 2) {
        if (i + 1 < items.size()) ChainHalves::Helper::Get().Both([&] { mark(i + 1); }, [&] { mark(i); });
        else mark(i);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SeriesItem& v = items[i];
        if (marks[i]) {
            marks[i]->Draw(f, v.Ink());
            if (counted != nullptr) counted->Add(counts[i].counts);
        } else {
            v.DrawPoints(f, lay.main, counted);
        }
        if (!lines || !v.HasFit()) continue;
        if (clipped) v.DrawFitted(f, lay.main, lay.ranges, thickness);
        else v.DrawFittedIn(f, lay.main, lay.ranges, PlotArea(lay), thickness);
    }
}

void View::DrawData(Views::Frame& f, const Layout& lay) const {
    const SeriesItem own = Own();
    DrawOthers(f, lay, velldraw, kBarThickness, false);
    own.DrawPoints(f, lay.main);
    if (velldraw) own.DrawFittedIn(f, lay.main, lay.ranges, PlotArea(lay), kBarThickness);
    // On the screen the point the user is editing shows again, in red.
    const VellData::Data& d = *data;
    if (!Views::IsPrinterFrame(f) && d.n >= 1 && d.n <= d.mn) own.DrawPoint(f, lay.main, *d.p, Ports::red);
}

}  // namespace VellPlot
