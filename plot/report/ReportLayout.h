#pragma once
// Where everything of the report look stands: the plot area (and the residuals'
// strip under it), the ticks of each axis and the rows of the titles and
// numbers. Texts are measured with the report font; a text's ink is taken to
// reach kAscent font sizes above its baseline and kDescent below, and no two
// texts, nor a text and a frame, come closer than that.

#include <array>
#include <cstdint>
#include <string>

#include "plot/report/RoundTicks.h"

namespace VellPlot {

constexpr double kAscent = 0.8, kDescent = 0.25;

struct Area {
    std::int32_t l = 0, t = 0, r = 0, b = 0;
    std::int32_t Width() const { return r - l; }
    std::int32_t Height() const { return b - t; }
};

// The points that would lie under a box in each corner of the plot area,
// counted on a pass that paints them anyway: a point counts where its marker's
// middle is within half a marker of a box. The boxes share their edges two by
// two: top left, top right, bottom right, bottom left.
struct CornerCount {
    double leftFrom = 0, leftTo = 0, rightFrom = 0, rightTo = 0, topFrom = 0, topTo = 0, bottomFrom = 0, bottomTo = 0;
    std::array<std::int64_t, 4> counts{};

    // The places a point whose middle lies at x across, or at y down, may lie in: a bit a
    // place, in the order of the counts. A point lies in the places of both.
    unsigned Across(double x) const { return (x >= leftFrom && x <= leftTo ? 0b1001u : 0) | (x >= rightFrom && x <= rightTo ? 0b0110u : 0); }
    unsigned Down(double y) const { return (y >= topFrom && y <= topTo ? 0b0011u : 0) | (y >= bottomFrom && y <= bottomTo ? 0b1100u : 0); }
    // Counts a point lying in the places `in`.
    void Add(unsigned in) {
        for (std::size_t place = 0; place < counts.size(); ++place) counts[place] += in >> place & 1;
    }
    // A point's middle at (x, y) in universal units.
    void Take(double x, double y) { Add(Across(x) & Down(y)); }
    // Counts the points counted elsewhere.
    void Add(const std::array<std::int64_t, 4>& more) {
        for (std::size_t place = 0; place < counts.size(); ++place) counts[place] += more[place];
    }
};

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

}  // namespace VellPlot
