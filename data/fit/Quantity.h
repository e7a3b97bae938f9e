#pragma once
// Quantities a lab wants from a fit rather than its parameters: g = 4·π²/A from the slope of T²
// against L, τ = −1/k from an exponential's rate, R = 1/A from Ohm's line. Each is a formula of
// the fit's parameters and constants (Formula.h, without x), its value at the fit's values and
// its error to first order from their covariance, correlations included:
//
//   σ² = ∇qᵀ·C·∇q
//
// with the covariance of the errors shown with the parameters (FitResult.h), and the exact
// gradient of the formula. Where the formula bends within one σ of the answer, so that the first
// order says little, the value says so. A quantity may be set against a value it should have,
// with or without that value's own error: the difference, z and p as two series are compared
// (Compare.h).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/fit/Compare.h"
#include "data/fit/FitResult.h"

namespace Quantity {

struct Asked {
    std::string name, formula;  // "g", "4*pi^2/A"
    std::optional<double> reference, referenceError;
    bool operator==(const Asked&) const = default;
};

// "g = 4*pi^2/A", with a reference after "vs": "g = 4*pi^2/A vs 9.81 ± 0.01" (or "+-"); nullopt
// with what is wrong in `mistake`.
std::optional<Asked> Read(std::string_view text, std::string& mistake);
// A reference alone, "9.81" or "9.81 ± 0.01" (or "+-"), into `into`; false with the mistake.
bool ReadReference(std::string_view text, Asked& into, std::string& mistake);
// The same text back, each number the shortest that reads back.
std::string Write(const Asked& asked);
// Several, separated by ";": "g = 4*pi^2/A vs 9.81; T0 = 2*pi/sqrt(A)".
std::optional<std::vector<Asked>> ReadList(std::string_view text, std::string& mistake);
std::string WriteList(const std::vector<Asked>& list);

struct Value {
    double value = FitResult::kNone, error = FitResult::kNone;
    bool scatter = false;  // its error comes from the scatter of the points
    // The formula bends within one σ: the value one σ along the gradient either side is off the
    // first order's by more than a tenth of σ.
    bool rough = false;
    std::string unit;      // where the parameters' units give one (UnitPowers.h); else empty
    std::optional<Compare::Difference> against;  // with a reference
    // A name in the formula that is none of the fit's parameters or constants; empty where each is.
    std::string missing;
    bool ok() const { return missing.empty() && value == value && value - value == 0; }
};

// The units of the fit's parameters and constants, by name; a name not there has none.
using Units = std::vector<std::pair<std::string, std::string>>;

Value Of(const Asked& asked, const FitResult::Result& fit, const Units& units = {});

// The units x's and y's give a fit's parameters and constants: the line's A in y/x and B in y;
// an exponential's C in y and k in 1/x; a logarithm's A and B in y; the inverse law's A in y·x
// and B in y; a power's n in none. A formula's parameters, and what cannot be read, have none.
Units UnitsOf(const FitResult::Result& fit, std::string_view xUnit, std::string_view yUnit);

}  // namespace Quantity
