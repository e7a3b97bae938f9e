#include "app/results/CopyResults.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>

#include "app/document/Document.h"
#include "app/results/CompareText.h"
#include "app/results/ResultText.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace CopyResults {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CopyResults)
};

// The titles of the current series' axes in the coordinates it is fitted in, which its units
// follow.
Document::Titles fittedTitles() { return Document::The().FittedTitles(Document::The().CurrentIndex()); }

// The units of the series' A and B, from the axis titles.
Units::Line unitsOf(const Document::Series& series) {
    const Document::Titles titles = fittedTitles();
    return ResultText::UnitsOf(series.fit, titles.x, titles.y);
}

// The quantities worked out from the series' fit, in the form asked for.
QStringList quantitiesOf(const Document::Series& series, ResultForms::Form form) {
    const Document::Titles titles = fittedTitles();
    return ResultText::Quantities(series.quantities, series.fit, titles.x, titles.y, form);
}

}  // namespace

void RegisterCommands() {
    HostMenus::AddCommand("Edit.CopyResults", Copy);
    // The lambdas fix the form, since a command is called without arguments.
    HostMenus::AddCommand("Edit.CopyLines", [] { CopyLines(ResultForms::Form::shown); });
    HostMenus::AddCommand("Edit.CopyAscii", [] { CopyLines(ResultForms::Form::ascii); });
    HostMenus::AddCommand("Edit.CopyLatex", [] { CopyLines(ResultForms::Form::latex); });
}

QStringList Lines() {
    const Document::Series& series = Document::The().Current();
    return ResultText::Lines(series.fit, series.request.s0, series.points->mn, unitsOf(series)) + quantitiesOf(series, ResultForms::Form::shown);
}

void Copy() {
    const QStringList lines = Lines();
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

void CopyLines(ResultForms::Form form) {
    const Document::Series& series = Document::The().Current();
    const QStringList lines = ResultText::RoundedAB(series.fit, unitsOf(series), form) + ResultText::LawConstants(series.fit, form) + quantitiesOf(series, form);
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Host::ShowStatus(Tr::tr("Copied A and B"));
}

}  // namespace CopyResults
