#pragma once
// What reading a text gave: the points and what was found on the way.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "data/text/ReadIssue.h"
#include "data/text/Sheet.h"
#include "data/text/TextTable.h"

namespace PointsText {

struct Result {
    Sheet sheet;                  // empty unless ok(), or the bad lines were skipped
    std::string name;             // what stands for the text in messages ("points.csv", "clipboard")
    std::vector<Issue> errors;    // the first kMaxListed
    std::size_t errorCount = 0;   // all of them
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
    std::vector<Issue> notes;                // what was changed on the way ("the title was cut ...")

    bool ok() const { return errorCount == 0 && !cancelled; }
    // The listed errors in English, one a line at its place, and how many more there are.
    std::string Message() const;
    // An issue of this text in English, at its place ("points.csv:3: field 2 ...").
    std::string Said(const Issue& issue) const { return issue.English(name); }
};

constexpr std::size_t kMaxListed = 10;

// Told the share of the text read so far, now and then; returns false to stop reading.
using Progress = std::function<bool(double done)>;

}  // namespace PointsText
