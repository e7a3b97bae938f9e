#pragma once
// What reading a text gave: the points and what was found on the way.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "data/text/FitChoiceText.h"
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
    std::size_t linesInside = 0;             // lines of text inside a run of the data, which goes on after them
    std::size_t foreignComments = 0;         // comment lines that are not vell's own keys
    std::vector<std::size_t> badLines;       // lines with an error in x or y, in order
    bool incompleteLastLine = false;         // the text ends inside a line, which was left out
    std::vector<std::size_t> columnNumbers;  // when counted: rows with a number, column by column
    std::vector<Issue> notes;                // what was changed on the way ("the title was cut ...")
    // A "# out" or "# range" came after points had gone to the options' `take`, which took
    // them without it.
    bool choiceAfterTaken = false;

    // The runs of rows of the block's shape, one after another with other lines between: the
    // regions of a scan, chromatograms, or a run cut by a line of text ("sensor reset").
    struct Table {
        std::size_t first = 0, last = 0;  // its first and last rows' lines
        // The lines before it since the last table: how many, and the first of them with its text.
        std::size_t gapLines = 0, gapLine = 0;
        std::string gapText;
        // A single line that does not name the columns stands between it and the table before:
        // one run cut in two, not a table with a header of its own.
        bool cut = false;
    };
    std::vector<Table> tables;
    std::size_t table = 1;  // the one taken, from 1; 0 for all of them
    // Whether some table is a run cut in two by a line of text.
    bool Cut() const;

    // Where each series after the first begins ("# series = R2"): after this many points of the
    // text, with what the lines after it say of it (its name, S0, range, law, whether shown, and
    // the positions in it left out). The reader parts the points by them at the end.
    struct SeriesStart {
        std::size_t from = 0;
        Sheet series;
        std::vector<FitChoiceText::Run> out;
    };
    std::vector<SeriesStart> seriesStarts;
    // The points parted into the series the starts say: the first stays in the sheet, the
    // others go to its `more`.
    void PartSeries();

    bool ok() const { return errorCount == 0 && !cancelled; }
    // Whether line `line` is a row of a table taken.
    bool Taken(std::size_t line) const;
    // The listed errors in English, one a line at its place, and how many more there are.
    std::string Message() const;
    // An issue of this text in English, at its place ("points.csv:3: field 2 ...").
    std::string Said(const Issue& issue) const { return issue.English(name); }
};

constexpr std::size_t kMaxListed = 10;

// Told the share of the text read so far, now and then; returns false to stop reading.
using Progress = std::function<bool(double done)>;

}  // namespace PointsText
