// The layout: automatic scaling, margins, scale factors and the maps from data to frame
// positions; and writing it back into the view.

#include "plot/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/points/ChainHalves.h"
#include "data/text/PointsText.h"
#include "framework/Dialog.h"
#include "plot/VellPlot.h"
#include "plot/classic/AxisNumbers.h"

namespace VellPlot {

// The range of the points, widened by a tenth of itself at each end; the grid spacing is
// that tenth, or 1 when all points share one value along the axis. The range begins at the
// point at the head of the chain and takes in every other point that is not NaN; a long list is
// walked in two halves at once, the second half's points taken in as the first half's are.
// The walks have pointers of their own; the cursor stays put.
void View::SetMaxMin(Ranges& r) const {
    struct Reach {
        double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
        // A NaN changes nothing.
        void Take(double x, double y) {
            if (x < xmin) xmin = x;
            if (x > xmax) xmax = x;
            if (y < ymin) ymin = y;
            if (y > ymax) ymax = y;
        }
    };
    const VellData::Point* const first = data->fp->next;
    const auto halves = ChainHalves::Halves(first->next, ChainHalves::SplitAt(*data), [](const VellData::Point* from, const VellData::Point* to) {
        Reach reach;
        for (const VellData::Point* q = from; q != to; q = q->next) reach.Take(q->x, q->y);
        return reach;
    });
    // A first point that is NaN leaves the range NaN.
    Reach all{first->x, first->x, first->y, first->y};
    for (const Reach& half : halves) {
        if (half.xmin < all.xmin) all.xmin = half.xmin;
        if (half.xmax > all.xmax) all.xmax = half.xmax;
        if (half.ymin < all.ymin) all.ymin = half.ymin;
        if (half.ymax > all.ymax) all.ymax = half.ymax;
    }
    r.xmin = all.xmin, r.xmax = all.xmax, r.ymin = all.ymin, r.ymax = all.ymax;

    auto widen = [](double& lo, double& hi, double& spacing) {
        spacing = hi == lo ? 1.0 : (hi - lo) / 10;
        hi += spacing;
        lo -= spacing;
    };
    widen(r.xmin, r.xmax, r.xd);
    widen(r.ymin, r.ymax, r.yd);
    if (!LogAcross() && !LogUp()) return;

    // A logarithmic axis reaches from the least value above 0 to the greatest, widened by a
    // tenth of that on its own scale; values at or below 0 lie nowhere on it.
    struct Least {
        double x = std::numeric_limits<double>::infinity(), y = x;
    };
    const auto least = ChainHalves::Halves(first, ChainHalves::SplitAt(*data), [](const VellData::Point* from, const VellData::Point* to) {
        Least low;
        for (const VellData::Point* q = from; q != to; q = q->next) {
            if (q->x > 0 && q->x < low.x) low.x = q->x;
            if (q->y > 0 && q->y < low.y) low.y = q->y;
        }
        return low;
    });
    auto widenLog = [](double& lo, double& hi, double low, double high) {
        if (!(high > 0) || !std::isfinite(low)) low = 1, high = 10;
        const double by = high == low ? 2 : std::pow(high / low, 0.1);
        lo = low / by;
        hi = high * by;
    };
    if (LogAcross()) widenLog(r.xmin, r.xmax, std::min(least[0].x, least[1].x), all.xmax);
    if (LogUp()) widenLog(r.ymin, r.ymax, std::min(least[0].y, least[1].y), all.ymax);
}

std::int32_t View::TitleBand() const { return font->size + Ports::mm; }

Views::Size View::Extent() const {
    if (!report) return {kWidth, kChartBottom + 4 * font->size};
    // Two to three, and a fifth of the width more for the residuals.
    const std::int32_t width = std::clamp(widthMm, PointsText::Look::kNarrowestMm, PointsText::Look::kWidestMm) * Ports::mm;
    return {width, width * 2 / 3 + (residuals ? width / 5 : 0)};
}

std::shared_ptr<const Fonts::Font> View::ReportFont() const {
    // 8 points in one column of a page, 9 in between, 10 across two.
    const std::int32_t points = widthMm < 100 ? 8 : widthMm < 160 ? 9 : 10;
    return Fonts::dir.This(Fonts::defaultTypeface, points * Ports::point, Fonts::normal);
}

Layout View::LayOut() const {
    Layout lay;
    lay.ranges = {xmin, xmax, xd, xnd, ymin, ymax, yd, ynd};
    if (report) LayOutReport(lay, *ReportFont());
    else LayOutClassic(lay);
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
    lay.yf = font->size + Ports::mm + (xTitle.empty() ? 0 : TitleBand());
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
    lay.xf = widest + 2 * Ports::mm + (yTitle.empty() ? 0 : TitleBand());
    lay.xm = (kPlotRight - lay.xf) / (across.Along(r.xmax) - across.Along(r.xmin));
    lay.main.x = {across.Along(r.xmin), lay.xm, lay.xf, false, across.log};
    lay.main.y = {up.Along(r.ymin), lay.ym, kChartBottom - lay.yf, true, up.log};
}

RoundTicks::Axis View::LogNumbers(double lo, double hi, std::int32_t length) const {
    return RoundTicks::Logarithmic(lo, hi, std::max(1, length / (2 * font->size)));
}

void View::CalculateView(const Layout& lay) {
    const Ranges& r = lay.ranges;
    xmin = r.xmin, xmax = r.xmax, xd = r.xd, xnd = r.xnd;
    ymin = r.ymin, ymax = r.ymax, yd = r.yd, ynd = r.ynd;
    xf = lay.xf;
    yf = lay.yf;
    xm = lay.xm;
    ym = lay.ym;
    Dialog::Update(*this);
}

}  // namespace VellPlot
