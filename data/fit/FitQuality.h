#pragma once
// How good a fit is: the chance of its χ², and what χ²/ν says of the stated errors.

#include "data/fit/LineFit.h"

namespace FitQuality {

// Q for ν degrees of freedom and a χ²: Γ(ν/2, χ²/2) / Γ(ν/2), the regularised upper incomplete
// gamma (Boost.Math's), the probability of a χ² at least this large by chance.
double Probability(double nu, double chi2);

// ν = N − 2 (N − 1 through the origin), then χ²/ν, Q and the errors scaled by √(χ²/ν), of a fit of the points' own errors
// whose A, B, SA, SB, χ² and n are set.
void AddQuality(LineFit::Result& r);

// No result of n points, for the reason `why` (with zeroError, the position of the first point
// whose error is 0), with the figures of its quality missing for it.
LineFit::Result NoFit(LineFit::Kind kind, LineFit::Model model, std::int64_t n, LineFit::Why why, std::int32_t zeroAt = 0);

}  // namespace FitQuality
