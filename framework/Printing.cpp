/*
 * Sends a view to the printer the user picks in the system dialog, painting it through
 * PainterFrame with the printer flag set.
 */
#include "framework/Printing.h"

#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "framework/Host.h"
#include "framework/PainterFrame.h"

namespace Printing {

namespace {

void paint(Views::View& v, QPrinter& printer) {
    QPainter painter;
    // When the printer cannot start a job there is nothing to paint on, so the call ends without a
    // report.
    if (!painter.begin(&printer)) return;
    PainterFrame::PaintView(painter, v, true);
    painter.end();
}

}  // namespace

std::shared_ptr<Par> NewDefaultPar(std::string_view title) { return std::make_shared<Par>(Par{std::string(title)}); }

void PrintView(Views::View& v, const Par& par) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(par.title));
    QPrintDialog dialog(&printer, Host::MainWindow());
    if (dialog.exec() != QDialog::Accepted) return;
    paint(v, printer);
}

}  // namespace Printing
