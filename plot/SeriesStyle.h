#pragma once
// How each series of a document is told apart on the plot: a colour and a marker. The colours
// are Okabe and Ito's, which readers with any common colour blindness tell apart, and printed
// in grey the markers still differ. Style 0, black squares, is the one series of a document of
// one, drawn as it always was.

#include <cstdint>

#include "framework/Ports.h"

namespace SeriesStyle {

enum class Marker { square, circle, triangle, diamond, down };

// Colours as the frame takes them, blue in the high byte: black, blue, vermilion, bluish green,
// reddish purple, orange, sky blue.
constexpr Ports::Color kColours[] = {0x000000, 0xB27200, 0x005ED5, 0x739E00, 0xA779CC, 0x009FE6, 0xE9B456};
constexpr Marker kMarkers[] = {Marker::square, Marker::circle, Marker::triangle, Marker::diamond, Marker::down};

inline Ports::Color Colour(std::int32_t style) { return kColours[static_cast<std::size_t>(style) % std::size(kColours)]; }
// Colours and markers change together, so that the first 35 styles are all different.
inline Marker MarkerOf(std::int32_t style) { return kMarkers[static_cast<std::size_t>(style) % std::size(kMarkers)]; }

}  // namespace SeriesStyle
