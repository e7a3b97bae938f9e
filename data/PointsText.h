#pragma once
// Points as text: the one writer and the one reader behind files, the clipboard and the
// command line.
//
// Written:   # vell points
//            # s0 = 0.1
//            x<TAB>y
//            1<TAB>2.5            one point per line, positions 1..N in order
// Numbers are the shortest text that reads back to the same double, so a written text reads
// back bit for bit. The reader also takes what spreadsheets, loggers and people write:
//  - one separator per text: tab if any data line has one, otherwise semicolon, otherwise
//    comma, otherwise runs of blanks; a header line does not take part in the choice;
//  - with tab or semicolon separators a decimal comma ("2,5") as well as a point;
//  - exponents with e, E, D or d, a leading "+", blanks around fields, double-quoted fields,
//    a UTF-8 byte order mark, "\r\n" line ends, no line end after the last line;
//  - empty lines and "#" comment lines are skipped; "# s0 = value" sets S0, and
//    "# title = ...", "# x = ...", "# y = ..." name the plot and its axes;
//  - a first line whose x or y field is not a number is a header and is skipped;
//  - with more than two fields, the first two are x and y and the rest is not read.
// Anything else is an error naming the text, the line and the field; a text with any error
// gives no points at all.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PointsText {

struct Sheet {
    std::vector<double> x, y;  // point i + 1 is (x[i], y[i])
    std::optional<double> s0;
    std::string title, xTitle, yTitle;  // empty when not given
};

// The whole text: the "# vell points" line, S0, the titles that are not empty, the header
// and the points, their two fields separated by `separator` (a tab or a comma).
std::string Write(const Sheet& sheet, char separator = '\t');
// Only the header "x<TAB>y" and the points: rows for a spreadsheet.
std::string WriteRows(const std::vector<double>& x, const std::vector<double>& y);

struct Result {
    Sheet sheet;                      // empty unless ok()
    std::vector<std::string> errors;  // the first kMaxListed, each "name:line: why"
    std::size_t errorCount = 0;       // all of them
    bool cancelled = false;           // the progress said stop: no points, no errors
    bool ok() const { return errorCount == 0 && !cancelled; }
    // The listed errors, one a line, and how many more there are.
    std::string Message() const;
};

constexpr std::size_t kMaxListed = 10;

// Told the share of the text read so far, now and then; returns false to stop reading.
using Progress = std::function<bool(double done)>;

// Reads text; `name` stands for it in the messages ("points.csv", "clipboard").
Result Read(std::string_view text, std::string_view name, const Progress& progress = {});

// One number by the reader's grammar, with a point or a comma for the decimal mark; false
// (and value untouched) when it is not a finite double.
bool ReadNumber(std::string_view text, double& value);

}  // namespace PointsText
