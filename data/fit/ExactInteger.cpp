/*
 * Does exact arithmetic on signed integers of any length and turns their ratios and roots into
 * doubles. A value is a sign and a magnitude in 64-bit words, lowest first, with no zero word at
 * the top; zero has no words and is not negative. The operators work on magnitudes and trim their
 * results to keep that form. Ratio makes an integer quotient from leading bits, corrects it
 * exactly where the rounding is in doubt, and rounds once; Root builds on Ratio.
 */
#include "data/fit/ExactInteger.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace ExactInteger {

namespace {

// Comparing lengths first is valid only because trimmed magnitudes have no zero top word.
int compareMagnitudes(const Words& a, const Words& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// The sum must be a different object from a and b, as it is resized before they are read. Its
// extra top word takes the last carry and may be 0, so the caller trims.
void addMagnitudes(const Words& a, const Words& b, Words& sum) {
    const Words& longer = a.size() >= b.size() ? a : b;
    const Words& shorter = a.size() >= b.size() ? b : a;
    sum.resize(longer.size() + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        const UInt128 s = UInt128{longer[i]} + (i < shorter.size() ? shorter[i] : 0) + carry;
        sum[i] = static_cast<std::uint64_t>(s);
        carry = static_cast<std::uint64_t>(s >> 64);
    }
    sum.back() = carry;
}

// a − b for |a| ≥ |b|.
void subtractMagnitudes(const Words& a, const Words& b, Words& difference) {
    difference.resize(a.size());
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t bi = i < b.size() ? b[i] : 0;
        // Needs 128 bits: a word of 2^64 − 1 plus a borrow is 2^64, whose low word is 0, and the
        // comparison below must still see the full value.
        const UInt128 taken = UInt128{bi} + borrow;
        difference[i] = a[i] - static_cast<std::uint64_t>(taken);
        borrow = UInt128{a[i]} < taken ? 1 : 0;
    }
}

// The magnitude's top `bits` bits (at most 127), as an integer below 2^bits; the magnitude
// must have at least one bit. Bits beyond its end are zeros.
UInt128 topBits(const Integer& v, int bits) {
    const Words& limbs = v.Limbs();
    // For the value 5 and 64 bits, the length is 3 and the shift −61, so the result is 5·2^61.
    const std::int64_t shift = v.BitLength() - bits;
    if (shift <= 0) {  // all of it, at most two words
        const UInt128 all = (limbs.size() > 1 ? UInt128{limbs[1]} << 64 : 0) | limbs[0];
        return all << -shift;
    }
    const auto at = static_cast<std::size_t>(shift / 64);
    const int part = static_cast<int>(shift % 64);
    UInt128 top = UInt128{limbs[at]} >> part;
    if (at + 1 < limbs.size()) top |= UInt128{limbs[at + 1]} << (64 - part);
    // An unaligned run of up to 127 bits can touch three words. With part 0 two words are enough,
    // and a shift by 128 would be undefined.
    if (at + 2 < limbs.size() && part > 0) top |= UInt128{limbs[at + 2]} << (128 - part);
    return top & ((UInt128{1} << bits) - 1);
}

// quotient · 2^scale, plus less than one unit when sticky, rounded to the nearest double.
double rounded(std::uint64_t quotient, bool sticky, std::int64_t scale) {
    const int length = 64 - std::countl_zero(quotient);
    const std::int64_t topExponent = length - 1 + scale;
    const std::int64_t keep = topExponent >= -1022 ? 53 : topExponent + 1075;  // subnormals keep fewer bits
    // Below half the smallest subnormal the result is 0. With keep = 0 the value can still round
    // up to that subnormal.
    if (keep < 0) return 0.0;
    const int drop = length - static_cast<int>(keep);
    const UInt128 wide = quotient;
    UInt128 kept = wide >> drop;
    const UInt128 rest = wide & ((UInt128{1} << drop) - 1);
    const UInt128 half = UInt128{1} << (drop - 1);
    // Ties go to the even neighbour, unless sticky shows that the true value lies above the tie.
    if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) ++kept;
    const std::int64_t power = scale + drop;
    if (power >= -1022 && power <= 1023)  // an exact product by a normal power of two
        return static_cast<double>(kept) * std::bit_cast<double>(static_cast<std::uint64_t>(power + 1023) << 52);
    // For a subnormal result, power is −1074 and kept already has the reduced width, so ldexp does
    // not round a second time. The clamp keeps the exponent within int; far beyond the range the
    // result is 0 or infinity anyway.
    return std::ldexp(static_cast<double>(kept), static_cast<int>(std::clamp<std::int64_t>(power, -4000, 4000)));
}

}  // namespace

Integer Integer::Of(std::int64_t v) { return Of(static_cast<Int128>(v)); }

Integer Integer::Of(Int128 v) {
    const bool negative = v < 0;
    // Negating as unsigned also works for the lowest Int128, whose magnitude 2^127 has no signed
    // counterpart.
    const UInt128 magnitude = negative ? UInt128{0} - static_cast<UInt128>(v) : static_cast<UInt128>(v);
    return Of(Words{static_cast<std::uint64_t>(magnitude), static_cast<std::uint64_t>(magnitude >> 64)}, negative);
}

Integer Integer::Of(Words&& limbs, bool negative) {
    Integer result;
    result.limbs_ = std::move(limbs);
    result.negative_ = negative;
    result.trim();
    return result;
}

void Integer::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    if (limbs_.empty()) negative_ = false;
}

std::int64_t Integer::BitLength() const {
    if (limbs_.empty()) return 0;
    // The words {0, 1} stand for 2^64: 128 − 63 = 65 bits.
    return static_cast<std::int64_t>(limbs_.size()) * 64 - std::countl_zero(limbs_.back());
}

// A signed sum of magnitudes: the signs say whether each is negative.
Integer Integer::sum(const Integer& a, bool aNegative, const Integer& b, bool bNegative) {
    Integer result;
    if (aNegative == bNegative) {
        addMagnitudes(a.limbs_, b.limbs_, result.limbs_);
        result.negative_ = aNegative;
    } else if (compareMagnitudes(a.limbs_, b.limbs_) >= 0) {
        // With unlike signs the smaller magnitude is taken from the larger, whose sign the result
        // keeps: 5 + (−7) gives 2, negative.
        subtractMagnitudes(a.limbs_, b.limbs_, result.limbs_);
        result.negative_ = aNegative;
    } else {
        subtractMagnitudes(b.limbs_, a.limbs_, result.limbs_);
        result.negative_ = bNegative;
    }
    result.trim();
    return result;
}

Integer operator+(const Integer& a, const Integer& b) { return Integer::sum(a, a.negative_, b, b.negative_); }

Integer operator-(const Integer& a, const Integer& b) { return Integer::sum(a, a.negative_, b, !b.negative_); }

Integer operator*(const Integer& a, const Integer& b) {
    Integer product;
    if (a.IsZero() || b.IsZero()) return product;
    Words& p = product.limbs_;
    p.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // The largest case, (2^64 − 1)² + 2·(2^64 − 1), is 2^128 − 1, so this cannot overflow.
            const UInt128 t = UInt128{a.limbs_[i]} * b.limbs_[j] + p[i + j] + carry;
            p[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        // No earlier row has reached this word, so it is assigned rather than added to.
        p[i + b.limbs_.size()] = carry;
    }
    product.negative_ = a.negative_ != b.negative_;
    product.trim();
    return product;
}

// Shifts the magnitude left for a positive shift and right for a negative one, dropping the low
// bits. The result is never negative, whatever the sign of the value.
Integer Integer::Shifted(std::int64_t shift) const {
    if (limbs_.empty() || shift == 0) return Of(Words(limbs_), false);
    const std::int64_t whole = (shift >= 0 ? shift : -shift) / 64;
    const int part = static_cast<int>((shift >= 0 ? shift : -shift) % 64);
    Words out;
    if (shift > 0) {
        out.assign(limbs_.size() + whole + 1, 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const UInt128 moved = UInt128{limbs_[i]} << part;
            out[i + whole] |= static_cast<std::uint64_t>(moved);
            out[i + whole + 1] |= static_cast<std::uint64_t>(moved >> 64);
        }
    } else {
        if (whole >= static_cast<std::int64_t>(limbs_.size())) return {};
        out.assign(limbs_.size() - whole, 0);
        for (std::size_t i = whole; i < limbs_.size(); ++i) {
            const UInt128 high = i + 1 < limbs_.size() ? UInt128{limbs_[i + 1]} << 64 : 0;
            out[i - whole] = static_cast<std::uint64_t>((high | limbs_[i]) >> part);
        }
    }
    return Of(std::move(out), false);
}

// Gives p / q · 2^e as the nearest double; q must not be zero. For 1/3, s is 64 and the quotient
// is 2^64 / 3 rounded down, which has 63 bits and is scaled back by 2^−64.
double Ratio(const Integer& p, const Integer& q, std::int64_t e) {
    if (p.IsZero()) return 0.0;
    const bool negative = p.IsNegative() != q.IsNegative();
    // p·2^s / q has 63 or 64 bits as an integer: 10 or more below a double's 53. The top 127
    // bits of p and 64 of q give it to within 2 units, which decides the rounding unless it
    // lies that near halfway between two doubles (or in the subnormal range); there the exact
    // remainder settles it.
    const std::int64_t s = 63 - p.BitLength() + q.BitLength();
    auto quotient = static_cast<std::uint64_t>(topBits(p, 127) / static_cast<std::uint64_t>(topBits(q, 64)));
    const int length = 64 - std::countl_zero(quotient);
    const int drop = length - 53;
    const std::uint64_t rest = quotient & ((std::uint64_t{1} << drop) - 1), half = std::uint64_t{1} << (drop - 1);
    const bool clear = length - 1 + e - s >= -1022 && (rest + 4 <= half || rest >= half + 4);
    bool sticky = false;
    if (!clear) {
        // Whichever side needs a left shift gets it, so no bits are lost and the remainder is
        // exact.
        const Integer top = p.Shifted(std::max<std::int64_t>(s, 0));
        const Integer bottom = q.Shifted(std::max<std::int64_t>(-s, 0));
        Integer remainder = top - Integer::Of(static_cast<Int128>(quotient)) * bottom;
        // The trial quotient may be slightly too high or too low. These two loops bring the
        // remainder into the range from 0 to below bottom, so a nonzero one means that the true
        // value lies above the quotient.
        while (remainder.IsNegative()) {
            --quotient;
            remainder = remainder + bottom;
        }
        while (compareMagnitudes(remainder.Limbs(), bottom.Limbs()) >= 0) {
            ++quotient;
            remainder = remainder - bottom;
        }
        sticky = !remainder.IsZero();
    }
    const double magnitude = rounded(quotient, sticky, e - s);
    return negative ? -magnitude : magnitude;
}

// The ratio at an exponent near 0, its root scaled back.
double Root(const Integer& p, const Integer& q, std::int64_t e) {
    if (p.IsZero()) return 0;
    const std::int64_t bits = p.BitLength() - q.BitLength() + e;
    // Half of bits, rounded down for negatives too: −3 gives −2. Taking out 2^(2·half) leaves a
    // ratio between 1/2 and 4, so a ratio of 2^1400, too large for a double, still gives its root
    // 2^700.
    const std::int64_t half = bits >= 0 ? bits / 2 : -((1 - bits) / 2);
    return std::ldexp(std::sqrt(Ratio(p, q, e - 2 * half)), static_cast<int>(std::clamp<std::int64_t>(half, -4000, 4000)));
}

}  // namespace ExactInteger
