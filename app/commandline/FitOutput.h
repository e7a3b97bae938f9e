#pragma once
// What --fit prints: each fit's figures, a line "key<TAB>value" each or one JSON object, and with
// several series every two of them compared.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/commandline/CommandOptions.h"
#include "data/points/CommonError.h"

namespace CommandLine {

// The fit of the points of `file`, or of each of its series, printed; the status.
int PrintFit(const QString& file, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option);
// Each column of y that --y lists, fitted as a series of its own against the same x, named after
// its column, and every two series compared.
int PrintSeries(const QString& file, const QStringList& columns, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option);

}  // namespace CommandLine
