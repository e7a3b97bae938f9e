#pragma once
// The command line: "vell FILE" opens FILE; "vell --fit FILE [--x C] [--y C] [--s0 S] [--json]"
// prints the fit of FILE's points without opening a window or needing a display. The columns
// are the ones given (C from 1; --x 0 for the row number), else those the sniffer suggests;
// whatever was guessed is said in one line on the error stream. "vell --export OUT FILE [--style
// report|classic] [--width MM] [--band] [--residuals] [--title T] [--xtitle T] [--ytitle T]" writes
// the plot of FILE to OUT as Export Plot does, without a display.

#include <QString>
#include <QStringList>
#include <optional>

namespace CommandLine {

// True when the arguments ask for something printed (--fit, --help, --version), or hold a
// mistake to report, which needs no display: main then makes a console application and calls
// Run.
bool WantsConsole(int argc, char** argv);
// True when the arguments ask for a picture (--export): main then makes an application that
// paints without a display.
bool WantsPictures(int argc, char** argv);
// Prints or writes what the arguments ask for; the exit status: 1 when it could not be done, 2
// when the options are wrong.
int Run(const QStringList& arguments);
// The language the windows speak: --lang's, else the system's (ru for a Russian locale, en for
// any other language, none under the C locale); nullopt, the mistake and the usage printed, when
// the options are wrong (an unknown one, one given twice, a --lang that is neither language):
// the program then ends with status 2 and opens no window.
std::optional<QString> LanguageOf(const QStringList& arguments);
// The files named on the command line of a program that opens its windows.
QStringList Files(const QStringList& arguments);

}  // namespace CommandLine
