#pragma once
// A straight line y = A·x + B through points, and how good it is: one entry for every fit, one
// result for every kind of fit.
//
// The request names the errors the points are taken with:
//  - common:   every y has the error S0 (CommonFit.h: VellVell's exact fit);
//  - weighted: y errors only; point i weighs 1/σyᵢ², S0 standing for σy where none is given
//              (WeightedFit.h);
//  - york:     errors in x and y (YorkFit.h);
//  - fromPoints: whichever of those the points' own errors call for: York when any point has
//              a σx, weighted when any has a σy, else common.
// A, B, SA and SB follow from the stated errors alone; χ²/ν says whether those errors fit the
// scatter, and the errors from the scatter are what it says instead. K, the correlation
// coefficient of the points, stands beside every kind: it is the common fit's, exact.
//
// The model is the law the points follow (FitLaw.h): the line, the line through the origin
// y = A·x (B = 0, ν = N − 1; OriginFit.h), or a law fitted as a straight line in coordinates
// that make it one (exponential, power, logarithmic, inverse), each point's errors carried there.

#include <cstdint>
#include <optional>

#include "data/fit/ExactSums.h"
#include "data/fit/FitPoints.h"
#include "data/fit/FitResult.h"

namespace LineFit {

// The law fitted: y = A·x + B; y = A·x; y = C·e^(k·x); y = C·x^n; y = A·ln x + B; y = A/x + B.
enum class Model { line, origin, exp, power, log, inverse };
enum class Errors { fromPoints, common, weighted, york };

struct Request {
    Model model = Model::line;
    Errors errors = Errors::fromPoints;
    double s0 = 0;  // the y error of every point without one of its own
};

// How the points' errors were taken, why a fit has no result, and why a figure of its quality is
// missing: as every fit's result says them (FitResult.h).
using Kind = FitResult::Weights;
using Why = FitResult::Why;
using Missing = FitResult::Missing;

constexpr double kNone = FitResult::kNone;

struct Result {
    Kind kind = Kind::common;
    Model model = Model::line;
    Why why = Why::nothing;
    std::int32_t zeroAt = 0;  // with zeroError: the position of the first such point
    // The line and its errors from the stated errors; kNone when there is no fit.
    double a = kNone, b = kNone, sa = kNone, sb = kNone;
    double cov = kNone;  // the covariance of A and B
    double k = kNone;    // the correlation coefficient of the points; kNone when they have none
    std::int64_t n = 0, nu = 0;  // points, degrees of freedom
    std::optional<double> r2;    // K²
    Missing whyNoR2 = Missing::nothing;

    // χ² = Σ wᵢ (yᵢ − A·xᵢ − B)² with the stated errors (York's S), χ²/ν and Q, the chance of
    // so large a χ².
    std::optional<double> chi2, chi2nu, q;
    Missing whyNoChi2 = Missing::nothing;

    // What the scatter says of the errors. The common fit: s = √(Σ(y − A·x − B)²/ν) and SA, SB
    // (and their covariance) with s for S0. A fit of the points' own errors: SA and SB scaled by
    // √(χ²/ν).
    std::optional<double> s, saScatter, sbScatter, covScatter;
    std::optional<double> saScaled, sbScaled;
    Missing whyNoScatter = Missing::nothing;

    // The errors that go with A and B when they are shown rounded: with S0 = 0, which says
    // nothing of the points' errors, those from the scatter where there are any; else SA, SB.
    struct Shown {
        double sa = kNone, sb = kNone, cov = kNone;
        bool scatter = false;  // the scatter's
    } shown;

    std::int32_t iterations = 0;  // york: passes that moved the slope

    // A law's: the points its coordinates are not defined at, left out (y ≤ 0 for y = C·e^(k·x)),
    // and C = e^B of the exponential and the power law with its error C·SB; kNone for the others.
    std::int64_t undefined = 0;
    double c = kNone, sc = kNone;

    bool ok() const { return why == Why::nothing; }
};

// The fit that `request` asks for of the points (FitPoints.h: a list's, or columns). A fit that
// keeps the exact sums of the points' x and y (ExactSums.h) gives them: K, and the common line,
// are had from them without a pass over the points. A law fitted in coordinates of its own
// takes no sums of the points as given.
template <class Points>
Result Of(const Points& points, const Request& request, const ExactSums::Sums* sums = nullptr);

// The kind of fit `request` asks for of these points.
template <class Points>
Kind KindOf(const Points& points, const Request& request);

// The fit's parameters: 1 for the line through the origin, else 2; ν = N less them.
inline std::int64_t Parameters(Model model) { return model == Model::origin ? 1 : 2; }

// The fit in words, as the program shows it: "common S0", "weighted by σy", "errors in x and y (York)".
const char* Name(Kind kind);

}  // namespace LineFit
