#pragma once
// What a points file holds: the points, S0, the titles of the plot and its axes, and how the plot
// looks.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/fit/LineFit.h"
#include "data/points/Columns.h"
#include "data/fit/Quantity.h"
#include "data/formula/ParameterList.h"
#include "data/points/FitRange.h"

namespace PointsText {

// Where the report look's legend stands: chosen by what it would hide, in a corner of the plot
// area, or outside it, to its right or below it. The file's words for each, in this order.
enum class LegendAt : std::int32_t { automatic, topLeft, topRight, bottomRight, bottomLeft, right, below };
inline constexpr const char* kLegendAtWords[] = {"auto", "top left", "top right", "bottom right", "bottom left", "right", "below"};

// How the plot of the points looks, when a file says: the report look and its switches.
struct Look {
    bool report = false, line = true, legend = true, band = false, residuals = false;
    std::int32_t widthMm = 150;
    bool logAxes = false;  // "# logaxes = on", said only when on
    bool quantities = true;  // the quantities in the report legend: "# quantities = off", said only when off
    bool allResiduals = false;  // every series' residuals on the strip: "# allresiduals = on", said only when on
    LegendAt legendAt = LegendAt::automatic;  // "# legendat = top right", said only when not automatic
    static constexpr std::int32_t kNarrowestMm = 40, kWidestMm = 400;
    bool operator==(const Look&) const = default;
};

// The look's switches, each as a file says it ("# band = on") and as Plot Options binds it
// ("VellMain.view.band"), in the order a file says them: the first always, the later ones only
// where they differ from what a file that does not say them has. The report style, the width and
// the legend's place are said in words of their own.
struct LookSwitch {
    enum class Said { always, whenOn, whenOff };
    const char* key;
    const char* name;
    bool Look::*member;
    Said said;
};
inline constexpr LookSwitch kLookSwitches[] = {
    {"line", "line", &Look::line, LookSwitch::Said::always},
    {"legend", "legend", &Look::legend, LookSwitch::Said::always},
    {"band", "band", &Look::band, LookSwitch::Said::always},
    {"residuals", "residuals", &Look::residuals, LookSwitch::Said::always},
    {"logaxes", "logAxes", &Look::logAxes, LookSwitch::Said::whenOn},
    {"allresiduals", "allResiduals", &Look::allResiduals, LookSwitch::Said::whenOn},
    {"quantities", "quantities", &Look::quantities, LookSwitch::Said::whenOff},
};

// The points with S0, the x range of the fit, the law fitted, the titles and the look.
struct Sheet : VellData::Columns {
    std::optional<double> s0;
    double s0percent = 0;  // "# s0 = 2%": S0 a share of each point's |y| (VellData::CommonError), s0 then 0
    VellData::FitRange range;           // "# range = 1.5:10"; the points left out are the columns' `in`
    LineFit::Model model = LineFit::Model::line;  // "# model = exp"
    // A formula of one's own in place of the law ("# model = A*exp(-x/tau) + C"), empty for none,
    // with its start values and the values it holds ("# start = A=1; tau=2", "# hold = C=0").
    std::string formula;
    ParameterList::Values start, hold;
    // The coordinates fitted and drawn, as formulas of the measured ones ("# xas = 1/x",
    // "# yas = y^2"), empty for the measured.
    std::string xas, yas;
    // Quantities worked out from the fit, a line each ("# quantity = g = 4*pi^2/A vs 9.81").
    std::vector<Quantity::Asked> quantities;
    std::string title, xTitle, yTitle;  // empty when not given
    std::optional<Look> look;           // "# style = report", "# band = on", "# width = 120", …
    // A document of several series: these points are the first, and the others follow, each
    // with its points, S0, range, law, name and whether it is shown; their titles and look are
    // the first's. "# series = R2" begins one, "# shown = off" hides it.
    std::string name;
    bool hidden = false;
    std::vector<Sheet> more;
};

// The keys of a points file's "# key = value" lines, as the writer writes them and the reader
// reads them (in any case); the look's switches are in kLookSwitches.
namespace Key {
inline constexpr char s0[] = "s0", series[] = "series", shown[] = "shown", out[] = "out", range[] = "range", model[] = "model", start[] = "start",
                      hold[] = "hold", quantity[] = "quantity", xas[] = "xas", yas[] = "yas", style[] = "style", width[] = "width", legendAt[] = "legendat";
}
// The titles of the plot and its axes, each with its key, in the order a file says them.
struct TitleKey {
    const char* key;
    std::string Sheet::*member;
};
inline const TitleKey kTitleKeys[] = {{"title", &Sheet::title}, {"x", &Sheet::xTitle}, {"y", &Sheet::yTitle}};

// A document holds at most this many series of points.
constexpr std::int32_t kMostSeries = 16;

// Titles longer than this many characters are cut: nobody reads more, and painting them costs.
constexpr std::size_t kLongestTitle = 1000;

}  // namespace PointsText
