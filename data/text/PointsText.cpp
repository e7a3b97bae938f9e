#include "data/text/PointsText.h"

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

void appendNumber(std::string& out, double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

bool hasErrors(const Sheet& sheet) { return !sheet.sy.empty() || !sheet.sx.empty(); }

// An error's field: empty when the point has none.
char* appendError(char* at, const std::vector<double>& errors, std::size_t i) {
    return i < errors.size() && VellData::Given(errors[i]) ? std::to_chars(at, at + 30, errors[i]).ptr : at;
}

// Rows begin to end - 1, each "x<separator>y\n", or with the errors "x<separator>y<separator>sy<separator>sx\n".
void appendRows(std::string& out, const Sheet& sheet, std::size_t begin, std::size_t end, char separator) {
    const bool errors = hasErrors(sheet);
    out.reserve(out.size() + (end - begin) * (errors ? 48 : 26));
    for (std::size_t i = begin; i < end; ++i) {
        char row[128];
        char* at = std::to_chars(row, row + 30, sheet.x[i]).ptr;
        *at++ = separator;
        at = std::to_chars(at, at + 30, sheet.y[i]).ptr;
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

std::string header(const Sheet& sheet, char separator) {
    const std::string s(1, separator);
    return hasErrors(sheet) ? "x" + s + "y" + s + "sy" + s + "sx\n" : "x" + s + "y\n";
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

// The look, unless it is the plain one every file has without saying.
void appendLook(std::string& out, const std::optional<Look>& look) {
    if (!look || *look == Look{}) return;
    auto onOff = [](bool on) { return on ? "on" : "off"; };
    out += std::string("# style = ") + (look->report ? "report" : "classic") + "\n";
    out += std::string("# line = ") + onOff(look->line) + "\n# legend = " + onOff(look->legend) + "\n# band = " + onOff(look->band) +
           "\n# residuals = " + onOff(look->residuals) + "\n# width = " + std::to_string(look->widthMm) + "\n";
    if (look->logAxes) out += "# logaxes = on\n";
}

// Pieces of rows made by several threads and handed to the sink in order. At most `window`
// pieces are made ahead of the one the sink has, so memory stays bounded however many rows.
class PieceMaker {
public:
    PieceMaker(const Sheet& sheet, char separator, std::size_t rows, unsigned threads)
        : sheet_(sheet), separator_(separator), rows_(rows), pieces_((rows + kRowsPerPiece - 1) / kRowsPerPiece),
          window_(2 * threads), ring_(window_), ready_(window_, false) {
        for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
    }

    ~PieceMaker() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& w : workers_) w.join();
    }

    bool HandTo(const Sink& sink) {
        for (std::size_t k = 0; k < pieces_; ++k) {
            std::string piece;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return ready_[k % window_]; });
                piece = std::move(ring_[k % window_]);
                ready_[k % window_] = false;
                handed_ = k + 1;
            }
            changed_.notify_all();
            if (!sink(piece)) return false;
        }
        return true;
    }

private:
    void Work() {
        for (;;) {
            std::size_t k = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || next_ >= pieces_ || next_ < handed_ + window_; });
                if (stop_ || next_ >= pieces_) return;
                k = next_++;
            }
            std::string piece;
            appendRows(piece, sheet_, k * kRowsPerPiece, std::min(rows_, (k + 1) * kRowsPerPiece), separator_);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                ring_[k % window_] = std::move(piece);
                ready_[k % window_] = true;
            }
            changed_.notify_all();
        }
    }

    const Sheet& sheet_;
    char separator_;
    std::size_t rows_, pieces_, window_;
    std::vector<std::string> ring_;
    std::vector<bool> ready_;
    std::size_t next_ = 0, handed_ = 0;
    bool stop_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
};

}  // namespace

bool WriteTo(const Sheet& sheet, char separator, const Sink& sink, unsigned threads) {
    std::string head = "# vell points\n# s0 = ";
    appendNumber(head, sheet.s0.value_or(0));
    head += '\n';
    appendComment(head, "title", sheet.title);
    appendComment(head, "x", sheet.xTitle);
    appendComment(head, "y", sheet.yTitle);
    appendLook(head, sheet.look);
    appendComment(head, "out", FitChoiceText::WritePositions(sheet.in));
    appendComment(head, "range", FitChoiceText::WriteRange(sheet.range));
    if (sheet.model != LineFit::Model::line) appendComment(head, "model", FitLaw::Key(sheet.model));
    head += header(sheet, separator);
    if (!sink(head)) return false;
    const std::size_t rows = std::min(sheet.x.size(), sheet.y.size());
    if (threads > 1 && rows > kRowsPerPiece) return PieceMaker(sheet, separator, rows, threads).HandTo(sink);
    for (std::size_t begin = 0; begin < rows; begin += kRowsPerPiece) {
        std::string piece;
        appendRows(piece, sheet, begin, std::min(rows, begin + kRowsPerPiece), separator);
        if (!sink(piece)) return false;
    }
    return true;
}

std::string Write(const Sheet& sheet, char separator) {
    std::string out;
    out.reserve(sheet.x.size() * 26 + 256);
    WriteTo(sheet, separator, [&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

std::string WriteRows(const Sheet& rows) {
    std::string out;
    appendComment(out, "out", FitChoiceText::WritePositions(rows.in));
    out += header(rows, '\t');
    appendRows(out, rows, 0, std::min(rows.x.size(), rows.y.size()), '\t');
    return out;
}

bool Result::Cut() const {
    return std::any_of(tables.begin(), tables.end(), [](const Table& t) { return t.cut; });
}

bool Result::Taken(std::size_t line) const {
    for (std::size_t t = 0; t < tables.size(); ++t)
        if ((table == 0 || table == t + 1) && line >= tables[t].first && line <= tables[t].last) return true;
    return false;
}

std::string Result::Message() const {
    std::string message;
    for (const Issue& e : errors) message += Said(e) + "\n";
    if (errorCount > errors.size()) message += "... and " + std::to_string(errorCount - errors.size()) + " more errors\n";
    if (!message.empty()) message.pop_back();
    return message;
}

bool ReadNumber(std::string_view text, double& value) {
    double v = 0;
    if (NumberText::Read(TextTable::Trim(text), true, v) != NumberText::Parse::ok) return false;
    value = v;
    return true;
}

Result Read(std::string_view text, std::string_view name, const Progress& progress) {
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format format = TableSniffer::Sniff(decoded);
    TableReader::Options options;
    options.progress = progress;
    return TableReader::Read(decoded, format, TextTable::Automatic(format), name, options);
}

}  // namespace PointsText
