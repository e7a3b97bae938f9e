#pragma once
// The plot: a view that paints the points of a list with their error bars, the fitted line,
// a grid, numbers along both axes and a legend with the fit results.
//
// The view is 150 mm wide and 100 mm plus four font sizes high. The plot area runs across
// from xf to 148 mm and down from 2 mm to 100 mm - yf; below the 100 mm line lies the legend.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/fit/FitLaw.h"
#include "data/fit/FitResult.h"
#include "data/fit/LineFit.h"
#include "data/text/PointsText.h"
#include "data/points/FitRange.h"
#include "data/points/VellData.h"
#include "framework/Fonts.h"
#include "framework/Views.h"
#include "plot/Layout.h"
#include "plot/Residual.h"
#include "plot/Scene.h"
#include "plot/items/SeriesItem.h"
#include "plot/RoundTicks.h"

namespace VellPlot {

// The one font of all plot text: the default typeface at 8 points.
extern const std::shared_ptr<const Fonts::Font> font;

class View : public Views::View {
public:
    // Universal units of the layout.
    static constexpr std::int32_t kWidth = 5400000;        // 150 mm
    static constexpr std::int32_t kChartBottom = 3600000;  // 100 mm
    static constexpr std::int32_t kPlotRight = 5328000;    // 148 mm
    static constexpr std::int32_t kPlotTop = 72000;        // 2 mm
    // A point's marks (Marks.h).
    static constexpr std::int32_t kHalfMarker = VellPlot::kHalfMarker;
    static constexpr std::int32_t kBarThickness = VellPlot::kBarThickness;
    static constexpr Ports::Color kOutGrey = VellPlot::kOutGrey;

    std::shared_ptr<VellData::Data> data;  // shared with the program, or the copy's own
    // The x range the fit takes its points from, shaded between two brackets when it is not the
    // whole. A point out of the fit, left out or outside the range, is drawn hollow and grey,
    // one left out by hand crossed too, and has no residual.
    VellData::FitRange fitRange;
    // The layout as last written back (CalculateView): the left edge of the plot area, and the
    // strip between the plot area's bottom edge and the 100 mm line.
    std::int32_t xf = 0;
    std::int32_t yf = 0;
    bool au = false;       // automatic scaling
    bool velldraw = false; // fitted line and legend
    double k = 0;
    double sa = 0;
    double sb = 0;
    double xd = 0;   // grid spacing along x, data units
    double yd = 0;
    double a = 0;    // +infinity when there is no fit
    double b = 0;
    double s0 = 0;   // half height of the error bar of every point without a y error of its own
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    double xm = 0;   // universal units per data unit, as last written back
    double ym = 0;
    double xnd = 0;  // spacing of the axis numbers
    double ynd = 0;
    // Titles of the plot and its axes (UTF-8); an empty one takes no room.
    std::string title, xTitle, yTitle;
    // The axes' titles as drawn where the points are in coordinates of their own (Scene.h), and
    // the titles the axes are drawn with: those, else xTitle and yTitle.
    std::string xAxis, yAxis;
    const std::string& XAxis() const { return xAxis.empty() ? xTitle : xAxis; }
    const std::string& YAxis() const { return yAxis.empty() ? yTitle : yAxis; }
    // The fit whose results a, b, sa, sb and k show: the legend names its kind when it is not
    // the common one ("weighted by σy"), and the report look shows its errors, χ²/ν and N.
    LineFit::Result fit;
    // A formula's fit in place of the line's, where the series fits one (its curve set).
    FitResult::Result formula;
    // The current series' quantities, as the report legend shows them.
    std::vector<std::string> quantities;
    // The fit as every fit's result gives it (FitResult.h): what the legends read, by the
    // parameters' names.
    FitResult::Result Result() const;

    // The report look, for a figure in a lab report, and its switches (Sheet.h); off, the plot
    // above stays as it is. Log axes are logarithmic where the law fitted takes logarithms
    // (FitLaw.h): on them it is straight.
    PointsText::Look look;
    // Where the legend stands, a PointsText::LegendAt, as the chooser of Plot Options binds it:
    // an integer beside the look, which GetLook and SetLook carry.
    std::int32_t legendAt = 0;

    // Shows the fit r of points whose y error is s0: its results go into a, b, sa, sb and k.
    void ShowFit(const LineFit::Result& r, double s0);

    // The document's other series shown with this one, drawn under it, each in its own colour
    // and marker (SeriesStyle.h) with its own line; the report's legend names them all, this
    // one first. The residuals' strip shows this one.
    using Series = Scene::Series;
    std::vector<Series> others;
    std::int32_t style = 0;  // this series' colour and marker
    std::string name;        // this series', for a legend of several
    // Shows the scene: its current series as this view's own, the others under it, its titles
    // and look.
    void Show(const Scene& scene);
    // This view's own series, as the items that draw a series take it: its points, range, fit
    // and style, the line the view's own a and b.
    SeriesItem Own() const;
    // Another series of the document on this view.
    SeriesItem Other(const Series& other) const { return {other, Extent()}; }
    // The colour of this series' points and line.
    Ports::Color Ink() const;
    // Whether some point of this series is out of the fit: "N = 18 of 20".
    bool SomeOut() const { return Own().SomeOut(); }

    void CopyFromSimpleView(const Views::View& source) override;
    void HandlePropMsg(Properties::Message& msg) override;
    void Restore(Views::Frame& f, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
    std::shared_ptr<Views::View> NewEmpty() const override;

    // The layout of a paint of the view as it is (Layout.h): read from the view, which it leaves
    // as it is.
    Layout LayOut() const;
    // Writes the layout's ranges, margins and scales into the view and refreshes the controls
    // bound to it, so that Plot Options shows the ranges and spacings a paint used: the
    // program does so after every paint (afterPaint); painting itself never does.
    void CalculateView(const Layout& lay);
    void CalculateView() { CalculateView(LayOut()); }
    // Called after every paint with the layout it used; a copy of the view has none.
    std::function<void(const Layout&)> afterPaint;
    // The points, the fitted line and, on the screen, the current point; the other series first.
    void DrawData(Views::Frame& f, const Layout& lay) const;
    // The other series' points and lines, the lines `thickness` thick and cut to the plot area,
    // unless the caller has `clipped` the frame to it; their points counted under the legend's
    // places when `counted` is given.
    void DrawOthers(Views::Frame& f, const Layout& lay, bool lines, std::int32_t thickness, bool clipped, CornerCount* counted = nullptr) const;
    void DrawGrid(Views::Frame& f, const Layout& lay) const;
    // A segment between two points given in data units, mapped by m.
    void DrawLine(Views::Frame& f, const Mapping& m, double x1, double y1, double x2, double y2, Ports::Color col, std::int32_t s) const;
    // The white bands, outlines, axis numbers, titles and the results legend.
    void DrawNums(Views::Frame& f, const Layout& lay) const;
    void Print();
    // The ranges of the points, each widened by a tenth of itself at each end, with the grid
    // spacings: the automatic ones, into r.
    void SetMaxMin(Ranges& r) const;

    // Where the points of a paint with the layout stand: the plot area, and the residuals' strip
    // (empty without it).
    Area PlotArea(const Layout& lay) const;
    Area StripArea(const Layout& lay) const;
    // The position of the point whose marker's middle lies nearest to (x, y), in universal
    // units, and no farther than `reach`; on the residuals' strip, of the residual there (a
    // point out of the fit has none). 0 for none.
    std::int32_t PointAt(const Layout& lay, std::int32_t x, std::int32_t y, std::int32_t reach) const;
    // Shows these ranges, with grid and number spacings as automatic scaling would give them
    // for them; scaling is no longer automatic.
    void ShowRanges(double xFrom, double xTo, double yFrom, double yTo);
    // A rectangle being dragged out on the screen, drawn over the plot there; none on paper.
    std::optional<Area> rubber;

    // The room a title takes across or up the view: a font size and 1 mm.
    std::int32_t TitleBand() const;
    // The report look and its switches, as a points file keeps them.
    PointsText::Look GetLook() const;
    void SetLook(const PointsText::Look& look);
    // The view's size in universal units, in either look.
    Views::Size Extent() const;
    // The font of the report look at its width.
    std::shared_ptr<const Fonts::Font> ReportFont() const;
    // The report's legend, a line each: the equation, A and B rounded to their errors, χ²/ν, N.
    std::vector<std::string> LegendLines() const;
    // With other series: each series' name and its A and B rounded, two lines each, in its colour.
    std::vector<std::pair<std::string, Ports::Color>> SeriesLegendLines() const;
    // The fit's kind in the language the windows speak, empty for the common fit.
    std::string FitName() const;
    // Whether each axis is logarithmic: the switch is on and the law fitted takes the logarithm
    // of its values; with a formula fitted, each axis whose points all lie above 0 (a decay's y,
    // a resonance's frequency and amplitude).
    bool LogAcross() const { return look.logAxes && (formula.model.empty() ? FitLaw::LogX(fit.model) : positive_.first); }
    bool LogUp() const { return look.logAxes && (formula.model.empty() ? FitLaw::LogY(fit.model) : positive_.second); }
    // The numbers of the classic look's logarithmic axis over [lo, hi], `length` units long: two
    // font sizes apart at least.
    RoundTicks::Axis LogNumbers(double lo, double hi, std::int32_t length) const;

private:
    // Whether every point of the current series has x above 0, and y: where a formula's axes may
    // be logarithmic. Found as a scene is shown.
    std::pair<bool, bool> positive_{false, false};
    // The whole picture with the layout; in the classic look, the view keeps the results its
    // legend showed as 0.
    void Paint(Views::Frame& f, const Layout& lay);
    // The classic look's ranges, margins and scales.
    void LayOutClassic(Layout& lay) const;
    // The report look's ranges, areas, ticks, texts and maps, with the report font, in the part
    // of the view of the given size from its top left corner (the rest is the legend's).
    void LayOutReport(Layout& lay, const Fonts::Font& in, Views::Size size) const;
    void DrawTitles(Views::Frame& f, const Layout& lay) const;
    // The report look's paint, its items in order.
    class ReportPaint;
    void PaintReport(Views::Frame& f, const Layout& lay) const;
    void YNumber(Views::Frame& f, const Fonts::Font& in, const Layout& lay, const std::string& text, std::int32_t at) const;
    void DrawBand(Views::Frame& f, const Layout& lay) const;
    // The fit's x range over an area of the ranges r: a light shade between two brackets.
    void DrawFitRange(Views::Frame& f, const Mapping& m, const Ranges& r) const;
    // The legend's lines, each in its colour, its size, and the places it may take: the four
    // corners of the plot area, or the one place outside it.
    struct LegendPlan {
        std::vector<std::string> lines;
        std::vector<Ports::Color> colours;  // of each line
        std::int32_t w = 0, h = 0;
        bool whole = false;          // every line there, and in full
        std::array<Area, 4> places;  // top left, top right, bottom right, bottom left
        CornerCount under;
    };
    // The lines fitted to `across` by `down` inside the legend's margins; none when not one fits.
    // With `rows`, for a legend under the plot, the figures after the first line share lines.
    LegendPlan PlanLegend(const Fonts::Font& in, std::int32_t across, std::int32_t down, bool rows = false) const;
    // With the four corners of the area as places.
    LegendPlan PlanInside(const Fonts::Font& in, const Area& area) const;
    // As the layout places the legend.
    LegendPlan PlanFor(const Fonts::Font& in, const Layout& lay) const;
    // Whether every series shown is painted point by point, so that what a legend would hide
    // is counted before painting.
    bool PointByPoint() const;
    // The place that hides the fewest of the points counted, the line through a place breaking
    // a tie; the first of the fewest, in the order of the places.
    std::size_t Emptiest(const std::array<std::int64_t, 4>& counts, const LegendPlan& plan, const Layout& lay) const;
    // Places the legend as the view asks (legendAt), laying the report out again from the given
    // ranges when it stands outside the plot area.
    void PlaceLegend(Layout& lay, const Ranges& given, const Fonts::Font& in) const;
    void DrawLegend(Views::Frame& f, const Fonts::Font& in, const LegendPlan& plan, const Layout& lay) const;
    std::string Fitted(const std::string& text, std::int32_t room, const Fonts::Font& in) const;
    // "A = (1.986 ± 0.019) mA/V" rounded to the error shown with it, marked when that is the
    // scatter's.
    static std::string RoundedLine(const FitResult::Result& result, const FitResult::Parameter& p, const std::string& unit);
};

// A new view on d, sharing it, with automatic scaling and the fitted line on, opened at once
// in a document window.
std::shared_ptr<View> NewView(std::shared_ptr<VellData::Data> d);

}  // namespace VellPlot
