#include "data/text/TextTable.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

#include "data/text/AsciiText.h"
#include "data/text/ErrorNames.h"
#include "data/text/NumberText.h"

namespace TextTable {

namespace {

// NUL bytes, which some loggers pad a line with, are blanks.
bool isBlank(char c, char separator) { return c == ' ' || c == '\r' || c == '\0' || (c == '\t' && separator != '\t'); }

}  // namespace

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool Split(std::string_view line, Dialect dialect, std::vector<std::string_view>& fields, std::size_t most) {
    fields.clear();
    const char separator = dialect.separator;
    const bool blanks = separator == ' ';
    const std::size_t n = line.size();
    std::size_t i = 0;
    std::size_t kept = 0;  // fields up to the last one that is not empty
    bool closed = true;
    while (fields.size() < most) {
        while (i < n && isBlank(line[i], separator)) ++i;
        if (blanks && i >= n) break;
        std::string_view text;
        bool quoted = false;
        if (i < n && line[i] == '"') {
            // A quote closes the field only when no second quote follows it; a pair is stepped
            // over as two. In "a""b"; the scan goes from 1 to 2, 4 and 5, and the field is a""b.
            const std::size_t open = ++i;
            while (i < n && !(line[i] == '"' && (i + 1 >= n || line[i + 1] != '"'))) i += line[i] == '"' ? 2 : 1;
            if (i >= n) {
                closed = false;
                break;
            }
            text = Trim(line.substr(open, i - open));
            quoted = true;
            ++i;
        }
        // What stands between a closing quote and the separator is stepped over and lost, as text
        // is already set.
        const std::size_t start = i;
        if (blanks) {
            while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
        } else {
            const void* at = i < n ? std::memchr(line.data() + i, separator, n - i) : nullptr;
            i = at ? static_cast<std::size_t>(static_cast<const char*>(at) - line.data()) : n;
        }
        if (!quoted) text = Trim(line.substr(start, i - start));
        fields.push_back(text);
        // A quoted empty field counts as present: 1;""; gives three fields, of which the first two
        // are kept.
        if (!text.empty() || quoted) kept = fields.size();
        if (i >= n) break;
        if (!blanks) ++i;  // past the separator
        if (fields.size() == most) return closed;  // more follow: the empty ones kept are not trailing
    }
    fields.resize(kept);
    return closed;
}

std::size_t FieldsOfALine(const Format& format) {
    std::size_t fields = format.columns.size() + 1;
    // A core bit past the named columns widens the line: two columns ask for 3 fields, but bit 4
    // of core, for column 5, makes that 5.
    for (std::size_t c = 0; c < static_cast<std::size_t>(kMaskedColumns); ++c)
        if (format.core >> c & 1) fields = std::max(fields, c + 1);
    return fields;
}

namespace {

// A name in lower case up to its unit or its second word: "Time (s)" is "time", "U, V" is "u".
std::string baseName(std::string_view name) {
    std::string base;
    for (const char c : Trim(name)) {
        if (c == ' ' || c == '(' || c == '[' || c == ',' || c == '/' || c == '_' || c == ':') break;
        base += LowerAscii(c);
    }
    return base;
}

// A name without its unit, in lower case: "X (mm)" is "x", "Y Position [mm]" is "y position".
std::string unitless(std::string_view name) {
    std::string bare;
    for (const char c : Trim(name.substr(0, name.find_first_of("([,/")))) bare += LowerAscii(c);
    return bare;
}

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words) { return std::find(words.begin(), words.end(), word) != words.end(); }

}  // namespace

bool Summary(const std::vector<std::string_view>& fields) {
    const auto first = std::find_if(fields.begin(), fields.end(), [](std::string_view f) { return !f.empty(); });
    if (first == fields.end()) return false;
    // Numbers, on every line, leave at once.
    if (const char c = first->front(); (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') return false;
    std::string word;
    // "Std. Dev." becomes "stddev" and "% RSD" becomes "rsd", so spellings that differ in blanks
    // and dots share one entry.
    for (const char c : *first)
        if (c != ' ' && c != '%' && c != '.' && c != ':') word += LowerAscii(c);
    return oneOf(word, {"mean", "average", "avg", "sum", "total", "sd", "std", "stdev", "stddev", "standarddeviation", "rsd", "cv", "min", "max",
                        "minimum", "maximum", "median", "count", "range", "variance", "var", "sem", "mittelwert", "summe", "среднее",
                        "Среднее", "сумма", "Сумма", "итого", "Итого", "минимум", "Минимум", "максимум", "Максимум"});
}

bool KeepsShape(const std::vector<std::string_view>& fields, const Format& format) {
    if (Summary(fields)) return false;
    bool numeric = false, word = false, mistyped = true;
    for (std::size_t c = 0; c < fields.size() && c < static_cast<std::size_t>(kMaskedColumns); ++c) {
        if (!(format.core >> c & 1) || NumberText::Missing(fields[c])) continue;
        if (NumberText::LooksNumeric(fields[c])) {
            numeric = true;
        } else {
            word = true;
            mistyped = mistyped && std::any_of(fields[c].begin(), fields[c].end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        }
    }
    if (numeric && !word) return true;
    const auto first = static_cast<std::size_t>(std::countr_zero(format.core));
    if (fields.size() != format.columns.size() || first >= fields.size()) return false;
    // Digits where the other fields are numbers are a number mistyped ("y6"); a label has none.
    if (numeric && mistyped) return true;
    double value = 0;
    bool dated = false;
    return NumberText::Read(fields[first], format.dialect.decimalComma, value) == NumberText::Parse::ok ||
           NumberText::ReadClock(fields[first], value, dated);
}

namespace {

// A column with a number in one row of this many is still a measurement: a logger writes a slow
// channel in every third row or so. Fewer, and it is a remark now and then; in a short table,
// a setting beside the data.
constexpr std::size_t kSparse = 4;
constexpr std::size_t kSparseLeast = 8;

std::vector<std::int32_t> numericColumns(const Format& format) {
    std::vector<std::int32_t> numeric;
    for (const Column& c : format.columns)
        if (c.numbers > 0 && (2 * c.numbers >= format.rows || (kSparse * c.numbers >= format.rows && c.numbers >= kSparseLeast))) numeric.push_back(c.number);
    return numeric;
}

// Each column's key and whose errors its name says it holds (ErrorNames.h), read once for a table.
struct ErrorNaming {
    std::vector<std::string> keys;
    std::vector<std::optional<std::string>> whose;

    explicit ErrorNaming(const Format& format) {
        for (const Column& c : format.columns) keys.push_back(ErrorNames::Key(c.name));
        for (const Column& c : format.columns) whose.push_back(ErrorNames::Whose(c.name, keys));
    }
};

Choice namedErrors(const Format& format, Choice choice, const ErrorNaming& naming) {
    choice.sy = choice.sx = kNoColumn;
    const std::vector<std::string>& keys = naming.keys;
    auto keyOf = [&](std::int32_t n) { return n >= 1 && n <= static_cast<std::int32_t>(keys.size()) ? keys[static_cast<std::size_t>(n - 1)] : std::string(); };
    for (const Column& c : format.columns) {
        if (c.number == choice.x || c.number == choice.y) continue;
        // vell's own columns are errors whatever they hold, so that a wrong one is said.
        const bool own = c.name == "sy" || c.name == "sx";
        if (!own && (c.numbers == 0 || c.negative || c.status)) continue;
        const std::optional<std::string>& whose = naming.whose[static_cast<std::size_t>(c.number - 1)];
        if (!whose) continue;
        // An error that names nobody is of the column it stands beside: "I, mA | ±".
        const bool ofY = whose->empty() ? c.number == choice.y + 1 : *whose == "y" || *whose == keyOf(choice.y);
        const bool ofX = !ofY && (whose->empty() ? c.number == choice.x + 1 : *whose == "x" || *whose == keyOf(choice.x));
        if (ofY && choice.sy == kNoColumn) choice.sy = c.number;
        if (ofX && choice.sx == kNoColumn && choice.x != kRowNumber) choice.sx = c.number;
    }
    return choice;
}

}  // namespace

Choice Automatic(const Format& format) {
    const ErrorNaming naming(format);
    auto column = [&](std::int32_t n) -> const Column& { return format.columns[static_cast<std::size_t>(n - 1)]; };
    auto errorName = [&](std::int32_t n) { return naming.whose[static_cast<std::size_t>(n - 1)].has_value(); };
    std::vector<std::int32_t> numeric = numericColumns(format);
    // Of several, those that are no measurement: a column named as errors always, and, of more
    // than two, a mode or a flag, a setting the same in every row, a counter of the rows.
    auto passOver = [&](auto&& isNot) {
        if (std::count_if(numeric.begin(), numeric.end(), [&](std::int32_t n) { return !isNot(n); }) > 0) std::erase_if(numeric, isNot);
    };
    passOver(errorName);
    auto nameOf = [&](std::int32_t n) -> const std::string& { return column(n).name; };
    auto first = [&](auto&& is) {
        const auto c = std::find_if(numeric.begin(), numeric.end(), is);
        return c == numeric.end() ? kNoColumn : *c;
    };
    auto named = [&](std::string_view bare) { return first([&](std::int32_t n) { return unitless(nameOf(n)) == bare; }); };
    // "t" is a time, "T" a temperature.
    auto isTime = [&](std::int32_t n) {
        const std::string base = baseName(nameOf(n));
        return (base == "t" && Trim(nameOf(n)).front() == 't') || oneOf(base, {"time", "zeit", "время", "Время", "elapsed", "timestamp", "datetime", "date"});
    };
    auto isIndex = [&](std::int32_t n) { return oneOf(baseName(nameOf(n)), {"index", "idx", "no", "nr", "№", "#", "frame", "bildnummer", "nummer", "number", "sample", "point"}); };
    Choice choice;
    if (named("x") != kNoColumn && named("y") != kNoColumn) return namedErrors(format, {named("x"), named("y")}, naming);
    // A clock written in parts, a column each (Year, Month, Day, Hour, Minute, Second; h;m;s):
    // none of them is the time or a measurement, and the rows count in their place.
    // Letters alone ("h", "s") are a height or a path but beside the others of h, m, s.
    auto isLongPart = [&](std::int32_t n) {
        return oneOf(unitless(nameOf(n)), {"year", "month", "day", "hour", "minute", "second", "jahr", "monat", "tag", "stunde", "sekunde", "год",
                                           "месяц", "день", "час", "минута", "секунда"});
    };
    auto letters = [&](std::initializer_list<std::string_view> names) {
        return std::all_of(names.begin(), names.end(), [&](std::string_view l) { return first([&](std::int32_t n) { return unitless(nameOf(n)) == l; }) != kNoColumn; });
    };
    const bool hms = letters({"h", "m", "s"}) || letters({"hh", "mm", "ss"});
    auto isPart = [&](std::int32_t n) { return isLongPart(n) || (hms && oneOf(unitless(nameOf(n)), {"h", "m", "s", "hh", "mm", "ss"})); };
    if (std::count_if(numeric.begin(), numeric.end(), isPart) >= 2 && first(isTime) == kNoColumn) {
        passOver(isPart);
        if (const std::int32_t measured = first([&](std::int32_t n) { return !isPart(n) && !isIndex(n); }); measured != kNoColumn)
            return namedErrors(format, {kRowNumber, measured}, naming);
    }
    // A column of x that the instrument left empty, its step said elsewhere, or of times written
    // in no way vell reads: the rows count. A column of labels ("A", "B") is no x at all.
    const Column* const lead = format.columns.empty() ? nullptr : &format.columns.front();
    const bool emptyX = lead != nullptr && lead->numbers == 0 && (baseName(lead->name) == "x" || isTime(1) || (isIndex(1) && lead->empty));
    if (numeric.size() > 2) {
        passOver([&](std::int32_t n) { return column(n).status; });
        passOver([&](std::int32_t n) { return column(n).constant; });
    }
    std::int32_t along = emptyX ? kNoColumn : first(isTime);
    // A quantity swept in even steps beside the clock (a source-meter's voltage) is what the
    // time ran through: x.
    if (along != kNoColumn && numeric.size() > 2)
        if (const std::int32_t swept = first([&](std::int32_t n) { return !isTime(n) && !column(n).clock && !column(n).counter && column(n).steady; });
            swept != kNoColumn)
            along = swept;
    if (along == kNoColumn && !emptyX) {
        // A counter, named so or not, is x only where nothing else rises steadily.
        const std::int32_t counter = first([&](std::int32_t n) { return isIndex(n) || column(n).counter; });
        const std::int32_t swept =
            numeric.size() > 2 ? first([&](std::int32_t n) { return n != counter && !column(n).counter && column(n).steady; }) : kNoColumn;
        along = counter != kNoColumn && swept != kNoColumn ? swept : counter;
    }
    if (numeric.size() > 2) passOver([&](std::int32_t n) { return n != along && column(n).counter; });
    const std::int32_t measured = first([&](std::int32_t n) { return n != along && !isTime(n) && !isIndex(n); });
    if (emptyX && measured != kNoColumn) choice = {kRowNumber, measured};
    else if (along != kNoColumn && measured != kNoColumn) choice = {along, measured};
    else if (numeric.size() >= 2) choice = {numeric[0], numeric[1]};
    else if (numeric.size() == 1) choice = {kRowNumber, numeric[0]};
    return namedErrors(format, choice, naming);
}

Choice NamedErrors(const Format& format, Choice choice) { return namedErrors(format, choice, ErrorNaming(format)); }

Choice Likely(const Format& format, const Choice& choice) {
    Choice likely{choice.x, choice.y};
    const std::vector<std::int32_t> numeric = numericColumns(format);
    const bool unnamed = std::all_of(format.columns.begin(), format.columns.end(), [](const Column& c) { return c.name.empty(); });
    if (choice.sy != kNoColumn || choice.sx != kNoColumn || !unnamed || (numeric.size() != 3 && numeric.size() != 4) ||
        numeric.size() != format.columns.size())
        return likely;
    auto errors = [&](std::int32_t column) {
        const Column& c = format.columns[static_cast<std::size_t>(column - 1)];
        return column != choice.x && column != choice.y && !c.negative && !c.status;
    };
    // As gnuplot's error bars read them: x y dy, and x y dx dy.
    const std::int32_t dy = numeric.size() == 3 ? numeric[2] : numeric[3];
    if (errors(dy)) likely.sy = dy;
    if (numeric.size() == 4 && errors(numeric[2])) likely.sx = numeric[2];
    return likely;
}

}  // namespace TextTable
