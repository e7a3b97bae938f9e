#include "app/commandline/CommandReading.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "app/files/TableFindings.h"
#include "app/files/TableInPieces.h"
#include "data/fit/ColumnPoints.h"
#include "data/fit/FitLaw.h"
#include "data/text/ErrorNames.h"
#include "data/text/FitChoiceText.h"
#include "data/text/TableReader.h"

namespace CommandLine {

namespace {

// The column an option's `value` names, or nullopt with the failure printed; `least` is 0 where
// the row number may stand. A column of errors may be "none", where the file would offer one.
std::optional<std::int32_t> column(const QCommandLineOption& option, const QString& value, std::int32_t least, const TextTable::Format& format, bool errors) {
    const QString name = option.names().front();
    if (errors && value == QLatin1String("none")) return TextTable::kNoColumn;
    bool number = false;
    const int c = value.toInt(&number);
    const auto columns = static_cast<int>(format.columns.size());
    if (number && c >= least && c <= columns) return c;
    // A column's name, whole ("σI, mA") or without its unit ("σI").
    const std::string given = value.trimmed().toStdString();
    for (const TextTable::Column& named : format.columns)
        if (!named.name.empty() && (named.name == given || ErrorNames::Key(named.name) == ErrorNames::Key(given))) return named.number;
    Fail(QStringLiteral("--%1 %2: the file has %3 column%4; give a number from %5 to %3")
             .arg(name, value)
             .arg(columns)
             .arg(columns == 1 ? QString() : QStringLiteral("s"))
             .arg(least) +
         (errors ? QStringLiteral(", a column's name, or none") : QStringLiteral(" or a column's name")));
    return std::nullopt;
}

// A sentence of the windows' as the clause after a colon: "It is a folder, not a file." as
// "it is a folder, not a file".
QString asClause(QString sentence) {
    if (sentence.endsWith(QLatin1Char('.'))) sentence.chop(1);
    if (sentence.size() > 1 && sentence[0].isUpper() && sentence[1].isLower()) sentence[0] = sentence[0].toLower();
    return sentence;
}

// The points the options leave out of the fit, and the x range, in place of the file's own,
// in every series of the sheet, the positions counted in each; false, the failure printed, for
// a list or range that is malformed or names a point no series has.
bool chooseFitted(PointsText::Sheet& sheet, const QCommandLineParser& parser, const Options& o) {
    std::vector<PointsText::Sheet*> series{&sheet};
    for (PointsText::Sheet& more : sheet.more) series.push_back(&more);
    if (parser.isSet(o.range)) {
        const std::optional<VellData::FitRange> range = FitChoiceText::ReadRange(parser.value(o.range).toStdString());
        if (!range) {
            // An end that is no finite number is another mistake than ends the wrong way round.
            const bool infinite = parser.value(o.range).contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
                                  parser.value(o.range).contains(QStringLiteral("nan"), Qt::CaseInsensitive);
            Fail(infinite ? QStringLiteral("--range \"%1\": the ends are finite numbers; leave an end empty for no bound").arg(parser.value(o.range))
                          : QStringLiteral("--range \"%1\": give XMIN:XMAX with XMIN not above XMAX; either end may be empty").arg(parser.value(o.range)));
            return false;
        }
        for (PointsText::Sheet* one : series) one->range = *range;
    }
    if (parser.isSet(o.exclude)) {
        const auto runs = FitChoiceText::ReadPositions(parser.value(o.exclude).toStdString());
        if (!runs) {
            Fail(QStringLiteral("--exclude \"%1\": give positions of points from 1, as 3,7-9").arg(parser.value(o.exclude)));
            return false;
        }
        std::size_t longest = 0;
        for (const PointsText::Sheet* one : series) longest = std::max(longest, one->Size());
        if (const std::int32_t highest = FitChoiceText::Highest(*runs); static_cast<std::size_t>(highest) > longest) {
            Fail(series.size() == 1 ? QStringLiteral("--exclude: there is no point %1; the file has %2").arg(highest).arg(longest)
                                    : QStringLiteral("--exclude: no series has a point %1; the longest of the file's %2 has %3").arg(highest).arg(series.size()).arg(longest));
            return false;
        }
        for (PointsText::Sheet* one : series) one->in = FitChoiceText::Flags(*runs, 0, one->Size());
    }
    return true;
}

}  // namespace

std::optional<PointsText::Result> ReadPoints(const QString& file, const QCommandLineParser& parser, const Options& o, Summed* summed,
                                             const QString& y) {
    QString error;
    TableInPieces::File text;
    if (!text.Open(file, error)) {
        Fail(QStringLiteral("cannot open %1: %2").arg(file, asClause(error)));
        return std::nullopt;
    }
    const TextTable::Format& format = text.Format();
    // The columns the import preview would take, errors included.
    const TextTable::Choice automatic = TextTable::Automatic(format);
    TextTable::Choice choice = automatic;
    if (format.Found()) {
        for (auto [option, least, field] : {std::tuple{&o.x, 0, &choice.x}, {&o.y, 1, &choice.y}, {&o.sy, 1, &choice.sy}, {&o.sx, 1, &choice.sx}}) {
            if (!parser.isSet(*option)) continue;
            const QString value = option == &o.y && !y.isEmpty() ? y : parser.value(*option);
            const std::optional<std::int32_t> c = column(*option, value, least, format, field == &choice.sy || field == &choice.sx);
            if (!c) return std::nullopt;
            *field = *c;
        }
        // Other columns have the errors their names give them; none goes with errors given, nor
        // with several columns of y, which are series, not errors.
        if (!y.isEmpty() || parser.isSet(o.sy) || parser.isSet(o.sx)) {
            if (!parser.isSet(o.sy)) choice.sy = TextTable::kNoColumn;
            if (!parser.isSet(o.sx)) choice.sx = TextTable::kNoColumn;
        } else if (choice.x != automatic.x || choice.y != automatic.y) {
            choice = TextTable::NamedErrors(format, choice);
        }
    }
    TableReader::Options options;
    if (parser.isSet(o.table)) {
        bool number = false;
        const int table = parser.value(o.table).toInt(&number);
        if (parser.value(o.table) != QLatin1String("all") && (!number || table < 1)) {
            Fail(QStringLiteral("--table \"%1\": give a table's number from 1, or all").arg(parser.value(o.table)));
            return std::nullopt;
        }
        options.table = number ? static_cast<std::size_t>(table) : 0;
    }
    // Points chosen by position or x, and a law's coordinates, need the points themselves.
    std::string mistake;
    const bool law = FitLaw::Linearised(ModelOf(parser, o, LineFit::Model::line)) || FormulaOf(parser, o, mistake) || parser.isSet(o.xas) || parser.isSet(o.yas) ||
                     parser.value(o.s0).trimmed().endsWith(QLatin1Char('%'));
    if (summed != nullptr && choice.sy == TextTable::kNoColumn && choice.sx == TextTable::kNoColumn && !parser.isSet(o.range) && !parser.isSet(o.exclude) && !law) {
        summed->taken = true;
        options.take = [summed](const PointsText::Sheet& batch) {
            const FitPoints::ColumnPoints fitted(batch, batch.range);
            double x = 0, sy = 0;
            if (summed->sums.n == 0) fitted.Front(0, x, summed->firstY, sy);
            summed->sums = ExactSums::Join(summed->sums, ExactSums::Of([&fitted](auto&& f) {
                FitPoints::Each<false>(fitted, 0, [&f](double x, double y, double, double) { f(x, y); });
            }));
        };
    }
    std::optional<PointsText::Result> read = text.Read(choice, file.toStdString(), options, error);
    if (!read) {
        Fail(QStringLiteral("cannot read %1: %2").arg(file, error));
        return std::nullopt;
    }
    // What the file leaves out came too late for the sums, or its law needs the points: it is
    // read again whole.
    if (read && summed != nullptr && summed->taken && (read->choiceAfterTaken || FitLaw::Linearised(ModelOf(parser, o, read->sheet.model)) ||
                                                       (!parser.isSet(o.model) && !read->sheet.formula.empty()) || read->sheet.xas.size() + read->sheet.yas.size() > 0 ||
                                                       (!parser.isSet(o.s0) && read->sheet.s0percent > 0))) {
        summed->taken = false;
        options.take = {};
        TableInPieces::File again;
        if (again.Open(file, error)) read = again.Read(choice, file.toStdString(), options, error);
        else read.reset();
        if (!read) {
            Fail(QStringLiteral("cannot read %1: %2").arg(file, error));
            return std::nullopt;
        }
    }
    PointsText::Result& result = *read;
    const std::size_t tables = result.tables.size();
    if (options.table > tables && tables > 0) {
        Fail(QStringLiteral("--table %1: the file has %2 table%3").arg(options.table).arg(tables).arg(tables == 1 ? QString() : QStringLiteral("s")));
        return std::nullopt;
    }
    // One run of the data cut by a line of text may be two measurements or one: the user says.
    if (result.Cut() && !parser.isSet(o.table)) {
        const auto cut = std::find_if(result.tables.begin(), result.tables.end(), [](const PointsText::Result::Table& t) { return t.cut; });
        Fail(QStringLiteral("%1:%2: \"%3\" parts the data into %4 tables; give --table 1 to %4, or --table all")
                 .arg(file)
                 .arg(cut->gapLine)
                 .arg(QString::fromStdString(cut->gapText))
                 .arg(tables));
        return std::nullopt;
    }
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.Message().c_str());
        return std::nullopt;
    }
    // What was guessed goes to the error stream, so that what is printed stays as it is.
    const QStringList guesses = TableFindings::Guesses(result, parser.isSet(o.x) && parser.isSet(o.y));
    if (!guesses.isEmpty()) std::fprintf(stderr, "vell: %s\n", qPrintable(guesses.join(QStringLiteral("; "))));
    for (const PointsText::Issue& note : result.notes) std::fprintf(stderr, "%s\n", result.Said(note).c_str());
    if (!chooseFitted(result.sheet, parser, o)) return std::nullopt;
    return read;
}

}  // namespace CommandLine
