/*
 * Turns the plot into a PNG, SVG or PDF file, the kind chosen by the file name's ending alone.
 * ExportPlot asks for name and width and hands over to ExportTo, which has Picture make the bytes
 * and Files::Write store them. Picture takes its view as an argument and touches no file.
 */
#include "app/export/PlotExport.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "app/export/ExportDialog.h"
#include "app/files/Files.h"
#include "app/points/PointTable.h"
#include "framework/Host.h"
#include "framework/Messages.h"
#include "framework/HostMenus.h"
#include "framework/Pictures.h"

namespace PlotExport {

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PlotExport)
};

Document& document() { return Document::The(); }

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("Files.ExportPlot", ExportPlot); }

void ExportPlot() {
    if (!PointTable::CommitEdit()) return;
    // completeBaseName drops just the last ending: "feder.vell.tsv" proposes "feder.vell.png".
    const QString base = document().path.isEmpty() ? document().untitled : QFileInfo(document().path).completeBaseName();
    PointsText::Look look = document().GetLook();
    const QString file = ExportDialog::Ask(Messages::Parent(), Files::Folder() + QLatin1Char('/') + base + QStringLiteral(".png"), look, look.widthMm);
    if (file.isEmpty()) return;
    // The width chosen shows in Plot Options and in the window too.
    Undo::SetLook(look);
    // Comes after SetLook because the picture is drawn from VellMain::view, not from the local
    // look.
    ExportTo(file);
}

bool PictureEnding(const QString& file, QString& why) {
    // Lower case makes "Plot.PNG" pass; "plot.svg.txt" fails, as only the last ending counts.
    const QString kind = QFileInfo(file).suffix().toLower();
    if (kind == QLatin1String("png") || kind == QLatin1String("svg") || kind == QLatin1String("pdf")) return true;
    why = Tr::tr("Name the file with .png, .svg or .pdf at the end; the ending chooses the kind of picture.");
    return false;
}

QByteArray Picture(Views::View& view, const QString& file, QString& why) {
    // This check leaves pdf as the one kind for the last return; a kind added to PictureEnding
    // needs its own branch here.
    if (!PictureEnding(file, why)) return {};
    const QString kind = QFileInfo(file).suffix().toLower();
    if (kind == QLatin1String("png")) return Pictures::Png(view, Pictures::kCopyDpi);
    if (kind == QLatin1String("svg")) return Pictures::Svg(view);
    return Pictures::Pdf(view, QFileInfo(file).completeBaseName());
}

bool ExportTo(const QString& file) {
    QString why;
    const QByteArray bytes = Picture(*VellMain::view, file, why);
    // A refused ending arrives as a null array with its reason in why, before any file is touched.
    if (bytes.isNull()) {
        Messages::Warn(Tr::tr("Export Plot"), why);
        return false;
    }
    // Files::Write shows its own warning on failure, so none is added here.
    if (!Files::Write(file, bytes, Tr::tr("Export Plot"))) return false;
    Host::ShowStatus(Tr::tr("Exported the plot to %1").arg(QFileInfo(file).fileName()));
    return true;
}

}  // namespace PlotExport
