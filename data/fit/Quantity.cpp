/*
 * Reads quantities written as text, writes them back, and works out their value, error and unit
 * from a fit. Read parses a formula only to check it and keeps its text, so Of parses it again for
 * each fit. UnitsOf turns the axes' units into a list by parameter name, which a caller passes on
 * to Of. No state is kept between calls; a reader that fails returns nothing usable and leaves a
 * sentence in `mistake`.
 */
#include "data/fit/Quantity.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/fit/FitLaw.h"
#include "data/formula/Formula.h"
#include "data/text/NumberText.h"
#include "data/text/PointsText.h"
#include "data/text/FormulaUnits.h"
#include "data/text/UnitPowers.h"

namespace Quantity {

namespace {

// The casts matter for UTF-8 text: isspace is undefined for the negative values its bytes may have
// as plain char. The result is a view into the caller's text and lives no longer than that.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A name as a formula's parameters are named: a letter or any character beyond ASCII first,
// then those, digits and "_".
bool isName(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    // Every byte from 0x80 up passes, so a Greek letter, several bytes in UTF-8, is accepted
    // without being decoded.
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80; });
}

std::string shortest(double v) {
    std::string out;
    NumberText::AppendShortest(out, v);
    return out;
}

}  // namespace

bool ReadReference(std::string_view text, Asked& into, std::string& mistake) {
    std::size_t at = text.find("±");
    // Both marks take two bytes, "±" in UTF-8 as well as "+-", so one length serves to step over
    // either.
    std::size_t mark = 2;
    if (at == std::string_view::npos) at = text.find("+-"), mark = 2;
    // Without a mark `at` is npos, and substr(0, npos) is the whole text.
    const std::string_view value = trimmed(text.substr(0, at));
    double v = 0;
    if (!PointsText::ReadNumber(value, v)) {
        mistake = "the reference '" + std::string(value) + "' is not a number";
        return false;
    }
    // Stored before the error is read: a false return further down leaves `into` with the new
    // reference.
    into.reference = v;
    if (at == std::string_view::npos) return true;
    const std::string_view error = trimmed(text.substr(at + mark));
    double e = 0;
    if (!PointsText::ReadNumber(error, e) || e < 0) {
        mistake = "the reference's error '" + std::string(error) + "' is not a number of 0 or more";
        return false;
    }
    into.referenceError = e;
    return true;
}

std::optional<Asked> Read(std::string_view text, std::string& mistake) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        mistake = "a quantity is written name = formula, as g = 4*pi^2/A";
        return std::nullopt;
    }
    Asked out;
    out.name = trimmed(text.substr(0, equals));
    if (!isName(out.name)) {
        mistake = "'" + out.name + "' is not a name: a letter first, then letters, digits or _";
        return std::nullopt;
    }
    std::string_view formula = text.substr(equals + 1);
    // The spaces are part of the separator, hence the 4 skipped. " 4*pi^2/A vs 9.81" gives the
    // reference "9.81" and leaves " 4*pi^2/A" to be trimmed.
    if (const std::size_t vs = formula.find(" vs "); vs != std::string_view::npos) {
        if (!ReadReference(formula.substr(vs + 4), out, mistake)) return std::nullopt;
        formula = formula.substr(0, vs);
    }
    out.formula = trimmed(formula);
    Formula::Mistake wrong;
    const std::optional<Formula::Parsed> parsed = Formula::Parse(out.formula, wrong);
    if (!parsed) {
        mistake = "in " + out.name + ": " + wrong.English();
        return std::nullopt;
    }
    if (parsed->UsesX()) {
        mistake = "in " + out.name + ": a quantity is of the fit's parameters, not of x";
        return std::nullopt;
    }
    return out;
}

std::string Write(const Asked& asked) {
    std::string out = asked.name + " = " + asked.formula;
    // The " vs " and " ± " written here are the separators Read looks for, so they must change
    // together. An error without a reference is not written.
    if (asked.reference) out += " vs " + shortest(*asked.reference);
    if (asked.reference && asked.referenceError) out += " ± " + shortest(*asked.referenceError);
    return out;
}

// Blank pieces are skipped, so "a = 1;; b = 2;" gives two quantities, but one bad piece fails the
// whole list.
std::optional<std::vector<Asked>> ReadList(std::string_view text, std::string& mistake) {
    std::vector<Asked> out;
    while (!trimmed(text).empty()) {
        const std::size_t end = std::min(text.find(';'), text.size());
        if (!trimmed(text.substr(0, end)).empty()) {
            std::optional<Asked> one = Read(text.substr(0, end), mistake);
            if (!one) return std::nullopt;
            out.push_back(std::move(*one));
        }
        // The last piece has no ";" after it: with 5 characters left, end is 5 and end + 1 would
        // be 6, and removing more than the view holds is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

std::string WriteList(const std::vector<Asked>& list) {
    std::string out;
    for (const Asked& q : list) out += (out.empty() ? "" : "; ") + Write(q);
    return out;
}

Units UnitsOf(const FitResult::Result& fit, std::string_view xUnit, std::string_view yUnit) {
    const std::optional<UnitPowers::Powers> x = UnitPowers::Read(xUnit), y = UnitPowers::Read(yUnit);
    // One unreadable unit leaves all the parameters without units, even one that needs only the
    // other axis.
    if (!x || !y) return {};
    const UnitPowers::Powers none;
    const std::optional<LineFit::Model> model = FitLaw::FromKey(fit.model);
    if (!model) {
        // A formula's parameters in the units that make it hold.
        Formula::Mistake wrong;
        const std::optional<Formula::Parsed> formula = Formula::Parse(fit.model, wrong);
        if (!formula) return {};
        const std::vector<std::optional<UnitPowers::Powers>> units = FormulaUnits::OfParameters(*formula, x, y);
        Units out;
        for (std::size_t j = 0; j < units.size(); ++j)
            if (units[j]) out.emplace_back(formula->Parameters()[j], UnitPowers::Write(*units[j]));
        return out;
    }
    const auto write = [](const UnitPowers::Powers& p) { return UnitPowers::Write(p); };
    switch (*model) {
        case LineFit::Model::line:
        case LineFit::Model::origin: return {{"A", write(UnitPowers::Times(*y, *x, -1))}, {"B", write(*y)}};
        // The exponent k·x must be a pure number, so k takes the inverse of x's unit.
        case LineFit::Model::exp: return {{"C", write(*y)}, {"k", write(UnitPowers::Times(none, *x, -1))}};
        case LineFit::Model::log: return {{"A", write(*y)}, {"B", write(*y)}};
        case LineFit::Model::inverse: return {{"A", write(UnitPowers::Times(*y, *x))}, {"B", write(*y)}};
        case LineFit::Model::power: return {{"n", ""}};
    }
    return {};
}

Value Of(const Asked& asked, const FitResult::Result& fit, const Units& units) {
    Value out;
    Formula::Mistake wrong;
    const std::optional<Formula::Parsed> f = Formula::Parse(asked.formula, wrong);
    if (!f) return out;
    const std::vector<std::string>& names = f->Parameters();
    std::vector<double> values(names.size());
    std::vector<const FitResult::Parameter*> named(names.size());
    std::vector<std::optional<UnitPowers::Powers>> unitOf(names.size());
    // Names are resolved before the fit is checked, so an unknown name is reported even when the
    // fit failed.
    for (std::size_t i = 0; i < names.size(); ++i) {
        named[i] = fit.Find(names[i]);
        if (named[i] == nullptr) {
            out.missing = names[i];
            return out;
        }
        values[i] = named[i]->value;
        const auto unit = std::find_if(units.begin(), units.end(), [&](const auto& u) { return u.first == names[i]; });
        if (unit != units.end()) unitOf[i] = UnitPowers::Read(unit->second);
    }
    if (!fit.ok()) return out;
    // The gradient by the fit's parameters: a constant's by way of its own derivatives.
    const std::size_t m = fit.parameters.size();
    std::vector<double> dq(names.size()), gradient(m, 0.0);
    double dx = 0;
    // x is passed as 0 and dx goes unused, because Read refuses formulas that use x.
    out.value = f->Derivatives(0, values.data(), dq.data(), dx);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const FitResult::Parameter* p = named[i];
        // A pointer inside fit.parameters is a fitted parameter; one outside is a constant, which
        // adds its share by the chain rule. For A·c with A = 3, c = 5 and c's derivative by A 2,
        // A's entry is 5 + 3·2 = 11, hence the sums.
        if (p >= fit.parameters.data() && p < fit.parameters.data() + m) gradient[static_cast<std::size_t>(p - fit.parameters.data())] += dq[i];
        else
            for (std::size_t j = 0; j < m && j < p->along.size(); ++j) gradient[j] += dq[i] * p->along[j];
    }
    double variance = 0;
    std::vector<double> pull(m, 0.0);  // C·∇q: the way one σ of q moves the parameters
    // Zero entries are skipped so that an infinite covariance of a parameter the formula doesn't
    // use can't turn the sum into NaN through 0·∞. Gradient (1, 1) with variances 4 and 9 and
    // covariance −3 gives 4 + 9 − 6 = 7.
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j)
            if (gradient[i] != 0 && gradient[j] != 0) variance += gradient[i] * fit.ShownCovariance(i, j) * gradient[j];
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j)
            if (gradient[j] != 0) pull[i] += fit.ShownCovariance(i, j) * gradient[j];
    // Rounding can leave a variance that should be 0 slightly negative, and its root would be NaN.
    out.error = std::sqrt(std::max(variance, 0.0));
    out.scatter = fit.scatterShown;
    // One σ either side along the pull, where the first order moves q by ±σ.
    if (out.error > 0 && std::isfinite(out.error)) {
        double ends[2];
        for (int side = 0; side < 2; ++side) {
            std::vector<double> at = values;
            for (std::size_t i = 0; i < names.size(); ++i) {
                const FitResult::Parameter* p = named[i];
                double move = 0;
                if (p >= fit.parameters.data() && p < fit.parameters.data() + m) move = pull[static_cast<std::size_t>(p - fit.parameters.data())];
                else
                    for (std::size_t j = 0; j < m && j < p->along.size(); ++j) move += p->along[j] * pull[j];
                // Constants move along with the parameters they depend on. For 1/A at A = 2 ± 0.5,
                // the error is 0.125 and the pull −0.0625, so A goes to 1.5 and then 2.5.
                at[i] += (side == 0 ? 1 : -1) * move / out.error;
            }
            ends[side] = f->Value(0, at.data());
        }
        const double off = std::max(std::fabs(ends[0] - out.value - out.error), std::fabs(ends[1] - out.value + out.error));
        // In that case the ends are 0.667 and 0.4 against 0.625 and 0.375 to first order: off by
        // 0.042, more than 0.0125, so rough. The negated test counts a NaN in `off` as rough too.
        out.rough = !(off <= 0.1 * out.error);
    }
    if (const std::optional<UnitPowers::Powers> unit = FormulaUnits::OfValue(*f, unitOf, std::nullopt)) out.unit = UnitPowers::Write(UnitPowers::Named(*unit));
    // A reference given without an error is compared as exact.
    if (asked.reference) out.against = Compare::Of(out.value, out.error, *asked.reference, asked.referenceError.value_or(0));
    return out;
}

}  // namespace Quantity
