/*
 * Rows come in through Row or Rows, and those that read go through Keep into the sheet's columns.
 * Where a take was given, each full batch goes out through Pass and the columns are emptied, so a
 * point's position in the text is taken_ plus its place in the sheet. The first call of Error ends
 * the keeping unless bad lines are skipped. LeaveOut has to come before the points it names are
 * passed, and Finish last, since it settles the counted notes, the whole-text errors and the
 * remaining points.
 */
#include "data/text/ResultBuilder.h"

#include <algorithm>

namespace TableReader {

using Code = PointsText::Issue::Code;

// The format is held by reference and must outlive the builder; the result gets a copy of its own.
ResultBuilder::ResultBuilder(const TextTable::Format& format, TextTable::Choice choice, std::string_view name, bool skipBadLines, Take take)
    : format_(format), choice_(choice), skipBadLines_(skipBadLines), take_(std::move(take)) {
    result_.name = std::string(name);
    result_.format = format;
    result_.choice = choice;
}

void ResultBuilder::Reserve(std::size_t points) {
    // Pass empties the columns at kBatch points, so more room than that would never be filled.
    if (take_) points = std::min(points, kBatch);
    PointsText::Sheet& sheet = result_.sheet;
    sheet.x.reserve(points);
    sheet.y.reserve(points);
    if (choice_.sy != TextTable::kNoColumn) sheet.sy.reserve(points);
    if (choice_.sx != TextTable::kNoColumn) sheet.sx.reserve(points);
}

void ResultBuilder::Row(std::size_t line, bool closed, bool ended, RowValues&& v) {
    result_.lastLine = line;
    const bool without = v.withoutX || v.withoutY;
    // A row that reads is kept even when the text ends inside it: the end of the text matters only
    // below, for rows that do not read.
    if (closed && !without && v.Good()) {
        if (Keeping()) Keep(v.x, v.y, v.sy, v.sx);
        return;
    }
    if (!ended) {  // the text was cut inside its last line
        result_.incompleteLastLine = true;
        PointsText::Issue cut;
        cut.code = Code::lastLineCut;
        Note(std::move(cut), line);
        return;
    }
    if (closed && without) {
        // A row lacking both x and y counts once, under x.
        ++(v.withoutX ? withoutX_ : withoutY_);
        return;
    }
    result_.badLines.push_back(line);
    if (!closed) {
        PointsText::Issue quote;
        quote.code = Code::openQuote;
        Error(std::move(quote), line);
    }
    // One row can give several errors, so errorCount may exceed the number of badLines.
    for (std::optional<PointsText::Issue>* why : {&v.whyX, &v.whyY, &v.whySy, &v.whySx})
        if (*why) Error(std::move(**why), line);
}

void ResultBuilder::Rows(const VellData::Columns& rows, std::size_t lastLine) {
    if (rows.x.empty()) return;
    result_.lastLine = lastLine;
    if (!Keeping()) return;
    for (std::size_t i = 0; i < rows.x.size(); ++i) Keep(rows.x[i], rows.y[i], rows.Sy(i), rows.Sx(i));
}

void ResultBuilder::Keep(double x, double y, double sy, double sx) {
    PointsText::Sheet& sheet = result_.sheet;
    sheet.x.push_back(x);
    sheet.y.push_back(y);
    if (choice_.sy != TextTable::kNoColumn) sheet.sy.push_back(sy);
    if (choice_.sx != TextTable::kNoColumn) sheet.sx.push_back(sx);
    if (take_ && sheet.x.size() == kBatch) Pass();
}

void ResultBuilder::Pass() {
    PointsText::Sheet& sheet = result_.sheet;
    sheet.in = FitChoiceText::Flags(leftOut_, taken_, sheet.x.size());
    take_(sheet);
    // Counted before the columns are cleared, as their size is the count. After two full batches
    // taken_ is 131072, and the next batch's flags start from there.
    taken_ += sheet.x.size();
    for (std::vector<double>* column : {&sheet.x, &sheet.y, &sheet.sy, &sheet.sx}) column->clear();
    sheet.in.clear();
}

void ResultBuilder::Note(PointsText::Issue issue, std::size_t line) {
    issue.line = line;
    result_.notes.push_back(std::move(issue));
}

void ResultBuilder::Error(PointsText::Issue issue, std::size_t line) {
    issue.line = line;
    if (Listing()) result_.errors.push_back(std::move(issue));
    ++result_.errorCount;
    // No point is kept once one line is bad; dropping them now saves the memory.
    if (result_.errorCount == 1 && !skipBadLines_) result_.sheet.x = result_.sheet.y = result_.sheet.sy = result_.sheet.sx = {};
}

void ResultBuilder::Finish(std::size_t contentLines, std::size_t lastContent, std::size_t nulBytes) {
    for (const auto& [code, count] : {std::pair{Code::nulBytes, nulBytes}, {Code::withoutX, withoutX_}, {Code::withoutY, withoutY_}}) {
        if (count == 0) continue;
        PointsText::Issue left;
        left.code = code;
        left.count = count;
        Note(std::move(left), 0);
    }
    PointsText::Issue issue;
    if (result_.cancelled) {
        // Nothing to say: the reader of the progress asked to stop.
    } else if (Points() > kMostPoints) {
        issue.code = Code::tooManyPoints;
        issue.count = kMostPoints;
        Error(std::move(issue), 0);
    } else if (result_.errorCount == 0 && Points() == 0) {
        // Saying which line was taken for a header helps with a text of one bad line.
        issue.code = Code::noPoints;
        // The count carries a line number here, not an amount.
        if (contentLines == 1 && !format_.Found()) issue.count = lastContent;
        Error(std::move(issue), 0);
    }
    // A fresh sheet drops S0, titles and look along with the points; batches already passed stay
    // with the taker.
    if (result_.cancelled || (!result_.ok() && !skipBadLines_)) result_.sheet = PointsText::Sheet{};
    else if (take_ && !result_.sheet.x.empty()) Pass();
    else if (!take_) result_.sheet.in = FitChoiceText::Flags(leftOut_, 0, result_.sheet.Size());
    // A column of errors that gives none is no column.
    for (std::vector<double>* errors : {&result_.sheet.sy, &result_.sheet.sx})
        if (std::none_of(errors->begin(), errors->end(), VellData::Given)) errors->clear();
}

}  // namespace TableReader
