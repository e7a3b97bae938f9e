#pragma once
// What --export writes: the plot of a file, as Export Plot makes it, with the look the options
// give; and what --report writes, the report Print Report prints of the same plot.

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "app/commandline/CommandOptions.h"
#include "data/points/CommonError.h"

namespace CommandLine {

// The picture of `file` (or, with `report`, its report as a PDF) written to `out`; the status.
int WritePicture(const QString& out, const QString& file, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option,
                 bool report);

}  // namespace CommandLine
