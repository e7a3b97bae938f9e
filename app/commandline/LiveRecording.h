#pragma once
// "vell --live PORT [--baud N] [--seconds S | --points N] [--out FILE]": a device's readings
// recorded without a window, each written as it comes, in vell's points format, to the standard
// output or FILE, flushed at every line: a script, a test or a kill loses at most the line being
// read.

#include <QCommandLineParser>

#include "app/commandline/CommandOptions.h"

namespace CommandLine {

int RecordLive(const QCommandLineParser& parser, const Options& o);

}  // namespace CommandLine
