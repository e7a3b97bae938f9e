#pragma once
// The sizes and the grey of a point's marks, the same in every look, in universal units.

#include <cstdint>

#include "framework/Ports.h"

namespace VellPlot {

// A point's marker is 1 mm square; its error bar and the bar's caps are 0.5 mm thick, the caps
// as wide as the marker.
inline constexpr std::int32_t kHalfMarker = 18000;
inline constexpr std::int32_t kBarThickness = 18000;
// A point out of the fit, its marker and its bars.
inline constexpr Ports::Color kOutGrey = 0x909090;

}  // namespace VellPlot
