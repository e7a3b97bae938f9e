#pragma once
// How good a fit is: χ² against the stated y error S0 and its probability, and the errors that
// follow from the scatter of the points instead of from S0.
//
//   ν       = N − 2, the degrees of freedom
//   χ²      = Σ ((y − A·x − B) / S0)²,  χ²/ν,  Q = Γ(ν/2, χ²/2) / Γ(ν/2) (regularised upper
//             incomplete gamma: the probability of a χ² at least this large by chance)
//   R²      = K²
//   s       = √(Σ (y − A·x − B)² / ν), the scatter of the points about the line
//   SA_s    = s · √(1 / Σ(x − x̄)²),  SB_s = s · √(Σx² / (N · Σ(x − x̄)²)): SA and SB with s for S0
//
// A figure that is not defined is empty, with the reason: no fit (the x values do not spread),
// N ≤ 2 (no degrees of freedom; s, χ², χ²/ν, Q and the scatter errors), S0 = 0 (χ², χ²/ν and Q).
// The sum of squared residuals is the fit's own, that of the exact least-squares line: an
// exact line has none, even when its slope is not a double.

#include <cstdint>
#include <optional>

#include "data/fit/VellVell.h"

namespace FitQuality {

enum class Missing { nothing, noFit, fewPoints, noS0 };

struct Quality {
    std::int64_t n = 0;
    std::int64_t nu = 0;
    std::optional<double> r2;
    std::optional<double> s, saScatter, sbScatter;
    std::optional<double> chi2, chi2nu, q;
    Missing whyNoR2 = Missing::nothing, whyNoScatter = Missing::nothing, whyNoChi2 = Missing::nothing;
};

// The quality of `fit` with the y error s0.
Quality Of(const VellVell::Fit& fit, double s0);

// The errors that go with A and B when they are shown rounded: with S0 = 0, which says nothing
// of the points' errors, those from the scatter where there are any; else the fit's SA and SB.
struct Shown {
    double sa = 0, sb = 0;
    bool scatter = false;  // the scatter's
};
Shown ErrorsShown(const Quality& q, double sa, double sb, double s0);

// Q for ν degrees of freedom and a χ² (Boost.Math's regularised upper incomplete gamma).
double Probability(double nu, double chi2);

}  // namespace FitQuality
