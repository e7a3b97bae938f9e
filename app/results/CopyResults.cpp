#include "app/results/CopyResults.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>

#include "app/document/Document.h"
#include "app/results/CompareText.h"
#include "app/results/ResultText.h"
#include "data/fit/FitLaw.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace CopyResults {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CopyResults)
};

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("Edit.CopyResults", Copy); }

void Copy() {
    const Document::Series& series = Document::The().Current();
    const Document::Titles& titles = Document::The().GetTitles();
    const QStringList lines = ResultText::Lines(series.result, series.request.s0, series.points->mn, FitLaw::UnitsOf(series.result.model, titles.x, titles.y));
    QString html = QStringLiteral("<table>");
    for (const QString& line : lines)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(line.section(QStringLiteral(" = "), 0, 0).toHtmlEscaped(),
                                                                   line.section(QStringLiteral(" = "), 1).toHtmlEscaped());
    html += QStringLiteral("</table>");
    // With several series, how every two of them compare, after the current one's results.
    const QStringList compared = CompareText::OfDocument();
    for (const QString& line : compared) html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    auto* data = new QMimeData;
    data->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + (compared.isEmpty() ? QString() : QLatin1Char('\n') + compared.join(QLatin1Char('\n')) + QLatin1Char('\n')));
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    Host::ShowStatus(Tr::tr("Copied the results"));
}

}  // namespace CopyResults
