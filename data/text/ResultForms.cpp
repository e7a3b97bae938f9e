#include "data/text/ResultForms.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "data/text/Units.h"

namespace ResultForms {

namespace {

// The characters of a unit that ASCII and LaTeX write otherwise, with what each writes; the
// rest of a unit (letters of any script, digits, "/", "(", ")") stays as it is.
struct Spelling {
    std::string_view shown, ascii, latex;
};
constexpr Spelling kSpellings[] = {
    {"°C", "degC", "\\degreeCelsius "}, {"°", "deg", "\\degree "}, {"µ", "u", "\\micro "}, {"μ", "u", "\\micro "},
    {"Ω", "Ohm", "\\ohm "},             {"Å", "Angstrom", "\\angstrom "}, {"·", "*", "."},      {" ", "*", "."},
};
// A power written in superscripts, "⁻¹", is read as its plain characters, "-1".
constexpr std::string_view kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "⁻"};
constexpr std::string_view kPlain = "0123456789-";

std::string spelled(std::string_view unit, bool latex) {
    std::string out;
    for (std::size_t at = 0; at < unit.size();) {
        std::string power;
        for (bool more = true; more;) {
            more = false;
            for (std::size_t i = 0; i < std::size(kSuperscripts); ++i)
                if (unit.substr(at, kSuperscripts[i].size()) == kSuperscripts[i]) {
                    power += kPlain[i];
                    at += kSuperscripts[i].size();
                    more = true;
                }
        }
        if (!power.empty()) {
            out += latex ? "^{" + power + "}" : "^" + power;
            continue;
        }
        const auto found = std::find_if(std::begin(kSpellings), std::end(kSpellings), [&](const Spelling& s) { return unit.substr(at, s.shown.size()) == s.shown; });
        if (found == std::end(kSpellings)) {
            out += unit[at++];
            continue;
        }
        out += latex ? found->latex : found->ascii;
        at += found->shown.size();
    }
    // A macro's closing space is not wanted at the end.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The pieces one after another. GCC's release build takes a literal put before a string made on
// the way ("(" + pair) for an overlapping copy, and warns; appending makes none.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (std::string_view piece : pieces) out += piece;
    return out;
}

}  // namespace

std::string AsciiUnit(std::string_view unit) { return spelled(unit, false); }
std::string LatexUnit(std::string_view unit) { return spelled(unit, true); }

std::string Line(Form form, std::string_view name, double value, double error, std::string_view unit, const RoundedResult::Notes& notes) {
    const std::string shown = RoundedResult::Text(name, value, error, notes);
    if (form == Form::shown) return Units::With(shown, std::string(unit));
    const std::optional<RoundedResult::Parts> parts = RoundedResult::Round(value, error);
    if (!parts) {
        if (form == Form::ascii) return shown;
        // The value as the text has it, its note after the formula.
        const std::size_t equals = shown.find(" = ") + 3, note = shown.find(' ', equals);
        const std::string_view text = shown;
        return joined({"$", name, " = \\num{", text.substr(equals, note - equals), "}$", note == std::string::npos ? "" : text.substr(note)});
    }
    const std::string power = parts->power == 0 ? "" : joined({"e", std::to_string(parts->power)});
    if (form == Form::ascii) {
        const std::string pair = joined({parts->value, " +/- ", parts->error});
        const std::string number = power.empty() && unit.empty() ? pair : joined({"(", pair, ")", power});
        return joined({name, " = ", number, unit.empty() ? "" : " ", AsciiUnit(unit)});
    }
    const std::string number = joined({parts->value, " \\pm ", parts->error, power.empty() ? "" : " ", power});
    if (unit.empty()) return joined({"$", name, " = \\num{", number, "}$"});
    return joined({"$", name, " = \\qty{", number, "}{", LatexUnit(unit), "}$"});
}

}  // namespace ResultForms
