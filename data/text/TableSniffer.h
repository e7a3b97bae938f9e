#pragma once
// Finds the table in a text that an instrument, a logger, a spreadsheet or a person wrote.
//
// Every dialect (tab, semicolon, comma or runs of blanks between fields; a decimal point or a
// decimal comma) is tried on the first lines, and each field is taken for a number (or a clock
// time), a mistyped number, a word or nothing. The data block is the run of lines whose fields
// in one set of columns, the core, are numbers: none of them a word, at least one a number
// (settings may share rows with the data in other columns). Empty lines and "#" lines inside
// the run are passed over. The dialect and core chosen are those whose run holds the most
// numbers in the core, less one for every mistyped number on its lines; ties go to the dialect
// listed first above. A line shaped like the data with a mistyped number belongs to the block,
// wherever it stands, so that it is reported rather than passed over.
//
// The line above the block names the columns ("Zeit [s]"); where the line above that has as
// many fields and the nearer one holds only short words such as "Volt" or "(mV)", the two give
// names and units. A "#" line names them only when it has a field for every column.
//
// Only a bounded prefix is looked at (a few thousand lines, a megabyte; comments not counted), so
// sniffing costs the same for every long file.

#include <optional>

#include "data/text/TextEncoding.h"
#include "data/text/TextTable.h"

namespace TableSniffer {

// What the user says of a text where a guess was wrong: its dialect, and the line its data
// start on (from 1); the rest is found as ever.
struct Given {
    std::optional<TextTable::Dialect> dialect;
    std::size_t firstLine = 0;
};

// `beyond`, where given, is set to whether the lines looked at ended before the text did, so that
// any longer text that begins with this one has the same table.
TextTable::Format Sniff(const TextEncoding::Decoded& text, bool* beyond = nullptr, const Given& given = {});

}  // namespace TableSniffer
