#pragma once
// How good a fit is: the chance of its χ², and what χ²/ν says of the stated errors.

#include "data/fit/LineFit.h"

namespace FitQuality {

// Q for ν degrees of freedom and a χ²: Γ(ν/2, χ²/2) / Γ(ν/2), the regularised upper incomplete
// gamma (Boost.Math's), the probability of a χ² at least this large by chance.
double Probability(double nu, double chi2);

// ν = N − 2, then χ²/ν, Q and the errors scaled by √(χ²/ν), of a fit of the points' own errors
// whose A, B, SA, SB, χ² and n are set.
void AddQuality(LineFit::Result& r);

}  // namespace FitQuality
