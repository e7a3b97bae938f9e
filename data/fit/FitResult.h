#pragma once
// One result of any fit: the model fitted, its parameters by name with their covariance and
// errors, the figures of its quality, and how the fit ended. Whoever shows a fit — the panel,
// the legends, the table, Copy Results, the command line — reads it from here by the
// parameters' names, never by the kind of fit.
//
// The straight line gives two parameters, A and B; the line through the origin gives the same
// two, B held at 0. A law fitted in coordinates that make it straight (FitLaw.h) gives the A and
// B of that line, and its own constants (C with k or n) beside them, with their errors carried
// from A and B.
//
// Errors of three kinds go with each parameter:
//  - `error`, from the errors stated for the points (S0, σy, σx);
//  - `scatter`, from the scatter of the points about the fit, as if their errors were unknown:
//    s·√diag((JᵀJ)⁻¹), what NIST and spreadsheets call the standard deviation;
//  - `scaled`, the stated error scaled by √(χ²/ν), for a fit of the points' own errors.
// `shown` is the one that goes with the value where it is shown rounded: the stated error,
// or where the stated errors say nothing (S0 = 0) the scatter's, and then `scatterShown` is set.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FitResult {

// A value there is none of: no fit, or an error that cannot be had.
inline constexpr double kNone = std::numeric_limits<double>::infinity();

struct Parameter {
    std::string name;  // "A", "B", "C", "k", "n"
    double value = kNone;
    double error = kNone;   // from the stated errors
    double shown = kNone;   // the error shown with the rounded value
    std::optional<double> scatter, scaled;
    bool held = false;      // held at its value, not fitted: B = 0 of the line through the origin
    // A constant's derivatives by the parameters, in their order: its covariance with them
    // follows (C = e^B has 0 and C; k = A has 1 and 0). Empty for a parameter.
    std::vector<double> along;
};

// How the points' errors were taken.
enum class Weights {
    common,    // every y has the same error S0
    weighted,  // each y its own σy
    york,      // errors in x and y
};

// Why a fit has no result.
enum class Why {
    nothing,
    zeroError,      // a point's y error is 0: its weight is infinite (`at` names it)
    fewPoints,      // fewer points than the model has free parameters
    noSpread,       // every x is the same (every x is 0 through the origin)
    overflow,       // the line's slope or intercept is beyond the doubles' range
    noConvergence,  // the iteration did not settle (in `iterations` steps)
    vertical,       // the best line is vertical: no slope
    notDefined,     // the model has no value at point `at` (x = `x`)
    undetermined,   // the points do not determine the parameters `names`
    noMinimum,      // no parameters were found where the model has a value at every point
    stopped,        // the fit was stopped before it ended
};

// Why a figure of the fit's quality is missing.
enum class Missing {
    nothing,
    noFit,       // there is no fit
    sameY,       // every y is the same: no correlation coefficient
    fewPoints,   // ν is not above 0
    noS0,        // every y's stated error is 0: the stated errors say nothing
    outOfRange,  // beyond the range of doubles
};

// What holding parameters costs a fit, against the same fit with them free: the rise of χ²,
// and the chance of a rise so large were the held values true (χ² of `held` degrees of
// freedom). Where no errors are stated, the rise is in units of the free fit's s², and the
// chance an F test's.
struct Freed {
    std::int32_t held = 0;
    double rise = 0;
    std::optional<double> p;
};

struct Result {
    // The model: its key in files and on the command line ("line", "exp"), and its equation
    // ("y = C·e^(k·x)").
    std::string model;
    std::string equation;
    Weights weights = Weights::common;
    // Whether the points' errors were stated (S0 above 0, or errors of their own): without, the
    // errors from the stated ones are none, and those shown are the scatter's.
    bool stated = true;

    std::vector<Parameter> parameters;
    std::vector<Parameter> constants;  // a law's own constants, carried from its parameters
    // The parameters' covariance from the stated errors, and from the scatter, row by row;
    // kNone without a fit, the scatter's empty where there is none.
    std::vector<double> covariance, covarianceScatter;
    bool scatterShown = false;  // the errors shown are the scatter's

    std::int64_t n = 0, nu = 0;  // points fitted, degrees of freedom
    // The points' correlation coefficient K, kNone where they have none; R².
    double k = kNone;
    std::optional<double> r2;
    Missing whyNoR2 = Missing::nothing;
    // χ² with the stated errors, χ²/ν and Q, the chance of so large a χ².
    std::optional<double> chi2, chi2nu, q;
    Missing whyNoChi2 = Missing::nothing;
    // s = √(RSS/ν), the error of one y the scatter says; the sum of squared residuals.
    std::optional<double> s, rss;
    Missing whyNoScatter = Missing::nothing;

    // With parameters held, what holding them costs; none where the fit with them free fails.
    std::optional<Freed> freed;

    // How the fit ended.
    Why why = Why::nothing;
    std::int32_t at = 0;          // with zeroError or notDefined: the position of the first such point
    double x = 0;                 // with notDefined: its x
    std::vector<std::string> names;  // with undetermined: the parameters the points leave open
    std::int32_t iterations = 0;  // steps that moved the parameters (none for an exact solution)
    // Points the model is not defined at, left out (y ≤ 0 of an exponential).
    std::int64_t undefined = 0;

    // The fitted curve: y at x, NaN where the model is not defined; none without a fit. And the
    // curve's error at x, from the covariance of the errors shown, to first order:
    // σ² = ∇f(x)ᵀ·C·∇f(x); none where the fit gives it no way (the line's, drawn by its own rule).
    std::function<double(double)> curve, curveError;

    bool ok() const { return why == Why::nothing; }
    // The parameter, or the constant, of that name; null for none.
    const Parameter* Find(std::string_view name) const;
    // Its value; kNone for none.
    double Value(std::string_view name) const;
    // The covariance of parameters i and j, from the stated errors or those shown.
    double Covariance(std::size_t i, std::size_t j) const;
    double ShownCovariance(std::size_t i, std::size_t j) const;
};

}  // namespace FitResult
