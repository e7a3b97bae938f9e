// The report look: the band of the line's error, the points and the line, the
// residuals' strip, round numbers, the titles and the legend.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QtGlobal>

#include "data/fit/FitLaw.h"
#include "data/fit/RoundedResult.h"
#include "framework/Language.h"
#include "plot/dense/DenseMarks.h"
#include "plot/FramePosition.h"
#include "plot/Layout.h"
#include "plot/VellPlot.h"

namespace VellPlot {

namespace {

constexpr Ports::Color kBandGrey = 0xE4E4E4;
constexpr Ports::Color kGridGrey = 0xD0D0D0;
constexpr std::int32_t kLineThickness = 12600;  // 0.35 mm
constexpr std::int32_t kBandSteps = 64;
}  // namespace

void View::PaintReport(Views::Frame& f, const Layout& layout) const {
    const std::shared_ptr<const Fonts::Font> in = ReportFont();
    const std::int32_t fs = in->size;
    const ReportLayout& lay = layout.report;
    const Views::Size size = Extent();
    if (!lay.drawable) {
        f.DrawString(Ports::mm, fs, Ports::red, Language::Text("Plot", QT_TRANSLATE_NOOP("Plot", " ERROR : the range cannot be drawn ")), *in);
        return;
    }
    const VellData::Data& d = *data;
    const Ranges& r = layout.ranges;
    const Mapping& main = layout.main;
    const Mapping strip = layout.Strip();
    const SeriesItem own = Own();
    const bool fitted = own.HasFit();
    const Residual residual = own.Residuals();
    // Grid lines across an area: at the x ticks and the ticks up its side.
    auto gridLines = [&](const Mapping& m, const RoundTicks::Axis& across, const RoundTicks::Axis& up, double lo, double hi) {
        for (std::int32_t i = 0; i < across.count; ++i) DrawLine(f, m, across.At(i), hi, across.At(i), lo, kGridGrey, 0);
        for (std::int32_t i = 0; i < up.count; ++i) DrawLine(f, m, r.xmin, up.At(i), r.xmax, up.At(i), kGridGrey, 0);
    };
    // The legend's corner, unless the layout has placed it, is the one that hides the fewest of
    // the points, counted as they are painted.
    LegendPlan plan = look.legend ? PlanFor(*in, layout) : LegendPlan{};
    CornerCount* const under = !plan.lines.empty() && lay.legendCorner < 0 && lay.legendOutside.Width() <= 0 ? &plan.under : nullptr;
    // Many points without errors of their own are marked for both areas in one walk over them
    // (a law's residuals have errors of their own in its coordinates); those out of the fit,
    // which have no residual, are painted apart.
    const bool apart = own.Apart();
    const SeriesItem::Which inFit = apart ? SeriesItem::Which::fitted : SeriesItem::Which::all;
    std::optional<DenseMarks> mainMarks, stripMarks;
    if (d.mn > denseAbove && own.Alike(main)) {
        mainMarks.emplace(own, main, f.Unit(), 0, 0);
        if (look.residuals && fitted && !FitLaw::Linearised(fit.model)) {
            stripMarks.emplace(own, strip, f.Unit(), a, b);
            MarkAll(own, inFit, under, *mainMarks, *stripMarks);
        } else {
            MarkAll(own, inFit, under, *mainMarks);
        }
    }
    // The points under a mapping, or with `less` their residuals, counted under the legend's
    // places on the way when asked; of residuals, only those of the points in the fit.
    auto points = [&](const Mapping& m, const std::optional<DenseMarks>& marked, const Residual* less, CornerCount* counted) {
        if (d.mn > denseAbove && apart && less == nullptr) own.DrawOut(f, m, counted);
        if (marked)
            marked->Draw(f, Ink());
        else if (less != nullptr)
            own.DrawResiduals(f, m);
        else if (d.mn > denseAbove)
            own.DrawDenseErrors(f, m, nullptr, counted, inFit, Ink());
        else
            for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) {
                own.DrawPoint(f, m, *q, Ink());
                if (counted != nullptr) counted->Take(m.x.Map(q->x), m.y.Map(q->y));
            }
    };

    // The plot area: band, grid, points, line.
    f.Clip(lay.main.l, lay.main.t, lay.main.r, lay.main.b);
    DrawFitRange(f, main, r);
    if (look.band && fitted) DrawBand(f, layout);
    gridLines(main, lay.xGrid, lay.yGrid, r.ymin, r.ymax);
    DrawOthers(f, layout, look.line, kLineThickness, true, under);
    points(main, mainMarks, nullptr, under);
    if (look.line && fitted) own.DrawFitted(f, main, r, kLineThickness);
    if (!Views::IsPrinterFrame(f) && d.n >= 1 && d.n <= d.mn) own.DrawPoint(f, main, *d.p, Ports::red);
    f.Unclip();

    // The residuals' strip: the same x, its own y, the zero line.
    if (look.residuals) {
        f.Clip(lay.strip.l, lay.strip.t, lay.strip.r, lay.strip.b);
        gridLines(strip, lay.xGrid, lay.rGrid, lay.rmin, lay.rmax);
        DrawLine(f, strip, r.xmin, 0, r.xmax, 0, Ports::black, 0);
        if (look.allResiduals)
            for (const Series& other : others) Other(other).DrawResiduals(f, strip);
        if (fitted) points(strip, stripMarks, &residual, nullptr);
        f.Unclip();
        f.DrawRect(lay.strip.l, lay.strip.t, lay.strip.r, lay.strip.b, 0, Ports::black);
        for (std::int32_t i = 0; i < lay.r.count; ++i) YNumber(f, *in, layout, lay.r.Label(i), strip.y.Map(lay.r.At(i)));
    }
    f.DrawRect(lay.main.l, lay.main.t, lay.main.r, lay.main.b, 0, Ports::black);

    // Numbers: up the side of each area, across under the lowest.
    for (std::int32_t i = 0; i < lay.y.count; ++i) YNumber(f, *in, layout, lay.y.Label(i), main.y.Map(lay.y.At(i)));
    if (lay.xNumbers)
        for (std::int32_t i = 0; i < lay.x.count; ++i) {
            const std::string text = lay.x.Label(i);
            const std::int32_t w = in->StringWidth(text);
            const std::int32_t left = std::clamp(main.x.Map(lay.x.At(i)) - w / 2, 0, std::max(0, size.w - w));
            f.DrawString(left, lay.xNumbersBaseline, Ports::black, text, *in);
        }

    // Titles, centred on the plot area and kept in the view; a note alone stands
    // at its axis's end.
    const std::int32_t room = size.w - 2 * Ports::mm;
    auto across = [&](const std::string& given, std::int32_t baseline, bool atEnd) {
        if (given.empty()) return;
        const std::string text = Fitted(given, room, *in);
        const std::int32_t w = in->StringWidth(text);
        const std::int32_t wanted = atEnd ? lay.main.r - w : (lay.main.l + lay.main.r) / 2 - w / 2;
        f.DrawString(std::clamp(wanted, Ports::mm, std::max(Ports::mm, size.w - Ports::mm - w)), baseline, Ports::black, text, *in);
    };
    across(lay.titleText, lay.titleBaseline, false);
    across(lay.xTitleText, lay.xTitleBaseline, xTitle.empty());
    // Up the side of the plot area, and the residuals' own title beside the strip.
    auto upward = [&](const std::string& given, std::int32_t top, std::int32_t bottom, bool atEnd) {
        if (given.empty()) return;
        const std::string text = Fitted(given, bottom - top, *in);
        const std::int32_t w = in->StringWidth(text);
        const std::int32_t end = atEnd ? top + w : (top + bottom) / 2 + w / 2;
        f.DrawStringUp(lay.yTitleBaseline, std::clamp(end, w, std::max(w, size.h)), Ports::black, text, *in);
    };
    upward(lay.yTitleText, lay.main.t, lay.main.b, yTitle.empty());
    if (look.residuals) upward(lay.stripTitleText, lay.strip.t, lay.strip.b, false);
    if (!plan.lines.empty()) DrawLegend(f, *in, plan, layout);
}

void View::YNumber(Views::Frame& f, const Fonts::Font& in, const Layout& layout, const std::string& text, std::int32_t at) const {
    const std::int32_t w = in.StringWidth(text);
    const auto centre = static_cast<std::int32_t>((kAscent - kDescent) / 2 * in.size);
    f.DrawString(layout.report.main.l - Ports::mm / 2 - w, at + centre, Ports::black, text, in);
}

// σ of A·X + B is √(SA²·X² + 2·cov·X + SB²); the band is that far above and below the line in
// the fit's coordinates, a law's curve's band the same taken back to y. Where the law has no
// value the band breaks, each piece a polygon of its own.
void View::DrawBand(Views::Frame& f, const Layout& layout) const {
    const LineFit::Result::Shown& e = fit.shown;
    if (!std::isfinite(e.sa) || !std::isfinite(e.sb) || !std::isfinite(e.cov)) return;
    const Ranges& r = layout.ranges;
    const Mapping& m = layout.main;
    const double bottom = m.y.Along(r.ymin), span = m.y.Along(r.ymax) - bottom;
    auto clamped = [&](double y) { return m.y.Value(std::clamp(m.y.Along(y), bottom - span, bottom + 2 * span)); };
    std::vector<Ports::Point> upper, lower;
    auto close = [&] {
        if (upper.size() >= 2) {
            upper.insert(upper.end(), lower.rbegin(), lower.rend());
            f.FillPolygon(upper, kBandGrey);
        }
        upper.clear();
        lower.clear();
    };
    for (std::int32_t i = 0; i <= kBandSteps; ++i) {
        const double x = SeriesItem::Along(m.x, r, i, kBandSteps), X = FitLaw::AcrossOf(fit.model, x);
        const double sigma = std::sqrt(std::max(0.0, e.sa * e.sa * X * X + 2 * e.cov * X + e.sb * e.sb));
        const double Y = a * X + b, above = FitLaw::Back(fit.model, Y + sigma), below = FitLaw::Back(fit.model, Y - sigma);
        if (!std::isfinite(above) || !std::isfinite(below)) {
            close();
            continue;
        }
        upper.push_back({m.x.Map(x), m.y.Map(clamped(above))});
        lower.push_back({m.x.Map(x), m.y.Map(clamped(below))});
    }
    close();
}

}  // namespace VellPlot
