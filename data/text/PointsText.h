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
//    kLongestTitle characters each, the rest cut with a note); "# out = 3,7-9" leaves those
//    points out of the fit and "# range = 1.5:10" fits only the points in that x range
//    (FitChoiceText.h), both written only when they leave something out;
//  - a line of the data block whose x or y is not a number is an error naming the text, the
//    line and the field; a text with any error gives no points at all, unless the bad lines
//    are asked to be skipped.

#include <functional>
#include <string>
#include <string_view>

#include "data/text/ReadResult.h"
#include "data/text/Sheet.h"

namespace PointsText {

// The whole text: the "# vell points" line, S0, the titles that are not empty, the header
// and the points, their two fields separated by `separator` (a tab or a comma).
std::string Write(const Sheet& sheet, char separator = '\t');
// Receives a text piece by piece, in order; returns false to stop the writing.
using Sink = std::function<bool(std::string_view piece)>;
// The same text as Write, in pieces of about a megabyte, never whole in memory; the rows are
// made into text by `threads` threads at once. False when the sink stopped it.
bool WriteTo(const Sheet& sheet, char separator, const Sink& sink, unsigned threads = 1);
// Only the header and the points (their errors too, when they have any): rows for a spreadsheet,
// after a "# out = " line when some of them are left out of the fit, so that they paste back so.
std::string WriteRows(const Sheet& rows);

// Reads text with the columns the sniffer suggests; `name` stands for it in the messages
// ("points.csv", "clipboard").
Result Read(std::string_view text, std::string_view name, const Progress& progress = {});

// One number by the reader's grammar, with a point or a comma for the decimal mark; false
// (and value untouched) when it is not a finite double.
bool ReadNumber(std::string_view text, double& value);

}  // namespace PointsText
