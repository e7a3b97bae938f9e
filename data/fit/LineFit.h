#pragma once
// A straight line y = A·x + B through points that carry errors of their own, and how good it is.
// One result stands for three fits:
//  - common:   no point has an error of its own; every y has the error S0 (VellVell's exact fit);
//  - weighted: y errors only; point i weighs 1/σyᵢ², S0 standing for σy where none is given
//              (WeightedFit.h);
//  - york:     errors in x and y (YorkFit.h).
// A, B, SA and SB follow from the stated errors alone; χ²/ν says whether those errors fit the
// scatter, and the scaled errors SA·√(χ²/ν), SB·√(χ²/ν) are what the scatter says instead.

#include <cstdint>
#include <limits>
#include <optional>

#include "data/points/VellData.h"

namespace LineFit {

enum class Kind { common, weighted, york };

// Why a fit has no result.
enum class Why {
    nothing,
    zeroError,      // a point's y error is 0 (its own, or S0 standing for it): its weight is infinite
    fewPoints,      // fewer than two points
    noSpread,       // every x is the same: no slope can be had
    noConvergence,  // the errors-in-both fit did not settle on a slope
};

constexpr double kNone = std::numeric_limits<double>::infinity();

struct Result {
    Kind kind = Kind::common;
    Why why = Why::nothing;
    std::int32_t zeroAt = 0;  // with zeroError: the position of the first such point
    double a = kNone, b = kNone, sa = kNone, sb = kNone;
    double cov = kNone;          // the covariance of A and B
    double chi2 = 0;             // Σ wᵢ (yᵢ − A·xᵢ − B)²; York's S
    std::int64_t n = 0, nu = 0;  // points, degrees of freedom
    std::optional<double> chi2nu, q, saScaled, sbScaled;  // none when ν = 0
    std::int32_t iterations = 0;                          // york: passes that moved the slope

    bool ok() const { return why == Why::nothing; }
};

// The fit a list's own errors call for: York when any point has an x error, else weighted.
// (A list without errors of its own takes the common fit, VellVell's.)
Result OfErrors(const VellData::Data& d, double s0);

// The fit in words, as the program shows it: "common S0", "weighted by σy", "errors in x and y (York)".
const char* Name(Kind kind);

// χ²/ν, Q and the scaled errors of a result whose A, B, SA, SB, χ² and n are set.
void AddQuality(Result& r);

}  // namespace LineFit
