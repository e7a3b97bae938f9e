#pragma once
// A table in a text, as the sniffer finds it and the reader takes it: how its lines part into
// fields, where its data block stands, what its columns are called, and which two of them are x
// and y.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/TextEncoding.h"

namespace TextTable {

struct Dialect {
    char separator = '\t';  // '\t', ';', ',' or ' ' for runs of blanks (and tabs)
    bool decimalComma = false;
    bool operator==(const Dialect&) const = default;
};

// Parts a line into fields, each without the blanks (and NUL bytes) around it; a field in double quotes is what
// stands between them ("" inside stays doubled). Empty fields at the end of the line (a trailing
// separator) are dropped, and at most `most` fields are kept. False when a quoted field has no
// closing quote: the fields then stop before it.
bool Split(std::string_view line, Dialect dialect, std::vector<std::string_view>& fields, std::size_t most);

// Blanks, tabs, carriage returns and NUL bytes at either end removed.
std::string_view Trim(std::string_view text);

struct Column {
    std::int32_t number = 0;  // from 1
    std::string name;         // UTF-8, units included ("Kanal A (mV)"); empty when the text names none
    std::size_t numbers = 0;  // rows of the block, as far as sniffed, with a number in this column
    bool clock = false;       // its numbers are clock times or dates
    bool negative = false;    // some of its numbers are below 0: it holds no errors
    // A few whole numbers throughout (one or two, or three over many rows): a mode, a range or a flag an instrument writes beside
    // its data, not a measured quantity, nor anyone's errors.
    bool status = false;
    bool empty = true;      // no row of the block holds anything in it
    bool constant = false;  // one value in every row: a setting, not a measurement
    // Whole numbers rising by 1 from row to row: a counter of samples or points, not a measurement.
    bool counter = false;
    bool steady = false;  // rising (or falling) from every row to the next: a time, a sweep
};

// Columns a line's fields may fall in; a line's columns beyond these never make it data.
constexpr std::int32_t kMaskedColumns = 64;

struct Format {
    TextEncoding::Encoding encoding = TextEncoding::Encoding::utf8;
    Dialect dialect;
    std::size_t firstLine = 0;   // the block's first line, from 1; 0 when the text has none
    std::size_t headerLine = 0;  // the line that names the columns; 0 when none does
    std::size_t unitsLine = 0;   // the line under it with their units; 0 when none
    std::vector<Column> columns;
    // The columns (bit c - 1 for column c) whose fields make a line part of the block: none of
    // them a word, at least one a number.
    std::uint64_t core = 0;
    std::size_t rows = 0;  // rows of the block the sniffer saw
    bool Found() const { return firstLine > 0; }
};

// How many fields a line of the block is parted into: its core's, and one more than the format
// has columns, to tell a line with too many. Empty fields at a line's end drop only where the
// line is parted into as many.
std::size_t FieldsOfALine(const Format& format);

// Whether a line sums up the data rather than being one of them: its first field names a
// statistic ("Mean", "% RSD", "Total", "Среднее").
bool Summary(const std::vector<std::string_view>& fields);

// Whether a line, parted into FieldsOfALine(format) fields, belongs to the block: never a
// summary line; none of its core fields is a word and one is a number or looks like one; or it
// has a field for every column and its first core field is a number, or its core fields are
// numbers but for words with digits in them: a data line with a mistyped number ("y6").
bool KeepsShape(const std::vector<std::string_view>& fields, const Format& format);

// Column numbers from 1; for x, kRowNumber stands for the row's number in the block (1, 2, ...).
constexpr std::int32_t kRowNumber = 0;

// The columns taken: x (or the row number), y, and the points' own errors, when chosen.
constexpr std::int32_t kNoColumn = -1;
struct Choice {
    std::int32_t x = 1;
    std::int32_t y = 2;
    std::int32_t sy = kNoColumn;
    std::int32_t sx = kNoColumn;
    bool operator==(const Choice&) const = default;
};

// The columns a user would take without looking, among those that hold a number in at least
// a quarter of the rows and are not named as errors: the columns named x and y; else a column
// named as time for x ("t", "Time (s)", "Zeit", "время"), wherever it stands; else a counter (a
// column named as an index, "index", "№", "Sample", or whole numbers rising by 1) only where no
// other column rises in even steps (a sweep, a time without its name), which is x then; y is the
// first other column. Of more than two such columns, status columns, columns of one value and
// counters are never y. A first column named as x, time or index that holds no number makes x
// the row number, as does a table of only one column. Their errors are those NamedErrors finds.
Choice Automatic(const Format& format);
// The choice's x and y with the columns named as their errors (ErrorNames): "σI" is σy where y is
// "I, mA"; an error that names nobody ("±", "err") is of the column it follows. A column with a
// number below 0, or a status column, holds no errors, but for vell's own "sy" and "sx", whose faults are
// said; where the names are silent there are none.
Choice NamedErrors(const Format& format, Choice choice);
// Errors a reader may mean by the columns' places alone, where no column has a name and there are
// exactly three or four of numbers: x y σy, or x y σx σy, as gnuplot's error bars read them. Only
// ever suggested, never taken unasked.
Choice Likely(const Format& format, const Choice& choice);

}  // namespace TextTable
