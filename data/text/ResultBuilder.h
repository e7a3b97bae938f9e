#pragma once
// What reading a table gives, put together row by row: the points of the rows that read, the
// bad lines with their issues, the notes, and at the end what the text as a whole lacks. The
// reader builds its result so as it goes; a block read again (TableBlock.h) builds another from
// the rows it kept.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "data/text/FitChoiceText.h"
#include "data/text/ReadResult.h"
#include "data/text/TextTable.h"

namespace TableReader {

class ResultBuilder {
public:
    // A row's values, and the issue of each that did not read; a row without x or y (an empty
    // field, a missing value's mark) is left out and counted rather than an error.
    struct RowValues {
        double x = 0, y = 0, sy = 0, sx = 0;
        std::optional<PointsText::Issue> whyX, whyY, whySy, whySx;
        bool withoutX = false, withoutY = false;
        bool Good() const { return !whyX && !whyY && !whySy && !whySx; }
    };

    // Takes the points a batch at a time, where `take` is given (TableReader.h).
    using Take = std::function<void(const PointsText::Sheet& batch)>;

    ResultBuilder(const TextTable::Format& format, TextTable::Choice choice, std::string_view name, bool skipBadLines, Take take = {});

    PointsText::Result& Result() { return result_; }
    // Room for this many points.
    void Reserve(std::size_t points);
    // The points kept so far, those taken included.
    std::size_t Points() const { return taken_ + result_.sheet.x.size(); }
    // Whether the next error is listed, and so wants its words.
    bool Listing() const { return result_.errors.size() < PointsText::kMaxListed; }

    // A row of the block on `line`: its quotes closed, the text going on after it (a row the
    // text ends inside is cut, and left out when it does not read). A row without x or y is
    // left out, counted in a note at the end.
    void Row(std::size_t line, bool closed, bool ended, RowValues&& values);
    // Rows of the block that all read, the last of them on `lastLine`: their values in columns,
    // those of errors as the choice has them.
    void Rows(const VellData::Columns& rows, std::size_t lastLine);
    // Whether rows that read are kept: until the first bad line, unless bad lines are skipped.
    bool Keeping() const { return result_.errorCount == 0 || skipBadLines_; }
    void Error(PointsText::Issue issue, std::size_t line);
    void Note(PointsText::Issue issue, std::size_t line);
    // What the text as a whole lacks: no points (with the line read as a header when the text
    // had only it), more than a list holds; and no points at all where they may not be kept.
    // The NUL bytes passed over are told in a note.
    void Finish(std::size_t contentLines, std::size_t lastContent, std::size_t nulBytes);
    // The points at these positions, as read from 1, are left out of the fit ("# out = 3,7-9").
    void LeaveOut(std::vector<FitChoiceText::Run> runs) { leftOut_ = std::move(runs); }
    // How many points went to `take` so far.
    std::size_t Passed() const { return taken_; }

    // Positions are 32-bit; the list keeps one position above the last point for its head.
    static constexpr std::size_t kMostPoints = 2147483647 - 1;

    // Points go to `take` this many at a time: a megabyte of them.
    static constexpr std::size_t kBatch = 65536;

private:
    void Keep(double x, double y, double sy, double sx);
    void Pass();

    const TextTable::Format& format_;
    TextTable::Choice choice_;
    bool skipBadLines_;
    Take take_;
    std::size_t taken_ = 0;
    std::size_t withoutX_ = 0, withoutY_ = 0;
    std::vector<FitChoiceText::Run> leftOut_;
    PointsText::Result result_;
};

}  // namespace TableReader
