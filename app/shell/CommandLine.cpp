/*
 * Decides from the arguments whether the program prints, draws or opens windows, and does the
 * first two. WantsConsole and WantsPictures look at the raw argv, before there is an application;
 * the others set up a fresh parser from the same Options, so they agree on what an option is. Run
 * checks how the options go together before it hands them to a function that records, draws or
 * prints, then checks that the output arrived. That function gets the parser itself and reads its
 * options from it again.
 */
#include "app/shell/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "app/commandline/CommandOptions.h"
#include "app/commandline/FitOutput.h"
#include "app/commandline/LiveRecording.h"
#include "app/commandline/PictureOutput.h"
#include "data/fit/FitLaw.h"
#include "data/points/CommonError.h"
#include "data/text/PointsText.h"
#include "data/text/TableFields.h"
#include "data/text/TextTable.h"
#include "framework/Language.h"
#include "framework/SafeFile.h"

namespace CommandLine {

namespace {

// The status, unless what was printed never reached the standard output: a write or the close
// that failed is a failure, said on the error stream; a reader that went away (a broken pipe)
// ends it without a word.
int delivered(int status) {
    // Cleared so that an error left from earlier work is not reported as one of the output's.
    errno = 0;
    // What was printed may still be in the buffer, so flushing is what finds a full disk; ferror
    // remembers a write that failed earlier.
    bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    // Kept before fclose, which can change errno. The close is tried in either case, but its error
    // counts only if nothing failed before it, so the first cause is the one told.
    int error = errno;
    if (std::fclose(stdout) != 0 && !failed) failed = true, error = errno;
    if (!failed) return status;
    // An earlier failed write leaves ferror set while errno, cleared above, is still 0; EIO then
    // stands in for the lost cause.
    if (error != EPIPE) Fail(QStringLiteral("cannot write the output: %1").arg(SafeFile::ErrorText(error != 0 ? error : EIO)));
    return 1;
}

int run(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    SetUp(parser, o);
    // Must come before the first isSet: no other call here parses the arguments. Help and version
    // follow it, so a mistake beside --help is reported and no help is printed.
    if (const QString mistake = MistakeIn(parser, arguments, o); !mistake.isEmpty()) return Usage(mistake);
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("vell %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    // A recording takes its own options and no others.
    const std::initializer_list<const QCommandLineOption*> recording{&o.baud, &o.seconds, &o.points, &o.out};
    const bool recorded = std::any_of(recording.begin(), recording.end(), [&](const QCommandLineOption* option) { return parser.isSet(*option); });
    if (parser.isSet(o.live)) {
        // The options are compared by address, which works because `recording` points into the
        // same `o` that All() lists. --lang is let through.
        for (const QCommandLineOption* option : o.All())
            if (option != &o.live && option != &o.lang && std::find(recording.begin(), recording.end(), option) == recording.end() && parser.isSet(*option))
                return Fail(QStringLiteral("--%1 does not go with --live").arg(option->names().front()));
        if (!parser.positionalArguments().isEmpty()) return Fail(QStringLiteral("--live takes a port; unexpected \"%1\"").arg(parser.positionalArguments().front()));
        return RecordLive(parser, o);
    }
    if (recorded) return Fail(QStringLiteral("--baud, --seconds, --points and --out go with --live PORT"));
    const std::initializer_list<const QCommandLineOption*> drawing{&o.style, &o.width, &o.band, &o.residuals, &o.title, &o.xTitle, &o.yTitle};
    const bool drawn = std::any_of(drawing.begin(), drawing.end(), [&](const QCommandLineOption* option) { return parser.isSet(*option); });
    // A report is drawn as a picture is, with the same options.
    const QCommandLineOption* const picture = parser.isSet(o.report) ? &o.report : parser.isSet(o.exportTo) ? &o.exportTo : nullptr;
    // `picture` has already taken the report when both are given; this turns the pair down before
    // it is used.
    if (parser.isSet(o.exportTo) && parser.isSet(o.report)) return Fail(QStringLiteral("--export and --report go one at a time"));
    if (picture != nullptr && parser.isSet(o.fit)) return Fail(QStringLiteral("--fit and --%1 go one at a time").arg(picture->names().front()));
    if (drawn && picture == nullptr) return Fail(QStringLiteral("--style, --width, --band, --residuals and the titles go with --export OUT FILE"));
    if (picture != nullptr) {
        if (parser.isSet(o.json)) return Fail(QStringLiteral("--json goes with --fit FILE"));
        // OUT is the option's own value, so the file to draw is the one argument left over. With
        // --fit it is the other way round: FILE is the value, and a leftover is an error.
        if (parser.positionalArguments().size() != 1)
            return Fail(QStringLiteral("--%1 OUT takes one file to draw: vell --%1 OUT FILE").arg(picture->names().front()));
    } else if (!parser.isSet(o.fit)) {
        // Reached with neither a picture nor --fit, as for "vell --json data.txt": WantsConsole
        // sends any such long option here, though there is nothing to print.
        return Fail(QStringLiteral("--s0, --x, --y, --sy, --sx, --table, --range, --exclude, --model and --json go with --fit FILE"));
    }
    // A model: a law, a model of the catalogue, or a formula; a bare word that is none of these
    // is taken for a mistyped law.
    std::string mistake;
    // Three outcomes: a formula; none, with `mistake` saying what is wrong in it; or none and no
    // mistake, when the text was not taken for a formula. Only the last is looked up among the
    // laws, so "exp" passes and an unknown bare word gets the list of them.
    const std::optional<Formula::Parsed> formula = FormulaOf(parser, o, mistake);
    if (parser.isSet(o.model) && !FitLaw::FromKey(parser.value(o.model).toStdString()) && !formula && mistake.empty())
        return Fail(QStringLiteral("--model \"%1\": give line, origin, exp, power, log or inverse").arg(parser.value(o.model)));
    if (!mistake.empty()) return Usage(QStringLiteral("--model \"%1\": %2").arg(parser.value(o.model), QString::fromStdString(mistake)));
    if ((parser.isSet(o.start) || parser.isSet(o.hold)) && !formula) return Usage(QStringLiteral("--start and --hold go with a formula: --model FORMULA"));
    for (const QCommandLineOption* option : {&o.start, &o.hold}) {
        std::vector<std::optional<double>> values;
        // Only a check: the values are dropped after it. It is made here so that a mistyped
        // parameter is reported before a file is opened. The quantities and coordinates below are
        // checked in the same way.
        if (formula && !ValuesOf(parser, *option, *formula, values, mistake))
            return Usage(QStringLiteral("--%1 \"%2\": %3").arg(option->names().front(), parser.value(*option), QString::fromStdString(mistake)));
    }
    if (!QuantitiesOf(parser, o, mistake)) return Usage(QString::fromStdString(mistake));
    if (!Coordinates::Transform::Of(CoordinatesOf(parser, o, {}), mistake)) return Usage(QStringLiteral("--xas/--yas: ") + QString::fromStdString(mistake));
    if (parser.isSet(o.ref) && !parser.isSet(o.quantity)) return Usage(QStringLiteral("--ref goes with --quantity NAME=FORMULA"));
    if (picture != nullptr && parser.isSet(o.quantity)) return Usage(QStringLiteral("--quantity goes with --fit FILE"));
    if (parser.isSet(o.fit) && !parser.positionalArguments().isEmpty())
        return Fail(QStringLiteral("--fit takes one file; unexpected \"%1\"").arg(parser.positionalArguments().front()));
    // S0 as a number, or as a share of each point's |y| ("2%").
    std::optional<VellData::CommonError> s0;
    if (parser.isSet(o.s0)) {
        double value = 0;
        bool percent = false;
        if (!TableFields::ReadError(TextTable::Trim(parser.value(o.s0).toStdString()), false, value, percent))
            return Fail(QStringLiteral("--s0 \"%1\" is not a number").arg(parser.value(o.s0)));
        if (value < 0) return Fail(QStringLiteral("--s0 \"%1\" is negative; an error is never below 0").arg(parser.value(o.s0)));
        // A plain number goes in the first place and a share in the second, with the other 0:
        // "0.5" gives {0.5, 0}. Without --s0 it stays empty, which the functions below can tell
        // from an S0 of 0.
        s0 = percent ? VellData::CommonError{0, value} : VellData::CommonError{value, 0};
    }
    if (picture != nullptr) return WritePicture(parser.value(*picture), parser.positionalArguments().front(), parser, o, s0, picture == &o.report);
    // "--y 2,3" splits in two and prints a series for each column; "--y 2", or no --y at all,
    // gives one piece and goes on to the single fit.
    if (const QStringList columns = parser.value(o.y).split(QLatin1Char(',')); columns.size() > 1)
        return PrintSeries(parser.value(o.fit), columns, parser, o, s0);
    return PrintFit(parser.value(o.fit), parser, o, s0);
}


}  // namespace

// Closes the standard output, so it is to be called once and nothing can be printed there after
// it.
int Run(const QStringList& arguments) { return delivered(run(arguments)); }

// For example, "--lang ru a.txt" gives false and opens windows, while "--fit a.txt" gives true at
// its first argument.
bool WantsConsole(int argc, char** argv) {
    // The windows take --lang with a language and files; every other long option, a mistake
    // included, is for the console, where a mistake is reported without a window or a display.
    // A single dash may be the toolkit's own (-platform, -style).
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // What follows is files, even if it begins with dashes, and the arguments before it have
        // passed.
        if (argument == "--") return false;
        if (argument == "-h" || argument == "-v" || argument == "-?") return true;
        if (argument.substr(0, 2) != "--") continue;
        std::string_view language;
        // ++i steps over the language, so it is not examined as an argument. A --lang at the very
        // end matches neither test and falls to the console, which reports the missing value.
        if (argument == "--lang" && i + 1 < argc) language = argv[++i];
        else if (argument.substr(0, 7) == "--lang=") language = argument.substr(7);
        else return true;
        if (!kLanguages.contains(QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())))) return true;
    }
    return false;
}

bool WantsPictures(int argc, char** argv) {
    // Takes both "--export OUT" and "--export=OUT". The character after the name has to be "=", so
    // a longer option that merely begins the same does not match.
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--export", "--report"})
            if (std::strcmp(argv[i], option) == 0 || (std::strncmp(argv[i], option, std::strlen(option)) == 0 && argv[i][std::strlen(option)] == '=')) return true;
    return false;
}

// Checks the options as run does, for a start that opens windows and so does not go through Run.
std::optional<QString> LanguageOf(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    SetUp(parser, o);
    if (const QString mistake = MistakeIn(parser, arguments, o); !mistake.isEmpty()) {
        Usage(mistake);
        return std::nullopt;
    }
    return parser.isSet(o.lang) ? parser.value(o.lang) : Language::Choose(kLanguages, QStringLiteral("en"));
}

QStringList Files(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options o;
    SetUp(parser, o);
    // parse, unlike process, does not end the program on a mistake. Its result is not looked at:
    // LanguageOf reports mistakes in the same arguments.
    parser.parse(arguments);
    return parser.positionalArguments();
}

}  // namespace CommandLine
