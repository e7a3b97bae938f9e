#pragma once
// Lines as a measuring device writes them over a serial port, a reading a line, read into
// points as they come. The lines a microcontroller is made to write:
//
//   0.52 3.31          x y, separated by blanks, a tab, "," or ";" (then "1,5;2,25" has
//   0,52;3,31          decimal commas)
//   512                a value alone: x is the time the line came, in seconds since the start
//   U:1.25 I:0.3       the Arduino plotter's label:value pairs, blank-, tab- or comma-separated:
//                      x is the time, the labels name the columns
//   t/s, U/V           a header naming the columns above lines of numbers
//
// The first line of numbers decides the shape (how many fields, parted how); every line after
// it of another shape, or with a field that does not read, is skipped and counted, never taken
// as a point: a reset's banner, a message, a line the port garbled. The first line may be the
// end of one the device was writing as the port opened, where its bytes came at once: it is
// taken once the next line has its shape and does not show it cut (a cut line's first field is
// shorter than the next line's). A device reset by the opening writes nothing for a while and
// then whole lines.
// Every row is kept with all its values, so another choice of columns takes every point again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/TextTable.h"

namespace LiveLines {

// The column that is the time a line came, in seconds since the start.
inline constexpr std::int32_t kTime = -1;
// A line longer than this is no reading: it is skipped, and its bytes are not kept.
inline constexpr std::size_t kLongestLine = 4096;
// Bytes that come within this many seconds of the start may end a line begun before it.
inline constexpr double kJustStarted = 0.1;

class Reader {
public:
    // Reads the bytes, which may end inside a line; each line they end is read as having come
    // at `seconds`. The points of the lines taken are appended to `x` and `y`.
    void Feed(std::string_view bytes, double seconds, std::vector<double>& x, std::vector<double>& y);

    // Whether the shape is decided, and the columns' names: the header's or the labels' where
    // the lines give them, else empty.
    bool Decided() const { return fields_ > 0; }
    std::int32_t Columns() const { return static_cast<std::int32_t>(fields_); }
    const std::vector<std::string>& Names() const { return names_; }
    // The columns taken as x and y (from 0; x may be kTime). Choosing others takes every row
    // read so far again, into `x` and `y`, which are replaced.
    std::int32_t X() const { return x_; }
    std::int32_t Y() const { return y_; }
    void Choose(std::int32_t x, std::int32_t y, std::vector<double>& xs, std::vector<double>& ys);

    // Lines read, and those skipped as no reading.
    std::size_t Lines() const { return lines_; }
    std::size_t Skipped() const { return skipped_; }
    // Whether what came reads as no text at all: bytes of another speed than the device's.
    // Said once a few lines (or a long run of bytes without a line end) came and none was a
    // reading, most holding bytes no device writes in a line of text.
    bool Garbled() const;

private:
    struct Shape {
        TextTable::Dialect dialect;
        bool labels = false;
        std::size_t fields = 0;
    };
    void Line(std::string_view line, double seconds, std::vector<double>& x, std::vector<double>& y);
    // The values of a line of the shape, false where it is not of it.
    bool Values(std::string_view line, const Shape& shape, std::vector<double>& values, std::vector<std::string>* labels = nullptr);
    // The shape a first line of numbers has, with its labels; false where it has none.
    bool Decide(std::string_view line, Shape& shape, std::vector<std::string>& labels);
    // The length of a line's first field, by which a cut line shows itself.
    std::size_t Lead(std::string_view line);
    void Take(const std::vector<double>& values, double seconds, std::vector<double>& x, std::vector<double>& y);
    void Point(std::size_t row, std::vector<double>& x, std::vector<double>& y) const;

    std::string partial_;
    bool partialTooLong_ = false, garbledRun_ = false;
    std::size_t lines_ = 0, skipped_ = 0, garbled_ = 0, runWithoutEnd_ = 0;
    Shape shape_;
    std::size_t fields_ = 0;
    std::vector<std::string> names_;
    std::string lastWords_;  // the last line that was no reading, a header perhaps
    // The first line of numbers, until the next one says whether it was whole.
    bool provisional_ = false, mayBeCut_ = false;
    double firstBytes_ = -1;  // when the first bytes came
    std::vector<double> first_;
    double firstSeconds_ = 0;
    std::size_t firstLead_ = 0;
    // Every row taken, its values and then its time, fields_ + 1 apiece.
    std::vector<double> rows_;
    std::int32_t x_ = 0, y_ = 1;
    std::vector<double> values_;
    std::vector<std::string_view> parts_;
};

}  // namespace LiveLines
