/*
 * Turns one field of a split row into a number, or says with a Read value why it is none. Value
 * and Error both leave the parsing to NumberText::Read; Value then tries a clock time, made
 * relative by the Clock its caller keeps for the column, while Error resolves a percentage against
 * the value it belongs to. Callers pass a result other than ok to IssueOf, for x and y after
 * Absent has sorted out the fields that are merely empty.
 */
#include "data/text/TableFields.h"

#include <algorithm>
#include <cmath>

#include "data/points/Columns.h"
#include "data/text/NumberText.h"

namespace TableFields {

namespace {

// A field longer than this many bytes is shortened in messages.
constexpr std::size_t kShownField = 40;
constexpr double kDay = 86400;

// Called only after a parse that failed, so the default stands for notANumber.
Read unread(NumberText::Parse parse) {
    switch (parse) {
        case NumberText::Parse::notFinite: return Read::notFinite;
        case NumberText::Parse::outOfRange: return Read::outOfRange;
        case NumberText::Parse::ambiguous: return Read::ambiguous;
        default: return Read::notANumber;
    }
}

}  // namespace

std::string Shown(std::string_view field) {
    // The cut moves back while it would fall inside a UTF-8 character: if a two-byte character
    // fills bytes 39 and 40, counted from 0, the end goes from 40 to 39.
    std::size_t end = std::min(field.size(), kShownField);
    while (end < field.size() && end > 0 && (static_cast<unsigned char>(field[end]) & 0xC0) == 0x80) --end;
    std::string out;
    for (const char c : field.substr(0, end)) {
        // A tab comes out as "\x09". The limit counts bytes before escaping, so the shown text can
        // be longer than it.
        if (c == '\0') out += "\\0";
        else if (static_cast<unsigned char>(c) < 0x20) out += "\\x" + std::string{"0123456789ABCDEF"[(c >> 4) & 0xF], "0123456789ABCDEF"[c & 0xF]};
        else out += c;
    }
    return end < field.size() ? out + "..." : out;
}

double Clock::Seconds(double value, bool dated) {
    if (!dated) {
        // Undated times 86390 and then 10 run backwards, so a day is added: 86410 - 86390 gives 20
        // seconds. lastOfDay keeps the bare time of day, without the days added, or the next
        // comparison would go wrong.
        if (started && value < lastOfDay) days += kDay;
        lastOfDay = value;
        value += days;
    }
    if (!started) first = value, started = true;
    return value - first;
}

// In a table of 4 columns, a row of 3 fields is merely without its field 4, but a field 5 is an
// error.
bool Absent(Read read, std::size_t c, std::size_t columns) { return read == Read::absent || (read == Read::missing && c <= columns); }

Read Value(const std::vector<std::string_view>& fields, std::size_t c, bool decimalComma, Clock& clock, double& value) {
    // c must be at least 1, as the index below is c - 1; callers deal with the row number and an
    // unset column themselves.
    if (c > fields.size()) return Read::missing;
    const std::string_view f = fields[c - 1];
    const NumberText::Parse parse = NumberText::Read(f, decimalComma, value);
    if (parse == NumberText::Parse::ok) return Read::ok;
    if (NumberText::Missing(f)) return Read::absent;
    double seconds = 0;
    bool dated = false;
    // Only text that is no number at all is tried as a clock time, and only a time that reads
    // moves the clock on.
    if (parse == NumberText::Parse::notANumber && NumberText::ReadClock(f, seconds, dated)) {
        value = clock.Seconds(seconds, dated);
        return Read::ok;
    }
    return unread(parse);
}

namespace {

// The number before a "%" and the blanks before it, where the text ends so.
bool withoutPercent(std::string_view& text) {
    // The view is left untouched unless it ends in "%"; "0,5 %" becomes "0,5".
    if (text.empty() || text.back() != '%') return false;
    text.remove_suffix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return true;
}

}  // namespace

bool ReadError(std::string_view text, bool decimalComma, double& value, bool& percent) {
    // `percent` is set even where the number then fails, and `value` is not divided: "2%" gives 2.
    percent = withoutPercent(text);
    return NumberText::Read(text, decimalComma, value) == NumberText::Parse::ok;
}

Read Error(const std::vector<std::string_view>& fields, std::size_t c, bool decimalComma, double of, double& error) {
    error = VellData::kNoError;
    if (c > fields.size() || NumberText::Missing(fields[c - 1])) return Read::ok;
    std::string_view field = fields[c - 1];
    const bool percent = withoutPercent(field);
    const NumberText::Parse parse = NumberText::Read(field, decimalComma, error);
    if (parse == NumberText::Parse::ok && error >= 0) {
        // The size of the value counts, not its sign: 2% of -50 is an error of 1.
        if (percent) error = error / 100 * std::fabs(of);
        return Read::ok;
    }
    // A negative number has already been written to `error` by the parse, so it is taken back
    // before returning.
    error = VellData::kNoError;
    return parse == NumberText::Parse::ok ? Read::negative : unread(parse);
}

PointsText::Issue IssueOf(Read read, std::size_t c, const std::vector<std::string_view>* fields, bool xIsRowNumber) {
    using Code = PointsText::Issue::Code;
    PointsText::Issue issue;
    issue.field = static_cast<std::int32_t>(c);
    switch (read) {
        case Read::missing:
        case Read::absent:
            // Where x is the row number, one field is enough for a point, so such a row is only
            // missing the chosen field.
            issue.code = fields != nullptr && fields->size() == 1 && !xIsRowNumber ? Code::oneField : Code::fieldMissing;
            return issue;
        case Read::ambiguous: issue.code = Code::ambiguousNumber; break;
        case Read::notFinite: issue.code = Code::notFinite; break;
        case Read::outOfRange: issue.code = Code::outOfRange; break;
        case Read::negative: issue.code = Code::negativeError; break;
        case Read::notANumber:
        case Read::ok: issue.code = Code::notANumber; break;
    }
    // c may lie beyond the row's fields, and then the issue goes without a text.
    if (fields != nullptr && c >= 1 && c <= fields->size()) issue.value = Shown((*fields)[c - 1]);
    return issue;
}

}  // namespace TableFields
