#include "data/text/TableReader.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/points/Columns.h"
#include "data/text/AsciiText.h"
#include "data/text/NumberText.h"
#include "data/text/ResultBuilder.h"
#include "data/text/TableFields.h"
#include "data/text/TextLines.h"

namespace TableReader {

namespace {

using Code = PointsText::Issue::Code;
using TextTable::Choice;
using TextTable::Format;

// Progress is told about every so many lines: a few hundred times for a million points.
constexpr std::size_t kLinesBetweenProgress = 4096;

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

class Reader {
public:
    Reader(const TextEncoding::Decoded& decoded, const Format& format, Choice choice, std::string_view name, const Options& options)
        : decoded_(decoded), text_(decoded.text()), format_(format), choice_(choice), options_(options),
          built_(format, choice, name, options.skipBadLines), result_(built_.Result()) {
        needed_ = std::max(static_cast<std::size_t>(std::max({choice.x, choice.y, choice.sy, choice.sx})), TextTable::FieldsOfALine(format));
        if (options.countColumns) result_.columnNumbers.assign(format.columns.size(), 0);
    }

    PointsText::Result Run() {
        if (format_.Found())
            built_.Reserve(std::min<std::size_t>(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1,
                                                 ResultBuilder::kMostPoints + 1));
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
                    if (options_.scan != nullptr)
                        options_.scan->rows.push_back({number, static_cast<std::size_t>(line.data() - text_.data()), line.size(), closed, cursor.Ended()});
                    Row(number, closed, cursor.Ended());
                    if (result_.sheet.x.size() > ResultBuilder::kMostPoints) break;
                    continue;
                }
            }
            ++result_.linesAfter;
        }
        if (options_.scan != nullptr) {
            options_.scan->contentLines = contentLines;
            options_.scan->lastContent = lastContent;
        }
        built_.Finish(contentLines, lastContent);
        return std::move(result_);
    }

private:
    void Row(std::size_t line, bool closed, bool ended) {
        ++rows_;
        if (options_.countColumns)
            for (std::size_t c = 0; c < result_.columnNumbers.size() && c < fields_.size(); ++c)
                if (NumberText::LooksNumeric(fields_[c])) ++result_.columnNumbers[c];
        ResultBuilder::RowValues v;
        v.x = static_cast<double>(rows_);
        v.sy = v.sx = VellData::kNoError;
        if (closed) {
            const bool comma = format_.dialect.decimalComma, rowNumber = choice_.x == TextTable::kRowNumber;
            auto why = [&](TableFields::Read read, std::int32_t c) {
                return read == TableFields::Read::ok ? std::nullopt
                                                     : std::optional(TableFields::IssueOf(read, static_cast<std::size_t>(c), &fields_, rowNumber));
            };
            if (!rowNumber) v.whyX = why(TableFields::Value(fields_, static_cast<std::size_t>(choice_.x), comma, xClock_, v.x), choice_.x);
            v.whyY = why(TableFields::Value(fields_, static_cast<std::size_t>(choice_.y), comma, yClock_, v.y), choice_.y);
            if (choice_.sy != TextTable::kNoColumn) v.whySy = why(TableFields::Error(fields_, static_cast<std::size_t>(choice_.sy), comma, v.sy), choice_.sy);
            if (choice_.sx != TextTable::kNoColumn) v.whySx = why(TableFields::Error(fields_, static_cast<std::size_t>(choice_.sx), comma, v.sx), choice_.sx);
        }
        built_.Row(line, closed, ended, std::move(v));
    }

    // An issue of a comment: the reader's own, and the scan's when it is kept.
    void CommentIssue(PointsText::Issue issue, std::size_t line, bool error) {
        if (options_.scan != nullptr) {
            PointsText::Issue kept = issue;
            kept.line = line;
            (error ? options_.scan->commentErrors : options_.scan->commentNotes).push_back(std::move(kept));
        }
        if (error) built_.Error(std::move(issue), line);
        else built_.Note(std::move(issue), line);
    }

    // "# key = value" for the keys s0, title, x and y; any other comment says nothing.
    void Comment(std::string_view body, std::size_t line) {
        const std::size_t equals = body.find('=');
        const std::string_view key = TextTable::Trim(body.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : TextTable::Trim(body.substr(equals + 1));
        PointsText::Sheet& sheet = result_.sheet;
        if (equals != std::string_view::npos && EqualsIgnoringCase(key, "s0")) {
            double s0 = 0;
            PointsText::Issue issue;
            issue.value = TableFields::Shown(value);
            if (NumberText::Read(value, true, s0) != NumberText::Parse::ok) {
                issue.code = Code::s0NotANumber;
                CommentIssue(std::move(issue), line, true);
            } else if (s0 < 0) {
                issue.code = Code::s0Negative;
                CommentIssue(std::move(issue), line, true);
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
            PointsText::Issue issue;
            issue.code = code;
            issue.key = std::string(key);
            issue.value = TableFields::Shown(value);
            CommentIssue(std::move(issue), line, false);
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
            PointsText::Issue issue;
            issue.code = Code::titleCut;
            issue.count = PointsText::kLongestTitle;
            CommentIssue(std::move(issue), line, false);
        }
        return std::string(kept);
    }

    const TextEncoding::Decoded& decoded_;
    std::string_view text_;
    const Format& format_;
    Choice choice_;
    const Options& options_;
    ResultBuilder built_;
    PointsText::Result& result_;
    std::size_t needed_ = 0;  // fields a line is split into
    std::vector<std::string_view> fields_;
    std::size_t rows_ = 0;
    TableFields::Clock xClock_, yClock_;
};

}  // namespace

PointsText::Result Read(const TextEncoding::Decoded& text, const Format& format, Choice choice, std::string_view name, const Options& options) {
    return Reader(text, format, choice, name, options).Run();
}

}  // namespace TableReader
