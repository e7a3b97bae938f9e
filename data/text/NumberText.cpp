#include "data/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "data/text/AsciiText.h"

namespace NumberText {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What numbers and times are written with, as a table: a set of characters searched per
// character would cost a search of the set for each one, on every field of every line.
constexpr std::array<bool, 256> kNumberCharacters = [] {
    std::array<bool, 256> in{};
    for (const char c : std::string_view("0123456789.,eEdD+-:TZ ")) in[static_cast<unsigned char>(c)] = true;
    return in;
}();

bool isInfinityOrNaN(std::string_view unsignedText) {
    return EqualsIgnoringCase(unsignedText, "inf") || EqualsIgnoringCase(unsignedText, "infinity") ||
           EqualsIgnoringCase(unsignedText, "nan");
}

// Reads `count` digits at text[at] into value; false when they are not all there.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!isDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

int daysIn(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// "hh:mm[:ss[.fff]]" at text[at..]; `secondsRequired` for a time without a date, where "12:30"
// alone is too likely something else. Sets `at` past the time.
bool timeOfDay(std::string_view text, std::size_t& at, bool secondsRequired, double& seconds) {
    std::size_t i = at;
    std::size_t hourDigits = 0;
    while (i < text.size() && isDigit(text[i]) && hourDigits < 2) ++i, ++hourDigits;
    int hours = 0, minutes = 0, wholeSeconds = 0;
    if (hourDigits == 0 || !digits(text, at, hourDigits, hours) || i >= text.size() || text[i] != ':') return false;
    if (!digits(text, i + 1, 2, minutes)) return false;
    i += 3;
    double fraction = 0;
    if (i < text.size() && text[i] == ':') {
        if (!digits(text, i + 1, 2, wholeSeconds)) return false;
        i += 3;
        if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
            const std::size_t start = i;
            ++i;
            while (i < text.size() && isDigit(text[i])) ++i;
            if (i == start + 1) return false;
            std::string decimals = "0." + std::string(text.substr(start + 1, i - start - 1));
            std::from_chars(decimals.data(), decimals.data() + decimals.size(), fraction);
        }
    } else if (secondsRequired) {
        return false;
    }
    if (hours > 23 || minutes > 59 || wholeSeconds > 60) return false;
    seconds = hours * 3600.0 + minutes * 60.0 + wholeSeconds + fraction;
    at = i;
    return true;
}

// The marks that group digits by threes: a blank, an apostrophe, a no-break or thin space (in
// UTF-8, or a code page's one byte), and the point or comma that is not the decimal mark.
constexpr std::string_view kGroupMarks[] = {" ", "'", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89", "\xA0"};

// A number with its digits grouped: "1 234,5", "1.234.567", "1'234.5", "1,234.5". One group
// after a point or comma and nothing more ("1,234" in a file of decimal points) may be a
// decimal mark the file did not mean as one: ambiguous, never read as either number.
Parse grouped(std::string_view s, bool decimalComma, double& out) {
    std::size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    const std::size_t lead = i;
    while (i < s.size() && isDigit(s[i]) && i - lead < 4) ++i;
    if (i == lead || i - lead > 3) return Parse::notANumber;
    const std::string_view decimalGroup = decimalComma ? "." : ",";
    std::string_view mark;
    for (const std::string_view m : kGroupMarks)
        if (s.substr(i, m.size()) == m) mark = m;
    if (s.substr(i, 1) == decimalGroup) mark = decimalGroup;
    if (mark.empty()) return Parse::notANumber;
    std::string plain(s.substr(0, i));
    std::size_t groups = 0;
    while (s.substr(i, mark.size()) == mark && i + mark.size() + 3 <= s.size()) {
        const std::string_view group = s.substr(i + mark.size(), 3);
        if (!std::all_of(group.begin(), group.end(), isDigit) || (i + mark.size() + 3 < s.size() && isDigit(s[i + mark.size() + 3]))) break;
        plain += group;
        i += mark.size() + 3;
        ++groups;
    }
    if (groups == 0) return Parse::notANumber;
    std::string_view rest = s.substr(i);
    const char decimal = decimalComma ? ',' : '.';
    if (!rest.empty() && rest.front() == decimal) {
        plain += '.';
        rest.remove_prefix(1);
        if (rest.empty() || !isDigit(rest.front())) return Parse::notANumber;
    } else if (!rest.empty() && rest.front() != 'e' && rest.front() != 'E') {
        return Parse::notANumber;
    }
    if (rest.find_first_not_of("0123456789eE+-") != std::string_view::npos) return Parse::notANumber;
    plain += rest;
    const Parse parse = Read(plain, false, out);
    if (parse == Parse::ok && groups == 1 && mark == decimalGroup && s.size() == i) return Parse::ambiguous;
    return parse;
}

}  // namespace

Parse Read(std::string_view s, bool decimalComma, double& out) {
    const std::size_t n = s.size();
    // Most numbers are what from_chars reads as it stands; its infinities and NaN go the long way.
    if (n > 0 && (isDigit(s[0]) || s[0] == '-' || s[0] == '.')) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + n, out, std::chars_format::general);
        if (ec == std::errc() && end == s.data() + n && std::isfinite(out)) return Parse::ok;
    }
    std::size_t i = 0;
    const bool plus = n > 0 && s[0] == '+';
    const bool minus = n > 0 && s[0] == '-';
    if (plus || minus) i = 1;
    if (isInfinityOrNaN(s.substr(i))) return Parse::notFinite;

    // The decimal exponent of the first significant digit, to tell an overflow from an underflow.
    long long magnitude = 0;
    bool significant = false;
    const std::size_t intStart = i;
    for (; i < n && isDigit(s[i]); ++i) {
        significant = significant || s[i] != '0';
        if (significant) ++magnitude;
    }
    std::size_t count = i - intStart;
    bool comma = false;
    if (i < n && (s[i] == '.' || (decimalComma && s[i] == ','))) {
        comma = s[i] == ',';
        const std::size_t fracStart = ++i;
        for (; i < n && isDigit(s[i]); ++i) {
            if (!significant && s[i] == '0') --magnitude;
            significant = significant || s[i] != '0';
        }
        count += i - fracStart;
    }
    if (count == 0) return Parse::notANumber;
    bool fortran = false;
    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'D' || s[i] == 'd')) {
        fortran = s[i] == 'D' || s[i] == 'd';
        ++i;
        const bool negative = i < n && s[i] == '-';
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t expStart = i;
        for (; i < n && isDigit(s[i]); ++i) exponent = std::min<long long>(exponent * 10 + (s[i] - '0'), 1'000'000'000);
        if (i == expStart) return Parse::notANumber;
        if (negative) exponent = -exponent;
    }
    if (i != n) return grouped(s, decimalComma, out);

    // from_chars takes neither a "+", a decimal comma nor a D exponent.
    char local[64];
    std::string longer;
    const char* first = s.data();
    const char* last = s.data() + n;
    if (plus || comma || fortran) {
        const std::string_view body = s.substr(plus ? 1 : 0);
        char* to = local;
        if (body.size() > sizeof local) {
            longer.assign(body);
            to = longer.data();
        } else {
            std::memcpy(local, body.data(), body.size());
        }
        for (std::size_t k = 0; k < body.size(); ++k) {
            if (to[k] == ',') to[k] = '.';
            else if (to[k] == 'D' || to[k] == 'd') to[k] = 'e';
        }
        first = to;
        last = to + body.size();
    }
    const auto [end, ec] = std::from_chars(first, last, out, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude + exponent > 0) return Parse::outOfRange;
        out = minus ? -0.0 : 0.0;  // below the smallest double: the nearest one is zero
        return Parse::ok;
    }
    return ec == std::errc() && end == last ? Parse::ok : Parse::notANumber;
}

namespace {

// A span of time as a logger writes one: "27h58m58s", "0h 0m59s", "3m 0.5s", "2d 4h"; two
// parts at least, so that "5m" stays a length.
bool duration(std::string_view text, double& seconds) {
    constexpr std::pair<char, double> kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    // Most texts are no span: they leave at their last character.
    if (text.empty() || (text.back() != 's' && text.back() != 'm' && text.back() != 'h' && text.back() != 'd')) return false;
    std::size_t i = 0, unit = 0;
    int parts = 0;
    double total = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) ++i;
        if (i == start || i >= text.size()) return false;
        double value = 0;
        if (std::from_chars(text.data() + start, text.data() + i, value).ec != std::errc{}) return false;
        while (unit < std::size(kUnits) && kUnits[unit].first != text[i]) ++unit;
        if (unit == std::size(kUnits)) return false;
        total += value * kUnits[unit++].second;
        ++parts;
        ++i;
    }
    if (parts < 2) return false;
    seconds = total;
    return true;
}

}  // namespace

bool ReadClock(std::string_view text, double& seconds, bool& dated) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0;
    const bool date = text.size() >= 16 && digits(text, 0, 4, year) && text[4] == '-' && digits(text, 5, 2, month) &&
                      text[7] == '-' && digits(text, 8, 2, day) && (text[10] == 'T' || text[10] == ' ' || text[10] == '-');
    double time = 0;
    if (date) {
        if (month < 1 || month > 12 || day < 1 || day > daysIn(year, month)) return false;
        at = 11;
        // A file name's stamp, 2019-12-03-09-01-24, writes the time with dashes too.
        int hours = 0, minutes = 0, wholeSeconds = 0;
        if (text[10] == '-') {
            if (text.size() != 19 || !digits(text, 11, 2, hours) || text[13] != '-' || !digits(text, 14, 2, minutes) || text[16] != '-' ||
                !digits(text, 17, 2, wholeSeconds) || hours > 23 || minutes > 59 || wholeSeconds > 60)
                return false;
            seconds = static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) * 86400.0 + hours * 3600.0 +
                      minutes * 60.0 + wholeSeconds;
            dated = true;
            return true;
        }
        if (!timeOfDay(text, at, false, time)) return false;
        double offset = 0;
        if (at < text.size() && text[at] == 'Z') {
            ++at;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const double sign = text[at] == '-' ? -1 : 1;
            int hours = 0, minutes = 0;
            if (!digits(text, at + 1, 2, hours)) return false;
            at += 3;
            if (at < text.size() && text[at] == ':') ++at;
            if (!digits(text, at, 2, minutes)) return false;
            at += 2;
            offset = sign * (hours * 3600.0 + minutes * 60.0);
        }
        if (at != text.size()) return false;
        seconds = static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) * 86400.0 + time - offset;
        dated = true;
        return true;
    }
    if (duration(text, time) || (timeOfDay(text, at, true, time) && at == text.size())) {
        seconds = time;
        dated = false;
        return true;
    }
    return false;
}

bool LooksNumeric(std::string_view s) {
    const std::size_t i = s.empty() || (s[0] != '+' && s[0] != '-') ? 0 : 1;
    const bool start = (i < s.size() && isDigit(s[i])) || (i + 1 < s.size() && (s[i] == '.' || s[i] == ',') && isDigit(s[i + 1]));
    if (!start) return isInfinityOrNaN(s.substr(i));
    // Only what numbers and times are written with: "2Aвх" or "1st" is a word.
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), [](char c) { return kNumberCharacters[static_cast<unsigned char>(c)]; });
}

bool Missing(std::string_view s) {
    constexpr std::string_view kMarks[] = {"nan", "-", "--", "n/a", "na", "#n/a", "#nv", "null"};
    if (s.empty()) return true;
    // Numbers come here on every line: most leave at their first character.
    if (const char c = s[0]; c != 'n' && c != 'N' && c != '-' && c != '#') return false;
    return std::any_of(std::begin(kMarks), std::end(kMarks), [s](std::string_view mark) { return EqualsIgnoringCase(s, mark); });
}

void AppendShortest(std::string& out, double v) {
    char buffer[32];
    out.append(buffer, WriteShortest(buffer, v));
}

std::string Significant(double v, int digits, bool zeros) {
    char text[40];
    std::snprintf(text, sizeof text, zeros ? "%#.*g" : "%.*g", digits, v);
    return text;
}

}  // namespace NumberText
