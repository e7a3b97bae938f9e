#pragma once
// Whether two fitted lines differ: their slopes and their intercepts, each difference with its
// error, as if the two fits were independent (they are of different points).
//
// For one figure, v₁ ± σ₁ against v₂ ± σ₂:
//   d = v₁ − v₂,  σd = √(σ₁² + σ₂²),  z = d / σd,  p = erfc(|z| / √2),
// p being the two-sided chance of a |z| at least this large if the two were the same. σd is
// taken without overflow or underflow for any finite σ (hypot). Where there is nothing to
// compare — either fit has no result, or an error is infinite — every figure is NaN; with
// σd = 0, z is ±∞ (p = 0) for d ≠ 0 and NaN for d = 0.

#include <cstdint>
#include <vector>

#include "data/fit/FitResult.h"

namespace Compare {

struct Difference {
    double d, sd, z, p;
    bool Defined() const { return z == z; }
};

Difference Of(double v1, double s1, double v2, double s2);

// Series a against series b (a < b, counted from 0): A − A and B − B, with the errors the fits
// show (FitResult::Parameter::shown).
struct Pair {
    std::int32_t a = 0, b = 0;
    Difference slope{}, intercept{};
};
Pair Of(const std::vector<FitResult::Result>& fits, std::int32_t a, std::int32_t b);

// Every pair of the fits, (0, 1), (0, 2), … (1, 2), …
std::vector<Pair> AllPairs(const std::vector<FitResult::Result>& fits);

}  // namespace Compare
