#pragma once
// What reading a table gives, put together row by row: the points of the rows that read, the
// bad lines with their issues, the notes, and at the end what the text as a whole lacks. The
// reader builds its result so as it goes; a block read again (TableBlock.h) builds another from
// the rows it kept.

#include <cstddef>
#include <optional>
#include <string_view>

#include "data/text/ReadResult.h"
#include "data/text/TextTable.h"

namespace TableReader {

class ResultBuilder {
public:
    // A row's values, and the issue of each that did not read.
    struct RowValues {
        double x = 0, y = 0, sy = 0, sx = 0;
        std::optional<PointsText::Issue> whyX, whyY, whySy, whySx;
        bool Good() const { return !whyX && !whyY && !whySy && !whySx; }
    };

    ResultBuilder(const TextTable::Format& format, TextTable::Choice choice, std::string_view name, bool skipBadLines);

    PointsText::Result& Result() { return result_; }
    // Room for this many points.
    void Reserve(std::size_t points);
    // Whether the next error is listed, and so wants its words.
    bool Listing() const { return result_.errors.size() < PointsText::kMaxListed; }

    // A row of the block on `line`: its quotes closed, the text going on after it (a row the
    // text ends inside is cut, and left out when it does not read).
    void Row(std::size_t line, bool closed, bool ended, RowValues&& values);
    void Error(PointsText::Issue issue, std::size_t line);
    void Note(PointsText::Issue issue, std::size_t line);
    // What the text as a whole lacks: no points (with the line read as a header when the text
    // had only it), more than a list holds; and no points at all where they may not be kept.
    void Finish(std::size_t contentLines, std::size_t lastContent);

    // Positions are 32-bit; the list keeps one position above the last point for its head.
    static constexpr std::size_t kMostPoints = 2147483647 - 1;

private:
    const TextTable::Format& format_;
    TextTable::Choice choice_;
    bool skipBadLines_;
    PointsText::Result result_;
};

}  // namespace TableReader
