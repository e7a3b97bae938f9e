#pragma once
// Points as text: the one writer, and the reader behind files, the clipboard and the command
// line.
//
// Written:   # vell points
//            # s0 = 0.1
//            x<TAB>y
//            1<TAB>2.5            one point per line, positions 1..N in order
// When some point has errors of its own, two more columns hold them, empty where none is given:
//            x<TAB>y<TAB>sy<TAB>sx
//            1<TAB>2.5<TAB>0.1<TAB>
// Numbers are the shortest text that reads back to the same double, so a written text reads
// back bit for bit. The reader takes that and what instruments, loggers, spreadsheets and
// people write: the sniffer (TableSniffer.h) finds the table and the reader (TableReader.h)
// takes x and y from it; with no choice made, the first two columns of numbers.
//  - "#" lines are comments wherever they stand; "# s0 = value" sets S0 (never below 0), and
//    "# title = ...", "# x = ...", "# y = ..." name the plot and its axes (at most
//    kLongestTitle characters each, the rest cut with a note);
//  - a line of the data block whose x or y is not a number is an error naming the text, the
//    line and the field; a text with any error gives no points at all, unless the bad lines
//    are asked to be skipped.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/TextTable.h"

namespace PointsText {

// How the plot of the points looks, when a file says: the report look and its switches.
struct Look {
    bool report = false, line = true, legend = true, band = false, residuals = false;
    std::int32_t widthMm = 150;
    static constexpr std::int32_t kNarrowestMm = 40, kWidestMm = 400;
    bool operator==(const Look&) const = default;
};

struct Sheet {
    std::vector<double> x, y;  // point i + 1 is (x[i], y[i])
    // The points' own errors, VellData::kNoError where a point has none; empty when none has.
    std::vector<double> sy, sx;
    std::optional<double> s0;
    std::string title, xTitle, yTitle;  // empty when not given
    std::optional<Look> look;           // "# style = report", "# band = on", "# width = 120", …
};

// Titles longer than this many characters are cut: nobody reads more, and painting them costs.
constexpr std::size_t kLongestTitle = 1000;

// The whole text: the "# vell points" line, S0, the titles that are not empty, the header
// and the points, their two fields separated by `separator` (a tab or a comma).
std::string Write(const Sheet& sheet, char separator = '\t');
// Receives a text piece by piece, in order; returns false to stop the writing.
using Sink = std::function<bool(std::string_view piece)>;
// The same text as Write, in pieces of about a megabyte, never whole in memory; the rows are
// made into text by `threads` threads at once. False when the sink stopped it.
bool WriteTo(const Sheet& sheet, char separator, const Sink& sink, unsigned threads = 1);
// Only the header and the points (their errors too, when they have any): rows for a spreadsheet.
std::string WriteRows(const Sheet& rows);

struct Result {
    Sheet sheet;                      // empty unless ok(), or the bad lines were skipped
    std::vector<std::string> errors;  // the first kMaxListed, each "name:line: why"
    std::size_t errorCount = 0;       // all of them
    bool cancelled = false;           // the progress said stop: no points, no errors

    // Where the points came from.
    TextTable::Format format;
    TextTable::Choice choice;
    std::size_t lastLine = 0;                // the data block's last line (0: no block)
    std::size_t linesBefore = 0;             // lines before the block that are neither empty nor comments
    std::size_t linesAfter = 0;              // the same after it
    std::size_t foreignComments = 0;         // comment lines that are not vell's own keys
    std::vector<std::size_t> badLines;       // lines with an error in x or y, in order
    bool incompleteLastLine = false;         // the text ends inside a line, which was left out
    std::vector<std::size_t> columnNumbers;  // when counted: rows with a number, column by column
    std::vector<std::string> notes;          // what was changed on the way ("the title was cut ...")

    bool ok() const { return errorCount == 0 && !cancelled; }
    // The listed errors, one a line, and how many more there are.
    std::string Message() const;
};

constexpr std::size_t kMaxListed = 10;

// Told the share of the text read so far, now and then; returns false to stop reading.
using Progress = std::function<bool(double done)>;

// Reads text with the columns the sniffer suggests; `name` stands for it in the messages
// ("points.csv", "clipboard").
Result Read(std::string_view text, std::string_view name, const Progress& progress = {});

// One number by the reader's grammar, with a point or a comma for the decimal mark; false
// (and value untouched) when it is not a finite double.
bool ReadNumber(std::string_view text, double& value);

}  // namespace PointsText
