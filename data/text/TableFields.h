#pragma once
// One field of a row of a table as a number: in the role of x or y (a number or a clock time),
// or of an error (a number from 0 up, or nothing); and the issue a field that does not read
// makes. The reader and a block read again share these, so that both read a field alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/ReadIssue.h"

namespace TableFields {

// A field as a message shows it: control characters escaped ("\0" rather than the end of the
// message), cut at a character's boundary when long.
std::string Shown(std::string_view field);

// Clock times of one column as seconds since the first of them, a day added whenever a time of
// day runs backwards.
struct Clock {
    bool started = false;
    double first = 0;
    double lastOfDay = 0;
    double days = 0;

    double Seconds(double value, bool dated);
};

// What reading a field gave.
// `missing`: the row has no field c; `absent`: the field is empty or marks a missing value.
enum class Read : std::uint8_t { ok, missing, absent, notANumber, notFinite, outOfRange, ambiguous, negative };

// Whether a field that read so leaves its row without a value rather than wrong: an empty
// field, a missing value's mark, or no field where the table has the column.
bool Absent(Read read, std::size_t c, std::size_t columns);

// Field c (from 1) of a row's fields in the role of x or y.
Read Value(const std::vector<std::string_view>& fields, std::size_t c, bool decimalComma, Clock& clock, double& value);
// An error as written: a number, or a share of the value it is the error of, a number and "%"
// ("2%", "0,5 %"), `percent` then set. False when it reads as neither; a sign is read, not judged.
bool ReadError(std::string_view text, bool decimalComma, double& value, bool& percent);
// Field c in the role of the error of `of`, given as a number or a share of it ("2%"): none
// (kNoError) where it is empty, marked missing or not there.
Read Error(const std::vector<std::string_view>& fields, std::size_t c, bool decimalComma, double of, double& error);

// The issue of field c that did not read, with its text when the row's fields are given (an
// issue only counted needs none). A field missing from a row of one field, where x is not the
// row number, is that row's having one field only.
PointsText::Issue IssueOf(Read read, std::size_t c, const std::vector<std::string_view>* fields, bool xIsRowNumber);

}  // namespace TableFields
