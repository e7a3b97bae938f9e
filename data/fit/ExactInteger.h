#pragma once
// Signed integers of any size, just enough of them for exact sums of products of doubles and
// for one correct rounding of a quotient of such sums back to a double.

#include <boost/container/small_vector.hpp>
#include <cstdint>

namespace ExactInteger {

// Little-endian 64-bit words; the numbers of a fit mostly fit in the inline ones.
using Words = boost::container::small_vector<std::uint64_t, 10>;

// The compilers' 128-bit integers (GCC and Clang), named once.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

class Integer {
public:
    Integer() = default;
    static Integer Of(std::int64_t v);
    static Integer Of(Int128 v);
    // The magnitude given by little-endian 64-bit limbs, with a sign.
    static Integer Of(Words&& limbs, bool negative);

    bool IsZero() const { return limbs_.empty(); }
    bool IsNegative() const { return negative_; }
    // The number of bits of the magnitude: 0 for zero.
    std::int64_t BitLength() const;

    friend Integer operator+(const Integer& a, const Integer& b);
    friend Integer operator-(const Integer& a, const Integer& b);
    friend Integer operator*(const Integer& a, const Integer& b);

    // The magnitude times 2^shift.
    Integer Shifted(std::int64_t shift) const;
    const Words& Limbs() const { return limbs_; }

private:
    static Integer sum(const Integer& a, bool aNegative, const Integer& b, bool bNegative);
    void trim();
    bool negative_ = false;
    Words limbs_;  // the magnitude, least significant first, no zero on top
};

// p / q · 2^e rounded once to the nearest double, ties to even, the sign of p / q kept;
// subnormal results are rounded at their own precision and a result past the range is
// infinite. q must not be zero.
double Ratio(const Integer& p, const Integer& q, std::int64_t e = 0);

// √(p / q · 2^e): the same double as √(Ratio(p, q, e)) wherever that ratio is a normal double,
// and the root where the ratio itself would leave the range (errors of x about 10²⁰⁰ or
// 10⁻²⁰⁰). p / q must not be negative.
double Root(const Integer& p, const Integer& q, std::int64_t e = 0);

}  // namespace ExactInteger
