// The plot view as an object: the module font, creation, copying, its size and printing.

#include "plot/VellPlot.h"

#include <cmath>

#include "data/fit/LineResult.h"
#include "framework/Language.h"
#include "framework/Printing.h"
#include "framework/StdCmds.h"
#include "plot/RoundTicks.h"

namespace VellPlot {

// Made once, while the program's globals are initialised, so Fonts::dir has to be usable by then.
const std::shared_ptr<const Fonts::Font> font = Fonts::dir.This(Fonts::defaultTypeface, 8 * Ports::point, Fonts::normal);

// The view shares d rather than copying it, so changes to the list show in it. Its ranges and
// scales stay 0 until a layout is written back.
std::shared_ptr<View> NewView(std::shared_ptr<VellData::Data> d) {
    auto v = std::make_shared<View>();
    v->data = std::move(d);
    v->au = true;
    v->velldraw = true;
    // Deposited before Open, which is handed no view of its own; the data and both switches are
    // set by then.
    Views::Deposit(v);
    StdCmds::Open();
    return v;
}

std::shared_ptr<Views::View> View::NewEmpty() const { return std::make_shared<View>(); }

// A source of another type leaves this view as it is. afterPaint and rubber are not carried over,
// so painting a new copy calls nothing back and shows no drag rectangle.
void View::CopyFromSimpleView(const Views::View& source) {
    const auto* src = dynamic_cast<const View*>(&source);
    if (src == nullptr) return;
    xf = src->xf;
    yf = src->yf;
    au = src->au;
    velldraw = src->velldraw;
    k = src->k;
    sa = src->sa;
    sb = src->sb;
    xd = src->xd;
    yd = src->yd;
    a = src->a;
    b = src->b;
    s0 = src->s0;
    fit = src->fit;
    formula = src->formula;
    fitRange = src->fitRange;
    xmin = src->xmin;
    xmax = src->xmax;
    ymin = src->ymin;
    ymax = src->ymax;
    xm = src->xm;
    ym = src->ym;
    xnd = src->xnd;
    ynd = src->ynd;
    // Through GetLook, because the source's legendAt may be newer than the legendAt inside its
    // look.
    SetLook(src->GetLook());
    title = src->title;
    xTitle = src->xTitle;
    yTitle = src->yTitle;
    xAxis = src->xAxis;
    yAxis = src->yAxis;
    positive_ = src->positive_;
    style = src->style;
    name = src->name;
    // A snapshot: the copy owns lists of its own.
    data = VellData::NewData();
    // Without source data the copy keeps the fresh empty list, not a null pointer.
    if (src->data) data->Copy(*src->data);
    // This copies only the pointers to the lists; the loop then gives each series a list of its
    // own. Every other series must have data, as it is dereferenced unchecked.
    others = src->others;
    for (Series& other : others) {
        auto own = VellData::NewData();
        own->Copy(*other.data);
        other.data = std::move(own);
    }
}

void View::ShowFit(const LineFit::Result& r, double s0Shown) {
    s0 = s0Shown;
    a = r.a;
    b = r.b;
    sa = r.sa;
    sb = r.sb;
    k = r.k;
    fit = r;
}

void View::Show(const Scene& scene) {
    data = scene.current.data;
    fitRange = scene.current.fitRange;
    ShowFit(scene.current.fit, scene.current.s0);
    formula = scene.current.formula;
    quantities = scene.current.quantities;
    // Cleared first, so that an earlier scene's formula leaves no logarithmic axis behind.
    positive_ = {false, false};
    if (!formula.model.empty() && scene.look.logAxes && data) {
        positive_ = {true, true};
        // Points out of the fit count too, and one value at or below 0 rules out its axis: y
        // values 5, 0, 2 over x values 1, 2, 3 give {true, false}. An empty list leaves both true.
        for (const VellData::Point* q = data->fp->next; q != nullptr; q = q->next) positive_.first = positive_.first && q->x > 0, positive_.second = positive_.second && q->y > 0;
    }
    style = scene.current.style;
    name = scene.current.name;
    others = scene.others;
    title = scene.title;
    xTitle = scene.xTitle;
    yTitle = scene.yTitle;
    xAxis = scene.xAxis;
    yAxis = scene.yAxis;
    SetLook(scene.look);
}

FitResult::Result View::Result() const { return Own().Result(); }

std::string View::FitName() const {
    // Named as the quality panel names it.
    return fit.kind == FitResult::Weights::common ? std::string() : Language::Text("Results", LineFit::Name(fit.kind));
}

Area View::PlotArea(const Layout& lay) const {
    if (look.report) return lay.report.main;
    // Only the right edge is fixed. With yf = 300000 the bottom edge lies at 3600000 − 300000 =
    // 3300000.
    return {lay.xf, lay.plotTop, kPlotRight, kChartBottom - lay.yf};
}

// The empty area has no height, which is how PointAt knows there is no strip to pick from.
Area View::StripArea(const Layout& lay) const { return look.report && look.residuals ? lay.report.strip : Area{}; }

// Compares in frame positions, not data units, so that near means near on the screen whatever the
// two scales are.
std::int32_t View::PointAt(const Layout& lay, std::int32_t x, std::int32_t y, std::int32_t reach) const {
    const Area strip = StripArea(lay);
    const SeriesItem own = Own();
    const bool onStrip = strip.Height() > 0 && y >= strip.t && y <= strip.b && own.HasFit();
    const Mapping m = onStrip ? lay.Strip() : lay.main;
    const Residual residual = own.Residuals();
    // Positions count down from mn, so mn has to equal the number of points in the chain.
    std::int32_t found = 0, pos = data->mn;
    // Squared as a double: a reach of 72000 gives 5184000000, beyond 32 bits.
    double nearest = static_cast<double>(reach) * reach;
    // The chain runs from the highest position down: of points as near, the lowest is found.
    for (const VellData::Point* q = data->fp->next; q != nullptr; q = q->next, --pos) {
        double at = q->y, error = 0;
        // On the strip, Of replaces the point's y in `at` with its residual; points without one
        // are skipped.
        if (onStrip && (!own.Fitted(*q) || !residual.Of(q->x, q->y, s0, at, error))) continue;
        const double dx = m.x.Map(q->x) - static_cast<double>(x), dy = m.y.Map(at) - static_cast<double>(y);
        // The comparison takes equality, so a point exactly `reach` away still counts: 3 across
        // and 4 down is found with a reach of 5.
        if (const double d = dx * dx + dy * dy; d <= nearest) nearest = d, found = pos;
    }
    return found;
}

void View::ShowRanges(double xFrom, double xTo, double yFrom, double yTo) {
    au = false;
    xmin = xFrom, xmax = xTo, ymin = yFrom, ymax = yTo;
    // As the automatic ranges have them: grid lines about a twelfth of the range apart, numbers
    // about a quarter, each at round numbers (1, 2 or 5 × 10ⁿ apart), so that a zoom or a pan
    // keeps its ticks at 11.4, 11.6, … and never at 11.485801417.
    auto round = [](double from, double to, std::int32_t most) {
        const RoundTicks::Axis a = RoundTicks::Choose(from, to, most);
        // For 0 to 10, at most 13 ticks gives step 1 (11 ticks) and at most 5 gives step 5, since
        // step 2 would need 6. Where Choose finds no ticks, the range is simply divided by 12 or
        // 4.
        return a.count > 0 && a.step > 0 ? a.step : (to - from) / (most - 1);
    };
    xd = round(xmin, xmax, 13), yd = round(ymin, ymax, 13);
    xnd = round(xmin, xmax, 5), ynd = round(ymin, ymax, 5);
}

void View::HandlePropMsg(Properties::Message& msg) {
    if (auto* size = dynamic_cast<Properties::SizePref*>(&msg)) {
        const Views::Size extent = Extent();
        size->w = extent.w;
        size->h = extent.h;
    }
}

// The separate legendAt wins over the one inside look, since the chooser changes only the integer.
PointsText::Look View::GetLook() const {
    PointsText::Look shown = look;
    shown.legendAt = static_cast<PointsText::LegendAt>(legendAt);
    return shown;
}

// Sets both copies of the legend's place; assigning look alone would leave the old legendAt in
// force.
void View::SetLook(const PointsText::Look& given) {
    look = given;
    legendAt = static_cast<std::int32_t>(given.legendAt);
}

void View::Print() {
    const auto par = Printing::NewDefaultPar("vell plot");
    Printing::PrintView(*this, *par);
}

}  // namespace VellPlot
