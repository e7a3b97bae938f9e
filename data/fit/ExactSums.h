#pragma once
// The sums a straight-line fit needs (Σx, Σy, Σx², Σxy, Σy²), without a single rounding, in
// one pass.
//
// Every finite double is its 53-bit mantissa m times a power of two 2^e. A product of two
// mantissas is a 106-bit integer, so the five sums are kept as 128-bit integers per power of
// two: Σm_x at 2^e_x, Σm_x² at 2^(2e_x), Σm_x·m_y at 2^(e_x+e_y), and so on. Consecutive
// points of lab data mostly share their binary orders, so the sums of a run of such points
// stay in registers and go into the per-power cells only when an order changes. Every 2^20
// points, before a 128-bit cell could overflow, and at the end, the cells are folded into
// integers as wide as they need to be.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/fit/ExactInteger.h"

namespace ExactSums {

using ExactInteger::Int128;
using ExactInteger::Integer;
using ExactInteger::UInt128;

struct Sums {
    std::int64_t n = 0;
    Integer x, y, xx, xy, yy;   // Σ X, Σ Y, Σ X², Σ XY, Σ Y²
    std::int64_t ex = 0, ey = 0;  // x = X·2^ex, y = Y·2^ey
    bool finite = true;           // no NaN and no infinity among the values
};

namespace detail {

// Sums of 128-bit integers, one per power of two, over the powers met so far.
class Cells {
public:
    void Add(std::int64_t power, Int128 v) {
        if (power < base_ || power >= base_ + static_cast<std::int64_t>(cells_.size())) grow(power);
        cells_[static_cast<std::size_t>(power - base_)] += v;
        lowest_ = std::min(lowest_, power);
        highest_ = std::max(highest_, power);
    }
    // Adds Σ cell·2^(power − unit) to `sum` and empties the cells.
    void FoldInto(Integer& sum, std::int64_t unit);
    // The lowest power added to, or `none` when there is none.
    std::int64_t Lowest(std::int64_t none) const { return cells_.empty() ? none : lowest_; }

private:
    void grow(std::int64_t power);
    std::int64_t base_ = 0, lowest_ = std::numeric_limits<std::int64_t>::max(),
                 highest_ = std::numeric_limits<std::int64_t>::min();
    std::vector<Int128> cells_;
};

// The power of the last bit of the smallest subnormal.
constexpr std::int64_t kLowestPower = -1074;
// A run's sums of mantissas stay below 2^53 · 2^9, of their products below 2^106 · 2^9.
constexpr std::int64_t kRunLength = 512;

struct AllCells {
    Cells x, y, xx, xy, yy;
    std::int64_t added = 0;  // points in the cells since the last fold
    bool folded = false;
    bool finite = true;
    Integer sx, sy, sxx, sxy, syy;
    // Adds the sums of the magnitudes of a run of `points` points whose x have the sign and
    // exponent fields kx, and whose y ky.
    void Take(std::int64_t points, std::int64_t kx, std::int64_t ky, std::uint64_t sx, std::uint64_t sy, UInt128 sxx,
              UInt128 sxy, UInt128 syy);
    // Adds one point that belongs to no run: a zero, a subnormal, NaN or infinity in it.
    void Add(double x, double y);
    // Adds the cells to the integers, in units of 2^ex for x and 2^ey for y.
    void Fold(std::int64_t ex, std::int64_t ey);
};

}  // namespace detail

// The sums of two sets of points as the sums of all of them, as exact as each: the same,
// whichever way the points were parted.
Sums Join(const Sums& a, const Sums& b);
// The sums of the points of `all` without those of `some`, which are among them: as exact.
Sums Without(const Sums& all, const Sums& some);

// `each(f)` calls f(x, y) for each point.
template <class Each>
Sums Of(Each each) {
    Sums s;
    detail::AllCells cells;
    // The run lives in locals, out of reach of any call, so that it stays in registers. Its
    // keys are the sign and exponent fields of normal numbers, so it adds magnitudes.
    constexpr std::int64_t kNoRun = -1;
    std::int64_t kx = kNoRun, ky = kNoRun, left = detail::kRunLength;
    std::uint64_t sx = 0, sy = 0;
    UInt128 sxx = 0, sxy = 0, syy = 0;
    constexpr auto kFraction = (std::uint64_t{1} << 52) - 1;
    std::int64_t n = 0;
    each([&](double x, double y) {
        ++n;
        const auto bx = std::bit_cast<std::uint64_t>(x), by = std::bit_cast<std::uint64_t>(y);
        const auto keyX = static_cast<std::int64_t>(bx >> 52), keyY = static_cast<std::int64_t>(by >> 52);
        if (keyX != kx || keyY != ky || left == 0) [[unlikely]] {
            // The run ends before any call, so nothing of it need outlive one.
            cells.Take(detail::kRunLength - left, kx, ky, sx, sy, sxx, sxy, syy);
            left = detail::kRunLength;
            sx = sy = 0;
            sxx = sxy = syy = 0;
            const auto fx = keyX & 0x7ff, fy = keyY & 0x7ff;
            if (fx == 0 || fx == 0x7ff || fy == 0 || fy == 0x7ff) {
                kx = ky = kNoRun;
                cells.Add(x, y);
                return;
            }
            kx = keyX;
            ky = keyY;
        }
        --left;
        const std::uint64_t mx = (bx & kFraction) | (kFraction + 1), my = (by & kFraction) | (kFraction + 1);
        sx += mx;
        sy += my;
        sxx += static_cast<UInt128>(mx) * mx;
        sxy += static_cast<UInt128>(mx) * my;
        syy += static_cast<UInt128>(my) * my;
    });
    cells.Take(detail::kRunLength - left, kx, ky, sx, sy, sxx, sxy, syy);
    s.n = n;
    s.finite = cells.finite;
    // The integers count in units of the lowest powers met, unless a fold has fixed them.
    s.ex = cells.folded ? detail::kLowestPower : cells.x.Lowest(0);
    s.ey = cells.folded ? detail::kLowestPower : cells.y.Lowest(0);
    cells.Fold(s.ex, s.ey);
    s.x = cells.sx;
    s.y = cells.sy;
    s.xx = cells.sxx;
    s.xy = cells.sxy;
    s.yy = cells.syy;
    return s;
}

}  // namespace ExactSums
