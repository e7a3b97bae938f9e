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
    double scale = 0;          // universal units per data unit, or per decade on a logarithmic axis
    std::int32_t origin = 0;
    bool upwards = false;      // the y axis: positions fall as values rise
    // A logarithmic axis: `from` and the positions go by the value's log10; values ≤ 0 lie
    // nowhere on it.
    bool log = false;

    // Where the value lies along the axis: itself, or its log10 (NaN for none).
    double Along(double v) const { return !log ? v : v > 0 ? std::log10(v) : std::nan(""); }
    // The value that lies at t along the axis.
    double Value(double t) const { return log ? std::pow(10.0, t) : t; }
    // The value `units` universal units beyond v along the axis (upwards on the y axis).
    double Moved(double v, double units) const { return Value(Along(v) + units / scale); }
    // How far an error e of the value v reaches along the axis each way: e itself, or on a
    // logarithmic axis e carried to first order, as a fit in logarithms weighs it.
    double Reach(double v, double e) const { return log ? std::fabs(e / (v * std::log(10.0))) : std::fabs(e); }
    // The ends of the bar of an error e about v.
    double Below(double v, double e) const { return log ? Value(Along(v) - Reach(v, e)) : v - e; }
    double Above(double v, double e) const { return log ? Value(Along(v) + Reach(v, e)) : v + e; }

    // The largest position not beyond the value's, clamped to the 32-bit range.
    std::int32_t Map(double v) const {
        const double along = std::floor((Along(v) - from) * scale);
        return clampToFrame(upwards ? static_cast<double>(origin) - along : origin + along);
    }
    // The value at a frame position, the inverse of Map up to its rounding.
    double Unmap(double position) const { return Value(from + (upwards ? origin - position : position - origin) / scale); }
};

// Where the points of one area go: its x and its y.
struct Mapping {
    ScaleMap x, y;
};

}  // namespace VellPlot
