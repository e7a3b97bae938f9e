#pragma once
// The units of a formula, worked out from the units the axes' titles name (UnitPowers.h): of its
// value from those of its parameters and x (4·π²/A with A in s²/m is in m/s²), and of its
// parameters from those of x and y (in A*exp(-x/tau) + C, A and C are in y's, tau in x's). What
// cannot be worked out — a sum of different units, a unit under exp or sin, a power that is not
// a whole number, a parameter the formula leaves free — has none, never a guess.

#include <optional>
#include <vector>

#include "data/formula/Formula.h"
#include "data/text/UnitPowers.h"

namespace FormulaUnits {

// The unit of the formula's value, its parameters in the units given (none: not known) and x in
// `x`; none where it cannot be worked out.
std::optional<UnitPowers::Powers> OfValue(const Formula::Parsed& formula, const std::vector<std::optional<UnitPowers::Powers>>& parameters, const std::optional<UnitPowers::Powers>& x);

// The units of a formula's parameters, by their order, that make y = f(x) hold in the units of
// x and y: in A*exp(-x/tau) + C, A and C in y's and tau in x's. A unit is worked out only where
// the formula fixes it: a whole number or π is a pure number, any other number as written (the
// 0.025852 V of Shockley's diode) a unit not known, and a parameter whose unit hangs on it, or
// that the formula leaves free, has none; so do all where the units cannot agree.
std::vector<std::optional<UnitPowers::Powers>> OfParameters(const Formula::Parsed& formula, const std::optional<UnitPowers::Powers>& x,
                                                         const std::optional<UnitPowers::Powers>& y);

}  // namespace FormulaUnits
