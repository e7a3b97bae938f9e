#include "app/commandline/CommandOptions.h"

#include <cstdio>

#include "data/fit/FitLaw.h"

namespace CommandLine {

const QStringList kLanguages{QStringLiteral("ru"), QStringLiteral("en")};

void SetUp(QCommandLineParser& parser, const Options& o) {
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

int Fail(const QString& why) {
    std::fprintf(stderr, "vell: %s\n", qPrintable(why));
    return 1;
}

int Usage(const QString& mistake) {
    std::fprintf(stderr, "vell: %s\n%s", qPrintable(mistake),
                 "usage: vell [--lang ru|en] [FILE]\n"
                 "       vell --fit FILE [--x C] [--y C[,C...]] [--sy C|none] [--sx C|none] [--table K|all] [--s0 S]\n"
                 "                  [--range XMIN:XMAX] [--exclude LIST] [--model LAW] [--json]\n"
                 "       vell --export OUT FILE [--style report|classic] [--width MM] [--band] [--residuals] [--title T] ...\n"
                 "       vell --help\n");
    return 2;
}

QString MistakeIn(QCommandLineParser& parser, const QStringList& arguments, const Options& o) {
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

LineFit::Model ModelOf(const QCommandLineParser& parser, const Options& o, LineFit::Model otherwise) {
    return parser.isSet(o.model) ? FitLaw::FromKey(parser.value(o.model).toStdString()).value_or(otherwise) : otherwise;
}

}  // namespace CommandLine
