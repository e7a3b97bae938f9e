#include "data/text/UnitPowers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace UnitPowers {

namespace {

using Op = Formula::Parsed::Op;

// The powers written as superscripts, from −9 to 9.
constexpr std::string_view kSuperDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::string_view kSuperMinus = "⁻";

bool startsWith(std::string_view s, std::string_view start) { return s.substr(0, start.size()) == start; }

// A power after a unit's name: "^2", "^-1", "²", "⁻¹"; 1 where none is written; none where what
// is written is no power.
std::optional<int> powerOf(std::string_view text) {
    if (text.empty()) return 1;
    if (text[0] == '^') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
        const bool minus = !text.empty() && (text[0] == '-' || text[0] == '+');
        const bool negative = minus && text[0] == '-';
        if (minus) text.remove_prefix(1);
        if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        const int k = std::stoi(std::string(text));
        return negative ? -k : k;
    }
    bool negative = false;
    if (startsWith(text, kSuperMinus)) negative = true, text.remove_prefix(kSuperMinus.size());
    int k = 0;
    bool any = false;
    while (!text.empty()) {
        const auto digit = std::find_if(std::begin(kSuperDigits), std::end(kSuperDigits), [&](std::string_view d) { return startsWith(text, d); });
        if (digit == std::end(kSuperDigits)) return std::nullopt;
        k = 10 * k + static_cast<int>(digit - std::begin(kSuperDigits));
        text.remove_prefix(digit->size());
        any = true;
    }
    if (!any) return std::nullopt;
    return negative ? -k : k;
}

// Whether the byte begins a unit's name: a letter, or any character beyond ASCII (Ω, µ, °).
bool nameByte(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

// Products of powers: "kg·m²", "V s"; `sign` −1 for those divided by.
bool readProduct(std::string_view text, int sign, Powers& into) {
    static constexpr std::string_view kJoins[] = {"·", "⋅", "*", " "};
    while (!text.empty()) {
        const auto join = std::find_if(std::begin(kJoins), std::end(kJoins), [&](std::string_view j) { return startsWith(text, j); });
        if (join != std::end(kJoins)) {
            text.remove_prefix(join->size());
            continue;
        }
        if (text[0] == '1' && (text.size() == 1 || !nameByte(static_cast<unsigned char>(text[1])))) {
            text.remove_prefix(1);
            continue;
        }
        std::size_t end = 0;
        // A name runs until a join or a power; superscripts are beyond ASCII too, so they end it.
        while (end < text.size() && text[end] != '^' && text[end] != '*' && text[end] != ' ' && !startsWith(text.substr(end), "·") && !startsWith(text.substr(end), "⋅") &&
               !startsWith(text.substr(end), kSuperMinus) &&
               std::none_of(std::begin(kSuperDigits), std::end(kSuperDigits), [&](std::string_view d) { return startsWith(text.substr(end), d); }) &&
               (nameByte(static_cast<unsigned char>(text[end])) || (end > 0 && std::isdigit(static_cast<unsigned char>(text[end])))))
            ++end;
        if (end == 0) return false;
        const std::string name(text.substr(0, end));
        text.remove_prefix(end);
        std::size_t powerEnd = 0;
        while (powerEnd < text.size() && !startsWith(text.substr(powerEnd), "·") && !startsWith(text.substr(powerEnd), "⋅") && text[powerEnd] != '*' && text[powerEnd] != ' ') ++powerEnd;
        const std::optional<int> power = powerOf(text.substr(0, powerEnd));
        if (!power) return false;
        text.remove_prefix(powerEnd);
        into = Times(std::move(into), Powers{{{name, 1}}}, sign * *power);
    }
    return true;
}

void appendPower(std::string& out, int k) {
    if (k == 1) return;
    if (k < 0) out += kSuperMinus, k = -k;
    const std::string digits = std::to_string(k);
    for (const char d : digits) out += kSuperDigits[d - '0'];
}

}  // namespace

bool Powers::operator==(const Powers& other) const {
    if (of.size() != other.of.size()) return false;
    return std::all_of(of.begin(), of.end(), [&](const auto& p) { return std::find(other.of.begin(), other.of.end(), p) != other.of.end(); });
}

std::optional<Powers> Read(std::string_view unit) {
    Powers out;
    const std::size_t slash = unit.find('/');
    std::string_view over = slash == std::string_view::npos ? std::string_view() : unit.substr(slash + 1);
    if (over.find('/') != std::string_view::npos) return std::nullopt;
    if (!over.empty() && over.front() == '(' && over.back() == ')') over = over.substr(1, over.size() - 2);
    if (!readProduct(unit.substr(0, slash), 1, out) || !readProduct(over, -1, out)) return std::nullopt;
    if (slash != std::string_view::npos && over.empty()) return std::nullopt;
    return out;
}

std::string Write(const Powers& powers) {
    std::string up, down;
    int downs = 0;
    for (const auto& [name, k] : powers.of) {
        std::string& into = k > 0 ? up : down;
        if (!into.empty()) into += "·";
        into += name;
        appendPower(into, std::abs(k));
        downs += k < 0;
    }
    if (down.empty()) return up;
    return (up.empty() ? std::string("1") : up) + "/" + (downs > 1 ? "(" + down + ")" : down);
}

Powers Times(Powers a, const Powers& b, int k) {
    for (const auto& [name, power] : b.of) {
        const auto at = std::find_if(a.of.begin(), a.of.end(), [&](const auto& p) { return p.first == name; });
        if (at == a.of.end()) a.of.emplace_back(name, k * power);
        else at->second += k * power;
    }
    a.of.erase(std::remove_if(a.of.begin(), a.of.end(), [](const auto& p) { return p.second == 0; }), a.of.end());
    return a;
}

std::optional<Powers> OfFormula(const Formula::Parsed& formula, const std::vector<std::optional<Powers>>& parameters, const std::optional<Powers>& x) {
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
                        out.unit = Times(none, *left.unit, static_cast<int>(top.value));
                    else if (pure(left) && pure(top)) out.unit = none;
                } else if (left.unit && top.unit) {
                    out.unit = Times(*left.unit, *top.unit, op.kind == Op::mul ? 1 : -1);
                }
                left = std::move(out);
                continue;
            }
            case Op::powConst:
            case Op::square: {
                const double k = op.kind == Op::square ? 2 : op.value;
                Entry out;
                if (top.unit && k == std::round(k) && std::fabs(k) < 100) out.unit = Times(none, *top.unit, static_cast<int>(k));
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

}  // namespace UnitPowers
