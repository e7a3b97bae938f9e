// Automatic scaling, margins, scale factors and the mapping from data to frame positions.

#include <algorithm>
#include <string>

#include "data/text/PointsText.h"
#include "framework/Dialog.h"
#include "framework/Strings.h"
#include "plot/classic/AxisNumbers.h"
#include "plot/FramePosition.h"
#include "plot/VellPlot.h"

namespace VellPlot {

std::int32_t View::FrameX(double x) const { return clampToFrame(xf + std::floor((x - xmin) * xm)); }

std::int32_t View::FrameY(double y) const {
    return clampToFrame(static_cast<double>(kChartBottom - yf) - std::floor((y - ymin) * ym));
}

// The range of the points, widened by a tenth of itself at each end; the grid spacing is
// that tenth, or 1 when all points share one value along the axis.
// The walk goes from position mn down to 1 with a pointer of its own; the cursor stays put.
void View::SetMaxMin() {
    const VellData::Point* q = data->fp->next;
    xmin = xmax = q->x;
    ymin = ymax = q->y;
    for (q = q->next; q != nullptr; q = q->next) {
        if (q->y < ymin) ymin = q->y;
        else if (q->y > ymax) ymax = q->y;
        if (q->x < xmin) xmin = q->x;
        else if (q->x > xmax) xmax = q->x;
    }

    auto widen = [](double& lo, double& hi, double& spacing) {
        spacing = hi == lo ? 1.0 : (hi - lo) / 10;
        hi += spacing;
        lo -= spacing;
    };
    widen(xmin, xmax, xd);
    widen(ymin, ymax, yd);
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

void View::CalculateView() {
    if (au) {
        SetMaxMin();
        xnd = (xmax - xmin) / 4;
        ynd = (ymax - ymin) / 4;
    }
    // Each title that is not empty takes a band: the title above the plot area, the x title
    // below the x numbers, the y title left of the y numbers.
    plotTop = kPlotTop + (title.empty() ? 0 : TitleBand());
    yf = font->size + Ports::mm + (xTitle.empty() ? 0 : TitleBand());
    // An empty range divides by zero into an infinite scale; Restore then paints its error line.
    ym = (kChartBottom - plotTop - yf) / (ymax - ymin);
    // The left margin fits the numbers at both ends of the y range, with the digits the y
    // numbers take.
    yDigits = ynd * ym >= 2 * font->size ? AxisPrecision(ymin, ymax, ynd) : 4;
    const std::string min = AxisText(ymin, yDigits);
    const std::string max = AxisText(ymax, yDigits);
    xf = std::max(font->StringWidth(min), font->StringWidth(max)) + 2 * Ports::mm + (yTitle.empty() ? 0 : TitleBand());
    xm = (kPlotRight - xf) / (xmax - xmin);
    Dialog::Update(*this);
}

}  // namespace VellPlot
