#include "data/text/TableReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/text/AsciiText.h"
#include "data/text/NumberText.h"
#include "data/text/TextLines.h"
#include "data/points/VellData.h"

namespace TableReader {

namespace {

using TextTable::Choice;
using TextTable::Format;

// Positions are 32-bit; the list keeps one position above the last point for its head.
constexpr std::size_t kMostPoints = std::numeric_limits<std::int32_t>::max() - 1;
// Progress is told about every so many lines: a few hundred times for a million points.
constexpr std::size_t kLinesBetweenProgress = 4096;
// A field longer than this many bytes is shortened in messages.
constexpr std::size_t kShownField = 40;
constexpr double kDay = 86400;

// A field as a message shows it: control characters escaped ("\0" rather than the end of the
// message), cut at a character's boundary when long.
std::string shown(std::string_view field) {
    std::size_t end = std::min(field.size(), kShownField);
    while (end < field.size() && end > 0 && (static_cast<unsigned char>(field[end]) & 0xC0) == 0x80) --end;
    std::string out;
    for (const char c : field.substr(0, end)) {
        if (c == '\0') out += "\\0";
        else if (static_cast<unsigned char>(c) < 0x20) out += "\\x" + std::string{"0123456789ABCDEF"[(c >> 4) & 0xF], "0123456789ABCDEF"[c & 0xF]};
        else out += c;
    }
    return end < field.size() ? out + "..." : out;
}

// The first `most` characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t most, bool& cut) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == most) {
            cut = true;
            return text.substr(0, i);
        }
    }
    cut = false;
    return text;
}

// Clock times of one column as seconds since the first of them.
struct Clock {
    bool started = false;
    double first = 0;
    double lastOfDay = 0;
    double days = 0;

    double Seconds(double value, bool dated) {
        if (!dated) {
            if (started && value < lastOfDay) days += kDay;
            lastOfDay = value;
            value += days;
        }
        if (!started) first = value, started = true;
        return value - first;
    }
};

class Reader {
public:
    Reader(const TextEncoding::Decoded& decoded, const Format& format, Choice choice, std::string_view name, const Options& options)
        : decoded_(decoded), text_(decoded.text()), format_(format), choice_(choice), name_(name), options_(options) {
        result_.name = std::string(name);
        result_.format = format;
        result_.choice = choice;
        needed_ = static_cast<std::size_t>(std::max({choice.x, choice.y, choice.sy, choice.sx}));
        for (std::size_t c = 0; c < static_cast<std::size_t>(TextTable::kMaskedColumns); ++c)
            if (format.core >> c & 1) needed_ = std::max(needed_, c + 1);
        // One field more than the columns, to tell a line with too many.
        needed_ = std::max(needed_, format.columns.size() + 1);
        if (options.countColumns) result_.columnNumbers.assign(format.columns.size(), 0);
    }

    PointsText::Result Run() {
        Reserve();
        TextLines::Cursor cursor(text_);
        std::string_view line;
        std::size_t contentLines = 0, lastContent = 0;
        bool inBlock = false, after = false;
        for (;;) {
            // Between lines nothing before the next one is needed any more.
            if (options_.passed && (cursor.Number() + 1) % kLinesBetweenProgress == 0) options_.passed(cursor.Offset());
            if (!cursor.Next(line)) break;
            const std::size_t number = cursor.Number();
            if (options_.progress && number % kLinesBetweenProgress == 0 &&
                !options_.progress(static_cast<double>(cursor.Offset()) / static_cast<double>(text_.size()))) {
                result_.cancelled = true;
                break;
            }
            const std::string_view content = TextTable::Trim(line);
            if (content.empty()) continue;
            if (content.front() == '#') {
                Comment(content.substr(1), number);
                continue;
            }
            ++contentLines;
            lastContent = number;
            if (!format_.Found() || number < format_.firstLine) {
                ++result_.linesBefore;
                continue;
            }
            if (!after) {
                const bool closed = TextTable::Split(line, format_.dialect, fields_, needed_);
                inBlock = !closed || TextTable::KeepsShape(fields_, format_);
                after = !inBlock;
                if (inBlock) {
                    Row(number, closed, cursor.Ended());
                    if (result_.sheet.x.size() > kMostPoints) break;
                    continue;
                }
            }
            ++result_.linesAfter;
        }
        Finish(contentLines, lastContent);
        return std::move(result_);
    }

private:
    void Reserve() {
        if (!format_.Found()) return;
        const std::size_t lines = std::min<std::size_t>(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1, kMostPoints + 1);
        result_.sheet.x.reserve(lines);
        result_.sheet.y.reserve(lines);
        if (choice_.sy != TextTable::kNoColumn) result_.sheet.sy.reserve(lines);
        if (choice_.sx != TextTable::kNoColumn) result_.sheet.sx.reserve(lines);
    }

    using Code = PointsText::Issue::Code;

    // An issue of the field in column c (from 1), or of the line when c is 0.
    PointsText::Issue About(Code code, std::size_t c = 0) const {
        PointsText::Issue issue;
        issue.code = code;
        issue.field = static_cast<std::int32_t>(c);
        if (c >= 1 && c <= fields_.size()) issue.value = shown(fields_[c - 1]);
        return issue;
    }

    // Why a number did not read.
    static Code Unread(NumberText::Parse parse) {
        return parse == NumberText::Parse::notFinite ? Code::notFinite : parse == NumberText::Parse::outOfRange ? Code::outOfRange : Code::notANumber;
    }

    // The value of column `column` (from 1) on this line; the issue when it has none.
    std::optional<PointsText::Issue> Value(std::int32_t column, Clock& clock, double& value) const {
        const auto c = static_cast<std::size_t>(column);
        if (c > fields_.size()) return About(fields_.size() == 1 && choice_.x != TextTable::kRowNumber ? Code::oneField : Code::fieldMissing, c);
        const std::string_view f = fields_[c - 1];
        const NumberText::Parse parse = NumberText::Read(f, format_.dialect.decimalComma, value);
        if (parse == NumberText::Parse::ok) return std::nullopt;
        double seconds = 0;
        bool dated = false;
        if (parse == NumberText::Parse::notANumber && NumberText::ReadClock(f, seconds, dated)) {
            value = clock.Seconds(seconds, dated);
            return std::nullopt;
        }
        return About(Unread(parse), c);
    }

    // The error in column `column` (kNoColumn: none chosen): none where the field is empty or
    // missing, else a number never below 0; the issue when it is not.
    std::optional<PointsText::Issue> ErrorValue(std::int32_t column, double& error) const {
        error = VellData::kNoError;
        const auto c = static_cast<std::size_t>(column);
        if (column == TextTable::kNoColumn || c > fields_.size() || fields_[c - 1].empty()) return std::nullopt;
        const NumberText::Parse parse = NumberText::Read(fields_[c - 1], format_.dialect.decimalComma, error);
        if (parse == NumberText::Parse::ok && error >= 0) return std::nullopt;
        error = VellData::kNoError;
        return About(parse == NumberText::Parse::ok ? Code::negativeError : Unread(parse), c);
    }

    void Row(std::size_t line, bool closed, bool ended) {
        ++rows_;
        result_.lastLine = line;
        if (options_.countColumns)
            for (std::size_t c = 0; c < result_.columnNumbers.size() && c < fields_.size(); ++c)
                if (NumberText::LooksNumeric(fields_[c])) ++result_.columnNumbers[c];
        double x = static_cast<double>(rows_), y = 0, sy = VellData::kNoError, sx = VellData::kNoError;
        std::optional<PointsText::Issue> whyX, whyY, whySy, whySx;
        if (closed) {
            if (choice_.x != TextTable::kRowNumber) whyX = Value(choice_.x, xClock_, x);
            whyY = Value(choice_.y, yClock_, y);
            whySy = ErrorValue(choice_.sy, sy);
            whySx = ErrorValue(choice_.sx, sx);
        }
        if (closed && !whyX && !whyY && !whySy && !whySx) {
            if (result_.errorCount == 0 || options_.skipBadLines) {
                PointsText::Sheet& sheet = result_.sheet;
                sheet.x.push_back(x);
                sheet.y.push_back(y);
                if (choice_.sy != TextTable::kNoColumn) sheet.sy.push_back(sy);
                if (choice_.sx != TextTable::kNoColumn) sheet.sx.push_back(sx);
            }
            return;
        }
        if (!ended) {  // the text was cut inside its last line
            result_.incompleteLastLine = true;
            Note(About(Code::lastLineCut), line);
            return;
        }
        result_.badLines.push_back(line);
        if (!closed) Error(About(Code::openQuote), line);
        for (std::optional<PointsText::Issue>* why : {&whyX, &whyY, &whySy, &whySx})
            if (*why) Error(std::move(**why), line);
    }

    // "# key = value" for the keys s0, title, x and y; any other comment says nothing.
    void Comment(std::string_view body, std::size_t line) {
        const std::size_t equals = body.find('=');
        const std::string_view key = TextTable::Trim(body.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : TextTable::Trim(body.substr(equals + 1));
        PointsText::Sheet& sheet = result_.sheet;
        if (equals != std::string_view::npos && EqualsIgnoringCase(key, "s0")) {
            double s0 = 0;
            PointsText::Issue issue = About(Code::s0NotANumber);
            issue.value = shown(value);
            if (NumberText::Read(value, true, s0) != NumberText::Parse::ok) {
                Error(std::move(issue), line);
            } else if (s0 < 0) {
                issue.code = Code::s0Negative;
                Error(std::move(issue), line);
            } else {
                sheet.s0 = s0;
            }
        } else if (equals != std::string_view::npos && EqualsIgnoringCase(key, "title")) {
            sheet.title = Title(value, line);
        } else if (equals != std::string_view::npos && EqualsIgnoringCase(key, "x")) {
            sheet.xTitle = Title(value, line);
        } else if (equals != std::string_view::npos && EqualsIgnoringCase(key, "y")) {
            sheet.yTitle = Title(value, line);
        } else if (equals != std::string_view::npos && LookSetting(key, value, line)) {
            // taken
        } else if (!EqualsIgnoringCase(TextTable::Trim(body), "vell points")) {
            ++result_.foreignComments;
        }
    }

    // "# style = report|classic", "# line|legend|band|residuals = on|off", "# width = mm"; a value
    // that is none of these is left out with a note.
    bool LookSetting(std::string_view key, std::string_view value, std::size_t line) {
        static constexpr std::pair<const char*, bool PointsText::Look::*> kSwitches[] = {
            {"line", &PointsText::Look::line}, {"legend", &PointsText::Look::legend}, {"band", &PointsText::Look::band}, {"residuals", &PointsText::Look::residuals}};
        // The look read so far, made when the first setting of it comes.
        auto look = [&]() -> PointsText::Look& { return result_.sheet.look ? *result_.sheet.look : result_.sheet.look.emplace(); };
        auto ignored = [&](Code code) {
            PointsText::Issue issue = About(code);
            issue.key = std::string(key);
            issue.value = shown(value);
            Note(std::move(issue), line);
            return true;
        };
        if (EqualsIgnoringCase(key, "style")) {
            if (!EqualsIgnoringCase(value, "report") && !EqualsIgnoringCase(value, "classic")) return ignored(Code::notAStyle);
            look().report = EqualsIgnoringCase(value, "report");
            return true;
        }
        for (const auto& [name, field] : kSwitches) {
            if (!EqualsIgnoringCase(key, name)) continue;
            if (!EqualsIgnoringCase(value, "on") && !EqualsIgnoringCase(value, "off")) return ignored(Code::notASwitch);
            look().*field = EqualsIgnoringCase(value, "on");
            return true;
        }
        if (EqualsIgnoringCase(key, "width")) {
            double mm = 0;
            if (NumberText::Read(value, true, mm) != NumberText::Parse::ok || !(mm >= PointsText::Look::kNarrowestMm && mm <= PointsText::Look::kWidestMm))
                return ignored(Code::notAWidth);
            look().widthMm = static_cast<std::int32_t>(std::lround(mm));
            return true;
        }
        return false;
    }

    std::string Title(std::string_view value, std::size_t line) {
        bool cut = false;
        const std::string utf8 = decoded_.Utf8(value);
        const std::string_view kept = firstCharacters(utf8, PointsText::kLongestTitle, cut);
        if (cut) {
            PointsText::Issue issue = About(Code::titleCut);
            issue.count = PointsText::kLongestTitle;
            Note(std::move(issue), line);
        }
        return std::string(kept);
    }

    void Finish(std::size_t contentLines, std::size_t lastContent) {
        if (result_.cancelled) {
            // Nothing to say: the reader of the progress asked to stop.
        } else if (result_.sheet.x.size() > kMostPoints) {
            PointsText::Issue issue = About(Code::tooManyPoints);
            issue.count = kMostPoints;
            Error(std::move(issue), 0);
        } else if (result_.errorCount == 0 && result_.sheet.x.empty()) {
            // Saying which line was taken for a header helps with a text of one bad line.
            PointsText::Issue issue = About(Code::noPoints);
            if (contentLines == 1 && !format_.Found()) issue.count = lastContent;
            Error(std::move(issue), 0);
        }
        if (result_.cancelled || (!result_.ok() && !options_.skipBadLines)) result_.sheet = PointsText::Sheet{};
        // A column of errors that gives none is no column.
        for (std::vector<double>* errors : {&result_.sheet.sy, &result_.sheet.sx})
            if (std::none_of(errors->begin(), errors->end(), VellData::Given)) errors->clear();
    }

    void Note(PointsText::Issue issue, std::size_t line) {
        issue.line = line;
        result_.notes.push_back(std::move(issue));
    }

    void Error(PointsText::Issue issue, std::size_t line) {
        issue.line = line;
        if (result_.errors.size() < PointsText::kMaxListed) result_.errors.push_back(std::move(issue));
        ++result_.errorCount;
        // No point is kept once one line is bad; dropping them now saves the memory.
        if (result_.errorCount == 1 && !options_.skipBadLines) result_.sheet.x = result_.sheet.y = result_.sheet.sy = result_.sheet.sx = {};
    }

    const TextEncoding::Decoded& decoded_;
    std::string_view text_;
    const Format& format_;
    Choice choice_;
    std::string_view name_;
    const Options& options_;
    std::size_t needed_ = 0;  // fields a line is split into
    std::vector<std::string_view> fields_;
    std::size_t rows_ = 0;
    Clock xClock_, yClock_;
    PointsText::Result result_;
};

}  // namespace

PointsText::Result Read(const TextEncoding::Decoded& text, const Format& format, Choice choice, std::string_view name, const Options& options) {
    return Reader(text, format, choice, name, options).Run();
}

}  // namespace TableReader
