#pragma once
// The device pixels that painting many points works on: the whole view and a margin around it
// that takes the markers and caps reaching in from outside, coarsened (two pixels a side, then
// four, ...) until there are at most `most` of them.

#include <algorithm>
#include <cstdint>

#include "framework/Views.h"
#include "plot/items/Marks.h"

namespace VellPlot {

struct PixelGrid {
    std::int64_t unit;   // universal units a pixel
    std::int64_t edge;   // pixels of margin left of and above the view
    std::int64_t width;  // pixels across, margins included
    std::int64_t tall;   // pixels down, margins included

    PixelGrid(std::int32_t frameUnit, Views::Size view, std::int64_t most) : unit(std::max<std::int32_t>(frameUnit, 1)) {
        while (Columns(view.w) * Rows(view.h) > most) unit *= 2;
        edge = Margin();
        width = Columns(view.w);
        tall = Rows(view.h);
    }

private:
    std::int64_t Margin() const { return static_cast<std::int64_t>(kHalfMarker) / unit + 2; }
    std::int64_t Columns(std::int64_t viewWidth) const { return viewWidth / unit + 2 * Margin() + 1; }
    std::int64_t Rows(std::int64_t viewHeight) const { return viewHeight / unit + 2 * Margin() + 1; }
};

}  // namespace VellPlot
