#include "app/commandline/FitOutput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/commandline/CommandReading.h"
#include "app/results/CompareText.h"
#include "app/results/ResultText.h"
#include "data/fit/ColumnPoints.h"
#include "data/fit/CommonFit.h"
#include "data/fit/Compare.h"
#include "data/fit/FitLaw.h"
#include "data/fit/FormulaFit.h"
#include "data/fit/LineFit.h"
#include "data/fit/LineResult.h"
#include "data/fit/Quantity.h"
#include "data/fit/VellVell.h"
#include "data/text/NumberText.h"
#include "data/text/Units.h"
#include "framework/Strings.h"

namespace CommandLine {

namespace {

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
    std::string text;
    NumberText::AppendShortest(text, *v);
    return text;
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
// A formula's fit: each parameter with its errors from the stated errors (empty where none are
// stated), from the scatter and scaled by √(χ²/ν), then the figures of the fit's quality, and
// what holding parameters costs where some are held.
std::vector<Field> formulaFields(const FitResult::Result& r) {
    std::vector<Field> fields{word("model", r.model), count("N", r.n)};
    for (const FitResult::Parameter& p : r.parameters)
        fields.insert(fields.end(), {number(p.name, p.value), number("S" + p.name, r.stated && !p.held ? std::optional(p.error) : std::nullopt),
                                     number("S" + p.name + "_s", p.scatter), number("S" + p.name + "_scaled", p.scaled)});
    fields.insert(fields.end(), {number("RSS", r.rss), number("chi2", r.chi2), count("nu", r.nu), number("chi2_nu", r.chi2nu), number("Q", r.q), number("R2", r.r2),
                                 word("converged", "yes"), count("iterations", r.iterations)});
    // With parameters held: χ²'s rise over the fit with them free, and its chance.
    if (r.freed) fields.insert(fields.end(), {number("dchi2_held", r.freed->rise), number("p_held", r.freed->p)});
    return fields;
}

std::vector<Field> fieldsOf(const FitResult::Result& r) {
    if (!FitLaw::FromKey(r.model)) return formulaFields(r);
    std::vector<Field> fields{count("N", r.n)};
    // Each parameter, then a law's constants, with its error from the stated errors ("A", "SA").
    auto values = [&fields](const std::vector<FitResult::Parameter>& list) {
        for (const FitResult::Parameter& p : list) fields.insert(fields.end(), {number(p.name, p.value), number("S" + p.name, p.error)});
    };
    // Each parameter's error of another kind, or each constant's: "SA_s".
    auto errors = [&](const char* kind, std::optional<double> FitResult::Parameter::*error, const std::vector<FitResult::Parameter>& list) {
        for (const FitResult::Parameter& p : list) fields.push_back(number("S" + p.name + kind, p.*error));
    };
    values(r.parameters);
    fields.push_back(number("K", r.k));
    const bool ownErrors = r.weights != FitResult::Weights::common;
    for (const auto& [name, value] : {std::pair{"R2", r.r2}, {"s", r.s}}) fields.push_back(number(name, value));
    errors("_s", &FitResult::Parameter::scatter, r.parameters);
    for (const auto& [name, value] : {std::pair{"chi2", r.chi2}, {"chi2_nu", r.chi2nu}, {"Q", r.q}}) fields.push_back(number(name, value));
    if (ownErrors) errors("_scaled", &FitResult::Parameter::scaled, r.parameters);
    fields.push_back(word("fit", r.weights == FitResult::Weights::york ? "york" : ownErrors ? "weighted" : "common"));
    if (r.weights == FitResult::Weights::york) fields.push_back(count("iterations", r.iterations));
    if (r.model != FitLaw::Key(LineFit::Model::line)) fields.push_back(word("model", r.model));
    // A law's constants follow the line of its coordinates: C = e^B with its error, and the
    // rate or power, which is A; then their errors from the scatter, which S0 = 0 leaves alone
    // to say anything, and with the points' own errors those scaled.
    values(r.constants);
    errors("_s", &FitResult::Parameter::scatter, r.constants);
    if (ownErrors) errors("_scaled", &FitResult::Parameter::scaled, r.constants);
    return fields;
}

// The quantities asked of a fit, by the options or else by the file, in the units of the file's
// axes: each NAME and SNAME, and with a reference zNAME and pNAME. A quantity that names what
// the fit has not is said on the error stream, and prints empty.
std::vector<Field> quantityFields(const FitResult::Result& r, const PointsText::Sheet& sheet, const QCommandLineParser& parser, const Options& o) {
    std::string mistake;
    // The options were checked first.
    const std::vector<Quantity::Asked> asked = parser.isSet(o.quantity) ? QuantitiesOf(parser, o, mistake).value_or(std::vector<Quantity::Asked>{}) : sheet.quantities;
    const Quantity::Units units = Quantity::UnitsOf(r, Units::Of(sheet.xTitle), Units::Of(sheet.yTitle));
    std::vector<Field> fields;
    for (const Quantity::Asked& q : asked) {
        const Quantity::Value v = Quantity::Of(q, r, units);
        if (!v.missing.empty()) std::fprintf(stderr, "vell: %s: the fit has no parameter %s\n", q.name.c_str(), v.missing.c_str());
        auto ok = [&](double figure) { return v.ok() && figure == figure ? std::optional(figure) : std::nullopt; };
        fields.insert(fields.end(), {number(q.name, ok(v.value)), number("S" + q.name, ok(v.error))});
        if (q.reference) fields.insert(fields.end(), {number("z" + q.name, v.against ? ok(v.against->z) : std::nullopt), number("p" + q.name, v.against ? ok(v.against->p) : std::nullopt)});
    }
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
    std::vector<Field> quantities;  // the quantities asked of it
};

// A fit's fields with its quantities after them.
std::vector<Field> fieldsOf(const Fitted& f) {
    std::vector<Field> fields = fieldsOf(f.fit);
    fields.insert(fields.end(), f.quantities.begin(), f.quantities.end());
    return fields;
}

std::string seriesOutput(const std::vector<Fitted>& series, bool json) {
    std::vector<FitResult::Result> fits;
    for (const Fitted& s : series) fits.push_back(s.fit);
    const std::vector<Compare::Pair> pairs = Compare::AllPairs(fits);
    std::string out;
    if (json) {
        out = "{\"series\": [";
        for (std::size_t i = 0; i < series.size(); ++i) {
            std::vector<Field> fields = fieldsOf(series[i]);
            fields.insert(fields.begin(), word("name", series[i].name.toStdString()));
            out += (i > 0 ? ", " : "") + jsonObject(fields);
        }
        out += "], \"compare\": [";
        for (std::size_t i = 0; i < pairs.size(); ++i) out += (i > 0 ? ", " : "") + jsonObject(fieldsOf(pairs[i]));
        return out + "]}\n";
    }
    for (std::size_t i = 0; i < series.size(); ++i)
        out += (i > 0 ? "\n" : "") + std::string("series\t") + series[i].name.toStdString() + "\n" + plainLines(fieldsOf(series[i]));
    for (const Compare::Pair& pair : pairs)
        out += "\ncompare\t" + series[static_cast<std::size_t>(pair.a)].name.toStdString() + " – " + series[static_cast<std::size_t>(pair.b)].name.toStdString() + "\n" +
               plainLines(fieldsOf(pair)) + "verdict\t" + CompareText::Verdict(pair).toStdString() + "\n";
    return out;
}

// S0 as the options give it, else as the sheet does.
VellData::CommonError s0Of(const PointsText::Sheet& sheet, const std::optional<VellData::CommonError>& s0Option) {
    return s0Option.value_or(VellData::CommonError{sheet.s0.value_or(0), sheet.s0percent});
}

// A series of a sheet fitted as the options and the sheet ask, in the coordinates they ask for,
// and what it has to say said.
Fitted fitted(const QString& name, const PointsText::Sheet& measured, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option) {
    const VellData::CommonError common = s0Of(measured, s0Option);
    double s0 = common.s0;
    // The points in those coordinates carry S0 in their own errors, as a share of |y| always
    // does; the axes' titles are theirs.
    const Coordinates::Asked coordinates = CoordinatesOf(parser, o, measured);
    std::string wrong;
    const std::optional<Coordinates::Transform> transform = Coordinates::Transform::Of(coordinates, wrong);
    PointsText::Sheet sheet = measured;
    if (coordinates.Any() && transform) {
        static_cast<VellData::Columns&>(sheet) = transform->Of(measured, common);
        sheet.xTitle = Coordinates::Title(coordinates, false, measured.xTitle, measured.yTitle);
        sheet.yTitle = Coordinates::Title(coordinates, true, measured.xTitle, measured.yTitle);
        s0 = 0;
    } else if (common.Share()) {
        static_cast<VellData::Columns&>(sheet) = Coordinates::Transform::Measured().Of(measured, common);
    }
    std::string mistake;
    // The formula the options name, else the file's own with its starts and held values.
    std::optional<Formula::Parsed> formula = FormulaOf(parser, o, mistake);
    FormulaFit::Request request;
    request.s0 = s0;
    if (formula) {
        // The lists were checked with the options.
        ValuesOf(parser, o.start, *formula, request.start, mistake);
        ValuesOf(parser, o.hold, *formula, request.hold, mistake);
    } else if (!parser.isSet(o.model) && !sheet.formula.empty()) {
        Formula::Mistake wrong;
        formula = Formula::Parse(sheet.formula, wrong);
        if (formula) request.start = FormulaFit::ValuesByParameter(*formula, sheet.start), request.hold = FormulaFit::ValuesByParameter(*formula, sheet.hold);
    }
    Fitted f{name, {}, {}};
    if (formula) {
        f.fit = FormulaFit::Fit(*formula, FormulaFit::Of(sheet, sheet.range), request);
    } else {
        const LineFit::Request line{ModelOf(parser, o, sheet.model), LineFit::Errors::fromPoints, s0};
        f.fit = LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(sheet, sheet.range), line));
    }
    sayWhy(f.fit, name);
    f.quantities = quantityFields(f.fit, sheet, parser, o);
    return f;
}

// Whether a fit prints no figures: a formula's fit without a result says why and prints nothing.
bool silent(const FitResult::Result& r) { return !r.ok() && !FitLaw::FromKey(r.model); }

// The name of a file's series: its own, else its place ("series 2").
QString seriesName(const PointsText::Sheet& sheet, std::size_t i) {
    return sheet.name.empty() ? QStringLiteral("series %1").arg(i + 1) : QString::fromStdString(sheet.name);
}

}  // namespace

int PrintFit(const QString& file, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option) {
    Summed summed;
    const std::optional<PointsText::Result> read = ReadPoints(file, parser, o, &summed);
    if (!read) return 1;
    const bool json = parser.isSet(o.json);
    // A file of several series prints them all, compared.
    if (const PointsText::Sheet& sheet = read->sheet; !sheet.more.empty()) {
        std::vector<Fitted> series{fitted(seriesName(sheet, 0), sheet, parser, o, s0Option)};
        for (std::size_t i = 0; i < sheet.more.size(); ++i) series.push_back(fitted(seriesName(sheet.more[i], i + 1), sheet.more[i], parser, o, s0Option));
        if (std::any_of(series.begin(), series.end(), [](const Fitted& f) { return silent(f.fit); })) return 1;
        std::fputs(seriesOutput(series, json).c_str(), stdout);
        return 0;
    }
    std::string mistake;
    if (FormulaOf(parser, o, mistake) || (!parser.isSet(o.model) && !read->sheet.formula.empty()) || CoordinatesOf(parser, o, read->sheet).Any() ||
        s0Of(read->sheet, s0Option).Share()) {
        const Fitted f = fitted(QString(), read->sheet, parser, o, s0Option);
        if (silent(f.fit)) return 1;
        const std::vector<Field> fields = fieldsOf(f);
        std::fputs((json ? jsonObject(fields) + "\n" : plainLines(fields)).c_str(), stdout);
        return 0;
    }
    const double s0 = s0Of(read->sheet, s0Option).s0;
    const LineFit::Model model = ModelOf(parser, o, read->sheet.model);
    const FitResult::Result r = LineResult::Of(!summed.taken                        ? LineFit::Of(FitPoints::ColumnPoints(read->sheet, read->sheet.range), {model, LineFit::Errors::fromPoints, s0})
                              : model == LineFit::Model::origin ? CommonFit::ThroughOrigin(summed.sums, summed.firstY, s0)
                                                                : CommonFit::Of(VellVell::FitOf(summed.sums, summed.firstY, s0), s0));
    sayWhy(r);
    std::vector<Field> fields = fieldsOf(r);
    const std::vector<Field> quantities = quantityFields(r, read->sheet, parser, o);
    fields.insert(fields.end(), quantities.begin(), quantities.end());
    std::fputs((json ? jsonObject(fields) + "\n" : plainLines(fields)).c_str(), stdout);
    return 0;
}

int PrintSeries(const QString& file, const QStringList& columns, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option) {
    if (columns.size() > PointsText::kMostSeries) return Fail(QStringLiteral("--y %1: give at most %2 columns").arg(parser.value(o.y)).arg(PointsText::kMostSeries));
    for (const QString& y : columns) {
        bool number = false;
        if (y.toInt(&number), !number) return Fail(QStringLiteral("--y \"%1\": give columns from 1, as 2,3,4").arg(parser.value(o.y)));
    }
    std::vector<Fitted> series;
    for (const QString& y : columns) {
        const std::optional<PointsText::Result> read = ReadPoints(file, parser, o, nullptr, y);
        if (!read) return 1;
        // Columns as series, and the file's own series besides, would be fitted in part.
        if (!read->sheet.more.empty())
            return Fail(QStringLiteral("--y %1: a file of %2 series is fitted series by series; give one column").arg(parser.value(o.y)).arg(read->sheet.more.size() + 1));
        const std::size_t c = static_cast<std::size_t>(read->choice.y);
        const std::string& named = c >= 1 && c <= read->format.columns.size() ? read->format.columns[c - 1].name : std::string();
        series.push_back(fitted(named.empty() ? QStringLiteral("column %1").arg(c) : QString::fromStdString(named), read->sheet, parser, o, s0Option));
        if (silent(series.back().fit)) return 1;
    }
    std::fputs(seriesOutput(series, parser.isSet(o.json)).c_str(), stdout);
    return 0;
}

}  // namespace CommandLine
