// Many points with errors of their own: each point's bars have their own length, so the bars
// no longer go by cell as the common S0's do. Instead every pixel the markers, bars and caps
// cover is found once, and the whole goes to the frame as a few rectangles.
//
// Markers and caps are small and are laid onto the coverage point by point. Bars may be long:
// each only adds one at its top and takes one away below its bottom, in a count per pixel
// column (for the y bars) or per pixel row (for the x bars); the pixels whose running count is
// above 0 are covered. A large list thus costs a few operations a point whatever its bars'
// lengths, and a fixed few megabytes.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "data/points/ChainHalves.h"
#include "plot/dense/Coverage.h"
#include "plot/dense/PixelGrid.h"
#include "plot/items/SeriesItem.h"

namespace VellPlot {

namespace {

// The counts have one entry a pixel: at most this many, a coarser grid beyond (printers).
constexpr std::int64_t kMostPixels = std::int64_t{1} << 22;
constexpr double kHalfBar = kBarThickness / 2.0;

// Per line of pixels (a column, or a row), counts that rise where a bar begins and fall where
// it ends.
class Spans {
public:
    Spans(std::int64_t lines, std::int64_t length) : lines_(lines), length_(length), counts_(static_cast<std::size_t>(lines * (length + 1)), 0) {}

    // A bar over pixels [from, to) of lines [first, last), as far as they lie inside.
    void Add(std::int64_t first, std::int64_t last, std::int64_t from, std::int64_t to) {
        first = std::max<std::int64_t>(first, 0);
        last = std::min(last, lines_);
        from = std::max<std::int64_t>(from, 0);
        to = std::min(to, length_);
        if (first >= last || from >= to) return;
        for (std::int64_t line = first; line < last; ++line) {
            ++counts_[static_cast<std::size_t>(line * (length_ + 1) + from)];
            --counts_[static_cast<std::size_t>(line * (length_ + 1) + to)];
        }
    }

    // Takes in the bars of `other`, of the same size.
    void Join(const Spans& other) {
        for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i] += other.counts_[i];
    }

    // Calls covered(line, from, to) for each run of pixels under some bar.
    template <class Covered>
    void Runs(Covered covered) const {
        for (std::int64_t line = 0; line < lines_; ++line) {
            const int* count = counts_.data() + line * (length_ + 1);
            std::int64_t depth = 0, start = 0;
            for (std::int64_t i = 0; i <= length_; ++i) {
                const std::int64_t before = depth;
                depth += count[i];
                if (before == 0 && depth > 0) start = i;
                if (before > 0 && depth == 0) covered(line, start, i);
            }
        }
    }

private:
    std::int64_t lines_, length_;
    std::vector<int> counts_;
};

}  // namespace

void SeriesItem::DrawDenseErrors(Views::Frame& f, const Mapping& m, const Residual* less, CornerCount* corners, Which which, Ports::Color col) const {
    const PixelGrid grid(f.Unit(), Extent(), kMostPixels);
    const std::int64_t unit = grid.unit, edge = grid.edge, width = grid.width, tall = grid.tall;
    const double perUnit = 1 / static_cast<double>(unit), shift = static_cast<double>(edge) + 0.5;
    // The pixel whose centre lies at or beyond v units, as devices fill rectangles; far values
    // land far outside and are cut off by the grid. Truncation of a number made positive is
    // its floor, without a call for it.
    constexpr double kFar = 1 << 30;
    auto pixelAt = [&](double v) {
        const double at = std::clamp(v * perUnit + shift, -kFar, kFar);
        return static_cast<std::int64_t>(at + kFar) - static_cast<std::int64_t>(kFar);
    };

    // What one walk covers: the ink of markers and caps, and the bars as counts.
    struct Cover {
        Coverage ink;
        Spans yBars, xBars;
        CornerCount corners;
    };
    // The points from `from` up to `to` (nullptr: the end), as if the point `after` had just
    // been painted.
    auto walk = [&](const VellData::Point* after, const VellData::Point* from, const VellData::Point* to, Cover& cover) {
        Coverage& ink = cover.ink;
        // Where a marker or a cap has begun already, one coverage for each of the shapes it
        // may have there (an odd or even number of pixels across and down: a shape's size
        // differs by at most one with where it falls): many points land on the same pixels.
        struct Placed {
            std::array<Coverage, 4> shapes;
            explicit Placed(std::int64_t w, std::int64_t h) : shapes{Coverage(w, h), Coverage(w, h), Coverage(w, h), Coverage(w, h)} {}
        };
        Placed markers(width, tall), yCaps(width, tall), xCaps(width, tall);
        auto once = [&](Placed& placed, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
            Coverage& shape = placed.shapes[static_cast<std::size_t>(((r - l) & 1) * 2 + ((b - t) & 1))];
            if (l < 0 || t < 0 || l >= width || t >= tall) {
                ink.Fill(l, t, r, b);  // a shape from outside the grid's edge: rare
            } else if (!shape.Covered(l, t)) {
                shape.Fill(l, t, l + 1, t + 1);
                ink.Fill(l, t, r, b);
            }
        };
        // A point that lands where the one before it did, to a quarter pixel, with bars as long
        // to a quarter pixel, adds nothing: neighbours in a long list mostly do.
        // The quarter pixels are compared one by one: the four at once would go through memory,
        // and reading them back whole stalls on every point.
        std::int64_t lastX = -1, lastY = -1, lastSy = -1, lastSx = -1;
        auto sameAsLast = [&](double x, double y, double sy, double sx) {
            const auto quarters = [&](double v) { return static_cast<std::int64_t>(v * perUnit * 4); };
            const std::int64_t keyX = quarters(x), keyY = quarters(y), keySy = quarters(sy), keySx = quarters(sx);
            const bool same = keyX == lastX && keyY == lastY && keySy == lastSy && keySx == lastSx;
            lastX = keyX, lastY = keyY, lastSy = keySy, lastSx = keySx;
            return same;
        };
        // Where a point stands and how long its bars are, in units; false far off the device.
        auto place = [&](const VellData::Point& q, double& x, double& y, double& sy, double& sx) {
            double at = q.y, error = VellData::Given(q.sy) ? q.sy : s_.s0;
            // A point the law has no coordinates for lands nowhere, as NaN does.
            if (less != nullptr && !less->Of(q.x, q.y, error, at, error)) at = std::numeric_limits<double>::quiet_NaN();
            x = m.x.origin + (m.x.Along(q.x) - m.x.from) * m.x.scale, y = m.y.origin - (m.y.Along(at) - m.y.from) * m.y.scale;
            sy = m.y.Reach(at, error) * std::fabs(m.y.scale);
            sx = VellData::Given(q.sx) && q.sx > 0 ? m.x.Reach(q.x, q.sx) * std::fabs(m.x.scale) : 0;
            return std::fabs(x) < kFar * unit && std::fabs(y) < kFar * unit;  // NaN too: far beyond any device
        };
        double x = 0, y = 0, sy = 0, sx = 0;
        // A point the walk passes over was not painted: nothing is the same as it.
        if (after != nullptr && Takes(which, *after) && place(*after, x, y, sy, sx)) sameAsLast(x, y, std::min(sy, kFar * unit), std::min(sx, kFar * unit));
        for (const VellData::Point* q = from; q != to; q = q->next) {
            if (which != Which::all && !Takes(which, *q)) continue;
            const bool near = place(*q, x, y, sy, sx);
            if (corners != nullptr) cover.corners.Take(x, y);
            if (!near) continue;
            if (sameAsLast(x, y, std::min(sy, kFar * unit), std::min(sx, kFar * unit))) continue;
            // A point off the view leaves its marker out; its bars may still reach in.
            const std::int64_t left = pixelAt(x - kHalfMarker), right = pixelAt(x + kHalfMarker);
            once(markers, left, pixelAt(y - kHalfMarker), right, pixelAt(y + kHalfMarker));
            cover.yBars.Add(pixelAt(x - kHalfBar), pixelAt(x + kHalfBar), pixelAt(y - sy - kHalfBar), pixelAt(y + sy + kHalfBar));
            for (const double capY : {y - sy, y + sy}) once(yCaps, left, pixelAt(capY - kHalfBar), right, pixelAt(capY + kHalfBar));
            if (sx == 0) continue;
            const std::int64_t top = pixelAt(y - kHalfMarker), bottom = pixelAt(y + kHalfMarker);
            cover.xBars.Add(pixelAt(y - kHalfBar), pixelAt(y + kHalfBar), pixelAt(x - sx - kHalfBar), pixelAt(x + sx + kHalfBar));
            for (const double capX : {x - sx, x + sx}) once(xCaps, pixelAt(capX - kHalfBar), top, pixelAt(capX + kHalfBar), bottom);
        }
    };
    // The places counted under, with no point counted yet.
    CornerCount places = corners != nullptr ? *corners : CornerCount{};
    places.counts = {};
    auto empty = [&] { return Cover{Coverage(width, tall), Spans(width, tall), Spans(tall, width), places}; };
    // A long list in two halves at once, whose pixels join.
    Cover all = empty();
    const VellData::Point* const middle = ChainHalves::SplitAt(*s_.data);
    if (middle == nullptr) {
        walk(nullptr, s_.data->fp->next, nullptr, all);
    } else {
        // The second half takes its first point as the whole walk would, after the first half's last.
        Cover second = empty();
        ChainHalves::Helper::Get().Both([&] { walk(s_.data->BeforeMiddle(), middle, nullptr, second); },
                                        [&] { walk(nullptr, s_.data->fp->next, middle, all); });
        all.ink.Join(second.ink);
        all.yBars.Join(second.yBars);
        all.xBars.Join(second.xBars);
        all.corners.Add(second.corners.counts);
    }
    if (corners != nullptr) corners->Add(all.corners.counts);
    Coverage& ink = all.ink;
    Spans &yBars = all.yBars, &xBars = all.xBars;
    yBars.Runs([&](std::int64_t column, std::int64_t from, std::int64_t to) { ink.Fill(column, from, column + 1, to); });
    xBars.Runs([&](std::int64_t row, std::int64_t from, std::int64_t to) { ink.Fill(from, row, to, row + 1); });
    ink.Rectangles([&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
        auto units = [&](std::int64_t pixel) { return static_cast<std::int32_t>((pixel - edge) * unit); };
        f.DrawRect(units(l), units(t), units(r), units(b), Ports::fill, col);
    });
}

}  // namespace VellPlot
