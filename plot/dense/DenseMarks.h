#pragma once
// Many points, marked: the cells of the device where their markers begin under one mapping of
// values onto the view, and the bars reaching in from points above or below it. One walk over a
// long list can mark it under several mappings at once (the plot area and the residuals' strip,
// which share the x axis), which costs far less than a walk for each; each mapping then paints
// on its own.

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "data/points/ChainHalves.h"
#include "plot/Area.h"
#include "plot/items/SeriesItem.h"

namespace VellPlot {

class DenseMarks {
public:
    // Under the mapping m of a paint of the series v, each point at y − (lean·x + offset), for a frame of
    // `unit` universal units a pixel.
    DenseMarks(const SeriesItem& v, const Mapping& m, std::int32_t unit, double lean, double offset);

    // The column of cells where a marker at x begins, or -1 off the grid (NaN too): the same
    // under every mapping of the view.
    //
    // The hot loop of a large list: positions in cells straight from the values, a product
    // instead of a division, and truncation for floor where the value is known not negative.
    std::int64_t Column(double x) const {
        const double cx = toCellX_ + (x - xmin_) * cellsPerX_;
        return cx >= 0 && cx < lastColumn_ ? static_cast<std::int64_t>(cx) : -1;
    }
    // Marks the point (x, y) whose column is on the grid; with kCount, counts it under the
    // places that CountUnder gave.
    template <bool kCount = false>
    void Take(std::int64_t column, double x, double y) {
        const double cy = toCellY_ - (y - (lean_ * x + shift_)) * cellsPerY_;
        if (cy >= 0 && cy < lastRow_) {
            const auto row = static_cast<std::int64_t>(cy);
            const std::int64_t bit = column * columnBits_ + row;
            marked_[static_cast<std::size_t>(bit >> 6)] |= std::uint64_t{1} << (bit & 63);
            if constexpr (kCount)
                if (const unsigned in = columnPlaces_[static_cast<std::size_t>(column)] & rowPlaces_[static_cast<std::size_t>(row)]; in != 0)
                    counted_.Add(in);
        } else if (cy < 0) {  // above the view: only its bar can reach in
            double& reach = fromAbove_[static_cast<std::size_t>(column)];
            reach = std::max(reach, Middle(cy) + halfBar_);
        } else if (cy >= lastRow_) {  // below it
            double& reach = fromBelow_[static_cast<std::size_t>(column)];
            reach = std::min(reach, Middle(cy) - halfBar_);
        }
    }

    // From now on, counts the points marked under the legend's places, to the cell: a cell
    // counts where the middle of a marker beginning in the cell's middle does.
    void CountUnder(const CornerCount& places);
    // Takes in what `other`, of the same view and mapping, marked and counted.
    void Join(const DenseMarks& other);
    // The places with the points counted under each.
    const CornerCount& Counted() const { return counted_; }

    // The markers of the marked points, their bars and caps, as the device pixels they cover.
    void Draw(Views::Frame& f, Ports::Color col = Ports::black) const;

private:
    // Units at a marker's middle, from the cell where it begins.
    double Middle(double c) const { return origin_ + c * cell_ + kHalfMarker; }

    std::int64_t unit_, edge_, width_, tall_;  // the pixel grid
    std::int64_t cellColumns_, cellRows_, columnWords_, columnBits_;
    double cell_;     // units a cell
    double origin_;   // units at the grid's left and top edges
    double halfBar_;  // half a bar's height, in units
    double xmin_, lean_, shift_, toCellX_, toCellY_, cellsPerX_, cellsPerY_, lastColumn_, lastRow_;
    // One bit a cell, column by column, each column in whole words.
    std::vector<std::uint64_t> marked_;
    // In each column, the union of the bars from points above or below the view runs from the
    // view's edge to the farthest reach.
    std::vector<double> fromAbove_, fromBelow_;
    // The legend's places each column and each row of cells lies in, a bit a place: a cell
    // lies in the places of both.
    std::vector<std::uint8_t> columnPlaces_, rowPlaces_;
    CornerCount counted_;
};

// One walk over the view's points that `which` takes marks each in `first` and in every one of
// `more`, all on the same x; `corners`, when given, adds the counts of the points under its
// places on the first. A long list is walked in two halves at once, the second marking copies
// that are then joined.
template <class... More>
void MarkAll(const SeriesItem& v, SeriesItem::Which which, CornerCount* corners, DenseMarks& first, More&... more) {
    const VellData::Data& d = v.Data();
    if (corners != nullptr) first.CountUnder(*corners);
    auto walk = [&](const VellData::Point* from, const VellData::Point* to, DenseMarks& marks, auto&... others) {
        auto each = [&]<bool kCount>() {
            for (const VellData::Point* q = from; q != to; q = q->next) {
                if (which != SeriesItem::Which::all && !v.Takes(which, *q)) continue;
                const std::int64_t column = marks.Column(q->x);
                if (column < 0) continue;
                marks.Take<kCount>(column, q->x, q->y);
                (others.Take(column, q->x, q->y), ...);
            }
        };
        if (corners == nullptr) each.template operator()<false>();
        else each.template operator()<true>();
    };
    const VellData::Point* const middle = ChainHalves::SplitAt(d);
    if (middle == nullptr) {
        walk(d.fp->next, nullptr, first, more...);
    } else {
        DenseMarks firstCopy = first;
        std::tuple<More...> copies{more...};
        ChainHalves::Helper::Get().Both([&] { std::apply([&](auto&... others) { walk(middle, nullptr, firstCopy, others...); }, copies); },
                                        [&] { walk(d.fp->next, middle, first, more...); });
        first.Join(firstCopy);
        std::apply([&](const auto&... others) { (more.Join(others), ...); }, copies);
    }
    if (corners != nullptr) *corners = first.Counted();
}

}  // namespace VellPlot
