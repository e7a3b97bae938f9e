/*
 * Turns a unit's text into a list of names with whole powers, multiplies such lists and writes
 * them back as text. Read cuts the text at its slash and hands both halves to readProduct, which
 * takes one name after another, has powerOf read what follows it, and folds each into the result
 * through Times. Times merges equal names and drops zero powers, which Write and the comparison
 * rely on. Named works on a finished list and changes it only where volts and amperes stand
 * against each other.
 */
#include "data/text/UnitPowers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace UnitPowers {

namespace {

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
        // One pair of brackets comes off first, so "^(-1)" reads as "^-1".
        if (!text.empty() && text[0] == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
        const bool minus = !text.empty() && (text[0] == '-' || text[0] == '+');
        const bool negative = minus && text[0] == '-';
        if (minus) text.remove_prefix(1);
        // The digit check keeps stoi from throwing and the limit of two digits keeps it from
        // overflowing; a bare "^" or "^-" is empty by now and is refused too.
        if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        const int k = std::stoi(std::string(text));
        return negative ? -k : k;
    }
    bool negative = false;
    if (startsWith(text, kSuperMinus)) negative = true, text.remove_prefix(kSuperMinus.size());
    // Two digits at most, as after "^": no unit is raised further.
    int k = 0, digits = 0;
    // A superscript takes several bytes, so it is matched as a string, and its place in the table
    // is its value: "¹²" gives 1, then 10 · 1 + 2 = 12.
    while (!text.empty()) {
        const auto digit = std::find_if(std::begin(kSuperDigits), std::end(kSuperDigits), [&](std::string_view d) { return startsWith(text, d); });
        if (digit == std::end(kSuperDigits) || ++digits > 2) return std::nullopt;
        k = 10 * k + static_cast<int>(digit - std::begin(kSuperDigits));
        text.remove_prefix(digit->size());
    }
    // Only a lone "⁻" gets here without digits; other text has already failed in the loop.
    if (digits == 0) return std::nullopt;
    return negative ? -k : k;
}

// Whether the byte begins a unit's name: a letter, or any character beyond ASCII (Ω, µ, °).
bool nameByte(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

// Products of powers: "kg·m²", "V s"; `sign` −1 for those divided by.
bool readProduct(std::string_view text, int sign, Powers& into) {
    static constexpr std::string_view kJoins[] = {"·", "⋅", "*", " "};
    while (!text.empty()) {
        // Joins are skipped wherever they stand, so " · " parts two units just as "·" does.
        const auto join = std::find_if(std::begin(kJoins), std::end(kJoins), [&](std::string_view j) { return startsWith(text, j); });
        if (join != std::end(kJoins)) {
            text.remove_prefix(join->size());
            continue;
        }
        // The 1 of "1/s" is a factor without a unit. Before a letter it is not skipped, and as no
        // name starts with a digit, "1V" fails below.
        if (text[0] == '1' && (text.size() == 1 || !nameByte(static_cast<unsigned char>(text[1])))) {
            text.remove_prefix(1);
            continue;
        }
        // Digits may follow a name's first character, so "m2" is a unit of that name to the power
        // 1, not m squared.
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
        // Everything up to the next join has to be a power: "m²·s" hands "²" to powerOf, while the
        // "%" of "m%" makes the whole text unreadable.
        std::size_t powerEnd = 0;
        while (powerEnd < text.size() && !startsWith(text.substr(powerEnd), "·") && !startsWith(text.substr(powerEnd), "⋅") && text[powerEnd] != '*' && text[powerEnd] != ' ') ++powerEnd;
        const std::optional<int> power = powerOf(text.substr(0, powerEnd));
        if (!power) return false;
        text.remove_prefix(powerEnd);
        // Times adds to the power of a name already listed, so "m·m" becomes m to the 2.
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
    // Order does not count: "V·s" equals "s·V". Looking one way is enough, since the sizes match
    // and Times lists a name only once.
    return std::all_of(of.begin(), of.end(), [&](const auto& p) { return std::find(other.of.begin(), other.of.end(), p) != other.of.end(); });
}

std::optional<Powers> Read(std::string_view unit) {
    Powers out;
    const std::size_t slash = unit.find('/');
    std::string_view over = slash == std::string_view::npos ? std::string_view() : unit.substr(slash + 1);
    if (over.find('/') != std::string_view::npos) return std::nullopt;
    if (!over.empty() && over.front() == '(' && over.back() == ')') over = over.substr(1, over.size() - 2);
    // "kg·m²/s²" gives kg 1, m 2 and s −2. Without a slash the second half is empty and adds
    // nothing; on failure the half-filled list is dropped.
    if (!readProduct(unit.substr(0, slash), 1, out) || !readProduct(over, -1, out)) return std::nullopt;
    // Tested after the brackets are off, so "V/()" is refused like "V/" instead of reading as V.
    if (slash != std::string_view::npos && over.empty()) return std::nullopt;
    return out;
}

std::string Write(const Powers& powers) {
    std::string up, down;
    int downs = 0;
    for (const auto& [name, k] : powers.of) {
        // No listed power is 0, so what is not positive belongs below the slash, which stands for
        // the minus: hence the absolute value.
        std::string& into = k > 0 ? up : down;
        if (!into.empty()) into += "·";
        into += name;
        appendPower(into, std::abs(k));
        downs += k < 0;
    }
    if (down.empty()) return up;
    return (up.empty() ? std::string("1") : up) + "/" + (downs > 1 ? "(" + down + ")" : down);
}

namespace {

// The prefixes of the units, by their power of ten.
constexpr std::pair<std::string_view, int> kPrefixes[] = {{"p", -12}, {"n", -9}, {"µ", -6}, {"u", -6}, {"m", -3}, {"", 0}, {"k", 3}, {"M", 6}, {"G", 9}};

// The power of ten of a unit's prefix where it is `base` with one, else none.
std::optional<int> prefixed(const std::string& unit, std::string_view base) {
    if (unit.size() < base.size() || unit.compare(unit.size() - base.size(), base.size(), base) != 0) return std::nullopt;
    // What precedes the base must be a prefix as a whole: "mV" gives −3, plain "V" matches the
    // empty prefix and gives 0, "eV" gives none.
    const std::string_view prefix(unit.data(), unit.size() - base.size());
    for (const auto& [p, power] : kPrefixes)
        if (p == prefix) return power;
    return std::nullopt;
}

}  // namespace

Powers Named(const Powers& powers) {
    for (std::size_t v = 0; v < powers.of.size(); ++v) {
        const std::optional<int> volts = prefixed(powers.of[v].first, "V");
        const int k = powers.of[v].second;
        // Only volts to the power 1 or −1 can pair up, with amperes of the opposite power; V²/A
        // stays as it is.
        if (!volts || (k != 1 && k != -1)) continue;
        for (std::size_t a = 0; a < powers.of.size(); ++a) {
            const std::optional<int> amperes = prefixed(powers.of[a].first, "A");
            if (!amperes || powers.of[a].second != -k) continue;
            // V/mA gives 0 − (−3) = 3, the k of kΩ; µA/V, where k is −1, gives −6 − 0 = −6, the µ
            // of µS.
            const int ten = k == 1 ? *volts - *amperes : *amperes - *volts;
            const auto prefix = std::find_if(std::begin(kPrefixes), std::end(kPrefixes), [&](const auto& p) { return p.second == ten && p.first != "u"; });
            // kV/nA comes to 3 + 9 = 12, for which the table has no prefix.
            if (prefix == std::end(kPrefixes)) return powers;
            Powers out;
            // The new unit takes the volts' place and the amperes drop out. Its power is 1 even
            // where the volts were divided by: "mA/(V·s)" becomes mS/s.
            for (std::size_t i = 0; i < powers.of.size(); ++i)
                if (i == v) out.of.emplace_back(std::string(prefix->first) + (k == 1 ? "Ω" : "S"), 1);
                else if (i != a) out.of.push_back(powers.of[i]);
            return out;
        }
    }
    return powers;
}

Powers Times(Powers a, const Powers& b, int k) {
    for (const std::pair<std::string, int>& unit : b.of) {
        const auto at = std::find_if(a.of.begin(), a.of.end(), [&](const auto& p) { return p.first == unit.first; });
        if (at == a.of.end()) a.of.emplace_back(unit.first, k * unit.second);
        else at->second += k * unit.second;
    }
    // Powers may cancel, as V times V to the −1 does; dropping them here keeps zeros out of the
    // list.
    a.of.erase(std::remove_if(a.of.begin(), a.of.end(), [](const auto& p) { return p.second == 0; }), a.of.end());
    return a;
}

}  // namespace UnitPowers
