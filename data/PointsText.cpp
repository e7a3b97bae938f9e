#include "data/PointsText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "data/Utf16.h"

namespace PointsText {

namespace {

// Positions are 32-bit; the list keeps one position above the last point for its head.
constexpr std::size_t kMostPoints = std::numeric_limits<std::int32_t>::max() - 1;
// Progress is told about every so many lines: a few hundred times for a million points.
constexpr std::size_t kLinesBetweenProgress = 4096;
// A field longer than this is shortened in messages.
constexpr std::size_t kShownField = 40;

enum class Number { ok, notANumber, notFinite, outOfRange };

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool equalsIgnoringCase(std::string_view s, std::string_view lower) {
    return s.size() == lower.size() &&
           std::equal(s.begin(), s.end(), lower.begin(), [](char a, char b) { return (a | 0x20) == b; });
}

// A number by the grammar in the header. With decimalComma, a "," may stand for the point.
Number parseNumber(std::string_view s, bool decimalComma, double& out) {
    const std::size_t n = s.size();
    // Most numbers are what from_chars reads as it stands; its infinities and NaN go the long way.
    if (n > 0 && (isDigit(s[0]) || s[0] == '-' || s[0] == '.')) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + n, out, std::chars_format::general);
        if (ec == std::errc() && end == s.data() + n && std::isfinite(out)) return Number::ok;
    }
    std::size_t i = 0;
    const bool plus = n > 0 && s[0] == '+';
    const bool minus = n > 0 && s[0] == '-';
    if (plus || minus) i = 1;
    const std::string_view unsigned_ = s.substr(i);
    if (equalsIgnoringCase(unsigned_, "inf") || equalsIgnoringCase(unsigned_, "infinity") ||
        equalsIgnoringCase(unsigned_, "nan"))
        return Number::notFinite;

    // The decimal exponent of the first significant digit, to tell an overflow from an underflow.
    long long magnitude = 0;
    bool significant = false;
    const std::size_t intStart = i;
    for (; i < n && isDigit(s[i]); ++i) {
        significant = significant || s[i] != '0';
        if (significant) ++magnitude;
    }
    std::size_t digits = i - intStart;
    bool comma = false;
    if (i < n && (s[i] == '.' || (decimalComma && s[i] == ','))) {
        comma = s[i] == ',';
        const std::size_t fracStart = ++i;
        for (; i < n && isDigit(s[i]); ++i) {
            if (!significant && s[i] == '0') --magnitude;
            significant = significant || s[i] != '0';
        }
        digits += i - fracStart;
    }
    if (digits == 0) return Number::notANumber;
    bool fortran = false;
    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'D' || s[i] == 'd')) {
        fortran = s[i] == 'D' || s[i] == 'd';
        ++i;
        const bool negative = i < n && s[i] == '-';
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t expStart = i;
        for (; i < n && isDigit(s[i]); ++i) exponent = std::min<long long>(exponent * 10 + (s[i] - '0'), 1'000'000'000);
        if (i == expStart) return Number::notANumber;
        if (negative) exponent = -exponent;
    }
    if (i != n) return Number::notANumber;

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
        if (magnitude + exponent > 0) return Number::outOfRange;
        out = minus ? -0.0 : 0.0;  // below the smallest double: the nearest one is zero
        return Number::ok;
    }
    return ec == std::errc() && end == last ? Number::ok : Number::notANumber;
}

// One line split into fields. Only the first two are kept; `count` says whether there are
// more (it stops at 3).
struct Fields {
    std::string_view field[2];
    int count = 0;
    bool unclosedQuote = false;
};

// A field ends at the separator; a field that starts with a double quote ends at the closing
// quote ("" inside stands for one quote and is kept as it is: numbers have none).
Fields split(std::string_view line, char separator) {
    Fields f;
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto skipBlanks = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\r' || (separator != '\t' && line[i] == '\t'))) ++i;
    };
    if (separator == ' ') skipBlanks();
    while (f.count < 3) {
        skipBlanks();
        std::string_view text;
        if (i < n && line[i] == '"') {
            const std::size_t open = ++i;
            while (i < n && !(line[i] == '"' && (i + 1 >= n || line[i + 1] != '"'))) i += line[i] == '"' ? 2 : 1;
            if (i >= n) {
                f.unclosedQuote = true;
                return f;
            }
            text = trim(line.substr(open, i - open));
            ++i;
        }
        const bool quoted = text.data() != nullptr;
        const std::size_t start = i;
        if (separator == ' ') {
            while (!quoted && i < n && line[i] != ' ' && line[i] != '\t') ++i;
        } else {
            const void* at = std::memchr(line.data() + i, separator, n - i);
            i = at ? static_cast<std::size_t>(static_cast<const char*>(at) - line.data()) : n;
        }
        if (!quoted) text = trim(line.substr(start, i - start));
        if (f.count < 2) f.field[f.count] = text;
        ++f.count;
        if (separator == ' ') {
            skipBlanks();
            if (i >= n) break;
        } else {
            if (i >= n) break;
            ++i;  // past the separator
        }
    }
    return f;
}

std::string shown(std::string_view field) {
    if (field.size() <= kShownField) return std::string(field);
    return std::string(field.substr(0, kShownField)) + "...";
}

class Reader {
public:
    Reader(std::string_view text, std::string_view name, const Progress& progress)
        : text_(text), name_(name), progress_(progress) {}

    Result Run() {
        ChooseSeparator();
        std::size_t lineNumber = 0;
        bool firstDataLine = true;
        ForEachLine([&](std::string_view line) {
            ++lineNumber;
            if (progress_ && lineNumber % kLinesBetweenProgress == 0 &&
                !progress_(static_cast<double>(line.data() - text_.data()) / static_cast<double>(text_.size()))) {
                result_.cancelled = true;
                return false;
            }
            const std::string_view content = trim(line);
            if (content.empty()) return true;
            if (content.front() == '#') {
                Comment(content.substr(1), lineNumber);
                return true;
            }
            const Fields f = split(line, separator_);
            if (firstDataLine) {
                firstDataLine = false;
                if (IsHeader(f)) {
                    headerLine_ = lineNumber;
                    return true;
                }
            }
            Point(f, lineNumber);
            return result_.sheet.x.size() <= kMostPoints;
        });
        if (result_.cancelled) {
            // Nothing to say: the reader of the progress asked to stop.
        } else if (result_.sheet.x.size() > kMostPoints) Error(std::string(name_) + ": more than " + std::to_string(kMostPoints) + " points");
        else if (result_.errorCount == 0 && result_.sheet.x.empty()) NoPoints();
        if (!result_.ok()) result_.sheet = Sheet{};
        return std::move(result_);
    }

private:
    // Calls take(line) for every line, without its line end, while it returns true.
    template <class Take>
    void ForEachLine(Take take) const {
        std::size_t start = 0;
        while (start < text_.size()) {
            const void* at = std::memchr(text_.data() + start, '\n', text_.size() - start);
            const std::size_t end = at ? static_cast<std::size_t>(static_cast<const char*>(at) - text_.data()) : text_.size();
            std::string_view line = text_.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!take(line)) return;
            start = end + 1;
        }
    }

    // Tab, semicolon, comma or blanks, by the lines after the first data line (which may be
    // a header); a text of one data line decides by that line.
    void ChooseSeparator() {
        bool seen[3] = {false, false, false}, firstSeen[3] = {false, false, false};
        std::size_t dataLines = 0;
        ForEachLine([&](std::string_view line) {
            const std::string_view content = trim(line);
            if (content.empty() || content.front() == '#') return true;
            bool* marks = dataLines++ == 0 ? firstSeen : seen;
            bool quoted = false;
            for (const char c : line) {
                if (c == '"') quoted = !quoted;
                if (quoted) continue;
                marks[0] = marks[0] || c == '\t';
                marks[1] = marks[1] || c == ';';
                marks[2] = marks[2] || c == ',';
            }
            return !(dataLines > 1 && seen[0]);  // a tab decides at once
        });
        const bool* marks = dataLines > 1 ? seen : firstSeen;
        separator_ = marks[0] ? '\t' : marks[1] ? ';' : marks[2] ? ',' : ' ';
        decimalComma_ = separator_ == '\t' || separator_ == ';';
        std::size_t lines = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1;
        lines = std::min(lines, kMostPoints + 1);
        result_.sheet.x.reserve(lines);
        result_.sheet.y.reserve(lines);
    }

    bool IsHeader(const Fields& f) const {
        if (f.unclosedQuote || f.count == 0) return false;
        double v = 0;
        for (int i = 0; i < std::min(f.count, 2); ++i)
            if (parseNumber(f.field[i], decimalComma_, v) == Number::notANumber) return true;
        return false;
    }

    void Point(const Fields& f, std::size_t line) {
        auto where = [&] { return std::string(name_) + ":" + std::to_string(line) + ": "; };
        if (f.unclosedQuote) {
            Error(where() + "a quoted field has no closing quote");
            return;
        }
        if (f.count < 2) {
            Error(where() + "only one field; a point needs x and y");
            return;
        }
        double value[2] = {0, 0};
        bool good = true;
        for (int i = 0; i < 2; ++i) {
            const Number n = parseNumber(f.field[i], decimalComma_, value[i]);
            if (n == Number::ok) continue;
            good = false;
            const std::string field = where() + "field " + std::to_string(i + 1) + " \"" + shown(f.field[i]) + "\" ";
            Error(field + (n == Number::notFinite    ? "is not a finite number"
                           : n == Number::outOfRange ? "is beyond the range of a double"
                                                     : "is not a number"));
        }
        if (!good || result_.errorCount > 0) return;
        result_.sheet.x.push_back(value[0]);
        result_.sheet.y.push_back(value[1]);
    }

    // "# key = value" for the keys s0, title, x and y; any other comment says nothing.
    void Comment(std::string_view body, std::size_t line) {
        const std::size_t equals = body.find('=');
        if (equals == std::string_view::npos) return;
        const std::string_view key = trim(body.substr(0, equals));
        const std::string_view value = trim(body.substr(equals + 1));
        Sheet& sheet = result_.sheet;
        if (equalsIgnoringCase(key, "s0")) {
            double s0 = 0;
            if (parseNumber(value, true, s0) == Number::ok) sheet.s0 = s0;
            else Error(std::string(name_) + ":" + std::to_string(line) + ": s0 \"" + shown(value) + "\" is not a number");
        } else if (equalsIgnoringCase(key, "title")) {
            sheet.title = value;
        } else if (equalsIgnoringCase(key, "x")) {
            sheet.xTitle = value;
        } else if (equalsIgnoringCase(key, "y")) {
            sheet.yTitle = value;
        }
    }

    // Saying which line was taken for a header helps with a text of one bad line.
    void NoPoints() {
        std::string message = std::string(name_) + ": no points";
        if (headerLine_ > 0) message += " (line " + std::to_string(headerLine_) + " was read as a header)";
        Error(std::move(message));
    }

    void Error(std::string message) {
        if (result_.errors.size() < kMaxListed) result_.errors.push_back(std::move(message));
        ++result_.errorCount;
        // No point is kept once one line is bad; dropping them now saves the memory.
        if (result_.errorCount == 1) result_.sheet.x = result_.sheet.y = {};
    }

    std::string_view text_;
    std::string_view name_;
    const Progress& progress_;
    char separator_ = ' ';
    bool decimalComma_ = false;
    std::size_t headerLine_ = 0;
    Result result_;
};

void appendNumber(std::string& out, double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

void appendRows(std::string& out, const std::vector<double>& x, const std::vector<double>& y, char separator) {
    out += 'x';
    out += separator;
    out += "y\n";
    out.reserve(out.size() + x.size() * 26);
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        appendNumber(out, x[i]);
        out += separator;
        appendNumber(out, y[i]);
        out += '\n';
    }
}

// A title stays on its comment line.
void appendComment(std::string& out, std::string_view key, std::string_view value) {
    if (value.empty()) return;
    out += "# ";
    out += key;
    out += " = ";
    for (const char c : value) out += c == '\n' || c == '\r' ? ' ' : c;
    out += '\n';
}

}  // namespace

std::string Write(const Sheet& sheet, char separator) {
    std::string out = "# vell points\n# s0 = ";
    appendNumber(out, sheet.s0.value_or(0));
    out += '\n';
    appendComment(out, "title", sheet.title);
    appendComment(out, "x", sheet.xTitle);
    appendComment(out, "y", sheet.yTitle);
    appendRows(out, sheet.x, sheet.y, separator);
    return out;
}

std::string WriteRows(const std::vector<double>& x, const std::vector<double>& y) {
    std::string out;
    appendRows(out, x, y, '\t');
    return out;
}

std::string Result::Message() const {
    std::string message;
    for (const std::string& e : errors) message += e + "\n";
    if (errorCount > errors.size()) message += "... and " + std::to_string(errorCount - errors.size()) + " more errors\n";
    if (!message.empty()) message.pop_back();
    return message;
}

bool ReadNumber(std::string_view text, double& value) {
    double v = 0;
    if (parseNumber(trim(text), true, v) != Number::ok) return false;
    value = v;
    return true;
}

Result Read(std::string_view text, std::string_view name, const Progress& progress) {
    // Spreadsheets save "Unicode text" as UTF-16 with a byte order mark.
    std::string converted;
    if (Utf16::HasByteOrderMark(text)) {
        converted = Utf16::ToUtf8(text);
        text = converted;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return Reader(text, name, progress).Run();
}

}  // namespace PointsText
