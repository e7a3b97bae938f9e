// Many points at once: a device shows no more than one marker per pixel, so a large list is
// painted by what its points cover on the device, not point by point.
//
// One pass over the points marks the cell where each point's marker begins; a cell is a device
// pixel, or a quarter of one on coarse devices such as screens, so that markers keep the very
// pixels they would cover alone. Each marked cell then stands for all its points: the markers
// are laid onto a coverage of the view's pixels, which goes to the frame as a few rectangles;
// the error bars of each column of cells go as the union of their spans, and the caps one per
// cell, both drawn as the single points draw them, and left out where markers hide them.

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "plot/Coverage.h"
#include "plot/FramePosition.h"
#include "plot/PixelGrid.h"
#include "plot/VellPlot.h"

namespace VellPlot {

std::int32_t denseAbove = 4096;

namespace {

constexpr double kHalfBar = View::kBarThickness / 2.0;  // of a bar across, of a cap up and down
constexpr std::int64_t kMostCells = std::int64_t{1} << 26;  // coarser cells beyond this

}  // namespace

void View::DrawDense(Views::Frame& f, double lean, double offset, CornerCount* corners) {
    const PixelGrid grid(f.Unit(), Extent(), kMostCells);
    const std::int64_t unit = grid.unit, edge = grid.edge, width = grid.width, tall = grid.tall;
    std::int64_t split = 4;  // cells a pixel across and down
    while (split > 1 && width * tall * split * split > kMostCells) split /= 2;
    const std::int64_t cellColumns = width * split, cellRows = tall * split;
    const double u = static_cast<double>(unit), cell = u / static_cast<double>(split);
    const double origin = -static_cast<double>(edge) * u;  // units at the coverage's left and top edges
    const double viewBottom = origin + static_cast<double>(tall) * u;
    // The first pixel whose centre lies at or beyond v units, as devices fill rectangles.
    auto pixelAt = [&](double v) { return static_cast<std::int64_t>(std::floor((v - origin) / u + 0.5)); };
    // Pixels that a line's thickness touches at all.
    auto touchedFrom = [&](double v) { return static_cast<std::int64_t>(std::floor((v - origin) / u)); };
    auto touchedTo = [&](double v) { return static_cast<std::int64_t>(std::ceil((v - origin) / u)); };

    // The marked cells: one bit each, column by column, each column in whole words.
    const std::int64_t columnWords = (cellRows + 63) / 64;
    std::vector<std::uint64_t> marked(static_cast<std::size_t>(cellColumns * columnWords), 0);
    // Bars of points above or below the view that reach into it: in each column their union
    // runs from the view's edge to the farthest reach.
    std::vector<double> fromAbove(static_cast<std::size_t>(cellColumns), -std::numeric_limits<double>::infinity());
    std::vector<double> fromBelow(static_cast<std::size_t>(cellColumns), std::numeric_limits<double>::infinity());
    const double halfBar = std::min(std::fabs(s0 * ym), 1e15);  // half a bar's height, in units
    // The hot loop of a large list: positions in cells straight from the values, a product
    // instead of a division, and truncation for floor where the value is known not negative.
    const double perCell = 1 / cell;
    const double toCellX = (xf - kHalfMarker - origin) * perCell, toCellY = (kChartBottom - yf - kHalfMarker - origin) * perCell;
    const double cellsPerX = xm * perCell, cellsPerY = ym * perCell;
    const double lastColumn = static_cast<double>(cellColumns), lastRow = static_cast<double>(cellRows);
    for (const VellData::Point* q = data->fp->next; q != nullptr; q = q->next) {
        const double cx = toCellX + (q->x - xmin) * cellsPerX, cy = toCellY - (q->y - (lean * q->x + offset) - ymin) * cellsPerY;
        if (corners != nullptr) corners->Take(origin + cx * cell + kHalfMarker, origin + cy * cell + kHalfMarker);
        if (!(cx >= 0 && cx < lastColumn)) continue;  // NaN too
        const auto column = static_cast<std::int64_t>(cx);
        if (cy >= 0 && cy < lastRow) {
            const std::int64_t bit = column * columnWords * 64 + static_cast<std::int64_t>(cy);
            marked[static_cast<std::size_t>(bit >> 6)] |= std::uint64_t{1} << (bit & 63);
        } else if (cy < 0 || cy >= lastRow) {
            // Off the view up or down: only its bar can reach in.
            const double y = origin + cy * cell + kHalfMarker;
            auto& reach = cy < 0 ? fromAbove[static_cast<std::size_t>(column)] : fromBelow[static_cast<std::size_t>(column)];
            reach = cy < 0 ? std::max(reach, y + halfBar) : std::min(reach, y - halfBar);
        }
    }

    // A cell stands for its points as if their marker began at its middle.
    auto middle = [&](std::int64_t c) { return origin + (static_cast<double>(c) + 0.5) * cell + kHalfMarker; };
    auto eachMarked = [&](std::int64_t cx, auto visit) {
        const std::uint64_t* column = marked.data() + cx * columnWords;
        for (std::int64_t w = 0; w < columnWords; ++w)
            for (std::uint64_t word = column[w]; word != 0; word &= word - 1) visit(middle(w * 64 + std::countr_zero(word)));
    };

    Coverage markers(width, tall);
    for (std::int64_t cx = 0; cx < cellColumns; ++cx) {
        const double x = middle(cx);
        const std::int64_t l = pixelAt(x - kHalfMarker), r = pixelAt(x + kHalfMarker);
        eachMarked(cx, [&](double y) { markers.Fill(l, pixelAt(y - kHalfMarker), r, pixelAt(y + kHalfMarker)); });
    }
    markers.Rectangles([&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
        auto units = [&](std::int64_t pixel) { return static_cast<std::int32_t>((pixel - edge) * unit); };
        f.DrawRect(units(l), units(t), units(r), units(b), Ports::fill, Ports::black);
    });

    // A bar or cap from (x0, y) to (x1, y1), unless markers cover every pixel it touches.
    auto line = [&](double x0, double y0, double x1, double y1) {
        if (markers.AllCovered(touchedFrom(std::min(x0, x1) - kHalfBar), touchedFrom(std::min(y0, y1) - kHalfBar),
                               touchedTo(std::max(x0, x1) + kHalfBar), touchedTo(std::max(y0, y1) + kHalfBar)))
            return;
        f.DrawLine(clampToFrame(x0), clampToFrame(y0), clampToFrame(x1), clampToFrame(y1), kBarThickness, Ports::black);
    };
    for (std::int64_t cx = 0; cx < cellColumns; ++cx) {
        const double x = middle(cx);
        // The bars' union, top to bottom: spans that touch or overlap join.
        double top = origin, end = fromAbove[static_cast<std::size_t>(cx)];
        auto add = [&](double t, double b) {
            if (t > end) {
                if (end > top) line(x, top, x, end);
                top = t;
            }
            end = std::max(end, b);
        };
        if (halfBar > 0) {
            eachMarked(cx, [&](double y) { add(y - halfBar, y + halfBar); });
            const double below = fromBelow[static_cast<std::size_t>(cx)];
            if (below < viewBottom) add(below, viewBottom);
            if (end > top) line(x, top, x, std::min(end, viewBottom));
        }
        eachMarked(cx, [&](double y) {
            for (const double capY : {y - halfBar, y + halfBar}) line(x - kHalfMarker, capY, x + kHalfMarker, capY);
        });
    }
}

}  // namespace VellPlot
