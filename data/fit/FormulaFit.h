#pragma once
// A formula y = f(x) of one's own (Formula.h) fitted to points by weighted nonlinear least
// squares, with every fit's result (FitResult.h).
//
// The points weigh by their errors: each point's own σy, else S0, else all alike (no errors
// stated). A point with σx weighs by the effective variance σ² = σy² + (f′(x)·σx)², its weights
// taken again at each answer until they settle. The minimum of χ² = Σ((y − f(x))/σ)² is found
// by Levenberg and Marquardt's method with the parameters scaled by their columns (Moré): a step
// to where the model has no value, or to a larger χ², is not taken. The Jacobian comes from the
// formula's exact derivatives; its QR factors are built row by row (Givens), never the normal
// equations, so that a model linear in its parameters (a polynomial) is solved as exactly as a
// linear least-squares problem is.
//
// Parameters without a start value are found first: the parameters in which the formula is
// linear are solved for exactly at every trial of the others, which are tried over the scales
// the points' ranges make plausible; the fit then goes on from the least χ² of those trials, and
// of the starts given, and keeps the least χ² it reaches.
//
// Errors: from the stated errors, √diag((JᵀWJ)⁻¹); from the scatter, s·√diag((JᵀJ)⁻¹) with
// s² = RSS/ν (NIST's "standard deviation"); and the stated ones scaled by √(χ²/ν). A held
// parameter keeps its value, has no error, and is not counted in ν.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/fit/FitResult.h"
#include "data/formula/Formula.h"
#include "data/points/Columns.h"
#include "data/points/FitRange.h"
#include "data/points/VellData.h"

namespace FormulaFit {

// The points the fit takes: those in the fit, with their errors (NaN: none of their own), and
// each one's position as the user counts the points.
struct Points {
    std::vector<double> x, y, sy, sx;
    std::vector<std::int32_t> position;
    std::size_t Size() const { return x.size(); }
};

// The points of the columns, or of a list, in the fit and in its x range.
Points Of(const VellData::Columns& columns, const VellData::FitRange& range);
Points Of(const VellData::Data& list, const VellData::FitRange& range);

struct Request {
    // By the formula's parameters: a start value, or none to be found; a value to hold, or none.
    std::vector<std::optional<double>> start, hold;
    double s0 = 0;  // the y error of a point without one of its own
    std::int32_t mostSteps = 3000;
    // Set from another thread, the fit ends as soon as it looks, with no result (Why::stopped).
    const std::atomic<bool>* stop = nullptr;
};

FitResult::Result Fit(const Formula::Parsed& formula, const Points& points, const Request& request);

// Values given by name (ParameterList.h) by the formula's parameters: none for a parameter not
// named; a name the formula has not is passed over.
std::vector<std::optional<double>> ValuesByParameter(const Formula::Parsed& formula, const std::vector<std::pair<std::string, double>>& values);

}  // namespace FormulaFit
