/*
 * Turns the result of reading a table into phrases for the user and into yes-or-no answers on how
 * ordinary the file was. A few private tests settle what counts as vell's own layout, and the
 * guesses, the losses and the plain test all build on them, so changing one shifts several answers
 * together. Columns are numbered from 1, and a number is checked against the column list before it
 * is used as an index. TitleAxes alone writes to the result it is given.
 */
#include "app/files/TableFindings.h"

#include <QCoreApplication>
#include <algorithm>

namespace TableFindings {

namespace {

// The findings in the language the windows speak (the command line's are in English).
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TableFindings)
};

QString linesBefore(std::size_t n) { return n == 1 ? Tr::tr("1 line before the data") : Tr::tr("%1 lines before the data").arg(n); }
QString linesAfter(std::size_t n) { return n == 1 ? Tr::tr("1 line after the data") : Tr::tr("%1 lines after the data").arg(n); }

// Columns that hold anything: those the block has, beyond x, y and the errors taken.
std::size_t otherColumns(const PointsText::Result& r) {
    std::vector<std::int32_t> taken;
    // A column that serves twice, say as both x and y, is counted once. Values below 1 name no
    // column of the file and are skipped.
    for (const std::int32_t c : {r.choice.x, r.choice.y, r.choice.sy, r.choice.sx})
        if (c >= 1 && std::find(taken.begin(), taken.end(), c) == taken.end()) taken.push_back(c);
    // Six columns with x, y and sy on three different ones leave 3. The comparison keeps the
    // unsigned subtraction from wrapping round.
    return r.format.columns.size() > taken.size() ? r.format.columns.size() - taken.size() : 0;
}

bool isClock(const TextTable::Format& format, std::int32_t column) {
    // The range test has to come first, since the row number also arrives here as a column and has
    // no entry in the list.
    return column >= 1 && static_cast<std::size_t>(column) <= format.columns.size() && format.columns[static_cast<std::size_t>(column - 1)].clock;
}

// The header vell writes itself: "x y", or "x y sy sx" when the points have errors.
bool ownHeader(const TextTable::Format& format) {
    const std::vector<TextTable::Column>& c = format.columns;
    // The size is tested before any name, so c[2] and c[3] are read only when there are four
    // columns. A units line rules the header out whatever the names are.
    return format.unitsLine == 0 && (c.size() == 2 || (c.size() == 4 && c[2].name == "sy" && c[3].name == "sx")) && c[0].name == "x" &&
           c[1].name == "y";
}

// The columns as vell writes them: x and y, and the errors in the next two when named so.
bool ownChoice(const PointsText::Result& r) {
    return r.choice == TextTable::Choice{1, 2} || (ownHeader(r.format) && r.choice == TextTable::Choice{1, 2, 3, 4});
}

// Lines before the block other than the column names and units, which the block keeps.
std::size_t passedOver(const PointsText::Result& r) {
    // A line number of 0 means the file has no such line. With 15 lines before the block, of which
    // one is the header and one the units, 13 were passed over.
    const std::size_t named = (r.format.headerLine > 0 ? 1 : 0) + (r.format.unitsLine > 0 ? 1 : 0);
    return r.linesBefore > named ? r.linesBefore - named : 0;
}

std::size_t numericColumns(const TextTable::Format& format) {
    // One number in a column is enough to count it, so a column of pure text beside two numeric
    // ones does not stop a format from being plain.
    return static_cast<std::size_t>(std::count_if(format.columns.begin(), format.columns.end(), [](const TextTable::Column& c) { return c.numbers > 0; }));
}

}  // namespace

QString ColumnText(const TextTable::Format& format, std::int32_t column) {
    if (column == TextTable::kRowNumber) return Tr::tr("the row number");
    // A number outside the list gets an empty name and so falls back to the bare "column 7" form.
    const std::string name = column >= 1 && static_cast<std::size_t>(column) <= format.columns.size() ? format.columns[static_cast<std::size_t>(column - 1)].name : std::string();
    if (name.empty()) return Tr::tr("column %1").arg(column);
    // The name goes in last, so that a percent sign and digit inside it are not taken for a place
    // still to be filled.
    return Tr::tr("column %1 \"%2\"").arg(column).arg(QString::fromStdString(name));
}

QString ChoiceText(const TextTable::Format& format, const TextTable::Choice& choice) {
    QString text = QStringLiteral("x = %1, y = %2").arg(ColumnText(format, choice.x), ColumnText(format, choice.y));
    if (choice.sy != TextTable::kNoColumn) text += QStringLiteral(", σy = ") + ColumnText(format, choice.sy);
    if (choice.sx != TextTable::kNoColumn) text += QStringLiteral(", σx = ") + ColumnText(format, choice.sx);
    return text;
}

QStringList Guesses(const PointsText::Result& r, bool columnsGiven) {
    QStringList said;
    const TextTable::Format& f = r.format;
    // Columns 1 and 2 of a two-column file go unmentioned; the same choice among three columns is
    // said, unless the caller gave the columns.
    if (!columnsGiven && !(ownChoice(r) && (f.columns.size() <= 2 || ownHeader(f)))) said << ChoiceText(f, r.choice);
    // Table 0 stands for all the tables together; other values are the number of the one taken.
    if (r.tables.size() > 1) said << (r.table == 0 ? Tr::tr("all %1 tables").arg(r.tables.size()) : Tr::tr("table %1 of %2").arg(r.table).arg(r.tables.size()));
    said << LinesPassed(r);
    if (f.dialect.decimalComma) said << Tr::tr("decimal commas");
    if (!TextEncoding::Marked(f.encoding)) said << Tr::tr("read as %1").arg(QLatin1String(TextEncoding::Name(f.encoding)));
    return said;
}

QStringList LinesPassed(const PointsText::Result& r) {
    QStringList passed;
    if (const std::size_t before = passedOver(r); before > 0) passed << linesBefore(before);
    if (r.linesAfter > 0) passed << linesAfter(r.linesAfter);
    if (r.linesInside > 0) passed << (r.linesInside == 1 ? Tr::tr("1 line inside the data") : Tr::tr("%1 lines inside the data").arg(r.linesInside));
    return passed;
}

bool PlainFormat(const TextTable::Format& f) {
    return TextEncoding::Marked(f.encoding) && !f.dialect.decimalComma && (numericColumns(f) <= 2 || ownHeader(f)) && f.unitsLine == 0;
}

bool Plain(const PointsText::Result& r) {
    // The format alone cannot tell this: the choice of columns, the lines skipped, a cut-off last
    // line and the number of tables are known only after reading.
    return PlainFormat(r.format) && ownChoice(r) && passedOver(r) == 0 && r.linesAfter == 0 && r.linesInside == 0 && !r.incompleteLastLine && r.tables.size() <= 1;
}

QStringList Losses(const PointsText::Result& r, char separator) {
    QStringList lost;
    const TextTable::Format& f = r.format;
    if (const std::size_t others = otherColumns(r); others > 0)
        lost << (others == 1 ? Tr::tr("its other column") : Tr::tr("its other %1 columns").arg(others));
    // A header of vell's own form is no loss, because it is written again.
    if (f.headerLine > 0 && !ownHeader(f)) lost << Tr::tr("its header");
    if (const std::size_t before = passedOver(r); before > 0) lost << Tr::tr("its %1").arg(linesBefore(before));
    if (r.linesAfter > 0) lost << Tr::tr("its %1").arg(linesAfter(r.linesAfter));
    if (r.linesInside > 0) lost << (r.linesInside == 1 ? Tr::tr("its line inside the data") : Tr::tr("its %1 lines inside the data").arg(r.linesInside));
    if (r.foreignComments > 0) lost << Tr::tr("its comments");
    if (!r.badLines.empty()) lost << (r.badLines.size() == 1 ? Tr::tr("its bad line") : Tr::tr("its %1 bad lines").arg(r.badLines.size()));
    if (r.incompleteLastLine) lost << Tr::tr("its incomplete last line");
    if (isClock(f, r.choice.x) || isClock(f, r.choice.y)) lost << Tr::tr("its clock times");
    // Taking x from column 3 and y from column 1 swaps them on writing. The row number as x has no
    // place in the file, so it is left out.
    if (r.choice.x >= 1 && r.choice.x > r.choice.y) lost << Tr::tr("the order of its columns");
    if (f.dialect.separator != separator || f.dialect.decimalComma) lost << Tr::tr("its separators and decimal marks");
    if (f.encoding == TextEncoding::Encoding::utf16le || f.encoding == TextEncoding::Encoding::utf16be || !TextEncoding::Marked(f.encoding))
        lost << Tr::tr("its encoding (%1)").arg(QLatin1String(TextEncoding::Name(f.encoding)));
    return lost;
}

void TitleAxes(PointsText::Result& r) {
    auto name = [&](std::int32_t column) {
        return column >= 1 && static_cast<std::size_t>(column) <= r.format.columns.size()
                   ? r.format.columns[static_cast<std::size_t>(column - 1)].name.substr(0, PointsText::kLongestTitle)
                   : std::string();
    };
    // A title already there wins. The row number has no name, so the title then stays empty.
    if (r.sheet.xTitle.empty()) r.sheet.xTitle = name(r.choice.x);
    if (r.sheet.yTitle.empty()) r.sheet.yTitle = name(r.choice.y);
}

QString Joined(const QStringList& phrases) {
    // value(0) gives an empty string for an empty list, where indexing would fail.
    if (phrases.size() <= 1) return phrases.value(0);
    return QStringList(phrases.mid(0, phrases.size() - 1)).join(QStringLiteral(", ")) + Tr::tr(" and ") + phrases.back();
}

}  // namespace TableFindings
