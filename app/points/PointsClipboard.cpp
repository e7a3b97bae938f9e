#include "app/points/PointsClipboard.h"

#include <algorithm>

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QRegularExpression>

#include "app/points/PointTable.h"
#include "app/files/ReaderMessages.h"
#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "data/text/PointsText.h"
#include "data/text/TableReader.h"
#include "data/text/TableSniffer.h"
#include "framework/FormControls.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace PointsClipboard {

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PointsClipboard)
};

// More than one number, as a spreadsheet's cells or a column of values: a single number pasted
// into a field is an ordinary paste. Commas do not part numbers here: "2,5" is one number.
bool holdsSeveralNumbers(const QString& text) {
    static const QRegularExpression parts(QStringLiteral("[\\s;]+"));
    return text.split(parts, Qt::SkipEmptyParts).size() > 1;
}

}  // namespace

void RegisterCommands() {
    HostMenus::AddCommand("Edit.CopyPoints", Copy);
    HostMenus::AddCommand("Edit.CopyPointsFitted", CopyWithFit);
    HostMenus::AddCommand("Edit.PastePoints", Paste);
    FieldControl::SetPasteHook([](const QString& link, const QString& text) {
        if (link != QLatin1String("VellMain.out.x") && link != QLatin1String("VellMain.out.y")) return false;
        if (!holdsSeveralNumbers(text)) return false;
        PasteText(text);
        return true;
    });
}

void Copy() {
    PointsText::Sheet rows;
    Document::The().PointsAt(Document::The().CurrentIndex(), PointTable::SelectedPositions(), rows);
    QApplication::clipboard()->setText(QString::fromStdString(PointsText::WriteRows(rows)));
    Host::ShowStatus(rows.x.size() == 1 ? Tr::tr("Copied 1 row") : Tr::tr("Copied %1 rows").arg(rows.x.size()));
}

void CopyWithFit() {
    const PointTable::Texts table = PointTable::AllTexts(true);
    QString text = table.headings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    const std::vector<std::int32_t> positions = PointTable::SelectedPositions();
    for (const std::int32_t p : positions)
        if (p >= 1 && static_cast<std::size_t>(p) <= table.rows.size()) text += table.rows[static_cast<std::size_t>(p - 1)].join(QLatin1Char('\t')) + QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
    Host::ShowStatus(positions.size() == 1 ? Tr::tr("Copied 1 row with the fit") : Tr::tr("Copied %1 rows with the fit").arg(positions.size()));
}

void Paste() { PasteText(QApplication::clipboard()->text()); }

std::optional<PointsText::Sheet> ReadText(const QString& text, std::size_t* passedOver) {
    const QByteArray utf8 = text.toUtf8();
    // Columns named as errors bring them along, as a file's do (ErrorNames.h).
    const TextEncoding::Decoded decoded(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    const TextTable::Format format = TableSniffer::Sniff(decoded);
    PointsText::Result result = TableReader::Read(decoded, format, TextTable::Automatic(format), "clipboard");
    if (!result.ok()) {
        QMessageBox box(QMessageBox::Warning, Tr::tr("Paste Points"),
                        Tr::tr("The clipboard's points could not be pasted; nothing was inserted."), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setInformativeText(ReaderMessages::Errors(result));
        box.exec();
        return std::nullopt;
    }
    // The header and a units line name the columns: they are no lines passed over.
    if (passedOver != nullptr)
        *passedOver = result.linesBefore + result.linesAfter + result.linesInside - std::min<std::size_t>(result.linesBefore, (result.format.headerLine > 0) + (result.format.unitsLine > 0));
    return std::move(result.sheet);
}

std::optional<PointsText::Sheet> Read() { return ReadText(QApplication::clipboard()->text()); }

bool PasteText(const QString& text) {
    std::size_t passedOver = 0;
    std::optional<PointsText::Sheet> pasted = ReadText(text, &passedOver);
    if (!pasted) return false;
    // What went in is said, and what was no point: a text that is mostly not a table shows it.
    QString said = pasted->x.size() == 1 ? Tr::tr("Pasted 1 point") : Tr::tr("Pasted %1 points").arg(pasted->x.size());
    if (passedOver > 0) said += Tr::tr("; lines passed over as no points: %1").arg(passedOver);
    // The points pasted take the place of an untouched document's start point, in the same step.
    Document& document = Document::The();
    const bool untouched = Undo::Untouched();
    if (untouched) Undo::Stack().beginMacro(Tr::tr("Paste Points"));
    Undo::InsertPoints(VellMain::out.n, std::move(*pasted));
    if (untouched) {
        Undo::RemovePoints({1});
        Undo::Stack().endMacro();
        // The last pasted is current, as after any paste.
        document.GoTo(document.Points().mn);
    }
    Host::ShowStatus(said);
    return true;
}

}  // namespace PointsClipboard
