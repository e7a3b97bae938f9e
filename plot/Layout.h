#pragma once
// Where a paint puts everything, worked out from the view before anything is painted: the ranges
// and spacings it shows (the automatic ones while scaling is automatic), the maps from data to
// frame positions, and the places of the text. Painting reads the layout and the view and
// writes neither; the program writes a layout's ranges back into the view (View::CalculateView),
// which is what Plot Options shows.

#include <cstdint>

#include "plot/ScaleMap.h"
#include "plot/report/ReportLayout.h"

namespace VellPlot {

// The ranges and spacings of the plot, in data units, as the view and Plot Options hold them.
struct Ranges {
    double xmin = 0, xmax = 0, xd = 0, xnd = 0;
    double ymin = 0, ymax = 0, yd = 0, ynd = 0;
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
