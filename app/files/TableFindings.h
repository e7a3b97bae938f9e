#pragma once
// What reading a file found, in words: which columns were taken, what was guessed and passed
// over, whether the file is plain enough to open without the import preview, and what writing
// vell's points file over it would lose.

#include <QString>
#include <QStringList>

#include "data/text/PointsText.h"

namespace TableFindings {

// "column 2 "Zeit [s]"", "column 4", or "the row number".
QString ColumnText(const TextTable::Format& format, std::int32_t column);
// The columns taken: "x = column 1, y = column 2 \"U, V\", σy = column 3".
QString ChoiceText(const TextTable::Format& format, const TextTable::Choice& choice);

// One phrase for each thing that was guessed ("x = column 2 "Zeit [s]", y = column 6 "Y
// Position [mm]"", "1 line before the data", "decimal commas", "Windows-1251"); the columns
// only when they were not given and there were more than two to choose from.
QStringList Guesses(const PointsText::Result& result, bool columnsGiven);
// Of those, the lines passed over before and after the data ("15 lines before the data").
QStringList LinesPassed(const PointsText::Result& result);

// Whether a text of this format may read as plain: what the sniffer saw does not rule it out.
bool PlainFormat(const TextTable::Format& format);

// vell's own files and plain texts of two columns, read without guessing a code page or a
// decimal comma and without passing over anything but a header: they open at once.
bool Plain(const PointsText::Result& result);

// What vell's points file written over the file read, with `separator` between its fields,
// would not keep: "its other 17 columns", "its header", "its comments", ... Empty when it
// keeps everything but the way numbers are written.
QStringList Losses(const PointsText::Result& result, char separator);

// The names of the columns taken for x and y title the axes that have no title of their own.
void TitleAxes(PointsText::Result& result);

// "a", "a and b", "a, b and c".
QString Joined(const QStringList& phrases);

}  // namespace TableFindings
