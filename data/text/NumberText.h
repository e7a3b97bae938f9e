#pragma once
// Numbers as files write them: the one grammar behind every reader of points.
//
//   [+-] digits [. digits] [(e|E|d|D) [+-] digits]     at least one digit before the exponent
// with a decimal comma in place of the point where the text uses one ("2,5"), and times:
//   hh:mm:ss[.fff]                            a clock time of day
//   YYYY-MM-DD(T| )hh:mm[:ss[.fff]][Z|±hh:mm]  an ISO date and time
// Digits may be grouped by threes with a blank, an apostrophe, a no-break space or the mark
// that is not the decimal one ("1 234,5", "1.234.567", "1,234.5"); one such group after a
// point or comma alone ("1,234" with decimal points) is ambiguous, and read as no number.
// Engineering exports fit the first form: "+12.50E-06", "-0.0E+00", "6E-010", ".11019",
// "00.0004716". A number below the smallest double reads as zero of its sign; one beyond the
// largest, an infinity or a NaN is refused.

#include <charconv>
#include <string>
#include <string_view>

namespace NumberText {

enum class Parse { ok, notANumber, notFinite, outOfRange, ambiguous };

// The number `text` stands for (no blanks around it). With decimalComma a "," may stand for the
// point, and the point is still taken.
Parse Read(std::string_view text, bool decimalComma, double& value);

// A clock time: seconds since midnight when the text has no date (dated false), else seconds
// since 1970-01-01 00:00 UTC (dated true). False for any other text.
bool ReadClock(std::string_view text, double& seconds, bool& dated);

// True when the text is written as numbers are, whether or not it is one: a sign, then a digit
// or a point and a digit, then only digits, points, commas, exponents, signs and the marks of
// times; or an infinity or NaN. Such a text in a column of numbers ("1.2.3", "2e") is a
// mistyped number, never a word ("2Aвх", "1st").
bool LooksNumeric(std::string_view text);

// Numbers written for files, the clipboard and JSON: the shortest text that reads back to the same
// double ("0.81", "1e-05"), appended; and the same at a place in a buffer of at least 32 bytes,
// the end returned. The rows of a large file are written by the second, a point at a time.
void AppendShortest(std::string& out, double v);
inline char* WriteShortest(char* at, double v) { return std::to_chars(at, at + 32, v).ptr; }
// v with `digits` significant digits, as a legend or a verdict rounds a figure ("0.91", "2.7E-4"
// as "0.00027"); with `zeros`, the trailing zeros kept ("0.90").
std::string Significant(double v, int digits, bool zeros = false);

// True for what stands where a value is missing: nothing, or a mark spreadsheets, loggers and
// statistics programs write ("NaN", "-", "n/a", "#N/A", ...).
bool Missing(std::string_view text);

}  // namespace NumberText
