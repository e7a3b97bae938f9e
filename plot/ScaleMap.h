#pragma once
// One axis of a paint, from data values to frame positions and back: the value `from` stands at
// the frame position `origin`, and each data unit takes `scale` universal units, to the right
// across and upwards (towards lower positions) down the view. A picked position is the point
// under it unmapped.

#include <cmath>
#include <cstdint>

#include "plot/FramePosition.h"

namespace VellPlot {

struct ScaleMap {
    double from = 0;
    double scale = 0;          // universal units per data unit
    std::int32_t origin = 0;
    bool upwards = false;      // the y axis: positions fall as values rise

    // The largest position not beyond the value's, clamped to the 32-bit range.
    std::int32_t Map(double v) const {
        const double along = std::floor((v - from) * scale);
        return clampToFrame(upwards ? static_cast<double>(origin) - along : origin + along);
    }
    // The value at a frame position, the inverse of Map up to its rounding.
    double Unmap(double position) const { return from + (upwards ? origin - position : position - origin) / scale; }
};

// Where the points of one area go: its x and its y.
struct Mapping {
    ScaleMap x, y;
};

}  // namespace VellPlot
