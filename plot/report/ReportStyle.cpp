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

// One paint of the report look: what its items share (the font, this series' item, the marks of
// many points made once for both areas, the legend's plan with the points counted under it), and
// the items, each drawn by a function of its own.
class View::ReportPaint {
public:
    ReportPaint(const View& v, Views::Frame& f, const Layout& layout)
        : v_(v), f_(f), layout_(layout), lay_(layout.report), in_(v.ReportFont()), own_(v.Own()), fitted_(own_.HasFit()), residual_(own_.Residuals()) {}

    // The painting order of the report look.
    void Paint() {
        if (!lay_.drawable) {
            f_.DrawString(Ports::mm, in_->size, Ports::red, Language::Text("Plot", QT_TRANSLATE_NOOP("Plot", " ERROR : the range cannot be drawn ")), *in_);
            return;
        }
        PlanLegend();
        MarkMany();
        PlotArea();
        if (v_.look.residuals) Strip();
        f_.DrawRect(lay_.main.l, lay_.main.t, lay_.main.r, lay_.main.b, 0, Ports::black);
        Numbers();
        Titles();
        if (!plan_.lines.empty()) v_.DrawLegend(f_, *in_, plan_, layout_);
    }

private:
    // The legend's corner, unless the layout has placed it, is the one that hides the fewest of
    // the points, counted as they are painted.
    void PlanLegend() {
        if (v_.look.legend) plan_ = v_.PlanFor(*in_, layout_);
        under_ = !plan_.lines.empty() && lay_.legendCorner < 0 && lay_.legendOutside.Width() <= 0 ? &plan_.under : nullptr;
    }

    // Many points without errors of their own are marked for both areas in one walk over them
    // (a law's residuals have errors of their own in its coordinates); those out of the fit,
    // which have no residual, are painted apart.
    void MarkMany() {
        inFit_ = own_.Apart() ? SeriesItem::Which::fitted : SeriesItem::Which::all;
        if (own_.Data().mn <= denseAbove || !own_.Alike(layout_.main)) return;
        mainMarks_.emplace(own_, layout_.main, f_.Unit(), 0, 0);
        if (v_.look.residuals && fitted_ && !own_.Formula() && !FitLaw::Linearised(v_.fit.model)) {
            stripMarks_.emplace(own_, layout_.Strip(), f_.Unit(), v_.a, v_.b);
            MarkAll(own_, inFit_, under_, *mainMarks_, *stripMarks_);
        } else {
            MarkAll(own_, inFit_, under_, *mainMarks_);
        }
    }

    // Grid lines across an area: at the x ticks and the ticks up its side.
    void GridLines(const Mapping& m, const RoundTicks::Axis& up, double lo, double hi) const {
        const Ranges& r = layout_.ranges;
        for (std::int32_t i = 0; i < lay_.xGrid.count; ++i) v_.DrawLine(f_, m, lay_.xGrid.At(i), hi, lay_.xGrid.At(i), lo, kGridGrey, 0);
        for (std::int32_t i = 0; i < up.count; ++i) v_.DrawLine(f_, m, r.xmin, up.At(i), r.xmax, up.At(i), kGridGrey, 0);
    }

    // This series' points under a mapping, or with `less` their residuals, counted under the
    // legend's places on the way when asked; of residuals, only those of the points in the fit.
    void Points(const Mapping& m, const std::optional<DenseMarks>& marked, const Residual* less, CornerCount* counted) const {
        const VellData::Data& d = own_.Data();
        if (d.mn > denseAbove && own_.Apart() && less == nullptr) own_.DrawOut(f_, m, counted);
        if (marked)
            marked->Draw(f_, v_.Ink());
        else if (less != nullptr)
            own_.DrawResiduals(f_, m);
        else if (d.mn > denseAbove)
            own_.DrawDenseErrors(f_, m, nullptr, counted, inFit_, v_.Ink());
        else
            for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) {
                own_.DrawPoint(f_, m, *q, v_.Ink());
                if (counted != nullptr) counted->Take(m.x.Map(q->x), m.y.Map(q->y));
            }
    }

    // The plot area: the fit's range, band, grid, the other series, the points, the line and, on
    // the screen, the current point.
    void PlotArea() {
        const Ranges& r = layout_.ranges;
        const Mapping& main = layout_.main;
        const VellData::Data& d = own_.Data();
        f_.Clip(lay_.main.l, lay_.main.t, lay_.main.r, lay_.main.b);
        v_.DrawFitRange(f_, main, r);
        if (v_.look.band && fitted_) v_.DrawBand(f_, layout_);
        GridLines(main, lay_.yGrid, r.ymin, r.ymax);
        v_.DrawOthers(f_, layout_, v_.look.line, kLineThickness, true, under_);
        Points(main, mainMarks_, nullptr, under_);
        if (v_.look.line && fitted_) own_.DrawFitted(f_, main, r, kLineThickness);
        if (!Views::IsPrinterFrame(f_) && d.n >= 1 && d.n <= d.mn) own_.DrawPoint(f_, main, *d.p, Ports::red);
        f_.Unclip();
    }

    // The residuals' strip: the same x, its own y, the zero line, every series' residuals or this
    // one's, its frame and its numbers.
    void Strip() {
        const Ranges& r = layout_.ranges;
        const Mapping strip = layout_.Strip();
        f_.Clip(lay_.strip.l, lay_.strip.t, lay_.strip.r, lay_.strip.b);
        GridLines(strip, lay_.rGrid, lay_.rmin, lay_.rmax);
        v_.DrawLine(f_, strip, r.xmin, 0, r.xmax, 0, Ports::black, 0);
        if (v_.look.allResiduals)
            for (const Series& other : v_.others) v_.Other(other).DrawResiduals(f_, strip);
        if (fitted_) Points(strip, stripMarks_, &residual_, nullptr);
        f_.Unclip();
        f_.DrawRect(lay_.strip.l, lay_.strip.t, lay_.strip.r, lay_.strip.b, 0, Ports::black);
        for (std::int32_t i = 0; i < lay_.r.count; ++i) v_.YNumber(f_, *in_, layout_, lay_.r.Label(i), strip.y.Map(lay_.r.At(i)));
    }

    // Numbers up the side of the plot area, and across under the lowest area.
    void Numbers() const {
        const Mapping& main = layout_.main;
        const Views::Size size = v_.Extent();
        for (std::int32_t i = 0; i < lay_.y.count; ++i) v_.YNumber(f_, *in_, layout_, lay_.y.Label(i), main.y.Map(lay_.y.At(i)));
        if (!lay_.xNumbers) return;
        for (std::int32_t i = 0; i < lay_.x.count; ++i) {
            const std::string text = lay_.x.Label(i);
            const std::int32_t w = in_->StringWidth(text);
            const std::int32_t left = std::clamp(main.x.Map(lay_.x.At(i)) - w / 2, 0, std::max(0, size.w - w));
            f_.DrawString(left, lay_.xNumbersBaseline, Ports::black, text, *in_);
        }
    }

    // Titles, centred on the plot area and kept in the view; a note alone stands at its axis's
    // end. Up the side of the plot area, and the residuals' own title beside the strip.
    void Titles() const {
        const Views::Size size = v_.Extent();
        const std::int32_t room = size.w - 2 * Ports::mm;
        auto across = [&](const std::string& given, std::int32_t baseline, bool atEnd) {
            if (given.empty()) return;
            const std::string text = v_.Fitted(given, room, *in_);
            const std::int32_t w = in_->StringWidth(text);
            const std::int32_t wanted = atEnd ? lay_.main.r - w : (lay_.main.l + lay_.main.r) / 2 - w / 2;
            f_.DrawString(std::clamp(wanted, Ports::mm, std::max(Ports::mm, size.w - Ports::mm - w)), baseline, Ports::black, text, *in_);
        };
        across(lay_.titleText, lay_.titleBaseline, false);
        across(lay_.xTitleText, lay_.xTitleBaseline, v_.XAxis().empty());
        auto upward = [&](const std::string& given, std::int32_t top, std::int32_t bottom, bool atEnd) {
            if (given.empty()) return;
            const std::string text = v_.Fitted(given, bottom - top, *in_);
            const std::int32_t w = in_->StringWidth(text);
            const std::int32_t end = atEnd ? top + w : (top + bottom) / 2 + w / 2;
            f_.DrawStringUp(lay_.yTitleBaseline, std::clamp(end, w, std::max(w, size.h)), Ports::black, text, *in_);
        };
        upward(lay_.yTitleText, lay_.main.t, lay_.main.b, v_.YAxis().empty());
        if (v_.look.residuals) upward(lay_.stripTitleText, lay_.strip.t, lay_.strip.b, false);
    }

    const View& v_;
    Views::Frame& f_;
    const Layout& layout_;
    const ReportLayout& lay_;
    const std::shared_ptr<const Fonts::Font> in_;
    const SeriesItem own_;
    const bool fitted_;
    const Residual residual_;
    LegendPlan plan_;
    CornerCount* under_ = nullptr;
    SeriesItem::Which inFit_ = SeriesItem::Which::all;
    std::optional<DenseMarks> mainMarks_, stripMarks_;
};

void View::PaintReport(Views::Frame& f, const Layout& layout) const { ReportPaint(*this, f, layout).Paint(); }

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
    // A formula's band is its curve's error, to first order; the line's and a law's follow
    // from SA, SB and their covariance in the fit's coordinates.
    const bool curved = static_cast<bool>(formula.curveError);
    if (!curved && (!std::isfinite(e.sa) || !std::isfinite(e.sb) || !std::isfinite(e.cov))) return;
    const Ranges r = Own().CurveRanges(layout.ranges);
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
        double above = 0, below = 0;
        if (curved) {
            const double y = formula.curve(x), sigma = formula.curveError(x);
            above = y + sigma, below = y - sigma;
        } else {
            const double sigma = std::sqrt(std::max(0.0, e.sa * e.sa * X * X + 2 * e.cov * X + e.sb * e.sb));
            const double Y = a * X + b;
            above = FitLaw::Back(fit.model, Y + sigma), below = FitLaw::Back(fit.model, Y - sigma);
        }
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
