#include "framework/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Strings {

namespace {

// A non-negative decimal d.ddd x 10^e: `digits` has no leading zero and no trailing zero,
// except that zero itself is "0" with e = 0.
struct Decimal {
    std::string digits;
    int e = 0;
};

// Digits beyond the rounding place that are printed to decide the rounding direction.
// Only when they read exactly "5000..." is the exact expansion needed to tell a tie.
constexpr int kGuardDigits = 20;
// Enough to print any double exactly: 767 significant digits, 1074 fraction digits.
constexpr int kExactScientific = 770;
constexpr int kExactFixed = 1080;

Decimal stripped(std::string digits, int e) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {"0", 0};
    e -= static_cast<int>(first);
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, e};
}

// Adds one unit to the last of `digits`, carrying to the left; returns true when the carry
// runs out of the string (999 -> 000, a new leading 1).
bool incremented(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// True when the digits after the rounding place, `rest`, mean rounding away from zero.
// `exactRest` yields the exact digits after the place when the guard digits cannot decide.
template <class ExactRest>
bool roundsUp(std::string_view rest, ExactRest exactRest) {
    if (rest.empty() || rest[0] < '5') return false;
    if (rest[0] > '5' || rest.find_first_not_of('0', 1) != std::string_view::npos) return true;
    // "5000...": an exact half rounds up; otherwise the exact digits decide.
    const std::string exact = exactRest();
    return !exact.empty() && exact[0] >= '5';
}

// Prints mag (finite, >= 0) with to_chars in the given format and precision into a string.
std::string printed(double mag, std::chars_format format, int precision) {
    std::string buf(static_cast<std::size_t>(precision) + 32, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), mag, format, precision);
    buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
    return buf;
}

// Splits to_chars scientific output "d.dddde+XX" into its digits and exponent.
Decimal scientificParts(const std::string& s) {
    const auto ePos = s.find('e');
    std::string digits = s.substr(0, 1) + (ePos > 2 ? s.substr(2, ePos - 2) : std::string());
    int e = 0;
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+'), s.data() + s.size(), e);
    return {digits, e};
}

// mag rounded to `precision` significant digits, halves away from zero.
Decimal roundedSignificant(double mag, int precision) {
    if (mag == 0) return {"0", 0};
    Decimal d = scientificParts(printed(mag, std::chars_format::scientific, precision - 1 + kGuardDigits));
    const std::string rest = d.digits.substr(static_cast<std::size_t>(precision));
    d.digits.resize(static_cast<std::size_t>(precision));
    const bool up = roundsUp(rest, [&] {
        const Decimal exact = scientificParts(printed(mag, std::chars_format::scientific, kExactScientific));
        // The guard digits may have carried into the exponent only if they were all nines,
        // which never reads as "5000..."; so the exact digits line up with the rounded ones.
        return exact.digits.substr(static_cast<std::size_t>(precision));
    });
    if (up && incremented(d.digits)) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.e;
    }
    return stripped(d.digits, d.e);
}

// mag rounded at the decimal place 10^-places, halves away from zero.
Decimal roundedFixed(double mag, int places) {
    const std::string s = printed(mag, std::chars_format::fixed, places + kGuardDigits);
    const auto dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, static_cast<std::size_t>(places));
    const std::string rest = s.substr(dot + 1 + static_cast<std::size_t>(places));
    const bool up = roundsUp(rest, [&] {
        const std::string exact = printed(mag, std::chars_format::fixed, kExactFixed);
        return exact.substr(exact.find('.') + 1 + static_cast<std::size_t>(places));
    });
    if (up && incremented(digits)) digits.insert(digits.begin(), '1');
    const int integerDigits = static_cast<int>(digits.size()) - places;
    return stripped(digits, integerDigits - 1);
}

// The digit of d at decimal position `pos` (10^pos), '0' where no kept digit falls.
char digitAt(const Decimal& d, int pos) {
    const int index = d.e - pos;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

std::string fixedText(const Decimal& d, int fractionDigits) {
    std::string s;
    for (int pos = std::max(d.e, 0); pos >= 0; --pos) s += digitAt(d, pos);
    s += '.';
    for (int pos = -1; pos >= -fractionDigits; --pos) s += digitAt(d, pos);
    return s;
}

std::string exponentText(const Decimal& d) {
    std::string s(1, d.digits[0]);
    s += '.';
    s += d.digits.size() > 1 ? d.digits.substr(1) : "0";
    s += d.e < 0 ? "E-" : "E+";
    s += std::to_string(std::abs(d.e));
    return s;
}

std::string padded(std::string s, std::int32_t minW, char fillCh) {
    if (minW > static_cast<std::int32_t>(s.size())) s.insert(0, static_cast<std::size_t>(minW) - s.size(), fillCh);
    return s;
}

}  // namespace

std::string RealToStringForm(double x, std::int32_t precision, std::int32_t minW, std::int32_t expW, char fillCh) {
    if (std::isnan(x)) return padded("nan", minW, fillCh);
    if (std::isinf(x)) return padded(x < 0 ? "-inf" : "inf", minW, fillCh);
    const int digits = std::clamp<std::int32_t>(precision, 1, 17);
    const double mag = std::fabs(x);

    std::string text;
    if (expW < 0) {
        const int places = std::min<std::int32_t>(-expW, 20);
        // Round at the decimal place unless the precision-th significant digit lies left of it.
        const int firstExponent =
            mag == 0 ? 0 : scientificParts(printed(mag, std::chars_format::scientific, kGuardDigits)).e;
        const bool placeIsLeft = firstExponent - digits + 1 < -places;
        const Decimal d = placeIsLeft ? roundedFixed(mag, places) : roundedSignificant(mag, digits);
        text = fixedText(d, places);
    } else {
        const Decimal d = roundedSignificant(mag, digits);
        const int L = static_cast<int>(d.digits.size());
        text = d.e >= -3 && d.e <= L + 1 ? fixedText(d, std::max(L - d.e - 1, 1)) : exponentText(d);
    }
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    if (x < 0 && !allZero) text.insert(text.begin(), '-');
    return padded(text, minW, fillCh);
}

namespace {

std::size_t skipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i;
}

std::size_t skipBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

}  // namespace

bool StringToReal(std::string_view s, double& x) {
    std::size_t i = skipBlanks(s);
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intStart = i;
    i = skipDigits(s, i);
    const std::string_view intPart = s.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracStart = ++i;
        i = skipDigits(s, i);
        fracPart = s.substr(fracStart, i - fracStart);
    }
    if (intPart.empty() && fracPart.empty()) return false;
    bool expNegative = false;
    std::string_view expPart;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        const std::size_t expStart = i;
        i = skipDigits(s, i);
        if (i == expStart) return false;
        expPart = s.substr(expStart, i - expStart);
    }
    if (i != s.size()) return false;

    // What the standard conversion reads: no '+', 'e' for the exponent.
    std::string text = negative ? "-" : "";
    text.append(intPart.empty() ? "0" : intPart);
    text += '.';
    text.append(fracPart);
    text += expNegative ? "e-" : "e";
    text.append(expPart.empty() ? "0" : expPart);

    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow does not convert; a value below the smallest double rounds to zero.
        const std::string digits = std::string(intPart) + std::string(fracPart);
        const auto first = static_cast<long long>(digits.find_first_not_of('0'));
        long long exponent = 0;
        for (char c : expPart) exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
        if (expNegative) exponent = -exponent;
        if (static_cast<long long>(intPart.size()) - 1 - first + exponent > 0) return false;
        value = negative ? -0.0 : 0.0;
    } else if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        return false;
    }
    x = value;
    return true;
}

bool StringToInt(std::string_view s, std::int32_t& x) {
    std::size_t i = skipBlanks(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    i = skipDigits(s, i);
    if (i == start || i != s.size()) return false;
    std::int64_t value = 0;
    for (std::size_t j = start; j < i; ++j) {
        value = value * 10 + (s[j] - '0');
        if (value > std::int64_t{1} << 31) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return false;
    x = static_cast<std::int32_t>(value);
    return true;
}

std::string ShortestText(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    if (x == 0) return "0.0";
    char buffer[32];
    const std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') == std::string::npos) mantissa += ".0";
    if (e == std::string::npos) return mantissa;
    const char sign = text[e + 1];
    const std::size_t digits = text.find_first_not_of('0', e + 2);
    return mantissa + "E" + sign + text.substr(digits);
}

bool TypedToReal(std::string_view s, double& x) {
    if (s.find(',') == std::string_view::npos || s.find('.') != std::string_view::npos) return StringToReal(s, x);
    std::string pointed(s);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return StringToReal(pointed, x);
}

}  // namespace Strings
