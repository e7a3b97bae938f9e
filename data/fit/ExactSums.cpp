/*
 * Builds exact sums in two stages and combines finished ones. Of feeds runs of normal points to
 * Take and points with a zero, subnormal or non-finite value to Add; both put signed 128-bit
 * integers into Cells, which Fold moves into Integers. Each Integer counts in a unit 2^e, so Join
 * and Without first bring both sides to the smaller unit, where shifts go left and lose no bit.
 */
#include "data/fit/ExactSums.h"

namespace ExactSums {

namespace {

// v counted in units of 2^from, in units of 2^to (to <= from).
Integer inUnits(const Integer& v, std::int64_t from, std::int64_t to) {
    // Shifted works on the magnitude alone, so the sign is put back by subtracting from zero.
    const Integer magnitude = v.Shifted(from - to);
    return v.IsNegative() ? Integer{} - magnitude : magnitude;
}

}  // namespace

Sums Join(const Sums& a, const Sums& b) {
    // An empty set has default units of 0, not powers met in data, so it must not take part in the
    // minimum below.
    if (a.n == 0) return b;
    if (b.n == 0) return a;
    Sums s;
    s.n = a.n + b.n;
    s.finite = a.finite && b.finite;
    s.ex = std::min(a.ex, b.ex);
    s.ey = std::min(a.ey, b.ey);
    auto join = [](const Integer& p, std::int64_t pUnit, const Integer& q, std::int64_t qUnit, std::int64_t unit) {
        return inUnits(p, pUnit, unit) + inUnits(q, qUnit, unit);
    };
    s.x = join(a.x, a.ex, b.x, b.ex, s.ex);
    s.y = join(a.y, a.ey, b.y, b.ey, s.ey);
    // A product's unit is the product of its factors' units: with a.ex = -50 and b.ex = -52, a.x
    // is shifted by 2 bits but a.xx by 4.
    s.xx = join(a.xx, 2 * a.ex, b.xx, 2 * b.ex, 2 * s.ex);
    s.xy = join(a.xy, a.ex + a.ey, b.xy, b.ex + b.ey, s.ex + s.ey);
    s.yy = join(a.yy, 2 * a.ey, b.yy, 2 * b.ey, 2 * s.ey);
    return s;
}

Sums Without(const Sums& all, const Sums& some) {
    Sums less = some;
    less.n = -some.n;
    // Negating the count and the sums makes removal a Join; finite stays false if either side had
    // it false.
    for (Integer* v : {&less.x, &less.y, &less.xx, &less.xy, &less.yy}) *v = Integer{} - *v;
    return Join(all, less);
}

}  // namespace ExactSums

namespace ExactSums::detail {

using ExactInteger::Words;

void Cells::grow(std::int64_t power) {
    // With room around: a list's values seldom span more than a few dozen binary orders.
    constexpr std::int64_t kRoom = 32;
    // base_ means nothing while there are no cells. A first power of 10 makes cells for -22 to 42;
    // a later 50 widens them to -54 to 82, with the old ones copied 32 places up.
    const std::int64_t low = (cells_.empty() ? power : std::min(base_, power)) - kRoom;
    const std::int64_t high = (cells_.empty() ? power : std::max(base_ + static_cast<std::int64_t>(cells_.size()) - 1, power)) + kRoom;
    std::vector<Int128> wider(static_cast<std::size_t>(high - low + 1), 0);
    std::copy(cells_.begin(), cells_.end(), wider.begin() + (base_ - low));
    cells_ = std::move(wider);
    base_ = low;
}

// unit must not exceed the lowest power added, or the shift below turns negative. Positive and
// negative cells are gathered as two magnitudes, so carries only run upward.
void Cells::FoldInto(Integer& sum, std::int64_t unit) {
    if (cells_.empty()) return;
    Words plus, minus;
    // The top cell starts in word (highest_ - unit) / 64 and covers three words; the fourth is
    // spare.
    const auto words = static_cast<std::size_t>((highest_ - unit) / 64 + 4);
    for (auto i = static_cast<std::size_t>(lowest_ - base_); i <= static_cast<std::size_t>(highest_ - base_); ++i) {
        const Int128 cell = cells_[i];
        if (cell == 0) continue;
        cells_[i] = 0;
        Words& into = cell < 0 ? minus : plus;
        if (into.empty()) into.assign(words, 0);
        const UInt128 v = cell < 0 ? UInt128{0} - static_cast<UInt128>(cell) : static_cast<UInt128>(cell);
        const std::int64_t shift = base_ + static_cast<std::int64_t>(i) - unit;
        auto at = static_cast<std::size_t>(shift / 64);
        const int part = static_cast<int>(shift % 64);
        const auto low = static_cast<std::uint64_t>(v), high = static_cast<std::uint64_t>(v >> 64);
        // A shift of 70 means word 1 and 6 bits: the top 6 bits of low go into word 2, those of
        // high into word 3. Part 0 is a case of its own because shifting 64 bits by 64 is
        // undefined.
        const std::uint64_t placed[3] = {low << part, part == 0 ? high : (high << part) | (low >> (64 - part)),
                                         part == 0 ? 0 : high >> (64 - part)};
        std::uint64_t carry = 0;
        for (std::uint64_t w : placed) {
            const UInt128 t = UInt128{into[at]} + w + carry;
            into[at++] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        while (carry != 0) carry = ++into[at++] == 0 ? 1 : 0;
    }
    sum = sum + Integer::Of(std::move(plus), false) - Integer::Of(std::move(minus), false);
}

void AllCells::Take(std::int64_t points, std::int64_t kx, std::int64_t ky, std::uint64_t sx, std::uint64_t sy, UInt128 sxx,
                    UInt128 sxy, UInt128 syy) {
    // Of passes keys of -1 when no run is open; they must not be decoded.
    if (points == 0) return;
    // 1075 is the exponent bias 1023 plus 52 fraction bits: 1.0 has field 1023 and mantissa 2^52,
    // hence power -52.
    const std::int64_t px = (kx & 0x7ff) - 1075, py = (ky & 0x7ff) - 1075;
    const bool negativeX = (kx >> 11) != 0, negativeY = (ky >> 11) != 0;
    const auto signedOf = [](auto magnitude, bool negative) {
        return negative ? -static_cast<Int128>(magnitude) : static_cast<Int128>(magnitude);
    };
    x.Add(px, signedOf(sx, negativeX));
    y.Add(py, signedOf(sy, negativeY));
    xx.Add(2 * px, static_cast<Int128>(sxx));
    xy.Add(px + py, signedOf(sxy, negativeX != negativeY));
    yy.Add(2 * py, static_cast<Int128>(syy));
    added += points;
    // A cell holds less than 2^20 products of 2^106 below 2^127; fold before the next run.
    if (added > (std::int64_t{1} << 20) - kRunLength) Fold(kLowestPower, kLowestPower);
}

void AllCells::Add(double vx, double vy) {
    const auto parts = [](double v, std::int64_t& m, std::int64_t& power) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        const auto field = static_cast<std::int64_t>((bits >> 52) & 0x7ff);
        // Only normal numbers have the hidden leading bit; a subnormal has field 0 but the power
        // of field 1, -1074.
        const auto magnitude = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 52) - 1)) |
                               (static_cast<std::int64_t>(field != 0) << 52);
        m = (bits >> 63) != 0 ? -magnitude : magnitude;
        power = std::max<std::int64_t>(field, 1) - 1075;
        return field != 0x7ff;
    };
    std::int64_t mx = 0, my = 0, px = 0, py = 0;
    finite = parts(vx, mx, px) && parts(vy, my, py) && finite;
    if (!finite) return;
    // A zero adds nothing, and must not stretch the cells down to the lowest power.
    if (mx != 0) {
        x.Add(px, mx);
        xx.Add(2 * px, static_cast<Int128>(mx) * mx);
    }
    if (my != 0) {
        y.Add(py, my);
        yy.Add(2 * py, static_cast<Int128>(my) * my);
    }
    if (mx != 0 && my != 0) xy.Add(px + py, static_cast<Int128>(mx) * my);
    if (++added > (std::int64_t{1} << 20) - kRunLength) Fold(kLowestPower, kLowestPower);
}

// Repeated folds must keep the same units. Early ones take kLowestPower, since later points may be
// smaller than any so far, and folded tells Of to stay with it.
void AllCells::Fold(std::int64_t ex, std::int64_t ey) {
    x.FoldInto(sx, ex);
    y.FoldInto(sy, ey);
    xx.FoldInto(sxx, 2 * ex);
    xy.FoldInto(sxy, ex + ey);
    yy.FoldInto(syy, 2 * ey);
    added = 0;
    folded = true;
}

}  // namespace ExactSums::detail
