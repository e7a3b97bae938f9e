#pragma once
// What --export writes: the plot of a file, as Export Plot makes it, with the look the options give.

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "app/commandline/CommandOptions.h"
#include "data/points/CommonError.h"

namespace CommandLine {

// The picture of `file` written to `out`; the status.
int WritePicture(const QString& out, const QString& file, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option);

}  // namespace CommandLine
