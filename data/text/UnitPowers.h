#pragma once
// Units as products of powers of the units the axis titles name, so that a formula's units can
// be worked out (FormulaUnits.h): "s²/m" is s to the 2 times m to the −1.
//
// A unit is read as units joined by "·", "*", "⋅" or a blank, each with a power ("^2", "^-1",
// "²", "⁻¹"), a "/" before those divided by, in brackets where they are several: "kg·m²/s²",
// "mA/V", "1/(V·s)". Each unit's name is taken as it is: mA and A are two units, and V/mA is
// kΩ only where it is named so (Named). What cannot be read that way has no powers.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

}  // namespace UnitPowers
