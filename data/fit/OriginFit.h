#pragma once
// The straight line through the origin, y = A·x: Ohm's and Hooke's laws as measured. B and SB
// are 0, and ν = N − 1.
//
//  - common:   every y has the error S0. A = Σxy / Σx², one rounding of the exact ratio of the
//              points' exact sums; SA = S0 / √Σx²; Σ(y − A·x)² = (Σy²·Σx² − (Σxy)²) / Σx², exact.
//  - weighted: wᵢ = 1/σyᵢ²: A = Σwxy / Σwx², SA = 1 / √Σwx², χ² = Σw(y − A·x)² in a second pass.
//  - york:     errors in x and y (YorkFit.h, through the origin).
// R², beside every kind, is that of a line through the origin: 1 − Σ(y − A·x)² / Σy² of the
// common fit, (Σxy)² / (Σx²·Σy²), exact; K stays the points' correlation coefficient.

#include "data/fit/LineFit.h"

namespace OriginFit {

// Made for the points of FitPoints.h.
template <class Points>
LineFit::Result Of(const Points& points, LineFit::Kind kind, double s0);

// The weighted fit's slope and its error, where an iteration may start; `why` says when there
// is no fit.
struct Start {
    LineFit::Why why = LineFit::Why::nothing;
    std::int32_t zeroAt = 0;
    double a = 0, sa = 0;
};
template <class Points>
Start FirstPass(const Points& points, double s0);

}  // namespace OriginFit
