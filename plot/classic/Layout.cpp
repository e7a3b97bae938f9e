// The layout: automatic scaling, margins, scale factors and the maps from data to frame
// positions; and writing it back into the view.

#include "plot/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/points/ChainHalves.h"
#include "data/points/SameBits.h"
#include "data/text/PointsText.h"
#include "framework/Dialog.h"
#include "plot/VellPlot.h"
#include "plot/classic/AxisNumbers.h"

namespace VellPlot {

namespace {

// How far points reach: the least and greatest of each coordinate, and the least above 0.
struct Reach {
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    double xLeast = xmin, yLeast = xmin;  // above 0, for a logarithmic axis
    // A NaN changes nothing.
    void Take(double x, double y) {
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
        if (x > 0 && x < xLeast) xLeast = x;
        if (y > 0 && y < yLeast) yLeast = y;
    }
    void Join(const Reach& o) {
        if (o.xmin < xmin) xmin = o.xmin;
        if (o.xmax > xmax) xmax = o.xmax;
        if (o.ymin < ymin) ymin = o.ymin;
        if (o.ymax > ymax) ymax = o.ymax;
        xLeast = std::min(xLeast, o.xLeast);
        yLeast = std::min(yLeast, o.yLeast);
    }
};

// The reach of a list's points. It begins at the point at the head of the chain, so that a first
// point that is NaN leaves it NaN, and takes in every other point that is not NaN; a long list
// is walked in two halves at once, with pointers of their own: the cursor stays put.
Reach reachOf(const VellData::Data& data) {
    const VellData::Point* const first = data.fp->next;
    const auto halves = ChainHalves::Halves(first->next, ChainHalves::SplitAt(data), [](const VellData::Point* from, const VellData::Point* to) {
        Reach reach;
        for (const VellData::Point* q = from; q != to; q = q->next) reach.Take(q->x, q->y);
        return reach;
    });
    Reach all;
    all.xmin = all.xmax = first->x;
    all.ymin = all.ymax = first->y;
    all.Take(first->x, first->y);
    for (const Reach& half : halves) all.Join(half);
    return all;
}

}  // namespace

// The range of the points, of every series shown, widened by a tenth of itself at each end; the
// grid spacing is that tenth, or 1 when all points share one value along the axis.
void View::SetMaxMin(Ranges& r) const {
    Reach all = reachOf(*data);
    // The other series, two at a time on the two cores where neither is walked in halves.
    std::vector<Reach> reaches(others.size());
    auto reach = [&](std::size_t i) { reaches[i] = reachOf(*others[i].data); };
    auto unsplit = [&](std::size_t i) { return others[i].data->mn < ChainHalves::kSplitFrom; };
    for (std::size_t i = 0; i < others.size(); i += 2) {
        if (i + 1 < others.size() && unsplit(i) && unsplit(i + 1)) ChainHalves::Helper::Get().Both([&] { reach(i + 1); }, [&] { reach(i); });
        else for (std::size_t j = i; j < std::min(i + 2, others.size()); ++j) reach(j);
    }
    for (const Reach& r : reaches) all.Join(r);
    r.xmin = all.xmin, r.xmax = all.xmax, r.ymin = all.ymin, r.ymax = all.ymax;

    auto widen = [](double& lo, double& hi, double& spacing) {
        spacing = hi == lo ? 1.0 : (hi - lo) / 10;
        hi += spacing;
        lo -= spacing;
    };
    widen(r.xmin, r.xmax, r.xd);
    widen(r.ymin, r.ymax, r.yd);
    // A logarithmic axis reaches from the least value above 0 to the greatest, widened by a
    // tenth of that on its own scale; values at or below 0 lie nowhere on it.
    auto widenLog = [](double& lo, double& hi, double low, double high) {
        if (!(high > 0) || !std::isfinite(low)) low = 1, high = 10;
        const double by = high == low ? 2 : std::pow(high / low, 0.1);
        lo = low / by;
        hi = high * by;
    };
    if (LogAcross()) widenLog(r.xmin, r.xmax, all.xLeast, all.xmax);
    if (LogUp()) widenLog(r.ymin, r.ymax, all.yLeast, all.ymax);
}

std::int32_t View::TitleBand() const { return font->size + Ports::mm; }

Views::Size View::Extent() const {
    if (!look.report) return {kWidth, kChartBottom + 4 * font->size};
    // Two to three, and a fifth of the width more for the residuals.
    const std::int32_t width = std::clamp(look.widthMm, PointsText::Look::kNarrowestMm, PointsText::Look::kWidestMm) * Ports::mm;
    return {width, width * 2 / 3 + (look.residuals ? width / 5 : 0)};
}

std::shared_ptr<const Fonts::Font> View::ReportFont() const {
    // 8 points in one column of a page, 9 in between, 10 across two.
    const std::int32_t points = look.widthMm < 100 ? 8 : look.widthMm < 160 ? 9 : 10;
    return Fonts::dir.This(Fonts::defaultTypeface, points * Ports::point, Fonts::normal);
}

Layout View::LayOut() const {
    const Ranges given{xmin, xmax, xd, xnd, ymin, ymax, yd, ynd};
    Layout lay;
    lay.ranges = given;
    if (!look.report) {
        LayOutClassic(lay);
        return lay;
    }
    const std::shared_ptr<const Fonts::Font> in = ReportFont();
    LayOutReport(lay, *in, Extent());
    if (look.legend && lay.report.drawable) PlaceLegend(lay, given, *in);
    return lay;
}

void View::LayOutClassic(Layout& lay) const {
    Ranges& r = lay.ranges;
    if (au) {
        SetMaxMin(r);
        r.xnd = (r.xmax - r.xmin) / 4;
        r.ynd = (r.ymax - r.ymin) / 4;
    }
    // Each title that is not empty takes a band: the title above the plot area, the x title
    // below the x numbers, the y title left of the y numbers.
    lay.plotTop = kPlotTop + (title.empty() ? 0 : TitleBand());
    lay.yf = font->size + Ports::mm + (XAxis().empty() ? 0 : TitleBand());
    lay.main.x.log = LogAcross();
    lay.main.y.log = LogUp();
    const ScaleMap &across = lay.main.x, &up = lay.main.y;
    // An empty range divides by zero into an infinite scale; Restore then paints its error line.
    // So does a logarithmic one that is not above 0, whose ends lie nowhere.
    const std::int32_t height = kChartBottom - lay.plotTop - lay.yf;
    lay.ym = height / (up.Along(r.ymax) - up.Along(r.ymin));
    // The left margin fits the numbers at both ends of the y range, with the digits the y
    // numbers take; on a logarithmic axis, its numbers.
    std::int32_t widest = 0;
    if (up.log) {
        const RoundTicks::Axis numbers = LogNumbers(r.ymin, r.ymax, height);
        for (std::int32_t i = 0; i < numbers.count; ++i) widest = std::max(widest, font->StringWidth(numbers.Label(i)));
    } else {
        lay.yDigits = r.ynd * lay.ym >= 2 * font->size ? AxisPrecision(r.ymin, r.ymax, r.ynd) : 4;
        widest = std::max(font->StringWidth(AxisText(r.ymin, lay.yDigits)), font->StringWidth(AxisText(r.ymax, lay.yDigits)));
    }
    lay.xf = widest + 2 * Ports::mm + (YAxis().empty() ? 0 : TitleBand());
    lay.xm = (kPlotRight - lay.xf) / (across.Along(r.xmax) - across.Along(r.xmin));
    lay.main.x = {across.Along(r.xmin), lay.xm, lay.xf, false, across.log};
    lay.main.y = {up.Along(r.ymin), lay.ym, kChartBottom - lay.yf, true, up.log};
}

RoundTicks::Axis View::LogNumbers(double lo, double hi, std::int32_t length) const {
    return RoundTicks::Logarithmic(lo, hi, std::max(1, length / (2 * font->size)));
}

void View::CalculateView(const Layout& lay) {
    const Ranges& r = lay.ranges;
    // Plot Options is refreshed where the paint showed other ranges than the view held: the
    // program refreshed it with the view's own already.
    bool changed = false;
    auto write = [&changed](double& field, double value) {
        changed = changed || !VellData::SameBits(field, value);
        field = value;
    };
    for (auto [field, value] : {std::pair{&xmin, r.xmin}, {&xmax, r.xmax}, {&xd, r.xd}, {&xnd, r.xnd}, {&ymin, r.ymin}, {&ymax, r.ymax}, {&yd, r.yd},
                                {&ynd, r.ynd}, {&xm, lay.xm}, {&ym, lay.ym}})
        write(*field, value);
    changed = changed || xf != lay.xf || yf != lay.yf;
    xf = lay.xf;
    yf = lay.yf;
    if (changed) Dialog::Update(*this);
}

}  // namespace VellPlot
