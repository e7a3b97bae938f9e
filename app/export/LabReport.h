#pragma once
// File › Print Report and `vell --report`: a page for the lab notebook. The figure as it is drawn,
// the results rounded with their errors and units, the fit's quality and the quantities worked
// out, how several series compare, then every point with its fitted value and residual as the
// point table shows them, on as many A4 pages as they take, in the windows' language.

#include <QByteArray>
#include <QString>

#include "framework/Views.h"

namespace LabReport {

// Adds "Files.PrintReport" to the host's commands; call before the menus are built.
void RegisterCommands();
// Asks for the printer (or a PDF file) and prints the current document's report.
void PrintReport();
// The report of the current document, its figure drawn by `view`, as a PDF titled `title`, the
// name of the file it was read from.
QByteArray Pdf(Views::View& view, const QString& title);

}  // namespace LabReport
