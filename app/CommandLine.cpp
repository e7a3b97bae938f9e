/*
 * Prints a straight-line fit as text or JSON, and picks out the files named as plain arguments.
 * WantsConsole compares the raw argv strings, while Run and Files each parse the arguments with
 * the same options from setUp, so both agree on which words are option values and which are files.
 * Run settles help, version and misuse first and then calls printFit, which takes the points from
 * the reader through the fit and its quality figures into one string for stdout. Failures go to
 * stderr and give exit code 1.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PointsFile.h"
#include "data/PointsText.h"
#include "data/FitQuality.h"
#include "data/VellVell.h"
#include "framework/Strings.h"

namespace CommandLine {

namespace {

struct Options {
    QCommandLineOption fit{QStringLiteral("fit"), QStringLiteral("Print the fit of the points in <file> and exit."), QStringLiteral("file")};
    QCommandLineOption s0{QStringLiteral("s0"), QStringLiteral("The y error of every point (else the file's, else 0)."), QStringLiteral("S")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("With --fit: print one JSON object.")};
};

void setUp(QCommandLineParser& parser, const Options& o) {
    parser.setApplicationDescription(QStringLiteral("Fits a straight line y = A*x + B to measured points."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(o.fit);
    parser.addOption(o.s0);
    parser.addOption(o.json);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A points file to open."), QStringLiteral("[file]"));
}

int fail(const QString& why) {
    std::fprintf(stderr, "vell: %s\n", qPrintable(why));
    return 1;
}

// JSON has no spelling for infinity or NaN, so both become null, as a missing value does. Without
// a precision, to_chars writes the shortest text that reads back as the same double, whatever the
// locale: 0.1 gives 0.1. That fits well within 32 characters, and the returned end pointer stands
// in for a terminating zero.
std::string jsonNumber(const std::optional<double>& v) {
    if (!v || !std::isfinite(*v)) return "null";
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *v).ptr);
}

int printFit(const QString& file, const std::optional<double>& s0Option, bool json) {
    QString openError;
    std::optional<PointsText::Result> read = PointsFile::Read(file, file.toStdString(), openError);
    if (!read) return fail(QStringLiteral("cannot open %1: %2").arg(file, openError));
    PointsText::Result& result = *read;
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.Message().c_str());
        return 1;
    }
    // An S0 given as an option wins even when it is 0: with --s0 0 and a file that says 2, the fit
    // uses 0; without the option it uses 2.
    const double s0 = s0Option.value_or(result.sheet.s0.value_or(0));
    const VellVell::Fit fit = VellVell::FitOfArrays(result.sheet.x, result.sheet.y, s0);
    const FitQuality::Quality quality = FitQuality::Of(fit, s0);
    const std::size_t n = result.sheet.x.size();
    auto finite = [](double v) { return std::isfinite(v) ? std::optional<double>(v) : std::nullopt; };
    // A result that is +infinity for want of a fit prints as "inf" (null in JSON); a quality
    // figure that is not defined prints nothing after its tab (null in JSON).
    const std::vector<std::pair<const char*, double>> results = {{"A", fit.a}, {"SA", fit.sa}, {"B", fit.b}, {"SB", fit.sb}, {"K", fit.k}};
    const std::vector<std::pair<const char*, std::optional<double>>> figures = {
        {"R2", quality.r2},  {"s", quality.s},           {"SA_s", quality.saScatter}, {"SB_s", quality.sbScatter},
        {"chi2", quality.chi2}, {"chi2_nu", quality.chi2nu}, {"Q", quality.q}};
    std::string out;
    if (json) {
        out = "{\"N\": " + std::to_string(n);
        for (const auto& [name, value] : results) out += std::string(", \"") + name + "\": " + jsonNumber(finite(value));
        for (const auto& [name, value] : figures) out += std::string(", \"") + name + "\": " + jsonNumber(value);
        out += "}\n";
    } else {
        out = "N\t" + std::to_string(n) + "\n";
        for (const auto& [name, value] : results) out += std::string(name) + "\t" + Strings::RealToStringForm(value, 16, 0, 0, ' ') + "\n";
        for (const auto& [name, value] : figures)
            out += std::string(name) + "\t" + (value ? Strings::RealToStringForm(*value, 16, 0, 0, ' ') : std::string()) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}

}  // namespace

// Only exact matches count, apart from the joined form --fit=data.tsv, which is known by its first
// six characters. Neither --s0 nor --json is in the list, so on their own they do not ask for the
// console.
bool WantsConsole(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--fit", "--help", "-h", "--help-all", "--version", "-v", "-?"})
            if (std::strcmp(argv[i], option) == 0 || std::strncmp(argv[i], "--fit=", 6) == 0) return true;
    return false;
}

int Run(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    setUp(parser, o);
    // parse, unlike process, neither prints nor ends the program, so errors, help and version are
    // dealt with here and the exit code is returned to the caller.
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("vell %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.isSet(o.fit)) return fail(QStringLiteral("--s0 and --json go with --fit FILE"));
    // In "--fit a.tsv b.tsv" the parser takes a.tsv as the option's value and leaves b.tsv over;
    // it is refused rather than silently ignored.
    if (!parser.positionalArguments().isEmpty()) return fail(QStringLiteral("--fit takes one file; unexpected \"%1\"").arg(parser.positionalArguments().front()));
    std::optional<double> s0;
    if (parser.isSet(o.s0)) {
        double value = 0;
        if (!PointsText::ReadNumber(parser.value(o.s0).toStdString(), value))
            return fail(QStringLiteral("--s0 \"%1\" is not a number").arg(parser.value(o.s0)));
        s0 = value;
    }
    return printFit(parser.value(o.fit), s0, parser.isSet(o.json));
}

// Values of options are not among the files: "--s0 2 a.tsv" gives a.tsv alone, because setUp
// declares that --s0 takes a value.
QStringList Files(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    setUp(parser, o);
    parser.parse(arguments);
    return parser.positionalArguments();
}

}  // namespace CommandLine
