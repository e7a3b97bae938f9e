/*
 * Finds the unit in an axis title, works out the units of a fit's parameters from those of the
 * axes, and puts a unit behind a rounded result. OfLine joins units as plain text, while OfModel
 * takes a formula through UnitPowers and FormulaUnits and fills `named` instead of a and b;
 * OfParameter looks in whichever was filled. An unknown unit is an empty string, which With takes
 * as nothing to add.
 */
#include "data/text/Units.h"

#include <optional>
#include <utility>

#include "data/fit/FitLaw.h"
#include "data/formula/Formula.h"
#include "data/text/TextTable.h"
#include "data/text/FormulaUnits.h"
#include "data/text/UnitPowers.h"

namespace Units {

namespace {

// Counted in bytes, so characters beyond ASCII weigh more: "kg·m²/s²" is 11.
constexpr std::size_t kLongest = 16;  // a longer "unit" is more likely part of the title's words

std::string unitOrNone(std::string_view unit) {
    unit = TextTable::Trim(unit);
    return unit.empty() || unit.size() > kLongest ? std::string() : std::string(unit);
}

// A unit made of several: it stands in brackets after a slash.
bool compound(std::string_view unit) {
    return unit.find_first_of("/ *") != std::string_view::npos || unit.find("·") != std::string_view::npos;
}

}  // namespace

std::string Of(std::string_view title) {
    title = TextTable::Trim(title);
    if (title.empty()) return {};
    // A closing bracket at the end settles the matter: without its opening partner, or with
    // nothing before it as in "(mV)", there is no unit, and the marks below are not tried.
    for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}})
        if (title.back() == close) {
            const std::size_t at = title.rfind(open);
            if (at == std::string_view::npos || at == 0) return {};
            return unitOrNone(title.substr(at + 1, title.size() - at - 2));
        }
    for (const std::string_view mark : {std::string_view(", "), std::string_view(" / ")})
        if (const std::size_t at = title.rfind(mark); at != std::string_view::npos && at > 0) return unitOrNone(title.substr(at + mark.size()));
    return {};
}

std::string NameOf(std::string_view title) {
    title = TextTable::Trim(title);
    // Past this line a unit is known to be there, so the search below repeats the order of Of:
    // brackets, comma, slash.
    if (Of(title).empty()) return std::string(title);
    std::size_t at = std::string_view::npos;
    if (title.back() == ')' || title.back() == ']') at = title.rfind(title.back() == ')' ? '(' : '[');
    for (const std::string_view mark : {std::string_view(", "), std::string_view(" / ")})
        if (at == std::string_view::npos) at = title.rfind(mark);
    return std::string(TextTable::Trim(title.substr(0, at)));
}

Line OfLine(std::string_view xUnit, std::string_view yUnit) {
    Line units{std::string(), std::string(yUnit)};
    // Equal units cancel, and two empty ones count as equal, so A is a bare number.
    if (xUnit == yUnit) return units;
    if (xUnit.empty()) {
        units.a = yUnit;
        return units;
    }
    units.a = yUnit.empty() ? "1" : yUnit;
    units.a += '/';
    // Without brackets, V over m/s would read "V/m/s"; it becomes "V/(m/s)".
    if (compound(xUnit)) units.a += '(';
    units.a += xUnit;
    if (compound(xUnit)) units.a += ')';
    return units;
}

std::string With(const std::string& rounded, const std::string& unit) {
    if (unit.empty() || rounded.find("±") == std::string::npos) return rounded;
    const std::size_t equals = rounded.find(" = ");
    if (equals == std::string::npos) return rounded;
    const std::size_t value = equals + 3;
    // A value with a power of ten is already bracketed, and a second pair would be noise: "A =
    // (2.38 ± 0.04)·10⁻⁵" just gets " mA/V" after it.
    if (rounded.compare(value, 1, "(") == 0) return rounded + " " + unit;
    return rounded.substr(0, value) + "(" + rounded.substr(value) + ") " + unit;
}

Line OfModel(std::string_view model, std::string_view xTitle, std::string_view yTitle) {
    if (model == "line" || model == "origin") return OfTitles(xTitle, yTitle);
    Line out;
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> formula = FitLaw::FromKey(model) ? std::nullopt : Formula::Parse(model, mistake);
    if (!formula) return out;
    const std::vector<std::optional<UnitPowers::Powers>> units = FormulaUnits::OfParameters(*formula, UnitPowers::Read(Of(xTitle)), UnitPowers::Read(Of(yTitle)));
    for (std::size_t j = 0; j < units.size(); ++j)
        if (units[j] && !units[j]->of.empty()) out.named.emplace_back(formula->Parameters()[j], UnitPowers::Write(*units[j]));
    return out;
}

// The result may refer into `units`, so it must not be kept longer than that object.
const std::string& OfParameter(const Line& units, std::string_view name) {
    static const std::string none;
    for (const auto& [named, unit] : units.named)
        if (named == name) return unit;
    if (!units.named.empty()) return none;
    return name == "A" ? units.a : name == "B" ? units.b : none;
}

}  // namespace Units
