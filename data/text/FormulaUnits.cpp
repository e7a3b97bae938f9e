#include "data/text/FormulaUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace FormulaUnits {

using UnitPowers::Powers;
using Op = Formula::Parsed::Op;

namespace {

// a·b^k; none where a power would pass ±1000, as no unit is raised so far.
std::optional<Powers> times(const Powers& a, const Powers& b, int k) {
    for (const auto& unit : b.of)
        if (std::abs(static_cast<long long>(unit.second) * k) > 1000) return std::nullopt;
    Powers out = UnitPowers::Times(a, b, k);
    for (const auto& unit : out.of)
        if (std::abs(unit.second) > 1000) return std::nullopt;
    return out;
}

}  // namespace

std::optional<Powers> OfValue(const Formula::Parsed& formula, const std::vector<std::optional<Powers>>& parameters, const std::optional<Powers>& x) {
    // What each value of the program is in: its unit where known, and whether it is a number
    // as written, which takes the unit of what it is added to (x − 1) and is a pure number in a
    // product (2·π·f).
    struct Entry {
        std::optional<Powers> unit;
        bool number = false;
        double value = 0;
    };
    const Powers none;
    std::vector<Entry> stack;
    auto pure = [&](const Entry& e) { return e.number || (e.unit && e.unit->of.empty()); };
    for (const Op& op : formula.Program()) {
        if (op.kind == Op::number) {
            stack.push_back({none, true, op.value});
            continue;
        }
        if (op.kind == Op::variable) {
            stack.push_back({x});
            continue;
        }
        if (op.kind == Op::parameter) {
            const auto j = static_cast<std::size_t>(op.index);
            stack.push_back({j < parameters.size() ? parameters[j] : std::nullopt});
            continue;
        }
        if (stack.empty()) return std::nullopt;
        Entry top = std::move(stack.back());
        stack.pop_back();
        switch (op.kind) {
            case Op::neg: stack.push_back({top.unit, top.number, -top.value}); continue;
            case Op::abs: stack.push_back({top.unit, top.number, std::fabs(top.value)}); continue;
            case Op::add:
            case Op::sub:
            case Op::mul:
            case Op::div:
            case Op::pow: {
                if (stack.empty()) return std::nullopt;
                Entry& left = stack.back();
                Entry out;
                if (op.kind == Op::add || op.kind == Op::sub) {
                    if (left.number) out.unit = top.unit;
                    else if (top.number) out.unit = left.unit;
                    else if (left.unit && top.unit && *left.unit == *top.unit) out.unit = left.unit;
                    out.number = left.number && top.number;
                } else if (op.kind == Op::pow) {
                    // A power by a number as written, whole, or anything of a pure number.
                    if (top.number && top.value == std::round(top.value) && std::fabs(top.value) < 100 && left.unit)
                        out.unit = times(none, *left.unit, static_cast<int>(top.value));
                    else if (pure(left) && pure(top)) out.unit = none;
                } else if (left.unit && top.unit) {
                    out.unit = times(*left.unit, *top.unit, op.kind == Op::mul ? 1 : -1);
                }
                left = std::move(out);
                continue;
            }
            case Op::powConst:
            case Op::square: {
                const double k = op.kind == Op::square ? 2 : op.value;
                Entry out;
                if (top.unit && k == std::round(k) && std::fabs(k) < 100) out.unit = times(none, *top.unit, static_cast<int>(k));
                stack.push_back(std::move(out));
                continue;
            }
            case Op::sqrt: {
                Entry out;
                if (top.unit && std::all_of(top.unit->of.begin(), top.unit->of.end(), [](const auto& p) { return p.second % 2 == 0; })) {
                    out.unit = *top.unit;
                    for (auto& p : out.unit->of) p.second /= 2;
                }
                stack.push_back(std::move(out));
                continue;
            }
            default:
                // exp, ln, the circular and hyperbolic functions: of a pure number, a pure number.
                stack.push_back({pure(top) ? std::optional(none) : std::nullopt});
                continue;
        }
    }
    if (stack.size() != 1) return std::nullopt;
    return stack.back().unit;
}


namespace {

// A unit as a sum of the unknowns' units, each times a coefficient, and a known part, each
// power by its unit's index: what the units of a formula's value are, term by term. None: a
// value whose unit cannot be said so (x to a parameter's power).
struct Linear {
    bool known = true;
    bool pure = false;   // a number as written, which takes the unit of what it is added to
    double value = 0;    // its value
    std::vector<double> of;     // by unknown
    std::vector<double> fixed;  // by unit
};

// Equations Σ k·u = c among the unknowns' units, solved where they fix them.
class Equations {
public:
    Equations(std::size_t unknowns, std::size_t units) : unknowns_(unknowns), units_(units) {}
    void Add(const Linear& left, const Linear& right) {
        std::vector<double> row(unknowns_ + units_);
        for (std::size_t j = 0; j < unknowns_; ++j) row[j] = left.of[j] - right.of[j];
        for (std::size_t a = 0; a < units_; ++a) row[unknowns_ + a] = right.fixed[a] - left.fixed[a];
        rows_.push_back(std::move(row));
    }
    // Each unknown's powers where the equations fix them; none where they leave it free, and
    // none at all where they cannot all hold.
    std::vector<std::optional<std::vector<int>>> Solved() {
        std::vector<std::optional<std::vector<int>>> out(unknowns_);
        std::vector<std::size_t> pivots;
        std::size_t r = 0;
        for (std::size_t j = 0; j < unknowns_ && r < rows_.size(); ++j) {
            std::size_t best = r;
            for (std::size_t i = r; i < rows_.size(); ++i)
                if (std::fabs(rows_[i][j]) > std::fabs(rows_[best][j])) best = i;
            if (std::fabs(rows_[best][j]) < 1e-9) continue;
            std::swap(rows_[r], rows_[best]);
            const double p = rows_[r][j];
            for (double& v : rows_[r]) v /= p;
            for (std::size_t i = 0; i < rows_.size(); ++i)
                if (i != r && rows_[i][j] != 0) {
                    const double k = rows_[i][j];
                    for (std::size_t c = 0; c < rows_[i].size(); ++c) rows_[i][c] -= k * rows_[r][c];
                }
            pivots.push_back(j);
            ++r;
        }
        // A row left with no unknown must say 0 = 0.
        for (std::size_t i = r; i < rows_.size(); ++i)
            for (std::size_t a = 0; a < units_; ++a)
                if (std::fabs(rows_[i][unknowns_ + a]) > 1e-9) return out;
        for (std::size_t i = 0; i < pivots.size(); ++i) {
            bool alone = true;
            for (std::size_t j = 0; j < unknowns_; ++j)
                if (j != pivots[i] && std::fabs(rows_[i][j]) > 1e-9) alone = false;
            if (!alone) continue;
            std::vector<int> powers(units_);
            bool whole = true;
            for (std::size_t a = 0; a < units_; ++a) {
                const double v = rows_[i][unknowns_ + a];
                whole = whole && std::isfinite(v) && std::fabs(v) <= 1000 && std::fabs(v - std::round(v)) < 1e-9;
                powers[a] = whole ? static_cast<int>(std::round(v)) : 0;
            }
            if (whole) out[pivots[i]] = std::move(powers);
        }
        return out;
    }

private:
    std::size_t unknowns_, units_;
    std::vector<std::vector<double>> rows_;
};

}  // namespace

std::vector<std::optional<Powers>> OfParameters(const Formula::Parsed& formula, const std::optional<Powers>& x, const std::optional<Powers>& y) {
    const std::size_t parameters = formula.Parameters().size();
    std::vector<std::optional<Powers>> none(parameters);
    if (!x || !y) return none;
    // The units x and y are in, each an index.
    std::vector<std::string> units;
    for (const Powers* p : {&*y, &*x})
        for (const auto& [name, k] : p->of)
            if (std::find(units.begin(), units.end(), name) == units.end()) units.push_back(name);
    auto fixedOf = [&](const Powers& p) {
        std::vector<double> v(units.size());
        for (const auto& [name, k] : p.of) v[static_cast<std::size_t>(std::find(units.begin(), units.end(), name) - units.begin())] = k;
        return v;
    };
    // The unknowns: the parameters, then each number as written that may hide a unit.
    std::size_t unknowns = parameters;
    for (const Op& op : formula.Program())
        if (op.kind == Op::number && op.value != std::round(op.value) && std::fabs(op.value - std::numbers::pi) > 1e-15 && std::fabs(op.value - std::numbers::e) > 1e-15) ++unknowns;
    Equations equations(unknowns, units.size());
    const Linear zero{true, false, 0, std::vector<double>(unknowns), std::vector<double>(units.size())};
    auto scaled = [](Linear l, double k) {
        for (double& v : l.of) v *= k;
        for (double& v : l.fixed) v *= k;
        return l;
    };
    std::vector<Linear> stack;
    std::size_t literal = parameters;
    for (const Op& op : formula.Program()) {
        Linear out = zero;
        switch (op.kind) {
            case Op::number:
                out.pure = true;
                out.value = op.value;
                if (op.value != std::round(op.value) && std::fabs(op.value - std::numbers::pi) > 1e-15 && std::fabs(op.value - std::numbers::e) > 1e-15)
                    out.of[literal++] = 1, out.pure = false;
                break;
            case Op::variable: out.fixed = fixedOf(*x); break;
            case Op::parameter: out.of[static_cast<std::size_t>(op.index)] = 1; break;
            case Op::neg:
            case Op::abs:
                out = stack.back();
                stack.pop_back();
                break;
            case Op::square:
            case Op::powConst:
                out = stack.back();
                stack.pop_back();
                if (out.known && !out.pure) out = scaled(out, op.kind == Op::square ? 2 : op.value);
                break;
            case Op::sqrt:
                out = stack.back();
                stack.pop_back();
                if (out.known && !out.pure) out = scaled(out, 0.5);
                break;
            case Op::add:
            case Op::sub:
            case Op::mul:
            case Op::div:
            case Op::pow: {
                const Linear right = stack.back();
                stack.pop_back();
                const Linear left = stack.back();
                stack.pop_back();
                if (op.kind == Op::add || op.kind == Op::sub) {
                    // A number as written, or a term of no unit that can be said, fixes nothing.
                    if (left.pure || !left.known) out = right;
                    else if (right.pure || !right.known) out = left;
                    else equations.Add(left, right), out = left;
                    out.pure = left.pure && right.pure;
                } else if (op.kind == Op::pow) {
                    // A power of a number as written is the base's times it; any other power is
                    // a pure number, and so is its exponent.
                    if (right.pure && right.value == std::round(right.value)) {
                        out = left.known ? scaled(left, right.value) : left;
                    } else {
                        if (right.known && !right.pure) equations.Add(right, zero);
                        out.known = left.pure;
                    }
                } else if (left.known && right.known) {
                    out = left;
                    for (std::size_t j = 0; j < unknowns; ++j) out.of[j] += (op.kind == Op::mul ? 1 : -1) * right.of[j];
                    for (std::size_t a = 0; a < units.size(); ++a) out.fixed[a] += (op.kind == Op::mul ? 1 : -1) * right.fixed[a];
                    out.pure = false;
                } else {
                    out.known = false;
                }
                break;
            }
            default: {
                // exp, ln, the circular and hyperbolic functions: of a pure number, a pure number.
                const Linear argument = stack.back();
                stack.pop_back();
                if (argument.known && !argument.pure) equations.Add(argument, zero);
                break;
            }
        }
        stack.push_back(std::move(out));
    }
    if (stack.size() != 1) return none;
    if (stack.back().known && !stack.back().pure) {
        Linear wanted = zero;
        wanted.fixed = fixedOf(*y);
        equations.Add(stack.back(), wanted);
    }
    const std::vector<std::optional<std::vector<int>>> solved = equations.Solved();
    std::vector<std::optional<Powers>> result(parameters);
    for (std::size_t j = 0; j < parameters; ++j) {
        if (!solved[j]) continue;
        Powers p;
        for (std::size_t a = 0; a < units.size(); ++a)
            if ((*solved[j])[a] != 0) p.of.emplace_back(units[a], (*solved[j])[a]);
        result[j] = std::move(p);
    }
    return result;
}

}  // namespace FormulaUnits
