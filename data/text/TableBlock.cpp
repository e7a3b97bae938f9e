/*
 * Reads a table's text in full once and answers later choices of columns from what that reading
 * kept. The constructor runs Read with a Scan attached, so scan_ holds the offset and length of
 * each row taken. Take hands back a ready result where the choice is the last or the first one;
 * otherwise it asks ColumnOf for four columns and passes them row by row to a ResultBuilder, as
 * the reader does with fresh lines. ColumnOf parses a column on its first use and keeps it in
 * columns_. Split fills the shared fields_, which therefore holds only the row split last.
 */
#include "data/text/TableBlock.h"

#include <algorithm>

#include "data/points/Columns.h"
#include "data/text/ResultBuilder.h"

namespace TableReader {

Block::Block(const TextEncoding::Decoded& text, const TextTable::Format& format, TextTable::Choice choice, std::string_view name,
             const PointsText::Progress& progress, std::size_t table)
    : text_(text), format_(format), name_(name) {
    Options options;
    options.table = table;
    options.progress = progress;
    options.skipBadLines = true;
    options.countColumns = true;
    // Read fills the scan as it goes; with a scan or column counts asked for, the reader takes
    // each piece line by line on one thread, so the rows are kept in the text's order.
    options.scan = &scan_;
    first_ = Read(text, format, choice, name, options);
    taken_ = first_;
}

void Block::Split(std::size_t r, std::size_t c) {
    // The offset counts from the start of the whole text, not of the piece the row was read in.
    const Scan::Row& row = scan_.rows[r];
    // As the reader parts a line: a line's empty last fields are dropped only so.
    TextTable::Split(text_.text().substr(row.offset, row.length), format_.dialect, fields_, std::max(c, TextTable::FieldsOfALine(format_)));
}

const Block::Column& Block::ColumnOf(std::int32_t c, bool errors, std::int32_t of) {
    // The role and the `of` column belong to the key: "2%" is an error of 0.2 beside a value of
    // 10, but of 1 beside 50.
    const auto key = std::tuple{c, errors, of};
    if (const auto found = columns_.find(key); found != columns_.end()) return found->second;
    // An error may be a share of the value it is the error of ("2%"): that column first.
    const std::vector<double>* values = errors ? &ColumnOf(of, false).values : nullptr;
    // A std::map leaves its elements in place when others are added, so `values` above and the
    // references Take holds stay valid.
    Column& column = columns_[key];
    const std::size_t rows = scan_.rows.size(), field = static_cast<std::size_t>(c);
    column.values.assign(rows, VellData::kNoError);
    column.reads.assign(rows, TableFields::Read::ok);
    if (c == TextTable::kNoColumn || c == TextTable::kRowNumber) return column;
    // One clock runs through the whole column, because a time of day is placed by those before it:
    // the rows must come in order, and an unclosed row is passed over without touching the clock.
    TableFields::Clock clock;
    for (std::size_t r = 0; r < rows; ++r) {
        if (!scan_.rows[r].closed) continue;
        Split(r, field);
        column.reads[r] = errors ? TableFields::Error(fields_, field, format_.dialect.decimalComma, (*values)[r], column.values[r])
                                 : TableFields::Value(fields_, field, format_.dialect.decimalComma, clock, column.values[r]);
    }
    return column;
}

const PointsText::Result& Block::Take(TextTable::Choice choice) {
    // The reference returned is to taken_, so a later Take of another choice overwrites what an
    // earlier caller still holds.
    if (choice == taken_.choice) return taken_;
    if (choice == first_.choice) return taken_ = first_;
    const Column &x = ColumnOf(choice.x, false), &y = ColumnOf(choice.y, false), &sy = ColumnOf(choice.sy, true, choice.y), &sx = ColumnOf(choice.sx, true, choice.x);
    ResultBuilder built(format_, choice, name_, true);
    built.Reserve(scan_.rows.size());
    // The comments' issues stand between the rows' in the order of their lines.
    auto errorAt = scan_.commentErrors.begin(), noteAt = scan_.commentNotes.begin();
    // Both iterators only move forward, so an issue is handed on once, ahead of the first row with
    // a higher line number.
    auto commentsBefore = [&](std::size_t line) {
        for (; errorAt != scan_.commentErrors.end() && errorAt->line < line; ++errorAt) built.Error(*errorAt, errorAt->line);
        for (; noteAt != scan_.commentNotes.end() && noteAt->line < line; ++noteAt) built.Note(*noteAt, noteAt->line);
    };
    const bool rowNumber = choice.x == TextTable::kRowNumber;
    for (std::size_t r = 0; r < scan_.rows.size(); ++r) {
        const Scan::Row& row = scan_.rows[r];
        commentsBefore(row.line);
        ResultBuilder::RowValues v;
        // Bad rows are numbered too: if the second of three rows does not read, the third still
        // has x = 3.
        v.x = rowNumber ? static_cast<double>(r + 1) : x.values[r];
        v.y = y.values[r];
        v.sy = sy.values[r];
        v.sx = sx.values[r];
        if (row.closed) {
            // A listed error is worded with its field's text: its row is split once more.
            const bool words = built.Listing();
            if (words) Split(r, static_cast<std::size_t>(std::max({choice.x, choice.y, choice.sy, choice.sx})));
            // Only x and y pass `absent`, which turns an empty field into a flag instead of an
            // issue; an empty error field already reads as ok.
            auto why = [&](const Column& column, std::int32_t c, bool* absent = nullptr) {
                const TableFields::Read read = column.reads[r];
                if (absent != nullptr && TableFields::Absent(read, static_cast<std::size_t>(c), format_.columns.size())) *absent = true;
                else if (read != TableFields::Read::ok)
                    return std::optional(TableFields::IssueOf(read, static_cast<std::size_t>(c), words ? &fields_ : nullptr, rowNumber));
                return std::optional<PointsText::Issue>();
            };
            if (!rowNumber) v.whyX = why(x, choice.x, &v.withoutX);
            v.whyY = why(y, choice.y, &v.withoutY);
            v.whySy = why(sy, choice.sy);
            v.whySx = why(sx, choice.sx);
        }
        built.Row(row.line, row.closed, row.ended, std::move(v));
    }
    // The largest line number there is lets through the comments below the last row.
    commentsBefore(static_cast<std::size_t>(-1));
    // This is the builder's own result, filled in place, so it may be moved out only after Finish
    // has run.
    PointsText::Result& result = built.Result();
    result.sheet.s0 = first_.sheet.s0;
    result.sheet.title = first_.sheet.title;
    result.sheet.xTitle = first_.sheet.xTitle;
    result.sheet.yTitle = first_.sheet.yTitle;
    result.sheet.look = first_.sheet.look;
    result.sheet.range = first_.sheet.range;
    result.linesBefore = first_.linesBefore;
    result.linesAfter = first_.linesAfter;
    result.linesInside = first_.linesInside;
    result.foreignComments = first_.foreignComments;
    result.tables = first_.tables;
    result.table = first_.table;
    result.columnNumbers = first_.columnNumbers;
    built.Finish(scan_.contentLines, scan_.lastContent, scan_.nulBytes);
    // The points the text leaves out, as the first reading found them where this one has as many.
    if (first_.sheet.in.size() == result.sheet.Size()) result.sheet.in = first_.sheet.in;
    taken_ = std::move(result);
    return taken_;
}

}  // namespace TableReader
