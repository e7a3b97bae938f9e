#pragma once
// Takes x and y from the table the sniffer found: the points of the data block, the comments
// anywhere ("# s0 = 0.1"), and an account of what was passed over.
//
// The block runs from the format's first line for as long as lines keep its shape (see
// TableSniffer.h); a line that does not ends it. Lines of its shape further on start another
// table: the first is taken unless another, or all, is asked for, and every line of no table
// taken is counted as a line before or after the data, never read as a point. Inside the block, a line whose x or y field is
// missing or not a number is an error naming the line and the field. A last line without a
// line end whose x or y is missing or cut inside a number is left out, with a note. Clock
// times read as seconds since the block's first time, a day added whenever a time of day runs
// backwards.
//
// A text is read a piece at a time, and a long piece by both cores: the plain rows of its second
// half (numbers as they stand, nothing else between them) are read ahead on a helper thread and
// join what the first half gave as the one thread would have read them.

#include <string_view>

#include <functional>
#include <memory>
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
    std::size_t nulBytes = 0;      // passed over as blanks
};

struct Options {
    // Keep the good points and list the bad lines instead of giving no points.
    bool skipBadLines = false;
    // Count the numbers in every column of the block (Result::columnNumbers).
    bool countColumns = false;
    // The table taken where a text has several (Result::tables), from 1; 0 takes them all.
    std::size_t table = 1;
    PointsText::Progress progress;
    // Where to keep what the reading saw for reading the block again; nothing is kept without.
    Scan* scan = nullptr;
    // Takes the points a batch at a time as they are read (x, y and the columns of errors
    // chosen), instead of the result's sheet keeping them: for a reader that sums them and need
    // not hold them all. Points taken count only when the result is ok.
    std::function<void(const PointsText::Sheet& batch)> take;
};

PointsText::Result Read(const TextEncoding::Decoded& text, const TextTable::Format& format, TextTable::Choice choice,
                        std::string_view name, const Options& options = {});

// A text is read a piece of about this many bytes at a time, whole lines each.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

class Reader;

// A text read a piece at a time, for a file too long to hold: the pieces, in order, read as one
// text would. Each piece but the last ends with a line end ("\n"), so that no line is cut; a
// UTF-16 text has to come whole, as Decoded turns it into UTF-8. The table found in the first
// piece stands for the whole text (TableSniffer.h says when it does).
class Pieces {
public:
    // `length` is the whole text's, for the progress.
    Pieces(TextEncoding::Encoding encoding, const TextTable::Format& format, TextTable::Choice choice, std::string_view name,
           const Options& options, std::size_t length);
    ~Pieces();
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    // Room for the points of this many lines.
    void Reserve(std::size_t lines);
    // Reads the next piece; false once reading has stopped (cancelled, too many points), when
    // the rest of the text need not come.
    bool Read(std::string_view piece);
    PointsText::Result Finish();

private:
    std::unique_ptr<Reader> reader_;
};

}  // namespace TableReader
