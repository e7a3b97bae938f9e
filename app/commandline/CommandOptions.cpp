/*
 * Turns the command line into values for the fit and puts its failures into words. SetUp has to
 * run before MistakeIn, whose parse fills the parser that the later functions query, all with the
 * same Options. FormulaOf, ValuesOf and QuantitiesOf print nothing themselves: they hand a mistake
 * back as text, and the caller chooses how to report it, for instance through Fail or Usage, whose
 * results serve as exit statuses.
 */
#include "app/commandline/CommandOptions.h"

#include <algorithm>

#include <cstdio>

#include "data/fit/FitLaw.h"
#include "data/formula/Catalogue.h"
#include "data/formula/ParameterList.h"

namespace CommandLine {

const QStringList kLanguages{QStringLiteral("ru"), QStringLiteral("en")};

// The positional argument is declared for the help text alone; the parser does not enforce it.
void SetUp(QCommandLineParser& parser, const Options& o) {
    parser.setApplicationDescription(QStringLiteral("Fits a straight line y = A*x + B to measured points."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QCommandLineOption* option : o.All()) parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A points file to open."), QStringLiteral("[file]"));
}

int Fail(const QString& why) {
    std::fprintf(stderr, "vell: %s\n", qPrintable(why));
    return 1;
}

int Usage(const QString& mistake) {
    std::fprintf(stderr, "vell: %s\n%s", qPrintable(mistake),
                 "usage: vell [--lang ru|en] [FILE]\n"
                 "       vell --fit FILE [--x C] [--y C[,C...]] [--sy C|none] [--sx C|none] [--table K|all] [--s0 S]\n"
                 "                  [--range XMIN:XMAX] [--exclude LIST] [--model LAW|NAME|FORMULA [--start N=V,...] [--hold N=V,...]]\n"
                 "                  [--quantity NAME=FORMULA [--ref NAME=V[+-E]]]... [--json]\n"
                 "       vell --export OUT FILE [--style report|classic] [--width MM] [--band] [--residuals] [--title T] ...\n"
                 "       vell --report OUT.pdf FILE [the options of --export]\n"
                 "       vell --live PORT [--baud N] [--seconds S | --points N] [--out FILE]\n"
                 "       vell --help\n");
    return 2;
}

// Uses parse(), not process(), so that a mistake comes back as text instead of ending the program.
QString MistakeIn(QCommandLineParser& parser, const QStringList& arguments, const Options& o) {
    if (!parser.parse(arguments)) return parser.errorText();
    const QStringList given = parser.optionNames();
    // optionNames() holds a name once per occurrence, so a count above 1 means a repeat. The two
    // repeatable options are told apart by address, which works because All() points into this
    // same `o`.
    for (const QCommandLineOption* option : o.All()) {
        const QString name = option->names().front();
        if (given.count(name) > 1 && option != &o.quantity && option != &o.ref) return QStringLiteral("--%1 is given more than once").arg(name);
    }
    if (parser.isSet(o.lang) && !kLanguages.contains(parser.value(o.lang)))
        return QStringLiteral("--lang \"%1\": give %2").arg(parser.value(o.lang), kLanguages.join(QStringLiteral(" or ")));
    return {};
}

// A value that is no law's key, such as a catalogue name, yields `otherwise` without complaint, so
// a caller has to ask FormulaOf as well.
LineFit::Model ModelOf(const QCommandLineParser& parser, const Options& o, LineFit::Model otherwise) {
    return parser.isSet(o.model) ? FitLaw::FromKey(parser.value(o.model).toStdString()).value_or(otherwise) : otherwise;
}

std::optional<Formula::Parsed> FormulaOf(const QCommandLineParser& parser, const Options& o, std::string& mistake) {
    mistake.clear();
    if (!parser.isSet(o.model)) return std::nullopt;
    const std::string asked = parser.value(o.model).toStdString();
    // Laws are tried before the catalogue, so a law's key wins over a model of the same name;
    // `mistake` stays empty here.
    if (FitLaw::FromKey(asked)) return std::nullopt;
    const std::optional<std::string> text = Catalogue::FormulaOf(asked);
    Formula::Mistake wrong;
    std::optional<Formula::Parsed> formula = Formula::Parse(text.value_or(asked), wrong);
    if (!formula) mistake = wrong.English();
    // A bare word that names nothing is a mistyped law, and no formula.
    else if (!text) return std::nullopt;
    return formula;
}

// `values` is rebuilt with one slot per parameter, empty where nothing is given: if C is the third
// of three, "C=0" leaves two empty slots and then 0. After a failure it may be partly filled.
bool ValuesOf(const QCommandLineParser& parser, const QCommandLineOption& option, const Formula::Parsed& formula, std::vector<std::optional<double>>& values,
              std::string& mistake) {
    values.assign(formula.Parameters().size(), std::nullopt);
    if (!parser.isSet(option)) return true;
    const std::optional<ParameterList::Values> given = ParameterList::Read(parser.value(option).toStdString(), mistake);
    if (!given) return false;
    for (const auto& [name, value] : *given) {
        const std::int32_t at = formula.IndexOf(name);
        if (at < 0) {
            mistake = "the formula has no parameter '" + name + "'";
            return false;
        }
        values[static_cast<std::size_t>(at)] = value;
    }
    return true;
}

// Each axis is chosen on its own: --xas alone keeps the sheet's yas.
Coordinates::Asked CoordinatesOf(const QCommandLineParser& parser, const Options& o, const PointsText::Sheet& sheet) {
    return {parser.isSet(o.xas) ? parser.value(o.xas).toStdString() : sheet.xas, parser.isSet(o.yas) ? parser.value(o.yas).toStdString() : sheet.yas};
}

// Every --quantity is read before the first --ref, so their order on the command line does not
// matter. `out` no longer grows in the second loop, which keeps the iterator `q` valid.
std::optional<std::vector<Quantity::Asked>> QuantitiesOf(const QCommandLineParser& parser, const Options& o, std::string& mistake) {
    std::vector<Quantity::Asked> out;
    for (const QString& text : parser.values(o.quantity)) {
        std::optional<Quantity::Asked> q = Quantity::Read(text.toStdString(), mistake);
        if (!q) {
            mistake = "--quantity \"" + text.toStdString() + "\": " + mistake;
            return std::nullopt;
        }
        out.push_back(std::move(*q));
    }
    for (const QString& text : parser.values(o.ref)) {
        const std::string name = text.section(QLatin1Char('='), 0, 0).trimmed().toStdString();
        const auto q = std::find_if(out.begin(), out.end(), [&](const Quantity::Asked& a) { return a.name == name; });
        // Without '=' section() returns the whole text, so a bare "g" would match a quantity g;
        // hence the separate test.
        if (!text.contains(QLatin1Char('=')) || q == out.end()) {
            mistake = "--ref \"" + text.toStdString() + "\": give NAME=VALUE for a quantity --quantity names";
            return std::nullopt;
        }
        // Everything after the first '=' is the reference: "g=9.81+-0.01" passes on "9.81+-0.01".
        if (!Quantity::ReadReference(text.section(QLatin1Char('='), 1).toStdString(), *q, mistake)) {
            mistake = "--ref \"" + text.toStdString() + "\": " + mistake;
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace CommandLine
