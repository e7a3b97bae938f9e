#pragma once
// Units as products of powers of the units the axis titles name, so that a formula's units can
// be worked out: "s²/m" is s to the 2 times m to the −1; 4·π²/A with A in s²/m is in m/s².
//
// A unit is read as units joined by "·", "*", "⋅" or a blank, each with a power ("^2", "^-1",
// "²", "⁻¹"), a "/" before those divided by, in brackets where they are several: "kg·m²/s²",
// "mA/V", "1/(V·s)". Each unit's name is taken as it is: mA and A are two units, and V/mA is
// not turned into kΩ. What cannot be read that way has no powers, and a formula's unit that
// cannot be worked out from them (a sum of different units, a unit under exp or sin, a power
// that is not a whole number) is none, never guessed.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/formula/Formula.h"

namespace UnitPowers {

// Each unit with its power, none of them 0, in the order they were first named; none at all
// for a number without a unit.
struct Powers {
    std::vector<std::pair<std::string, int>> of;
    bool operator==(const Powers& other) const;
};

// The powers a unit's text names; none where it reads as no product of powers. An empty text
// is a number without a unit.
std::optional<Powers> Read(std::string_view unit);
// "m/s²", "kg·m²/s²", "1/s"; empty for a number without a unit.
std::string Write(const Powers& powers);
// a·b^k.
Powers Times(Powers a, const Powers& b, int k = 1);
// The same with volts over amperes named as ohms and amperes over volts as siemens, their
// prefixes taken together: V/mA is kΩ, mA/V is mS; where no prefix stands for the two, as it is.
Powers Named(const Powers& powers);

// The unit of the formula's value, its parameters in the units given (none: not known) and x in
// `x`; none where it cannot be worked out.
std::optional<Powers> OfFormula(const Formula::Parsed& formula, const std::vector<std::optional<Powers>>& parameters, const std::optional<Powers>& x);

// The units of a formula's parameters, by their order, that make y = f(x) hold in the units of
// x and y: in A*exp(-x/tau) + C, A and C in y's and tau in x's. A unit is worked out only where
// the formula fixes it: a whole number or π is a pure number, any other number as written (the
// 0.025852 V of Shockley's diode) a unit not known, and a parameter whose unit hangs on it, or
// that the formula leaves free, has none; so do all where the units cannot agree.
std::vector<std::optional<Powers>> OfParameters(const Formula::Parsed& formula, const std::optional<Powers>& x, const std::optional<Powers>& y);

}  // namespace UnitPowers
