#include "app/commandline/PictureOutput.h"

#include <QFileInfo>

#include "app/commandline/CommandReading.h"
#include "app/document/DocumentScene.h"
#include "app/export/LabReport.h"
#include "app/export/PlotExport.h"
#include "app/files/TableFindings.h"
#include "data/formula/ParameterList.h"
#include "framework/SafeFile.h"
#include "plot/VellPlot.h"

namespace CommandLine {

int WritePicture(const QString& out, const QString& file, const QCommandLineParser& parser, const Options& o, const std::optional<VellData::CommonError>& s0Option,
                 bool report) {
    if (parser.isSet(o.style) && parser.value(o.style) != QLatin1String("report") && parser.value(o.style) != QLatin1String("classic"))
        return Fail(QStringLiteral("--style \"%1\": give report or classic").arg(parser.value(o.style)));
    std::int32_t width = 0;
    if (parser.isSet(o.width)) {
        bool number = false;
        width = parser.value(o.width).toInt(&number);
        if (!number || width < PointsText::Look::kNarrowestMm || width > PointsText::Look::kWidestMm)
            return Fail(QStringLiteral("--width \"%1\": give a whole number of mm from %2 to %3")
                            .arg(parser.value(o.width))
                            .arg(PointsText::Look::kNarrowestMm)
                            .arg(PointsText::Look::kWidestMm));
    }
    QString why;
    if (report && !out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return Fail(QStringLiteral("--report \"%1\": a report is a PDF; give a name ending in .pdf").arg(out));
    if (!PlotExport::PictureEnding(out, why)) return Fail(why);
    std::optional<PointsText::Result> read = ReadPoints(file, parser, o);
    if (!read) return 1;
    PointsText::Sheet& sheet = read->sheet;
    TableFindings::TitleAxes(*read);
    PointsText::Look look = sheet.look.value_or(PointsText::Look{});
    if (!sheet.look) look.report = true;
    if (parser.isSet(o.style)) look.report = parser.value(o.style) == QLatin1String("report");
    // The band and the residuals are drawn in the report style only: asking for them asks for it.
    if (parser.isSet(o.band) || parser.isSet(o.residuals)) {
        if (parser.isSet(o.style) && !look.report) return Fail(QStringLiteral("--band and --residuals are drawn in the report style, not with --style classic"));
        look.report = true;
    }
    if (width != 0) look.widthMm = width;
    if (parser.isSet(o.band)) look.band = true;
    if (parser.isSet(o.residuals)) look.residuals = true;

    // The document the window would make of the file, with what the options say in place of the
    // file's own, is drawn as the window draws it.
    sheet.look = look;
    if (parser.isSet(o.title)) sheet.title = parser.value(o.title).toStdString();
    if (parser.isSet(o.xTitle)) sheet.xTitle = parser.value(o.xTitle).toStdString();
    if (parser.isSet(o.yTitle)) sheet.yTitle = parser.value(o.yTitle).toStdString();
    // A formula the options name takes the file's law's or formula's place, with the options'
    // starts and held values; a law they name, the file's formula's.
    std::string mistake;
    const std::optional<Formula::Parsed> formula = FormulaOf(parser, o, mistake);
    auto named = [&](const QCommandLineOption& option) {
        std::vector<std::optional<double>> values;
        ParameterList::Values out;
        if (formula && ValuesOf(parser, option, *formula, values, mistake))
            for (std::size_t j = 0; j < values.size(); ++j)
                if (values[j]) out.emplace_back(formula->Parameters()[j], *values[j]);
        return out;
    };
    auto asked = [&](PointsText::Sheet& series) {
        if (s0Option) series.s0 = s0Option->s0, series.s0percent = s0Option->percent;
        else if (!series.s0) series.s0 = 0;
        series.model = ModelOf(parser, o, series.model);
        const Coordinates::Asked coordinates = CoordinatesOf(parser, o, series);
        series.xas = coordinates.x, series.yas = coordinates.y;
        if (formula) series.formula = formula->Text(), series.start = named(o.start), series.hold = named(o.hold);
        else if (parser.isSet(o.model)) series.formula.clear();
    };
    asked(sheet);
    for (PointsText::Sheet& series : sheet.more) asked(series);
    Document& document = Document::The();
    document.Replace(sheet);
    auto view = std::make_shared<VellPlot::View>();
    view->au = true;
    view->velldraw = true;
    view->Show(DocumentScene::Of(document));
    const QByteArray bytes = report ? LabReport::Pdf(*view, QFileInfo(file).fileName()) : PlotExport::Picture(*view, out, why);
    if (bytes.isEmpty()) return Fail(QStringLiteral("cannot draw %1: %2").arg(out, why));
    // As Save writes: a picture there stays whole until the new one is wholly on the disk.
    if (!SafeFile::Write(out, bytes, why)) return Fail(QStringLiteral("cannot write %1: %2").arg(out, why));
    return 0;
}

}  // namespace CommandLine
