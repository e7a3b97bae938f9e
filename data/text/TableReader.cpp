#include "data/text/TableReader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

#include "data/points/ChainHalves.h"
#include "data/fit/Coordinates.h"
#include "data/fit/FitLaw.h"
#include "data/formula/Catalogue.h"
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
// Pieces of text shorter than this are read by one thread: handing half over costs more than it
// saves.
constexpr std::size_t kHalvedFrom = std::size_t{1} << 16;
constexpr double kNoRun = std::numeric_limits<double>::quiet_NaN();

// The column whose course parts a text's tables, whatever the columns chosen: the block's first.
std::size_t runningColumn(const Format& format) { return format.core == 0 ? 0 : static_cast<std::size_t>(std::countr_zero(format.core)); }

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

}  // namespace

class Reader {
public:
    Reader(TextEncoding::Encoding encoding, const Format& format, Choice choice, std::string_view name, const Options& options, std::size_t length)
        : encoding_(encoding), length_(length), format_(format), choice_(choice), options_(options),
          built_(format, choice, name, options.skipBadLines, options.take), result_(built_.Result()) {
        needed_ = std::max(static_cast<std::size_t>(std::max({choice.x, choice.y, choice.sy, choice.sx})), TextTable::FieldsOfALine(format));
        if (options.countColumns) result_.columnNumbers.assign(format.columns.size(), 0);
        result_.table = options.table;
    }

    void Reserve(std::size_t lines) {
        if (format_.Found()) built_.Reserve(std::min(lines, ResultBuilder::kMostPoints + 1));
    }

    // A long piece of a plain table is read by two threads: the rows of its second half on the
    // helper while the first half is read here (Plain below). Where the second half is not plain
    // rows throughout, what follows its plain start is read here after the first half.
    bool Piece(std::string_view piece) {
        if (std::memchr(piece.data(), '\0', piece.size()) != nullptr) nulBytes_ += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\0'));
        const std::size_t middle = piece.size() < kHalvedFrom ? std::string_view::npos : piece.find('\n', piece.size() / 2);
        if (!format_.Found() || options_.countColumns || options_.scan != nullptr || middle == std::string_view::npos) return Lines(piece);
        const std::string_view first = piece.substr(0, middle + 1), second = piece.substr(middle + 1);
        Plain plain;
        bool going = true;
        ChainHalves::Helper::Get().Both([&] { plain.Read(second, format_, choice_, needed_); }, [&] { going = Lines(first); });
        if (!going) return false;
        return Lines(second.substr(Join(plain) ? plain.bytes : 0));
    }

    PointsText::Result Finish() {
        if (options_.scan != nullptr) {
            options_.scan->contentLines = contentLines_;
            options_.scan->lastContent = lastContent_;
            options_.scan->nulBytes = nulBytes_;
        }
        built_.Finish(contentLines_, lastContent_, nulBytes_);
        if (result_.ok()) result_.PartSeries();
        return std::move(result_);
    }

private:
    // The plain rows at the start of a text: lines of the block whose chosen fields are numbers
    // as they stand (no clock times), and empty lines between them; the first other line ends
    // them. Read as the reader would read them, so that they may join its result as they are;
    // read on the helper thread, touching nothing but its own.
    struct Plain {
        VellData::Columns rows;
        std::size_t lines = 0, bytes = 0;  // the lines read, with their ends
        std::size_t rowLines = 0, lastRow = 0;  // lines that are rows; the last, counted from 1
        std::string lastRun;  // the last row's field in the running column
        bool failed = false;  // out of memory

        void Read(std::string_view text, const Format& format, Choice choice, std::size_t needed) {
            const auto run = runningColumn(format);
            try {
                TextLines::Cursor cursor(text);
                std::string_view line;
                std::vector<std::string_view> fields;
                auto number = [&](std::int32_t c, double& value) {
                    return static_cast<std::size_t>(c) <= fields.size() &&
                           NumberText::Read(fields[static_cast<std::size_t>(c) - 1], format.dialect.decimalComma, value) == NumberText::Parse::ok;
                };
                auto error = [&](std::int32_t c, double of, std::vector<double>& column) {
                    if (c == TextTable::kNoColumn) return true;
                    column.emplace_back();
                    return TableFields::Error(fields, static_cast<std::size_t>(c), format.dialect.decimalComma, of, column.back()) == TableFields::Read::ok;
                };
                for (std::size_t start = 0; cursor.Next(line); start = cursor.Offset()) {
                    const std::string_view content = TextTable::Trim(line);
                    if (!content.empty()) {
                        double x = 0, y = 0;
                        if (content.front() == '#' || !TextTable::Split(line, format.dialect, fields, needed) || !TextTable::KeepsShape(fields, format) ||
                            (choice.x != TextTable::kRowNumber && !number(choice.x, x)) || !number(choice.y, y) || !error(choice.sy, y, rows.sy) ||
                            !error(choice.sx, x, rows.sx)) {
                            bytes = start;
                            lines = cursor.Number() - 1;
                            for (std::vector<double>* errors : {&rows.sy, &rows.sx})
                                if (errors->size() > rows.x.size()) errors->resize(rows.x.size());
                            return;
                        }
                        rows.x.push_back(x);
                        rows.y.push_back(y);
                        ++rowLines;
                        lastRow = cursor.Number();
                        if (run < fields.size()) lastRun = fields[run];
                    }
                }
                bytes = text.size();
                lines = cursor.Number();
            } catch (const std::bad_alloc&) {
                failed = true;
            }
        }
    };

    // Joins plain rows read ahead to what was read before them, where they go on from it as its
    // rows: false when they cannot.
    bool Join(const Plain& plain) {
        if (plain.failed || stopped_ || !inTable_ || !Taking() || lines_ + 1 < format_.firstLine || built_.Points() + plain.rows.x.size() > ResultBuilder::kMostPoints) return false;
        if (choice_.x == TextTable::kRowNumber) {
            VellData::Columns rows = plain.rows;
            for (double& x : rows.x) x = static_cast<double>(++rows_);
            built_.Rows(rows, lines_ + plain.lastRow);
        } else {
            rows_ += plain.rows.x.size();
            built_.Rows(plain.rows, lines_ + plain.lastRow);
        }
        if (plain.rowLines > 0) {
            lastContent_ = lines_ + plain.lastRow;
            result_.tables.back().last = lastContent_;
            lastRun_ = plain.lastRun;
        }
        contentLines_ += plain.rowLines;
        lines_ += plain.lines;
        offset_ += plain.bytes;
        return true;
    }

    bool Lines(std::string_view piece) {
        if (stopped_) return false;
        TextLines::Cursor cursor(piece);
        std::string_view line;
        while (cursor.Next(line)) {
            const std::size_t number = lines_ + cursor.Number();
            if (options_.progress && number % kLinesBetweenProgress == 0 &&
                !options_.progress(static_cast<double>(offset_ + cursor.Offset()) / static_cast<double>(length_))) {
                result_.cancelled = stopped_ = true;
                break;
            }
            const std::string_view content = TextTable::Trim(line);
            if (content.empty()) continue;
            if (content.front() == '#') {
                const std::size_t foreign = result_.foreignComments;
                Comment(content.substr(1), number);
                if (inTable_ && result_.foreignComments > foreign && !commentGap_) {
                    commentGap_ = true;
                    commentLine_ = number;
                    commentText_ = TableFields::Shown(TextEncoding::Utf8(encoding_, content));
                }
                continue;
            }
            ++contentLines_;
            lastContent_ = number;
            if (!format_.Found() || number < format_.firstLine) {
                ++result_.linesBefore;
                continue;
            }
            bool closed = TextTable::Split(line, format_.dialect, fields_, needed_);
            if (!closed) closed = RunOn(cursor, line);
            // A line whose quote runs on belongs where it stands.
            if (closed ? !TextTable::KeepsShape(fields_, format_) : !inTable_) {
                Gap(number, content);
                commentGap_ = false;
                continue;
            }
            const std::string_view runField = running_ < fields_.size() ? fields_[running_] : std::string_view();
            // Only a row after a gap is weighed, so that a plain row costs no second reading.
            const bool afterGap = !inTable_ || commentGap_;
            const double run = afterGap ? runValue(runField) : kNoRun;
            // Comments between rows where the running column starts again: a region of a scan
            // with a header of its own.
            if (inTable_ && commentGap_ && Goes(run) < 0) {
                inTable_ = false;
                gapLines_ = 1, gapLine_ = commentLine_, gapText_ = commentText_;
                namesColumns_ = true;
            }
            commentGap_ = false;
            // A line of text inside a run that goes on after it as before ("2) TGA Temperature
            // Scan") parts nothing; after which the run starts again, it is the title of the next
            // ("Signal: FID").
            if (!inTable_ && !result_.tables.empty() && gapLines_ == 1 && !namesColumns_) {
                if (const int goes = Goes(run); goes > 0) {
                    --(took_ ? result_.linesAfter : result_.linesBefore);
                    ++result_.linesInside;
                    inTable_ = true;
                    gapLines_ = 0;
                } else if (goes < 0) {
                    namesColumns_ = true;
                }
            }
            if (!inTable_) Begin(number), firstRun_ = run;
            lastRun_.assign(runField);
            result_.tables.back().last = number;
            if (!Taking()) {
                ++(took_ ? result_.linesAfter : result_.linesBefore);
                continue;
            }
            took_ = true;
            if (options_.scan != nullptr)
                options_.scan->rows.push_back({number, offset_ + static_cast<std::size_t>(line.data() - piece.data()), line.size(), closed, cursor.Ended()});
            Row(number, closed, cursor.Ended());
            if (built_.Points() > ResultBuilder::kMostPoints) {
                stopped_ = true;
                break;
            }
        }
        lines_ += cursor.Number();
        offset_ += piece.size();
        return !stopped_;
    }

    // A quoted field may hold line ends (a spreadsheet's note): a line whose quote is open runs on
    // to the line that closes it, within this piece and a few lines. True when it does; else
    // the line and the cursor stay as they were.
    bool RunOn(TextLines::Cursor& cursor, std::string_view& line) {
        if (TextLines::RunOn(cursor, line, [&](std::string_view longer) { return TextTable::Split(longer, format_.dialect, fields_, needed_); })) return true;
        TextTable::Split(line, format_.dialect, fields_, needed_);
        return false;
    }

    bool Taking() const { return options_.table == 0 || options_.table == result_.tables.size(); }

    // A table starts on `line`, after the lines between it and the one before.
    void Begin(std::size_t line) {
        PointsText::Result::Table table;
        table.first = line;
        table.gapLines = gapLines_;
        table.gapLine = gapLine_;
        table.gapText = gapText_;
        table.cut = !result_.tables.empty() && gapLines_ == 1 && !namesColumns_;
        result_.tables.push_back(std::move(table));
        inTable_ = true;
        gapLines_ = 0;
    }

    // A line of no table.
    void Gap(std::size_t line, std::string_view content) {
        ++(took_ ? result_.linesAfter : result_.linesBefore);
        if (result_.tables.empty()) return;  // a line the sniffer saw as data's start did not keep its shape
        if (gapLines_++ == 0) {
            gapLine_ = line;
            gapText_ = TableFields::Shown(TextEncoding::Utf8(encoding_, content));
        }
        // A header again: the columns' names where they stand above the first table.
        namesColumns_ = format_.headerLine > 0 && fields_.size() == format_.columns.size() &&
                        std::all_of(fields_.begin(), fields_.end(), [](std::string_view f) { return !NumberText::LooksNumeric(f); });
        inTable_ = false;
    }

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
            auto why = [&](TableFields::Read read, std::int32_t c, bool* absent = nullptr) {
                if (absent != nullptr && TableFields::Absent(read, static_cast<std::size_t>(c), format_.columns.size())) *absent = true;
                else if (read != TableFields::Read::ok) return std::optional(TableFields::IssueOf(read, static_cast<std::size_t>(c), &fields_, rowNumber));
                return std::optional<PointsText::Issue>();
            };
            if (!rowNumber) v.whyX = why(TableFields::Value(fields_, static_cast<std::size_t>(choice_.x), comma, xClock_, v.x), choice_.x, &v.withoutX);
            v.whyY = why(TableFields::Value(fields_, static_cast<std::size_t>(choice_.y), comma, yClock_, v.y), choice_.y, &v.withoutY);
            if (choice_.sy != TextTable::kNoColumn) v.whySy = why(TableFields::Error(fields_, static_cast<std::size_t>(choice_.sy), comma, v.y, v.sy), choice_.sy);
            if (choice_.sx != TextTable::kNoColumn) v.whySx = why(TableFields::Error(fields_, static_cast<std::size_t>(choice_.sx), comma, v.x, v.sx), choice_.sx);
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

    // "# key = value" for the keys s0, title, x, y, out, range, model and the look's; any other comment
    // says nothing.
    void Comment(std::string_view body, std::size_t line) {
        const std::size_t equals = body.find('=');
        const std::string_view key = TextTable::Trim(body.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : TextTable::Trim(body.substr(equals + 1));
        // S0, the range, the law and the switch of a series after the first are its own; the
        // titles and the look are the document's.
        PointsText::Sheet& sheet = result_.seriesStarts.empty() ? result_.sheet : result_.seriesStarts.back().series;
        if (equals != std::string_view::npos && EqualsIgnoringCase(key, PointsText::Key::s0)) {
            double s0 = 0;
            bool percent = false;
            PointsText::Issue issue;
            issue.value = TableFields::Shown(value);
            if (!TableFields::ReadError(value, true, s0, percent)) {
                issue.code = Code::s0NotANumber;
                CommentIssue(std::move(issue), line, true);
            } else if (s0 < 0) {
                issue.code = Code::s0Negative;
                CommentIssue(std::move(issue), line, true);
            } else {
                sheet.s0 = percent ? 0 : s0;
                sheet.s0percent = percent ? s0 : 0;
            }
        } else if (const PointsText::TitleKey* title = equals != std::string_view::npos ? TitleKeyed(key) : nullptr) {
            result_.sheet.*title->member = Title(value, line);
        } else if (equals != std::string_view::npos && EqualsIgnoringCase(key, PointsText::Key::series)) {
            StartSeries(Title(value, line), line);
        } else if (equals != std::string_view::npos && EqualsIgnoringCase(key, PointsText::Key::shown)) {
            if (EqualsIgnoringCase(value, "on") || EqualsIgnoringCase(value, "off")) sheet.hidden = EqualsIgnoringCase(value, "off");
            else Ignored(Code::notASwitch, key, value, line);
        } else if (equals != std::string_view::npos && EqualsIgnoringCase(key, PointsText::Key::model)) {
            std::string lower(value);
            std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
            if (const auto model = FitLaw::FromKey(lower)) sheet.model = *model, sheet.formula.clear();
            else if (std::optional<std::string> formula = Catalogue::FormulaOf(value)) sheet.formula = std::move(*formula);
            else Ignored(Code::notALaw, key, value, line);
        } else if (equals != std::string_view::npos && (EqualsIgnoringCase(key, PointsText::Key::start) || EqualsIgnoringCase(key, PointsText::Key::hold))) {
            std::string mistake;
            if (std::optional<ParameterList::Values> values = ParameterList::Read(value, mistake))
                (EqualsIgnoringCase(key, PointsText::Key::start) ? sheet.start : sheet.hold) = std::move(*values);
            else
                Ignored(Code::notValues, key, value, line);
        } else if (equals != std::string_view::npos && (EqualsIgnoringCase(key, PointsText::Key::xas) || EqualsIgnoringCase(key, PointsText::Key::yas))) {
            const bool ofY = EqualsIgnoringCase(key, PointsText::Key::yas);
            std::string mistake;
            Coordinates::Asked asked;
            (ofY ? asked.y : asked.x) = std::string(value);
            if (Coordinates::Transform::Of(asked, mistake)) (ofY ? sheet.yas : sheet.xas) = std::string(value);
            else Ignored(Code::notACoordinate, key, value, line);
        } else if (equals != std::string_view::npos && EqualsIgnoringCase(key, PointsText::Key::quantity)) {
            std::string mistake;
            if (std::optional<Quantity::Asked> q = Quantity::Read(value, mistake)) sheet.quantities.push_back(std::move(*q));
            else Ignored(Code::notAQuantity, key, value, line);
        } else if (equals != std::string_view::npos && FitChoice(key, value, line)) {
            // taken
        } else if (equals != std::string_view::npos && LookSetting(key, value, line)) {
            // taken
        } else if (!EqualsIgnoringCase(TextTable::Trim(body), "vell points")) {
            ++result_.foreignComments;
        }
    }

    // The title a key names, null for none.
    static const PointsText::TitleKey* TitleKeyed(std::string_view key) {
        for (const PointsText::TitleKey& t : PointsText::kTitleKeys)
            if (EqualsIgnoringCase(key, t.key)) return &t;
        return nullptr;
    }

    // "# series = name": the points from here on are a series of that name, up to the next such
    // line. Before any point it names the first series. Points summed as they were read are of
    // every series at once: they must be read again.
    void StartSeries(std::string name, std::size_t line) {
        // "-" is how a series without a name is written.
        if (name == "-") name.clear();
        if (built_.Points() == 0 && result_.seriesStarts.empty()) {
            // A series named before with no points is none: what it said was its own.
            if (firstNamed_) {
                PointsText::Sheet fresh;
                fresh.title = std::move(result_.sheet.title), fresh.xTitle = std::move(result_.sheet.xTitle), fresh.yTitle = std::move(result_.sheet.yTitle);
                fresh.look = std::move(result_.sheet.look);
                result_.sheet = std::move(fresh);
            }
            firstNamed_ = true;
            result_.sheet.name = std::move(name);
            return;
        }
        // A document holds so many series: a file of more does not read, rather than in part.
        if (result_.seriesStarts.size() + 1 >= static_cast<std::size_t>(PointsText::kMostSeries)) {
            if (!tooManySeries_) {
                tooManySeries_ = true;
                PointsText::Issue issue;
                issue.code = Code::tooManySeries;
                issue.count = PointsText::kMostSeries;
                built_.Error(std::move(issue), line);
            }
            return;
        }
        if (built_.Passed() > 0 || options_.take) result_.choiceAfterTaken = true;
        PointsText::Result::SeriesStart start;
        start.from = built_.Points();
        start.series.name = std::move(name);
        result_.seriesStarts.push_back(std::move(start));
    }

    // "# out = 3,7-9" and "# range = 1.5:10", of the series they follow; a malformed value is
    // left out with a note.
    bool FitChoice(std::string_view key, std::string_view value, std::size_t line) {
        const bool out = EqualsIgnoringCase(key, PointsText::Key::out);
        if (!out && !EqualsIgnoringCase(key, PointsText::Key::range)) return false;
        if (built_.Passed() > 0) result_.choiceAfterTaken = true;
        PointsText::Result::SeriesStart* series = result_.seriesStarts.empty() ? nullptr : &result_.seriesStarts.back();
        if (out) {
            if (auto runs = FitChoiceText::ReadPositions(value)) {
                if (series != nullptr) series->out = std::move(*runs);
                else built_.LeaveOut(std::move(*runs));
            } else {
                Ignored(Code::notPositions, key, value, line);
            }
        } else if (auto range = FitChoiceText::ReadRange(value)) {
            (series != nullptr ? series->series : result_.sheet).range = *range;
        } else {
            Ignored(Code::notARange, key, value, line);
        }
        return true;
    }

    // A setting whose value is not one it takes, left out with a note.
    void Ignored(Code code, std::string_view key, std::string_view value, std::size_t line) {
        PointsText::Issue issue;
        issue.code = code;
        issue.key = std::string(key);
        issue.value = TableFields::Shown(value);
        CommentIssue(std::move(issue), line, false);
    }

    // "# style = report|classic", "# line|legend|band|residuals|logaxes|allresiduals = on|off", "# width = mm",
    // "# legendat = top right" and the other places; a value that is none of these is left out with a note.
    bool LookSetting(std::string_view key, std::string_view value, std::size_t line) {
        // The look read so far, made when the first setting of it comes.
        auto look = [&]() -> PointsText::Look& { return result_.sheet.look ? *result_.sheet.look : result_.sheet.look.emplace(); };
        auto ignored = [&](Code code) {
            Ignored(code, key, value, line);
            return true;
        };
        if (EqualsIgnoringCase(key, PointsText::Key::style)) {
            if (!EqualsIgnoringCase(value, "report") && !EqualsIgnoringCase(value, "classic")) return ignored(Code::notAStyle);
            look().report = EqualsIgnoringCase(value, "report");
            return true;
        }
        for (const PointsText::LookSwitch& s : PointsText::kLookSwitches) {
            if (!EqualsIgnoringCase(key, s.key)) continue;
            if (!EqualsIgnoringCase(value, "on") && !EqualsIgnoringCase(value, "off")) return ignored(Code::notASwitch);
            look().*s.member = EqualsIgnoringCase(value, "on");
            return true;
        }
        if (EqualsIgnoringCase(key, PointsText::Key::width)) {
            double mm = 0;
            if (NumberText::Read(value, true, mm) != NumberText::Parse::ok || !(mm >= PointsText::Look::kNarrowestMm && mm <= PointsText::Look::kWidestMm))
                return ignored(Code::notAWidth);
            look().widthMm = static_cast<std::int32_t>(std::lround(mm));
            return true;
        }
        if (EqualsIgnoringCase(key, PointsText::Key::legendAt)) {
            const auto* const words = std::begin(PointsText::kLegendAtWords);
            const auto* const found = std::find_if(words, std::end(PointsText::kLegendAtWords), [&](const char* w) { return EqualsIgnoringCase(value, w); });
            if (found == std::end(PointsText::kLegendAtWords)) return ignored(Code::notAPlace);
            look().legendAt = static_cast<PointsText::LegendAt>(found - words);
            return true;
        }
        return false;
    }

    std::string Title(std::string_view value, std::size_t line) {
        bool cut = false;
        const std::string utf8 = TextEncoding::Utf8(encoding_, value);
        const std::string_view kept = firstCharacters(utf8, PointsText::kLongestTitle, cut);
        if (cut) {
            PointsText::Issue issue;
            issue.code = Code::titleCut;
            issue.count = PointsText::kLongestTitle;
            CommentIssue(std::move(issue), line, false);
        }
        return std::string(kept);
    }

    TextEncoding::Encoding encoding_;
    std::size_t length_;
    const Format& format_;
    Choice choice_;
    const Options& options_;
    ResultBuilder built_;
    PointsText::Result& result_;
    std::size_t needed_ = 0;  // fields a line is split into
    std::vector<std::string_view> fields_;
    std::size_t rows_ = 0;
    TableFields::Clock xClock_, yClock_;
    // Where the next piece begins: the lines and the bytes before it.
    std::size_t lines_ = 0, offset_ = 0;
    std::size_t contentLines_ = 0, lastContent_ = 0;
    std::size_t nulBytes_ = 0;
    bool inTable_ = false;  // the last line of content was a row of a table
    bool took_ = false;     // a row of a table taken was read
    bool firstNamed_ = false, tooManySeries_ = false;
    std::size_t gapLines_ = 0, gapLine_ = 0;
    std::string gapText_;
    bool namesColumns_ = false;
    bool stopped_ = false;  // cancelled, or too many points
    // The running column (the block's first, a time, a wavelength, a field) in the table read:
    // its first and last values, to tell a run that goes on from one that starts again.
    std::size_t running_ = runningColumn(format_);
    double firstRun_ = kNoRun;
    std::string lastRun_;  // as the last row writes it
    bool commentGap_ = false;  // comments not vell's own stand since the last row
    std::size_t commentLine_ = 0;
    std::string commentText_;

    // Whether `run` goes on the way the table went (1), starts again (-1), or cannot tell (0).
    int Goes(double run) const {
        const double last = runValue(lastRun_), way = last - firstRun_, step = run - last;
        if (!std::isfinite(way) || !std::isfinite(step) || way == 0 || step == 0) return 0;
        return (way > 0) == (step > 0) ? 1 : -1;
    }

    double runValue(std::string_view field) const {
        double value = 0;
        bool dated = false;
        if (NumberText::Read(field, format_.dialect.decimalComma, value) == NumberText::Parse::ok || NumberText::ReadClock(field, value, dated)) return value;
        return kNoRun;
    }
};

PointsText::Result Read(const TextEncoding::Decoded& text, const Format& format, Choice choice, std::string_view name, const Options& options) {
    std::string_view rest = text.text();
    Reader reader(text.encoding(), format, choice, name, options, rest.size());
    reader.Reserve(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
    // In pieces, as a file is read, so that each is read by both threads.
    while (!rest.empty()) {
        const std::size_t end = rest.size() <= kPieceBytes ? std::string_view::npos : rest.find('\n', kPieceBytes);
        const std::string_view piece = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        if (!reader.Piece(piece)) break;
        rest.remove_prefix(piece.size());
    }
    return reader.Finish();
}

Pieces::Pieces(TextEncoding::Encoding encoding, const Format& format, Choice choice, std::string_view name, const Options& options, std::size_t length)
    : reader_(std::make_unique<Reader>(encoding, format, choice, name, options, length)) {}

Pieces::~Pieces() = default;

void Pieces::Reserve(std::size_t lines) { reader_->Reserve(lines); }

bool Pieces::Read(std::string_view piece) { return reader_->Piece(piece); }

PointsText::Result Pieces::Finish() { return reader_->Finish(); }

}  // namespace TableReader
