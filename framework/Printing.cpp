#include "framework/Printing.h"

#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "framework/Host.h"
#include "framework/PainterFrame.h"

namespace Printing {

namespace {

bool paint(Views::View& v, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PainterFrame::PaintView(painter, v, true);
    return painter.end();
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

bool PrintViewToPdf(Views::View& v, const Par& par, const std::string& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(par.title));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageSize(QPageSize(QPageSize::A4));
    return paint(v, printer);
}

}  // namespace Printing
