#pragma once
// Where a paint puts everything, worked out from the view before anything is painted: the ranges
// and spacings it shows (the automatic ones while scaling is automatic), the maps from data to
// frame positions, and the places of the text. Painting reads the layout and the view and
// writes neither; the program writes a layout's ranges back into the view (View::CalculateView),
// which is what Plot Options shows.

#include <cstdint>
#include <string>

#include "plot/Area.h"
#include "plot/RoundTicks.h"
#include "plot/ScaleMap.h"

namespace VellPlot {

// The ranges and spacings of the plot, in data units, as the view and Plot Options hold them.
struct Ranges {
    double xmin = 0, xmax = 0, xd = 0, xnd = 0;
    double ymin = 0, ymax = 0, yd = 0, ynd = 0;
};

// Where everything of the report look stands: the plot area (and the residuals' strip under it),
// the ticks of each axis and the rows of the titles and numbers. Texts are measured with the
// report font; a text's ink is taken to reach kAscent font sizes above its baseline and kDescent
// below (Area.h), and no two texts, nor a text and a frame, come closer than that.
struct ReportLayout {
    bool drawable = false;     // false when the view is too small or the ranges have no scale
    Area main, strip;          // strip: empty without residuals
    RoundTicks::Axis x, y, r;  // numbers along x, y and the residuals
    RoundTicks::Axis xGrid, yGrid, rGrid;
    bool xNumbers = false;  // false when not even two x numbers fit side by side
    std::int32_t xNumbersBaseline = 0;
    // The rows of the titles; for the upright y title, the x of its baseline.
    std::int32_t titleBaseline = 0, xTitleBaseline = 0, yTitleBaseline = 0;
    // The titles with their axes' notes; the residuals' title stands beside the strip.
    std::string titleText, xTitleText, yTitleText, stripTitleText;
    double rmin = 0, rmax = 0;  // the residuals' range
    // Where the legend stands: outside the plot area in this box, when it is not empty; else in
    // the corner of the plot area numbered here (0 top left, 1 top right, 2 bottom right,
    // 3 bottom left), or, with -1, in the one that hides the fewest points counted as they are
    // painted.
    Area legendOutside;
    std::int32_t legendCorner = -1;
};

struct Layout {
    Ranges ranges;
    Mapping main;                // the plot area
    ScaleMap residualY;          // the residuals' strip, on the plot area's x (the report look)
    // The classic geometry: the left margin, the strip under the plot area, the scales.
    std::int32_t xf = 0, yf = 0;
    double xm = 0, ym = 0;
    std::int32_t plotTop = 0;    // the plot area's top edge, lower with a title
    std::int32_t yDigits = 4;    // significant digits of the y numbers
    ReportLayout report;         // the report look's areas, ticks and texts

    Mapping Strip() const { return {main.x, residualY}; }
};

}  // namespace VellPlot
