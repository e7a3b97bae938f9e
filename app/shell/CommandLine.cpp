#include "app/shell/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/document/DocumentScene.h"
#include "app/export/PlotExport.h"
#include "app/results/CompareText.h"
#include "app/results/ResultText.h"
#include "app/files/TableInPieces.h"
#include "app/files/TableFindings.h"
#include "data/fit/ColumnPoints.h"
#include "data/fit/CommonFit.h"
#include "data/fit/Compare.h"
#include "data/fit/ExactSums.h"
#include "data/fit/FitLaw.h"
#include "data/fit/LineFit.h"
#include "data/fit/LineResult.h"
#include "data/fit/ListPoints.h"
#include "data/fit/VellVell.h"
#include "data/text/FitChoiceText.h"
#include "data/text/TableReader.h"
#include "framework/Language.h"
#include "framework/SafeFile.h"
#include "framework/Strings.h"
#include "plot/VellPlot.h"

namespace CommandLine {

namespace {

const QStringList kLanguages{QStringLiteral("ru"), QStringLiteral("en")};

struct Options {
    QCommandLineOption fit{QStringLiteral("fit"), QStringLiteral("Print the fit of the points in <file> and exit."), QStringLiteral("file")};
    QCommandLineOption s0{QStringLiteral("s0"), QStringLiteral("The y error of every point (else the file's, else 0)."), QStringLiteral("S")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("With --fit: print one JSON object.")};
    QCommandLineOption x{QStringLiteral("x"), QStringLiteral("With --fit: the column of x, from 1; 0 for the row number."), QStringLiteral("C")};
    QCommandLineOption y{QStringLiteral("y"), QStringLiteral("With --fit: the column of y, from 1; several, as 2,3,4, fit each as a series and compare them."),
                         QStringLiteral("C")};
    QCommandLineOption sy{QStringLiteral("sy"), QStringLiteral("With --fit: the column of each point's y error σy, from 1; none for no column."),
                          QStringLiteral("C")};
    QCommandLineOption sx{QStringLiteral("sx"), QStringLiteral("With --fit: the column of each point's x error σx, from 1; none for no column."),
                          QStringLiteral("C")};
    QCommandLineOption table{QStringLiteral("table"), QStringLiteral("Of several tables in the file, the one to take, from 1, or all (else the first)."),
                             QStringLiteral("K")};
    QCommandLineOption range{QStringLiteral("range"), QStringLiteral("Fit only the points with x from XMIN to XMAX; either end may be empty (else the file's range)."),
                             QStringLiteral("XMIN:XMAX")};
    QCommandLineOption exclude{QStringLiteral("exclude"), QStringLiteral("Leave the points at these positions, from 1, out of the fit: 3,7-9 (else the file's)."),
                               QStringLiteral("LIST")};
    QCommandLineOption model{QStringLiteral("model"), QStringLiteral("The law to fit: line, origin, exp, power, log or inverse (else the file's, else line)."),
                             QStringLiteral("law")};
    QCommandLineOption exportTo{QStringLiteral("export"), QStringLiteral("Write the plot of the file to <out> (PDF, SVG or PNG by its ending) and exit."),
                                QStringLiteral("out")};
    QCommandLineOption style{QStringLiteral("style"), QStringLiteral("With --export: report or classic (else the file's, else report)."), QStringLiteral("look")};
    QCommandLineOption width{QStringLiteral("width"), QStringLiteral("With --export: the figure's width in mm (else the file's, else 150)."), QStringLiteral("MM")};
    QCommandLineOption band{QStringLiteral("band"), QStringLiteral("With --export: shade the ±1σ band of the line.")};
    QCommandLineOption residuals{QStringLiteral("residuals"), QStringLiteral("With --export: add the residuals under the plot.")};
    QCommandLineOption title{QStringLiteral("title"), QStringLiteral("With --export: the plot's title."), QStringLiteral("text")};
    QCommandLineOption xTitle{QStringLiteral("xtitle"), QStringLiteral("With --export: the x axis's title."), QStringLiteral("text")};
    QCommandLineOption yTitle{QStringLiteral("ytitle"), QStringLiteral("With --export: the y axis's title."), QStringLiteral("text")};
    QCommandLineOption lang{QStringLiteral("lang"), QStringLiteral("The language of the windows: ru or en (else the system's)."), QStringLiteral("code")};
};

void setUp(QCommandLineParser& parser, const Options& o) {
    parser.setApplicationDescription(QStringLiteral("Fits a straight line y = A*x + B to measured points."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(o.fit);
    parser.addOption(o.s0);
    parser.addOption(o.json);
    parser.addOption(o.x);
    parser.addOption(o.y);
    parser.addOption(o.sy);
    parser.addOption(o.sx);
    parser.addOption(o.table);
    parser.addOption(o.range);
    parser.addOption(o.exclude);
    parser.addOption(o.model);
    for (const QCommandLineOption* option : {&o.exportTo, &o.style, &o.width, &o.band, &o.residuals, &o.title, &o.xTitle, &o.yTitle, &o.lang})
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A points file to open."), QStringLiteral("[file]"));
}

int fail(const QString& why) {
    std::fprintf(stderr, "vell: %s\n", qPrintable(why));
    return 1;
}

// The options themselves are wrong: what is wrong, then how the program is called; status 2.
int usage(const QString& mistake) {
    std::fprintf(stderr, "vell: %s\n%s", qPrintable(mistake),
                 "usage: vell [--lang ru|en] [FILE]\n"
                 "       vell --fit FILE [--x C] [--y C[,C...]] [--sy C|none] [--sx C|none] [--table K|all] [--s0 S]\n"
                 "                  [--range XMIN:XMAX] [--exclude LIST] [--model LAW] [--json]\n"
                 "       vell --export OUT FILE [--style report|classic] [--width MM] [--band] [--residuals] [--title T] ...\n"
                 "       vell --help\n");
    return 2;
}

// What is wrong with the options, whatever they ask for: one the program does not know or
// without its value, one given twice, a --lang that names no language of the windows. Empty
// when nothing is; the arguments are parsed either way.
QString mistakeIn(QCommandLineParser& parser, const QStringList& arguments, const Options& o) {
    if (!parser.parse(arguments)) return parser.errorText();
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption* option : {&o.fit, &o.s0, &o.json, &o.x, &o.y, &o.sy, &o.sx, &o.table, &o.range, &o.exclude, &o.model, &o.exportTo, &o.style, &o.width, &o.band, &o.residuals,
                                             &o.title, &o.xTitle, &o.yTitle, &o.lang}) {
        const QString name = option->names().front();
        if (given.count(name) > 1) return QStringLiteral("--%1 is given more than once").arg(name);
    }
    if (parser.isSet(o.lang) && !kLanguages.contains(parser.value(o.lang)))
        return QStringLiteral("--lang \"%1\": give %2").arg(parser.value(o.lang), kLanguages.join(QStringLiteral(" or ")));
    return {};
}

// A text as a JSON string's contents: quotes, backslashes and control characters escaped.
std::string jsonEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') out += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else out += c;
    }
    return out;
}

std::string jsonNumber(const std::optional<double>& v) {
    if (!v || !std::isfinite(*v)) return "null";
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *v).ptr);
}

// The column an option's `value` names, or nullopt with the failure printed; `least` is 0 where
// the row number may stand. A column of errors may be "none", where the file would offer one.
std::optional<std::int32_t> column(const QCommandLineOption& option, const QString& value, std::int32_t least, const TextTable::Format& format, bool errors) {
    const QString name = option.names().front();
    if (errors && value == QLatin1String("none")) return TextTable::kNoColumn;
    bool number = false;
    const int c = value.toInt(&number);
    const auto columns = static_cast<int>(format.columns.size());
    if (number && c >= least && c <= columns) return c;
    fail(QStringLiteral("--%1 %2: the file has %3 column%4; give a number from %5 to %3")
             .arg(name, value)
             .arg(columns)
             .arg(columns == 1 ? QString() : QStringLiteral("s"))
             .arg(least) +
         (errors ? QStringLiteral(", or none") : QString()));
    return std::nullopt;
}

// The points of a file summed as they are read, where nothing asks for more: for a fit with one
// error common to every point. The points the file leaves out of the fit are not summed.
struct Summed {
    ExactSums::Sums sums;
    double firstY = 0;
    bool taken = false;  // the points went into the sums, none into the result
};

// The law the options ask for, else `otherwise` (the file's). The option's value was checked first.
LineFit::Model modelOf(const QCommandLineParser& parser, const Options& o, LineFit::Model otherwise) {
    return parser.isSet(o.model) ? FitLaw::FromKey(parser.value(o.model).toStdString()).value_or(otherwise) : otherwise;
}

// The points of the sheet the options leave out of the fit, and its x range, in place of the
// file's own; false, the failure printed, for a list or range that is malformed or names a
// point the sheet does not have.
bool chooseFitted(PointsText::Sheet& sheet, const QCommandLineParser& parser, const Options& o) {
    if (parser.isSet(o.range)) {
        const std::optional<VellData::FitRange> range = FitChoiceText::ReadRange(parser.value(o.range).toStdString());
        if (!range) {
            fail(QStringLiteral("--range \"%1\": give XMIN:XMAX with XMIN not above XMAX; either end may be empty").arg(parser.value(o.range)));
            return false;
        }
        sheet.range = *range;
    }
    if (parser.isSet(o.exclude)) {
        const auto runs = FitChoiceText::ReadPositions(parser.value(o.exclude).toStdString());
        if (!runs) {
            fail(QStringLiteral("--exclude \"%1\": give positions of points from 1, as 3,7-9").arg(parser.value(o.exclude)));
            return false;
        }
        if (const std::int32_t highest = FitChoiceText::Highest(*runs); static_cast<std::size_t>(highest) > sheet.Size()) {
            fail(QStringLiteral("--exclude: there is no point %1; the file has %2").arg(highest).arg(sheet.Size()));
            return false;
        }
        sheet.in = FitChoiceText::Flags(*runs, 0, sheet.Size());
    }
    return true;
}

// The points of a file, in the columns the options name, else those the sniffer suggests; what
// was guessed and the reader's notes go to the error stream. Nullopt, the failure printed, when
// the file does not read. With `summed`, a file with no columns of errors chosen is summed into
// it as it is read, so that a file of any length takes little memory. `y`, when given, is the
// column of y in place of the option's.
std::optional<PointsText::Result> readPoints(const QString& file, const QCommandLineParser& parser, const Options& o, Summed* summed = nullptr,
                                             const QString& y = {}) {
    QString error;
    TableInPieces::File text;
    if (!text.Open(file, error)) {
        fail(QStringLiteral("cannot open %1: %2").arg(file, error));
        return std::nullopt;
    }
    const TextTable::Format& format = text.Format();
    // The columns the import preview would offer, errors included.
    const TextTable::Choice offered = TextTable::Offered(format);
    TextTable::Choice choice = offered;
    if (format.Found()) {
        for (auto [option, least, field] : {std::tuple{&o.x, 0, &choice.x}, {&o.y, 1, &choice.y}, {&o.sy, 1, &choice.sy}, {&o.sx, 1, &choice.sx}}) {
            if (!parser.isSet(*option)) continue;
            const QString value = option == &o.y && !y.isEmpty() ? y : parser.value(*option);
            const std::optional<std::int32_t> c = column(*option, value, least, format, field == &choice.sy || field == &choice.sx);
            if (!c) return std::nullopt;
            *field = *c;
        }
        // The errors offered go with the columns they were offered for, and none goes with
        // errors given.
        // errors given; nor with several columns of y, which are series, not errors.
        if (choice.x != offered.x || choice.y != offered.y || !y.isEmpty() || parser.isSet(o.sy) || parser.isSet(o.sx)) {
            if (!parser.isSet(o.sy)) choice.sy = TextTable::kNoColumn;
            if (!parser.isSet(o.sx)) choice.sx = TextTable::kNoColumn;
        }
    }
    TableReader::Options options;
    if (parser.isSet(o.table)) {
        bool number = false;
        const int table = parser.value(o.table).toInt(&number);
        if (parser.value(o.table) != QLatin1String("all") && (!number || table < 1)) {
            fail(QStringLiteral("--table \"%1\": give a table's number from 1, or all").arg(parser.value(o.table)));
            return std::nullopt;
        }
        options.table = number ? static_cast<std::size_t>(table) : 0;
    }
    // Points chosen by position or x, and a law's coordinates, need the points themselves.
    const bool law = FitLaw::Linearised(modelOf(parser, o, LineFit::Model::line));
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
        fail(QStringLiteral("cannot read %1: %2").arg(file, error));
        return std::nullopt;
    }
    // What the file leaves out came too late for the sums, or its law needs the points: it is
    // read again whole.
    if (read && summed != nullptr && summed->taken && (read->choiceAfterTaken || FitLaw::Linearised(modelOf(parser, o, read->sheet.model)))) {
        summed->taken = false;
        options.take = {};
        TableInPieces::File again;
        if (again.Open(file, error)) read = again.Read(choice, file.toStdString(), options, error);
        else read.reset();
        if (!read) {
            fail(QStringLiteral("cannot read %1: %2").arg(file, error));
            return std::nullopt;
        }
    }
    PointsText::Result& result = *read;
    const std::size_t tables = result.tables.size();
    if (options.table > tables && tables > 0) {
        fail(QStringLiteral("--table %1: the file has %2 table%3").arg(options.table).arg(tables).arg(tables == 1 ? QString() : QStringLiteral("s")));
        return std::nullopt;
    }
    // One run of the data cut by a line of text may be two measurements or one: the user says.
    if (result.Cut() && !parser.isSet(o.table)) {
        const auto cut = std::find_if(result.tables.begin(), result.tables.end(), [](const PointsText::Result::Table& t) { return t.cut; });
        fail(QStringLiteral("%1:%2: \"%3\" parts the data into %4 tables; give --table 1 to %4, or --table all")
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

// One line of what --fit prints: a number, a count or a word after its key.
struct Field {
    std::string key;
    std::optional<double> number;  // none: printed empty, null in JSON
    std::string word;              // in place of a number: "york"
    bool count = false;
};

Field number(std::string key, std::optional<double> value) { return {std::move(key), value, {}, false}; }
Field count(std::string key, std::int64_t value) { return {std::move(key), static_cast<double>(value), {}, true}; }
Field word(std::string key, std::string value) { return {std::move(key), std::nullopt, std::move(value), false}; }

// A fit's fields in the order they print. A result that is +infinity for want of a fit prints
// as "inf" (null in JSON); a quality figure that is not defined prints nothing after its tab
// (null in JSON). A fit of the points' own errors has no scatter figures of the common fit's
// kind: its errors scaled by √(χ²/ν) stand for them.
std::vector<Field> fieldsOf(const FitResult::Result& r) {
    std::vector<Field> fields{count("N", r.n)};
    // Each parameter, then a law's constants, with its error from the stated errors ("A", "SA").
    auto values = [&fields](const std::vector<FitResult::Parameter>& list) {
        for (const FitResult::Parameter& p : list) fields.insert(fields.end(), {number(p.name, p.value), number("S" + p.name, p.error)});
    };
    // Each parameter's error of another kind: "SA_s".
    auto errors = [&](const char* kind, std::optional<double> FitResult::Parameter::*error) {
        for (const FitResult::Parameter& p : r.parameters) fields.push_back(number("S" + p.name + kind, p.*error));
    };
    values(r.parameters);
    fields.push_back(number("K", r.k));
    const bool ownErrors = r.weights != FitResult::Weights::common;
    for (const auto& [name, value] : {std::pair{"R2", r.r2}, {"s", r.s}}) fields.push_back(number(name, value));
    errors("_s", &FitResult::Parameter::scatter);
    for (const auto& [name, value] : {std::pair{"chi2", r.chi2}, {"chi2_nu", r.chi2nu}, {"Q", r.q}}) fields.push_back(number(name, value));
    if (ownErrors) errors("_scaled", &FitResult::Parameter::scaled);
    fields.push_back(word("fit", r.weights == FitResult::Weights::york ? "york" : ownErrors ? "weighted" : "common"));
    if (r.weights == FitResult::Weights::york) fields.push_back(count("iterations", r.iterations));
    if (r.model != FitLaw::Key(LineFit::Model::line)) fields.push_back(word("model", r.model));
    // A law's constants follow the line of its coordinates: C = e^B with its error, and the
    // rate or power, which is A.
    values(r.constants);
    return fields;
}

// The fields of two series compared, counted from 0 (Compare.h); what there is nothing to say
// of prints empty.
std::vector<Field> fieldsOf(const Compare::Pair& pair) {
    std::vector<Field> fields{count("a", pair.a), count("b", pair.b)};
    auto defined = [](const std::string& key, double v) { return number(key, v == v ? std::optional(v) : std::nullopt); };
    for (const auto& [name, d] : {std::pair{"A", pair.slope}, {"B", pair.intercept}})
        fields.insert(fields.end(), {defined(std::string("d") + name, d.d), defined(std::string("Sd") + name, d.sd), defined(std::string("z") + name, d.z),
                                     defined(std::string("p") + name, d.p)});
    return fields;
}

// "key<TAB>value" lines.
std::string plainLines(const std::vector<Field>& fields) {
    std::string out;
    for (const Field& f : fields) {
        out += f.key + "\t";
        if (!f.word.empty()) out += f.word;
        else if (f.count) out += std::to_string(static_cast<std::int64_t>(*f.number));
        else if (f.number) out += Strings::RealToStringForm(*f.number, 16, 0, 0, ' ');
        out += "\n";
    }
    return out;
}

// {"key": value, ...}
std::string jsonObject(const std::vector<Field>& fields) {
    std::string out = "{";
    for (const Field& f : fields) {
        out += (out.size() > 1 ? ", \"" : "\"") + f.key + "\": ";
        if (!f.word.empty()) out += "\"" + jsonEscaped(f.word) + "\"";
        else if (f.count) out += std::to_string(static_cast<std::int64_t>(*f.number));
        else out += jsonNumber(f.number);
    }
    return out + "}";
}

// What a fit without a figure it prints as "inf" has to say: why, on the error stream; and the
// points a law left out.
void sayWhy(const FitResult::Result& r, const QString& series = {}) {
    const QString before = series.isEmpty() ? QString() : series + QStringLiteral(": ");
    if (!r.ok()) std::fprintf(stderr, "vell: %s%s\n", qPrintable(before), qPrintable(ResultText::WhyNoResult(r)));
    if (r.undefined > 0) std::fprintf(stderr, "vell: %s%s\n", qPrintable(before), qPrintable(ResultText::Undefined(r)));
}

// Series fitted, each under its name, and every two compared: a block for each series, then a
// block for each pair.
struct Fitted {
    QString name;
    FitResult::Result fit;
};

std::string seriesOutput(const std::vector<Fitted>& series, bool json) {
    std::vector<FitResult::Result> fits;
    for (const Fitted& s : series) fits.push_back(s.fit);
    const std::vector<Compare::Pair> pairs = Compare::AllPairs(fits);
    std::string out;
    if (json) {
        out = "{\"series\": [";
        for (std::size_t i = 0; i < series.size(); ++i) {
            std::vector<Field> fields = fieldsOf(series[i].fit);
            fields.insert(fields.begin(), word("name", series[i].name.toStdString()));
            out += (i > 0 ? ", " : "") + jsonObject(fields);
        }
        out += "], \"compare\": [";
        for (std::size_t i = 0; i < pairs.size(); ++i) out += (i > 0 ? ", " : "") + jsonObject(fieldsOf(pairs[i]));
        return out + "]}\n";
    }
    for (std::size_t i = 0; i < series.size(); ++i)
        out += (i > 0 ? "\n" : "") + std::string("series\t") + series[i].name.toStdString() + "\n" + plainLines(fieldsOf(series[i].fit));
    for (const Compare::Pair& pair : pairs)
        out += "\ncompare\t" + series[static_cast<std::size_t>(pair.a)].name.toStdString() + " – " + series[static_cast<std::size_t>(pair.b)].name.toStdString() + "\n" +
               plainLines(fieldsOf(pair)) + "verdict\t" + CompareText::Verdict(pair).toStdString() + "\n";
    return out;
}

// A series of a sheet fitted as the options and the sheet ask, and what it has to say said.
Fitted fitted(const QString& name, const PointsText::Sheet& sheet, const QCommandLineParser& parser, const Options& o, const std::optional<double>& s0Option) {
    const LineFit::Request request{modelOf(parser, o, sheet.model), LineFit::Errors::fromPoints, s0Option.value_or(sheet.s0.value_or(0))};
    Fitted f{name, LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(sheet, sheet.range), request))};
    sayWhy(f.fit, name);
    return f;
}

// The name of a file's series: its own, else its place ("series 2").
QString seriesName(const PointsText::Sheet& sheet, std::size_t i) {
    return sheet.name.empty() ? QStringLiteral("series %1").arg(i + 1) : QString::fromStdString(sheet.name);
}

int printFit(const QString& file, const QCommandLineParser& parser, const Options& o, const std::optional<double>& s0Option) {
    Summed summed;
    const std::optional<PointsText::Result> read = readPoints(file, parser, o, &summed);
    if (!read) return 1;
    const bool json = parser.isSet(o.json);
    // A file of several series prints them all, compared.
    if (const PointsText::Sheet& sheet = read->sheet; !sheet.more.empty()) {
        std::vector<Fitted> series{fitted(seriesName(sheet, 0), sheet, parser, o, s0Option)};
        for (std::size_t i = 0; i < sheet.more.size(); ++i) series.push_back(fitted(seriesName(sheet.more[i], i + 1), sheet.more[i], parser, o, s0Option));
        std::fputs(seriesOutput(series, json).c_str(), stdout);
        return 0;
    }
    const double s0 = s0Option.value_or(read->sheet.s0.value_or(0));
    const LineFit::Model model = modelOf(parser, o, read->sheet.model);
    const FitResult::Result r = LineResult::Of(!summed.taken                        ? LineFit::Of(FitPoints::ColumnPoints(read->sheet, read->sheet.range), {model, LineFit::Errors::fromPoints, s0})
                              : model == LineFit::Model::origin ? CommonFit::ThroughOrigin(summed.sums, summed.firstY, s0)
                                                                : CommonFit::Of(VellVell::FitOf(summed.sums, summed.firstY, s0), s0));
    sayWhy(r);
    const std::vector<Field> fields = fieldsOf(r);
    std::fputs((json ? jsonObject(fields) + "\n" : plainLines(fields)).c_str(), stdout);
    return 0;
}

// Each column of y that --y lists, fitted as a series of its own against the same x, named after
// its column, and every two series compared.
int printSeries(const QString& file, const QStringList& columns, const QCommandLineParser& parser, const Options& o, const std::optional<double>& s0Option) {
    if (columns.size() > PointsText::kMostSeries) return fail(QStringLiteral("--y %1: give at most %2 columns").arg(parser.value(o.y)).arg(PointsText::kMostSeries));
    for (const QString& y : columns) {
        bool number = false;
        if (y.toInt(&number), !number) return fail(QStringLiteral("--y \"%1\": give columns from 1, as 2,3,4").arg(parser.value(o.y)));
    }
    std::vector<Fitted> series;
    for (const QString& y : columns) {
        const std::optional<PointsText::Result> read = readPoints(file, parser, o, nullptr, y);
        if (!read) return 1;
        const std::size_t c = static_cast<std::size_t>(read->choice.y);
        const std::string& named = c >= 1 && c <= read->format.columns.size() ? read->format.columns[c - 1].name : std::string();
        series.push_back(fitted(named.empty() ? QStringLiteral("column %1").arg(c) : QString::fromStdString(named), read->sheet, parser, o, s0Option));
    }
    std::fputs(seriesOutput(series, parser.isSet(o.json)).c_str(), stdout);
    return 0;
}

// The plot of a file as Export Plot makes it, with the look the options give.
int writePicture(const QString& out, const QString& file, const QCommandLineParser& parser, const Options& o, const std::optional<double>& s0Option) {
    if (parser.isSet(o.style) && parser.value(o.style) != QLatin1String("report") && parser.value(o.style) != QLatin1String("classic"))
        return fail(QStringLiteral("--style \"%1\": give report or classic").arg(parser.value(o.style)));
    std::int32_t width = 0;
    if (parser.isSet(o.width)) {
        bool number = false;
        width = parser.value(o.width).toInt(&number);
        if (!number || width < PointsText::Look::kNarrowestMm || width > PointsText::Look::kWidestMm)
            return fail(QStringLiteral("--width \"%1\": give a whole number of mm from %2 to %3")
                            .arg(parser.value(o.width))
                            .arg(PointsText::Look::kNarrowestMm)
                            .arg(PointsText::Look::kWidestMm));
    }
    QString why;
    if (!PlotExport::PictureEnding(out, why)) return fail(why);
    std::optional<PointsText::Result> read = readPoints(file, parser, o);
    if (!read) return 1;
    PointsText::Sheet& sheet = read->sheet;
    TableFindings::TitleAxes(*read);
    PointsText::Look look = sheet.look.value_or(PointsText::Look{});
    if (!sheet.look) look.report = true;
    if (parser.isSet(o.style)) look.report = parser.value(o.style) == QLatin1String("report");
    // The band and the residuals are drawn in the report style only: asking for them asks for it.
    if (parser.isSet(o.band) || parser.isSet(o.residuals)) {
        if (parser.isSet(o.style) && !look.report) return fail(QStringLiteral("--band and --residuals are drawn in the report style, not with --style classic"));
        look.report = true;
    }
    if (width != 0) look.widthMm = width;
    if (parser.isSet(o.band)) look.band = true;
    if (parser.isSet(o.residuals)) look.residuals = true;

    // The document the window would make of the file, with what the options say in place of the
    // file's own, is drawn as the window draws it.
    sheet.look = look;
    if (parser.isSet(o.title)) sheet.title = parser.value(o.title).toStdString();
    if (parser.isSet(o.xTitle)) sheet.xTitle = parser.value(o.xTitle).toStdString();
    if (parser.isSet(o.yTitle)) sheet.yTitle = parser.value(o.yTitle).toStdString();
    auto asked = [&](PointsText::Sheet& series) {
        series.s0 = s0Option.value_or(series.s0.value_or(0));
        series.model = modelOf(parser, o, series.model);
    };
    asked(sheet);
    for (PointsText::Sheet& series : sheet.more) asked(series);
    Document& document = Document::The();
    document.Replace(sheet);
    auto view = std::make_shared<VellPlot::View>();
    view->au = true;
    view->velldraw = true;
    view->Show(DocumentScene::Of(document));
    const QByteArray bytes = PlotExport::Picture(*view, out, why);
    if (bytes.isEmpty()) return fail(QStringLiteral("cannot draw %1: %2").arg(out, why));
    // As Save writes: a picture there stays whole until the new one is wholly on the disk.
    if (!SafeFile::Write(out, bytes, why)) return fail(QStringLiteral("cannot write %1: %2").arg(out, why));
    return 0;
}

// The status, unless what was printed never reached the standard output: a write or the close
// that failed is a failure, said on the error stream; a reader that went away (a broken pipe)
// ends it without a word.
int delivered(int status) {
    errno = 0;
    bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    int error = errno;
    if (std::fclose(stdout) != 0 && !failed) failed = true, error = errno;
    if (!failed) return status;
    if (error != EPIPE) fail(QStringLiteral("cannot write the output: %1").arg(SafeFile::ErrorText(error != 0 ? error : EIO)));
    return 1;
}

int run(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    setUp(parser, o);
    if (const QString mistake = mistakeIn(parser, arguments, o); !mistake.isEmpty()) return usage(mistake);
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("vell %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    const std::initializer_list<const QCommandLineOption*> drawing{&o.style, &o.width, &o.band, &o.residuals, &o.title, &o.xTitle, &o.yTitle};
    const bool drawn = std::any_of(drawing.begin(), drawing.end(), [&](const QCommandLineOption* option) { return parser.isSet(*option); });
    if (parser.isSet(o.exportTo) && parser.isSet(o.fit)) return fail(QStringLiteral("--fit and --export go one at a time"));
    if (drawn && !parser.isSet(o.exportTo)) return fail(QStringLiteral("--style, --width, --band, --residuals and the titles go with --export OUT FILE"));
    if (parser.isSet(o.exportTo)) {
        if (parser.isSet(o.json)) return fail(QStringLiteral("--json goes with --fit FILE"));
        if (parser.positionalArguments().size() != 1) return fail(QStringLiteral("--export OUT takes one file to draw: vell --export OUT FILE"));
    } else if (!parser.isSet(o.fit)) {
        return fail(QStringLiteral("--s0, --x, --y, --sy, --sx, --table, --range, --exclude, --model and --json go with --fit FILE"));
    }
    if (parser.isSet(o.model) && !FitLaw::FromKey(parser.value(o.model).toStdString()))
        return fail(QStringLiteral("--model \"%1\": give line, origin, exp, power, log or inverse").arg(parser.value(o.model)));
    if (parser.isSet(o.fit) && !parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("--fit takes one file; unexpected \"%1\"").arg(parser.positionalArguments().front()));
    std::optional<double> s0;
    if (parser.isSet(o.s0)) {
        double value = 0;
        if (!PointsText::ReadNumber(parser.value(o.s0).toStdString(), value))
            return fail(QStringLiteral("--s0 \"%1\" is not a number").arg(parser.value(o.s0)));
        if (value < 0) return fail(QStringLiteral("--s0 \"%1\" is negative; an error is never below 0").arg(parser.value(o.s0)));
        s0 = value;
    }
    if (parser.isSet(o.exportTo)) return writePicture(parser.value(o.exportTo), parser.positionalArguments().front(), parser, o, s0);
    if (const QStringList columns = parser.value(o.y).split(QLatin1Char(',')); columns.size() > 1)
        return printSeries(parser.value(o.fit), columns, parser, o, s0);
    return printFit(parser.value(o.fit), parser, o, s0);
}


}  // namespace

int Run(const QStringList& arguments) { return delivered(run(arguments)); }

bool WantsConsole(int argc, char** argv) {
    // The windows take --lang with a language and files; every other long option, a mistake
    // included, is for the console, where a mistake is reported without a window or a display.
    // A single dash may be the toolkit's own (-platform, -style).
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") return false;
        if (argument == "-h" || argument == "-v" || argument == "-?") return true;
        if (argument.substr(0, 2) != "--") continue;
        std::string_view language;
        if (argument == "--lang" && i + 1 < argc) language = argv[++i];
        else if (argument.substr(0, 7) == "--lang=") language = argument.substr(7);
        else return true;
        if (!kLanguages.contains(QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())))) return true;
    }
    return false;
}

bool WantsPictures(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export") == 0 || std::strncmp(argv[i], "--export=", 9) == 0) return true;
    return false;
}

std::optional<QString> LanguageOf(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    setUp(parser, o);
    if (const QString mistake = mistakeIn(parser, arguments, o); !mistake.isEmpty()) {
        usage(mistake);
        return std::nullopt;
    }
    return parser.isSet(o.lang) ? parser.value(o.lang) : Language::Choose(kLanguages, QStringLiteral("en"));
}

QStringList Files(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    setUp(parser, o);
    parser.parse(arguments);
    return parser.positionalArguments();
}

}  // namespace CommandLine
