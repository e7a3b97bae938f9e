#pragma once
// Takes x and y from the table the sniffer found: the points of the data block, the comments
// anywhere ("# s0 = 0.1"), and an account of what was passed over.
//
// The block runs from the format's first line for as long as lines keep its shape (see
// TableSniffer.h); a line that does not ends it, and it and every line after are counted as
// lines after the data, never read as points. Inside the block, a line whose x or y field is
// missing or not a number is an error naming the line and the field. A last line without a
// line end whose x or y is missing or cut inside a number is left out, with a note. Clock
// times read as seconds since the block's first time, a day added whenever a time of day runs
// backwards.

#include <string_view>

#include <functional>
#include <vector>

#include "data/text/PointsText.h"
#include "data/text/TextEncoding.h"
#include "data/text/TextTable.h"

namespace TableReader {

// What a reading saw that does not depend on the columns chosen: where each row of the block
// stands, and the issues of the comments. A block read again (TableBlock.h) takes other
// columns from it.
struct Scan {
    struct Row {
        std::size_t line = 0;    // from 1
        std::size_t offset = 0;  // where the line begins in the text
        std::size_t length = 0;
        bool closed = true;      // its quotes are closed
        bool ended = true;       // the text goes on after it
    };
    std::vector<Row> rows;
    std::vector<PointsText::Issue> commentErrors, commentNotes;  // with their lines
    std::size_t contentLines = 0;  // lines neither empty nor comments
    std::size_t lastContent = 0;   // the last of them
};

struct Options {
    // Keep the good points and list the bad lines instead of giving no points.
    bool skipBadLines = false;
    // Count the numbers in every column of the block (Result::columnNumbers).
    bool countColumns = false;
    PointsText::Progress progress;
    // Told now and then that the text before this offset will not be looked at again, so that
    // its memory may go while the rest is read.
    std::function<void(std::size_t offset)> passed;
    // Where to keep what the reading saw for reading the block again; nothing is kept without.
    Scan* scan = nullptr;
};

PointsText::Result Read(const TextEncoding::Decoded& text, const TextTable::Format& format, TextTable::Choice choice,
                        std::string_view name, const Options& options = {});

}  // namespace TableReader
