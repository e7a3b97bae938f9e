#pragma once
// Weighted least squares for points with y errors: point i weighs wᵢ = 1/σyᵢ², with S0 for
// σy where a point has none.
//
//   A  = Σw(x − x̄)(y − ȳ) / Σw(x − x̄)²,  B = ȳ − A·x̄   (x̄, ȳ the weighted means)
//   SA = 1/√Σw(x − x̄)²,  SB = √(1/Σw + x̄²/Σw(x − x̄)²),  cov(A, B) = −x̄ · SA²
//   χ² = Σw(y − A·x − B)²
//
// Two passes over the points: the weighted means, then the sums about them, so that an offset
// such as x = 10⁶ + steps of 0.01 costs no digits. χ² comes from the same second pass: the
// residuals about a first slope taken from sums about the first point, less the part the
// slope's correction explains, which stays small beside them. Points that all have the same
// error take the common fit, which is exact: weights that are all equal change nothing.

#include "data/fit/FitPoints.h"
#include "data/fit/LineFit.h"

namespace WeightedFit {

// Made for the points of FitPoints.h.
template <class Points>
LineFit::Result Of(const Points& points, double s0);

// The first of the two passes: the weighted means and a slope from sums about the first point,
// a few digits short of the fit's own but the same fit; where an iteration may start. `why`
// says when there is no fit.
struct Start {
    LineFit::Why why = LineFit::Why::nothing;
    std::int32_t zeroAt = 0;
    double weight = 0;   // Σw
    double xm = 0, ym = 0;
    double a = 0, sa = 0;
    bool sameSigma = true;  // every point has the y error `sigma`
    double sigma = 0;
};
template <class Points>
Start FirstPass(const Points& points, double s0);

}  // namespace WeightedFit
