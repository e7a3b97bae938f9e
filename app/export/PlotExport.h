#pragma once
// File › Export Plot: the plot as a PNG at 300 dpi, an SVG or a PDF, by the name's ending; and
// the same pictures for the command line.

#include <QByteArray>
#include <QString>

#include "framework/Views.h"

namespace PlotExport {

// Adds "Files.ExportPlot" to the host's commands; call before the menus are built.
void RegisterCommands();
// Asks for the file and the figure's width, then writes the plot.
void ExportPlot();
// Writes the plot as a PNG at 300 dpi, an SVG or a PDF, by the name's ending.
bool ExportTo(const QString& path);
// Whether `path` ends in a kind of picture Export Plot writes (.png, .svg, .pdf); else `why`.
bool PictureEnding(const QString& path, QString& why);
// The picture of `view` that ExportTo writes to `path`; null, with `why`, for an ending that
// names no kind of picture.
QByteArray Picture(Views::View& view, const QString& path, QString& why);

}  // namespace PlotExport
