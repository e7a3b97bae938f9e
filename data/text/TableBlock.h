#pragma once
// The data block of a text, read once for a preview that lets the user choose the columns: the
// first reading keeps where each row stands and what does not depend on the columns (the
// comments, the lines passed over, each column's count of numbers); each column is read the
// first time a choice takes it, in the role it is taken in. Another choice is then put
// together from the columns read, without the text being read again, and gives what
// TableReader::Read with bad lines skipped gives.

#include <map>
#include <tuple>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/text/ReadResult.h"
#include "data/text/TableFields.h"
#include "data/text/TableReader.h"

namespace TableReader {

class Block {
public:
    // Reads the text with `choice` and table `table` (TableReader.h), bad lines skipped and every
    // column's numbers counted, told to `progress`, which may cancel it. The text and the format
    // must outlive the block.
    Block(const TextEncoding::Decoded& text, const TextTable::Format& format, TextTable::Choice choice, std::string_view name,
          const PointsText::Progress& progress = {}, std::size_t table = 1);

    // The points of `choice`, with the bad lines and notes as the reader gives them.
    const PointsText::Result& Take(TextTable::Choice choice);
    const PointsText::Result& Taken() const { return taken_; }

private:
    // A column's fields, row by row, in one role: x or y (numbers and clock times), or errors.
    struct Column {
        std::vector<double> values;
        std::vector<TableFields::Read> reads;
    };
    const Column& ColumnOf(std::int32_t c, bool errors, std::int32_t of = TextTable::kNoColumn);
    // The fields of row r, parted as the reader parts them, and as far as field c.
    void Split(std::size_t r, std::size_t c);

    const TextEncoding::Decoded& text_;
    const TextTable::Format& format_;
    std::string name_;
    Scan scan_;
    PointsText::Result first_;  // the first reading, for what does not depend on the columns
    PointsText::Result taken_;
    std::map<std::tuple<std::int32_t, bool, std::int32_t>, Column> columns_;
    std::vector<std::string_view> fields_;
};

}  // namespace TableReader
