#pragma once
// The points of a file as the command line's options choose them: the columns, the table, the
// points left out and the x range, and for one error common to every point the points summed as
// they are read, never held.

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "app/commandline/CommandOptions.h"
#include "data/fit/ExactSums.h"
#include "data/text/ReadResult.h"

namespace CommandLine {

// The points of a file summed as they are read, where nothing asks for more: for a fit with one
// error common to every point. The points the file leaves out of the fit are not summed.
struct Summed {
    ExactSums::Sums sums;
    double firstY = 0;
    bool taken = false;  // the points went into the sums, none into the result
};

// The points of a file, in the columns the options name, else those the sniffer suggests; what
// was guessed and the reader's notes go to the error stream. Nullopt, the failure printed, when
// the file does not read. With `summed`, a file with no columns of errors chosen is summed into
// it as it is read, so that a file of any length takes little memory. `y`, when given, is the
// column of y in place of the option's.
std::optional<PointsText::Result> ReadPoints(const QString& file, const QCommandLineParser& parser, const Options& o, Summed* summed = nullptr,
                                             const QString& y = {});

}  // namespace CommandLine
