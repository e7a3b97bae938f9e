#include "data/text/PointsText.h"

#include "data/text/TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "data/fit/FitLaw.h"
#include "data/text/FitChoiceText.h"
#include "data/text/NumberText.h"
#include "data/text/TableReader.h"
#include "data/text/TableSniffer.h"
#include "data/points/VellData.h"

namespace PointsText {

namespace {

// Rows are made into text this many at a time: about a megabyte.
constexpr std::size_t kRowsPerPiece = 1 << 15;

bool hasErrors(const Sheet& sheet) { return !sheet.sy.empty() || !sheet.sx.empty(); }

// Whether the rows of the document, every series', have the columns of errors: one table for all.
bool anyErrors(const Sheet& sheet) { return hasErrors(sheet) || std::any_of(sheet.more.begin(), sheet.more.end(), hasErrors); }

// An error's field: empty when the point has none.
char* appendError(char* at, const std::vector<double>& errors, std::size_t i) {
    return i < errors.size() && VellData::Given(errors[i]) ? NumberText::WriteShortest(at, errors[i]) : at;
}

// Rows begin to end - 1, each "x<separator>y\n", or with the errors "x<separator>y<separator>sy<separator>sx\n".
void appendRows(std::string& out, const Sheet& sheet, std::size_t begin, std::size_t end, char separator, bool errors) {
    out.reserve(out.size() + (end - begin) * (errors ? 48 : 26));
    for (std::size_t i = begin; i < end; ++i) {
        char row[4 * 32 + 8];  // four numbers of at most 32 bytes each, their separators and the line end
        char* at = NumberText::WriteShortest(row, sheet.x[i]);
        *at++ = separator;
        at = NumberText::WriteShortest(at, sheet.y[i]);
        if (errors) {
            *at++ = separator;
            at = appendError(at, sheet.sy, i);
            *at++ = separator;
            at = appendError(at, sheet.sx, i);
        }
        *at++ = '\n';
        out.append(row, at);
    }
}

std::string header(bool errors, char separator) {
    const std::string s(1, separator);
    // Both columns of errors are named even when only one holds values, since appendRows then
    // writes four fields in each row.
    return errors ? "x" + s + "y" + s + "sy" + s + "sx\n" : "x" + s + "y\n";
}

// A title stays on its comment line.
void appendComment(std::string& out, std::string_view key, std::string_view value) {
    if (value.empty()) return;
    out += "# ";
    out += key;
    out += " = ";
    // Always UTF-8, which the file then reads back as.
    for (const char c : TextEncoding::ValidUtf8(value)) out += c == '\n' || c == '\r' ? ' ' : c;
    out += '\n';
}

// The look, unless it is the plain one every file has without saying.
void appendLook(std::string& out, const std::optional<Look>& look) {
    if (!look || *look == Look{}) return;
    out += std::string("# ") + Key::style + " = " + (look->report ? "report" : "classic") + "\n";
    // The switches always said, the width, then those said only where they are not as unsaid.
    auto said = [&](bool always) {
        for (const LookSwitch& s : kLookSwitches) {
            const bool on = (*look).*s.member;
            const bool now = always ? s.said == LookSwitch::Said::always : (s.said == LookSwitch::Said::whenOn && on) || (s.said == LookSwitch::Said::whenOff && !on);
            if (now) out += std::string("# ") + s.key + " = " + (on ? "on" : "off") + "\n";
        }
    };
    said(true);
    out += std::string("# ") + Key::width + " = " + std::to_string(look->widthMm) + "\n";
    said(false);
    if (look->legendAt != LegendAt::automatic) out += std::string("# ") + Key::legendAt + " = " + kLegendAtWords[static_cast<std::size_t>(look->legendAt)] + "\n";
}

// Pieces of rows made by several threads and handed to the sink in order. At most `window`
// pieces are made ahead of the one the sink has, so memory stays bounded however many rows.
class PieceMaker {
public:
    // Pieces are rounded up: 70000 rows make 3. At least one thread is needed, as slots are found
    // modulo window_. The initialisers rely on the order of the members, with window_ declared
    // before the ring and flags sized from it.
    PieceMaker(const Sheet& sheet, char separator, bool errors, std::size_t rows, unsigned threads)
        : sheet_(sheet), separator_(separator), errors_(errors), rows_(rows), pieces_((rows + kRowsPerPiece - 1) / kRowsPerPiece),
          window_(2 * threads), ring_(window_), ready_(window_, false) {
        // Started last, when the mutex, the condition and the ring already exist for Work to use.
        for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
    }

    // Also ends the threads when the sink stopped early and pieces remain. The flag is set under
    // the lock so that a worker about to sleep can't miss it; the join keeps the members alive
    // until the last worker is out, after it finishes any piece in hand.
    ~PieceMaker() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& w : workers_) w.join();
    }

    // Calls the sink on the caller's thread alone, one piece after another. Good for one call per
    // object: the counters never go back, so a second call would wait for a piece nobody makes.
    bool HandTo(const Sink& sink) {
        for (std::size_t k = 0; k < pieces_; ++k) {
            std::string piece;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // Piece k can only be in slot k % window_. With 4 threads there are 8 slots: piece
                // 8 shares slot 0 with piece 0, and is not begun until piece 0 has been taken out.
                changed_.wait(lock, [&] { return ready_[k % window_]; });
                piece = std::move(ring_[k % window_]);
                ready_[k % window_] = false;
                // Raised before the sink runs, so a worker can fill the freed slot while the sink
                // is still busy.
                handed_ = k + 1;
            }
            // Workers and HandTo wait on the same condition for different things; waking just one
            // could wake the wrong one.
            changed_.notify_all();
            if (!sink(piece)) return false;
        }
        return true;
    }

private:
    // Each worker claims the next number under the lock, makes the text without it, and takes the
    // lock again to store the result. Pieces may be finished in any order; the slot puts them back
    // in theirs.
    void Work() {
        for (;;) {
            std::size_t k = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // Waits while the claimed pieces are a full window ahead of those handed over. The
                // other two conditions let a waiting worker leave.
                changed_.wait(lock, [&] { return stop_ || next_ >= pieces_ || next_ < handed_ + window_; });
                if (stop_ || next_ >= pieces_) return;
                k = next_++;
            }
            std::string piece;
            // Runs unlocked, as it only reads the sheet and writes a local string. The last piece
            // is cut at rows_: of 70000 rows, piece 2 has 65536 to 69999.
            appendRows(piece, sheet_, k * kRowsPerPiece, std::min(rows_, (k + 1) * kRowsPerPiece), separator_, errors_);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                ring_[k % window_] = std::move(piece);
                ready_[k % window_] = true;
            }
            changed_.notify_all();
        }
    }

    // Held by reference: the sheet must stay alive and unchanged until the workers are joined.
    const Sheet& sheet_;
    char separator_;
    bool errors_;
    std::size_t rows_, pieces_, window_;
    std::vector<std::string> ring_;
    // Flags of a vector<bool> share bytes, so even different slots may be touched only under the
    // mutex.
    std::vector<bool> ready_;
    // next_ is the next piece to claim, handed_ the number taken from the ring; handed_ <= next_
    // <= handed_ + window_ holds throughout.
    std::size_t next_ = 0, handed_ = 0;
    bool stop_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
};

// A series' name, where the document has several: "-" for none, which reads back as a name.
// "# s0 = 0.1", or "# s0 = 2%" for a share of each point's |y|.
void appendS0(std::string& out, const Sheet& series) {
    out += std::string("# ") + Key::s0 + " = ";
    NumberText::AppendShortest(out, series.s0percent > 0 ? series.s0percent : series.s0.value_or(0));
    out += series.s0percent > 0 ? "%\n" : "\n";
}

void appendName(std::string& out, const Sheet& series) { appendComment(out, Key::series, series.name.empty() ? std::string_view("-") : std::string_view(series.name)); }

// What a series says of itself: its switch where the document has several series, the points it
// leaves out, its range and its law.
void appendSeries(std::string& out, const Sheet& series, bool several) {
    if (several && series.hidden) out += std::string("# ") + Key::shown + " = off\n";
    appendComment(out, Key::out, FitChoiceText::WritePositions(series.in));
    appendComment(out, Key::range, FitChoiceText::WriteRange(series.range));
    if (!series.formula.empty()) appendComment(out, Key::model, series.formula);
    else if (series.model != LineFit::Model::line) appendComment(out, Key::model, FitLaw::Key(series.model));
    appendComment(out, Key::start, ParameterList::Write(series.start));
    appendComment(out, Key::hold, ParameterList::Write(series.hold));
    appendComment(out, Key::xas, series.xas);
    appendComment(out, Key::yas, series.yas);
    for (const Quantity::Asked& q : series.quantities) appendComment(out, Key::quantity, Quantity::Write(q));
}

// One series' rows, a piece at a time.
bool writeRows(const Sheet& sheet, char separator, bool errors, const Sink& sink, unsigned threads) {
    // Where x and y differ in length, the values without a partner are not written.
    const std::size_t rows = std::min(sheet.x.size(), sheet.y.size());
    // Up to one piece, more threads would gain nothing. The PieceMaker is a temporary, so its
    // threads are joined before this returns, whether the sink stopped it or not.
    if (threads > 1 && rows > kRowsPerPiece) return PieceMaker(sheet, separator, errors, rows, threads).HandTo(sink);
    for (std::size_t begin = 0; begin < rows; begin += kRowsPerPiece) {
        std::string piece;
        appendRows(piece, sheet, begin, std::min(rows, begin + kRowsPerPiece), separator, errors);
        if (!sink(piece)) return false;
    }
    return true;
}

}  // namespace

bool WriteTo(const Sheet& sheet, char separator, const Sink& sink, unsigned threads) {
    const bool errors = anyErrors(sheet), several = !sheet.more.empty();
    std::string head = "# vell points\n";
    appendS0(head, sheet);
    for (const TitleKey& t : kTitleKeys) appendComment(head, t.key, sheet.*t.member);
    appendLook(head, sheet.look);
    if (several) appendName(head, sheet);
    appendSeries(head, sheet, several);
    head += header(errors, separator);
    if (!sink(head) || !writeRows(sheet, separator, errors, sink, threads)) return false;
    for (const Sheet& series : sheet.more) {
        // A series' S0 comes after its name, where it is its own.
        std::string start;
        appendName(start, series);
        appendS0(start, series);
        appendSeries(start, series, true);
        if (!sink(start) || !writeRows(series, separator, errors, sink, threads)) return false;
    }
    return true;
}

std::string Write(const Sheet& sheet, char separator) {
    std::string out;
    // Sized for the first series without errors; anything beyond that makes the string grow.
    out.reserve(sheet.x.size() * 26 + 256);
    // This sink never stops the writing, so the result of WriteTo has nothing to tell.
    WriteTo(sheet, separator, [&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

std::string WriteRows(const Sheet& rows) {
    std::string out;
    appendComment(out, Key::out, FitChoiceText::WritePositions(rows.in));
    out += header(hasErrors(rows), '\t');
    appendRows(out, rows, 0, std::min(rows.x.size(), rows.y.size()), '\t', hasErrors(rows));
    return out;
}

// Parts columns that hold all series one after another. With 10 rows and starts at 4 and 7, the
// first series keeps rows 0 to 3 and `more` gets 4 to 6 and 7 to 9. The starts must not descend,
// or a slice would end before it begins. They are cleared at the end, so a second call changes
// nothing.
void Result::PartSeries() {
    if (seriesStarts.empty()) return;
    Sheet& first = sheet;
    const std::size_t total = first.Size();
    auto slice = [](const std::vector<double>& column, std::size_t from, std::size_t to) {
        return column.empty() ? std::vector<double>() : std::vector<double>(column.begin() + static_cast<std::ptrdiff_t>(from), column.begin() + static_cast<std::ptrdiff_t>(to));
    };
    for (std::size_t k = 0; k < seriesStarts.size(); ++k) {
        // A start beyond the last row is held to the total and gives a series without points.
        const std::size_t from = std::min(seriesStarts[k].from, total);
        const std::size_t to = k + 1 < seriesStarts.size() ? std::min(seriesStarts[k + 1].from, total) : total;
        Sheet series = std::move(seriesStarts[k].series);
        series.x = slice(first.x, from, to);
        series.y = slice(first.y, from, to);
        series.sy = slice(first.sy, from, to);
        series.sx = slice(first.sx, from, to);
        series.in = FitChoiceText::Flags(seriesStarts[k].out, 0, to - from);
        // A column of errors that gives none in this series is none of its own.
        for (std::vector<double>* errors : {&series.sy, &series.sx})
            if (std::none_of(errors->begin(), errors->end(), VellData::Given)) errors->clear();
        first.more.push_back(std::move(series));
    }
    // Only now may the first series be shortened: the slices above were copied from the full
    // columns.
    const std::size_t end = std::min(seriesStarts.front().from, total);
    // An empty column stays empty, since resizing it would fill it with zeros, errors nobody gave.
    for (std::vector<double>* column : {&first.x, &first.y, &first.sy, &first.sx})
        if (!column->empty()) column->resize(end);
    if (!first.in.empty()) first.in.resize(end);
    for (std::vector<double>* errors : {&first.sy, &first.sx})
        if (std::none_of(errors->begin(), errors->end(), VellData::Given)) errors->clear();
    seriesStarts.clear();
}

bool Result::Cut() const {
    return std::any_of(tables.begin(), tables.end(), [](const Table& t) { return t.cut; });
}

// `table` counts from 1, and 0 stands for all tables: with 2, only tables[1] is looked at. First
// and last line both belong to the table.
bool Result::Taken(std::size_t line) const {
    for (std::size_t t = 0; t < tables.size(); ++t)
        if ((table == 0 || table == t + 1) && line >= tables[t].first && line <= tables[t].last) return true;
    return false;
}

std::string Result::Message() const {
    std::string message;
    for (const Issue& e : errors) message += Said(e) + "\n";
    // The count may exceed the errors kept: 25 counted with 20 kept ends in "... and 5 more
    // errors".
    if (errorCount > errors.size()) message += "... and " + std::to_string(errorCount - errors.size()) + " more errors\n";
    if (!message.empty()) message.pop_back();
    return message;
}

// The result goes to a local first, so `value` changes only on success.
bool ReadNumber(std::string_view text, double& value) {
    double v = 0;
    if (NumberText::Read(TextTable::Trim(text), true, v) != NumberText::Parse::ok) return false;
    value = v;
    return true;
}

// The sniffer and the reader work on the same decoded text, so the format found fits what is read.
Result Read(std::string_view text, std::string_view name, const Progress& progress) {
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format format = TableSniffer::Sniff(decoded);
    TableReader::Options options;
    options.progress = progress;
    return TableReader::Read(decoded, format, TextTable::Automatic(format), name, options);
}

}  // namespace PointsText
