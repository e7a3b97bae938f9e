// Many points at once: a device shows no more than one marker per pixel, so a large list is
// painted by what its points cover on the device, not point by point.
//
// One pass over the points marks the cell where each point's marker begins; a cell is a device
// pixel, or a quarter of one on coarse devices such as screens, so that markers keep the very
// pixels they would cover alone. Each marked cell then stands for all its points: the markers
// are laid onto a coverage of the view's pixels, which goes to the frame as a few rectangles;
// the error bars of each column of cells go as the union of their spans, neighbouring columns
// with the same spans together, and the caps of each row of cells as the union of those that
// overlap, all drawn as lines like the single points' and left out where markers hide them.

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "plot/dense/Coverage.h"
#include "plot/dense/DenseMarks.h"
#include "plot/FramePosition.h"
#include "plot/dense/PixelGrid.h"
#include "plot/items/SeriesItem.h"

namespace VellPlot {

std::int32_t denseAbove = 4096;

namespace {

constexpr double kHalfBar = kBarThickness / 2.0;  // of a bar across, of a cap up and down
constexpr std::int64_t kMostCells = std::int64_t{1} << 26;  // coarser cells beyond this
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

DenseMarks::DenseMarks(const SeriesItem& v, const Mapping& m, std::int32_t unit, double lean, double offset) : lean_(lean) {
    const PixelGrid grid(unit, v.Extent(), kMostCells);
    unit_ = grid.unit, edge_ = grid.edge, width_ = grid.width, tall_ = grid.tall;
    std::int64_t split = 4;  // cells a pixel across and down
    while (split > 1 && width_ * tall_ * split * split > kMostCells) split /= 2;
    cellColumns_ = width_ * split, cellRows_ = tall_ * split;
    columnWords_ = (cellRows_ + 63) / 64;
    columnBits_ = columnWords_ * 64;
    const double u = static_cast<double>(unit_);
    cell_ = u / static_cast<double>(split);
    origin_ = -static_cast<double>(edge_) * u;
    halfBar_ = std::min(std::fabs(v.Of().s0 * m.y.scale), 1e15);
    const double perCell = 1 / cell_;
    xmin_ = m.x.from;
    shift_ = offset + m.y.from;
    toCellX_ = (m.x.origin - kHalfMarker - origin_) * perCell;
    toCellY_ = (m.y.origin - kHalfMarker - origin_) * perCell;
    cellsPerX_ = m.x.scale * perCell, cellsPerY_ = m.y.scale * perCell;
    lastColumn_ = static_cast<double>(cellColumns_), lastRow_ = static_cast<double>(cellRows_);
    marked_.assign(static_cast<std::size_t>(cellColumns_ * columnWords_), 0);
    fromAbove_.assign(static_cast<std::size_t>(cellColumns_), -kInfinity);
    fromBelow_.assign(static_cast<std::size_t>(cellColumns_), kInfinity);
}

void DenseMarks::CountUnder(const CornerCount& places) {
    counted_ = places;
    columnPlaces_.resize(static_cast<std::size_t>(cellColumns_));
    for (std::int64_t c = 0; c < cellColumns_; ++c) columnPlaces_[static_cast<std::size_t>(c)] = places.Across(Middle(static_cast<double>(c) + 0.5));
    rowPlaces_.resize(static_cast<std::size_t>(cellRows_));
    for (std::int64_t r = 0; r < cellRows_; ++r) rowPlaces_[static_cast<std::size_t>(r)] = places.Down(Middle(static_cast<double>(r) + 0.5));
}

void DenseMarks::Join(const DenseMarks& other) {
    for (std::size_t i = 0; i < marked_.size(); ++i) marked_[i] |= other.marked_[i];
    for (std::size_t c = 0; c < fromAbove_.size(); ++c) {
        fromAbove_[c] = std::max(fromAbove_[c], other.fromAbove_[c]);
        fromBelow_[c] = std::min(fromBelow_[c], other.fromBelow_[c]);
    }
    counted_.Add(other.counted_.counts);
}

void DenseMarks::Draw(Views::Frame& f, Ports::Color col) const {
    const double u = static_cast<double>(unit_), viewBottom = origin_ + static_cast<double>(tall_) * u;
    // The first pixel whose centre lies at or beyond v units, as devices fill rectangles.
    auto pixelAt = [&](double v) { return static_cast<std::int64_t>(std::floor((v - origin_) / u + 0.5)); };
    // Pixels that a line's thickness touches at all.
    auto touchedFrom = [&](double v) { return static_cast<std::int64_t>(std::floor((v - origin_) / u)); };
    auto touchedTo = [&](double v) { return static_cast<std::int64_t>(std::ceil((v - origin_) / u)); };
    constexpr double kHalfMarker = VellPlot::kHalfMarker;

    // A cell stands for its points as if their marker began at its middle.
    auto middle = [&](std::int64_t c) { return Middle(static_cast<double>(c) + 0.5); };
    auto eachMarked = [&](std::int64_t cx, auto visit) {
        const std::uint64_t* column = marked_.data() + cx * columnWords_;
        for (std::int64_t w = 0; w < columnWords_; ++w)
            for (std::uint64_t word = column[w]; word != 0; word &= word - 1) visit(w * 64 + std::countr_zero(word));
    };

    // The rows of pixels a marker beginning in each row of cells covers; down a column, the
    // markers that overlap or touch fill as one.
    std::vector<std::int64_t> markerTop(static_cast<std::size_t>(cellRows_)), markerBottom(static_cast<std::size_t>(cellRows_));
    for (std::int64_t cy = 0; cy < cellRows_; ++cy) {
        markerTop[static_cast<std::size_t>(cy)] = pixelAt(middle(cy) - kHalfMarker);
        markerBottom[static_cast<std::size_t>(cy)] = pixelAt(middle(cy) + kHalfMarker);
    }
    Coverage markers(width_, tall_);
    for (std::int64_t cx = 0; cx < cellColumns_; ++cx) {
        const double x = middle(cx);
        const std::int64_t l = pixelAt(x - kHalfMarker), r = pixelAt(x + kHalfMarker);
        std::int64_t top = 0, bottom = -1;
        eachMarked(cx, [&](std::int64_t cy) {
            const std::int64_t t = markerTop[static_cast<std::size_t>(cy)];
            if (t > bottom) {
                if (bottom >= 0) markers.Fill(l, top, r, bottom);
                top = t;
            }
            bottom = markerBottom[static_cast<std::size_t>(cy)];
        });
        if (bottom >= 0) markers.Fill(l, top, r, bottom);
    }
    markers.Rectangles([&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
        auto units = [&](std::int64_t pixel) { return static_cast<std::int32_t>((pixel - edge_) * unit_); };
        f.DrawRect(units(l), units(t), units(r), units(b), Ports::fill, col);
    });

    // A line from (x0, y0) to (x1, y1), across or upright, `half` its thickness either side,
    // unless markers cover every pixel it touches. Bars and caps of neighbouring cells mostly
    // overlap: each run of them goes as one line over their union, as thick as it.
    auto line = [&](double x0, double y0, double x1, double y1, double half) {
        const double across = y0 == y1 ? half : 0, up = y0 == y1 ? 0 : half;
        if (markers.AllCovered(touchedFrom(x0 - up), touchedFrom(y0 - across), touchedTo(x1 + up), touchedTo(y1 + across))) return;
        f.DrawLine(clampToFrame(x0), clampToFrame(y0), clampToFrame(x1), clampToFrame(y1), static_cast<std::int32_t>(std::lround(2 * half)), col);
    };

    // The bars' union in each column, top to bottom: spans that touch or overlap join.
    // Neighbouring columns with the same spans go as one.
    std::vector<std::pair<double, double>> spans, runSpans;
    std::int64_t runFrom = 0, runTo = -1;
    auto endRun = [&] {
        const double l = middle(runFrom), r = middle(runTo);
        for (const auto& [top, bottom] : runSpans) line((l + r) / 2, top, (l + r) / 2, bottom, kHalfBar + (r - l) / 2);
        runSpans.clear();
    };
    // The caps of each row of cells, run together where they overlap: in units across.
    std::vector<double> capsFrom(static_cast<std::size_t>(cellRows_)), capsTo(static_cast<std::size_t>(cellRows_), -kInfinity);
    auto endCaps = [&](std::int64_t cy) {
        const double y = middle(cy), from = capsFrom[static_cast<std::size_t>(cy)], to = capsTo[static_cast<std::size_t>(cy)];
        for (const double capY : {y - halfBar_, y + halfBar_}) line(from, capY, to, capY, kHalfBar);
    };
    for (std::int64_t cx = 0; cx < cellColumns_; ++cx) {
        const double x = middle(cx);
        spans.clear();
        if (halfBar_ > 0) {
            double top = origin_, end = fromAbove_[static_cast<std::size_t>(cx)];
            auto add = [&](double t, double b) {
                if (t > end) {
                    if (end > top) spans.emplace_back(top, end);
                    top = t;
                }
                end = std::max(end, b);
            };
            eachMarked(cx, [&](std::int64_t cy) { add(middle(cy) - halfBar_, middle(cy) + halfBar_); });
            const double below = fromBelow_[static_cast<std::size_t>(cx)];
            if (below < viewBottom) add(below, viewBottom);
            if (end > top) spans.emplace_back(top, std::min(end, viewBottom));
        }
        if (spans != runSpans) {
            endRun();
            runSpans.swap(spans);
            runFrom = cx;
        }
        runTo = cx;
        eachMarked(cx, [&](std::int64_t cy) {
            double& to = capsTo[static_cast<std::size_t>(cy)];
            if (x - kHalfMarker > to) {
                if (to > -kInfinity) endCaps(cy);
                capsFrom[static_cast<std::size_t>(cy)] = x - kHalfMarker;
            }
            to = x + kHalfMarker;
        });
    }
    endRun();
    for (std::int64_t cy = 0; cy < cellRows_; ++cy)
        if (capsTo[static_cast<std::size_t>(cy)] > -kInfinity) endCaps(cy);
}

void SeriesItem::DrawDense(Views::Frame& f, const Mapping& m, Which which, CornerCount* counted) const {
    DenseMarks marks(*this, m, f.Unit(), 0, 0);
    MarkAll(*this, which, counted, marks);
    marks.Draw(f, Ink());
}

void SeriesItem::DrawOut(Views::Frame& f, const Mapping& m, CornerCount* counted) const {
    const VellData::Data& d = *s_.data;
    // The fit counts the points it took: a point or a few left out of many need no pass of
    // their own over the pixels.
    if (d.mn - s_.fit.n <= denseAbove) {
        for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) {
            if (Fitted(*q)) continue;
            DrawPoint(f, m, *q, Ink());
            if (counted != nullptr) counted->Take(m.x.Map(q->x), m.y.Map(q->y));
        }
    } else if (!Alike(m)) {
        DrawDenseErrors(f, m, nullptr, counted, Which::out, kOutGrey);
    } else {
        DenseMarks marks(*this, m, f.Unit(), 0, 0);
        MarkAll(*this, Which::out, counted, marks);
        marks.Draw(f, kOutGrey);
    }
}

}  // namespace VellPlot
