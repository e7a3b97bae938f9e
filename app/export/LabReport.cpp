/*
 * Writes a report on the current document as HTML and lays it out on A4 pages, either for a
 * printer or into PDF bytes. PrintReport and Pdf share fill for the content and a4 for the sheet,
 * so both outputs carry the same parts in the same order. The figure comes from the view handed in
 * while the texts come from Document::The(), so that view has to show the current document.
 */
#include "app/export/LabReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QMainWindow>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "app/document/Document.h"
#include "app/document/VellMain.h"
#include "app/points/PointTable.h"
#include "app/results/CompareText.h"
#include "app/results/CopyResults.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/Pictures.h"

namespace LabReport {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LabReport)
};

// The figure is drawn at this resolution and laid out at the text's own, so that it prints at
// the width it was given.
constexpr double kFigureDpi = 300;
constexpr double kLayoutDpi = 96;
constexpr qreal kMarginMm = 18;

// Only a key: fill stores the image under it and the img tag asks for the same address, so the two
// must stay equal.
const QUrl kFigure(QStringLiteral("vell:figure"));

// Titles, names and cells are free text; without this a title like "a<b" would be read as markup.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// The whole report as a text document with its figure; laid out on the pages it is printed to.
void fill(QTextDocument& doc, Views::View& view, const QString& name) {
    const Document& d = Document::The();
    QImage figure = QImage::fromData(Pictures::Png(view, kFigureDpi), "PNG");
    doc.addResource(QTextDocument::ImageResource, kFigure, figure);
    // With no title the name becomes the heading, and the line below then gives the date without
    // repeating the name.
    const QString title = d.GetTitles().title.empty() ? name : QString::fromStdString(d.GetTitles().title);
    QString html = QStringLiteral("<html><body style=\"font-size:10pt\">");
    html += QStringLiteral("<h2>%1</h2>").arg(escaped(title));
    const QString series = QString::fromStdString(d.Current().name);
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    html += QStringLiteral("<p>%1</p>").arg(escaped((title == name ? date : Tr::tr("%1 · %2").arg(name, date)) + (series.isEmpty() ? QString() : QStringLiteral(" · ") + series)));
    // Scales pixels to layout units: a figure 1500 pixels wide gets width 480, which is 5 inches
    // at either resolution.
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>").arg(kFigure.toString()).arg(static_cast<int>(figure.width() * kLayoutDpi / kFigureDpi));

    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"1\">").arg(escaped(Tr::tr("Results")));
    for (const QString& line : CopyResults::Lines()) {
        // Splits at the first " = ", so "a = 1.2" fills two cells and a line without one spans
        // both. Both halves go into one arg call, which keeps a "%2" inside the first from being
        // filled in.
        const qsizetype equals = line.indexOf(QStringLiteral(" = "));
        if (equals < 0) html += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(escaped(line));
        else html += QStringLiteral("<tr><td>%1 =&nbsp;</td><td>%2</td></tr>").arg(escaped(line.left(equals)), escaped(line.mid(equals + 3)));
    }
    html += QStringLiteral("</table>");
    for (const QString& line : CompareText::OfDocument()) html += QStringLiteral("<p>%1</p>").arg(escaped(line));

    const PointTable::Texts points = PointTable::AllTexts();
    html += QStringLiteral("<h3>%1</h3>").arg(escaped(points.rows.size() == 1 ? Tr::tr("1 point") : Tr::tr("%1 points").arg(points.rows.size())));
    // Qt repeats the thead row on each page the table runs on to.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse:collapse; font-size:8pt\"><thead><tr>");
    for (const QString& heading : points.headings) html += QStringLiteral("<th>%1</th>").arg(escaped(heading));
    html += QStringLiteral("</tr></thead>");
    for (const QStringList& row : points.rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row) html += QStringLiteral("<td align=\"right\">%1</td>").arg(escaped(cell));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    doc.setHtml(html);
}

QPageLayout a4() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter); }

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("Files.PrintReport", PrintReport); }

void PrintReport() {
    // An edit still open in the point table is committed first, so that the report includes it; if
    // that fails, nothing is printed.
    if (!PointTable::CommitEdit()) return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so A4 is what it starts from.
    printer.setPageLayout(a4());
    printer.setDocName(Document::The().Name());
    QPrintDialog dialog(&printer, Host::MainWindow());
    dialog.setWindowTitle(Tr::tr("Print Report"));
    if (dialog.exec() != QDialog::Accepted) return;
    QTextDocument doc;
    fill(doc, *VellMain::view, Document::The().Name());
    doc.print(&printer);
    Host::ShowStatus(Tr::tr("Printed the report"));
}

QByteArray Pdf(Views::View& view, const QString& title) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        // The block ends the writer before the bytes are returned, so anything it writes on
        // closing is in them; the buffer outlives it.
        QPdfWriter writer(&out);
        writer.setPageLayout(a4());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("vell"));
        QTextDocument doc;
        fill(doc, view, title);
        doc.print(&writer);
    }
    return bytes;
}

}  // namespace LabReport
