#include "data/text/TextTable.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "data/text/NumberText.h"

namespace TextTable {

namespace {

bool isBlank(char c, char separator) { return c == ' ' || c == '\r' || (c == '\t' && separator != '\t'); }

}  // namespace

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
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
        const std::size_t start = i;
        if (blanks) {
            while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
        } else {
            const void* at = i < n ? std::memchr(line.data() + i, separator, n - i) : nullptr;
            i = at ? static_cast<std::size_t>(static_cast<const char*>(at) - line.data()) : n;
        }
        if (!quoted) text = Trim(line.substr(start, i - start));
        fields.push_back(text);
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
    for (std::size_t c = 0; c < static_cast<std::size_t>(kMaskedColumns); ++c)
        if (format.core >> c & 1) fields = std::max(fields, c + 1);
    return fields;
}

bool KeepsShape(const std::vector<std::string_view>& fields, const Format& format) {
    bool numeric = false, word = false;
    for (std::size_t c = 0; c < fields.size() && c < static_cast<std::size_t>(kMaskedColumns) && !word; ++c) {
        if (!(format.core >> c & 1) || fields[c].empty()) continue;
        if (NumberText::LooksNumeric(fields[c])) numeric = true;
        else word = true;
    }
    if (numeric && !word) return true;
    const auto first = static_cast<std::size_t>(std::countr_zero(format.core));
    if (fields.size() != format.columns.size() || first >= fields.size()) return false;
    double value = 0;
    bool dated = false;
    return NumberText::Read(fields[first], format.dialect.decimalComma, value) == NumberText::Parse::ok ||
           NumberText::ReadClock(fields[first], value, dated);
}

namespace {

std::vector<std::int32_t> numericColumns(const Format& format) {
    std::vector<std::int32_t> numeric;
    for (const Column& c : format.columns)
        if (c.numbers > 0 && 2 * c.numbers >= format.rows) numeric.push_back(c.number);
    return numeric;
}

}  // namespace

Choice Automatic(const Format& format) {
    const std::vector<std::int32_t> numeric = numericColumns(format);
    Choice choice;
    if (numeric.size() >= 2) choice = {numeric[0], numeric[1]};
    else if (numeric.size() == 1) choice = {kRowNumber, numeric[0]};
    for (const Column& c : format.columns) {
        if (c.number == choice.x || c.number == choice.y) continue;
        if (c.name == "sy") choice.sy = c.number;
        if (c.name == "sx") choice.sx = c.number;
    }
    return choice;
}

Choice Offered(const Format& format) {
    Choice choice = Automatic(format);
    const std::vector<std::int32_t> numeric = numericColumns(format);
    if (choice.sy != kNoColumn || choice.sx != kNoColumn || (numeric.size() != 3 && numeric.size() != 4) ||
        numeric.size() != format.columns.size())
        return choice;
    auto errors = [&](std::int32_t column) { return column != choice.x && column != choice.y && !format.columns[static_cast<std::size_t>(column - 1)].negative; };
    // As gnuplot's error bars read them: x y dy, and x y dx dy.
    const std::int32_t dy = numeric.size() == 3 ? numeric[2] : numeric[3];
    if (errors(dy)) choice.sy = dy;
    if (numeric.size() == 4 && errors(numeric[2])) choice.sx = numeric[2];
    return choice;
}

}  // namespace TextTable
