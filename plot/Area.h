#pragma once
// Boxes of a picture in universal units, the room a text's ink takes about its baseline, and the
// count of the points that lie under boxes in the plot area's corners.

#include <array>
#include <cstdint>

namespace VellPlot {

// A text's ink reaches this many font sizes above its baseline and below it.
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

}  // namespace VellPlot
