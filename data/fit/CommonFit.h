#pragma once
// The fit with one y error S0 common to every point, as one result: VellVell's exact line with
// the figures of its quality.
//
//   ν       = N − 2, the degrees of freedom
//   cov     = −x̄·SA², the covariance of A and B
//   χ²      = Σ ((y − A·x − B) / S0)²,  χ²/ν,  Q (FitQuality.h)
//   R²      = K²
//   s       = √(Σ (y − A·x − B)² / ν), the scatter of the points about the line
//   SA_s    = s · √(1 / Σ(x − x̄)²),  SB_s = s · √(Σx² / (N · Σ(x − x̄)²)): SA and SB with s for S0
//
// A figure that is not defined is empty, with the reason: no fit (the x values do not spread),
// N ≤ 2 (no degrees of freedom; s, χ², χ²/ν, Q and the scatter errors), S0 = 0 (χ², χ²/ν and Q).
// The sum of squared residuals is the fit's own, that of the exact least-squares line: an
// exact line has none, even when its slope is not a double.

#include "data/fit/LineFit.h"
#include "data/fit/VellVell.h"

namespace CommonFit {

// The result of `fit`, made with the y error s0.
LineFit::Result Of(const VellVell::Fit& fit, double s0);

// The line through the origin (OriginFit.h) of points with these sums, the first of them having
// the y `firstY`, made with the y error s0: as above with B = SB = 0 and ν = N − 1.
LineFit::Result ThroughOrigin(const ExactSums::Sums& sums, double firstY, double s0);

}  // namespace CommonFit
