#include "app/files/Files.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <vector>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "app/files/DropOpener.h"
#include "app/files/ImportPreview.h"
#include "app/files/TableInPieces.h"
#include "app/files/ReaderMessages.h"
#include "app/files/TableFindings.h"
#include "app/files/TextFile.h"
#include "app/points/PointTable.h"
#include "framework/Messages.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/SafeFile.h"
#include "framework/ViewWindow.h"

namespace Files {

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

QString pointsFilter() { return Tr::tr("Points (*.tsv *.csv *.txt *.dat);;All files (*)"); }

Document& document() { return Document::The(); }
QString lastFolder;
std::vector<std::function<void()>> stateListeners;

void stateChanged() {
    if (ViewWindow* plot = VellMain::view ? ViewWindow::Showing(*VellMain::view) : nullptr)
        Host::SetDocumentTitle(plot, document().Name() + QStringLiteral("[*]"), Modified());
    for (const auto& listener : stateListeners) listener();
}

void setPath(const QString& file, QStringList lost = {}) {
    document().path = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    document().losses = std::move(lost);
    if (!file.isEmpty()) lastFolder = QFileInfo(file).absolutePath();
}

// What vell writes between fields in a file of this name: commas in a .csv, tabs elsewhere.
char separatorFor(const QString& file) { return QFileInfo(file).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0 ? ',' : '\t'; }

QString pointsText(std::int32_t n) { return n == 1 ? Tr::tr("1 point") : Tr::tr("%1 points").arg(n); }

// The document's points: "5 points", or of several series, "3 series, 15 points".
QString documentPoints() {
    const std::vector<Document::Series>& all = document().AllSeries();
    std::int32_t points = 0;
    for (const Document::Series& s : all) points += s.points->mn;
    return all.size() == 1 ? pointsText(points) : Tr::tr("%1 series, %2").arg(all.size()).arg(pointsText(points));
}

// What was changed on the way in ("the title was cut ..."), said once the points are in.
void tellNotes(const PointsText::Result& result) {
    if (result.notes.empty()) return;
    const QStringList notes = ReaderMessages::Notes(result);
    QMessageBox box(QMessageBox::Information, Tr::tr("Open"), Tr::tr("The points were read with changes."), QMessageBox::Ok,
                    Messages::Parent());
    box.setInformativeText(notes.join(QLatin1Char('\n')));
    box.exec();
}

}  // namespace

QString ChooseFile(const QString& title) { return QFileDialog::getOpenFileName(Messages::Parent(), title, Folder(), pointsFilter()); }

QString Folder() { return lastFolder.isEmpty() ? QDir::homePath() : lastFolder; }

bool Write(const QString& file, const QByteArray& bytes, const QString& what) {
    const bool there = QFileInfo::exists(file);
    QString error;
    if (SafeFile::Write(file, bytes, error)) return true;
    Messages::Warn(what, Tr::tr("Could not write %1: %2.").arg(QDir::toNativeSeparators(file), error),
                   there ? Tr::tr("The file was left as it was.") : Tr::tr("No file was made."));
    return false;
}

void RegisterCommands() {
    HostMenus::AddCommand("Files.New", New);
    HostMenus::AddCommand("Files.Open", Open);
    HostMenus::AddCommand("Files.Import", Import);
    HostMenus::AddCommand("Files.Save", [] { Save(); });
    HostMenus::AddCommand("Files.SaveAs", [] { SaveAs(); });
}

void Install() {
    if (ViewWindow* plot = ViewWindow::Showing(*VellMain::view)) document().untitled = plot->window() == plot ? plot->windowTitle() : plot->parentWidget()->windowTitle();
    document().untitled.remove(QStringLiteral("[*]"));
    if (document().untitled.isEmpty()) document().untitled = Host::NextUntitled();
    // The mark of unsaved changes follows the undo history: undoing back to the saved points clears it.
    QObject::connect(&Undo::Stack(), &QUndoStack::cleanChanged, qApp, [] { stateChanged(); });
    Host::SetCloseGuard(MaySetAside);
    DropOpener::Install();
    stateChanged();
}

bool MaySetAside() {
    if (!PointTable::CommitEdit()) return false;
    if (!Modified()) return true;
    const QString name = document().Name();
    QMessageBox box(QMessageBox::Question, QStringLiteral("vell"), Tr::tr("Save changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Messages::Parent());
    box.setDefaultButton(QMessageBox::Save);
    Messages::GiveKeys(box);
    switch (box.exec()) {
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

namespace {

// A new document with one point (0, 0), S0 0 and no titles.
void startNew() {
    PointsText::Sheet fresh;
    fresh.x = fresh.y = {0};
    fresh.s0 = 0.0;
    document().Replace(fresh);
    Undo::Clear();
}

// The file's points as a new document: at once when it is plain (and no preview is asked
// for), else through the import preview.
bool openFile(const QString& file, bool preview) {
    std::unique_ptr<TableInPieces::File> text = TextFile::Load(file);
    if (text == nullptr) return false;
    if (!preview && TableFindings::PlainFormat(text->Format())) {
        std::optional<PointsText::Result> read = TextFile::ReadPlain(*text, file);
        if (!read) return false;
        PointsText::Result& result = *read;
        if (TableFindings::Plain(result)) {
            text.reset();
            if (!result.ok()) {
                Messages::Warn(Tr::tr("Open"), Tr::tr("The points in %1 could not be read; nothing was changed.").arg(QFileInfo(file).fileName()),
                       ReaderMessages::Errors(result));
                return false;
            }
            // A new document: S0 from the file, else 0, as New has it; never the last file's.
            if (!result.sheet.s0) result.sheet.s0 = 0.0;
            document().Take(std::move(result.sheet));
            Undo::Clear();
            setPath(file, TableFindings::Losses(result, separatorFor(file)));
            stateChanged();
            Host::ShowStatus(Tr::tr("Opened %1 from %2").arg(documentPoints(), QFileInfo(file).fileName()));
            tellNotes(result);
            return true;
        }
        // The preview shows the whole text, which was read a piece at a time: from the disk again.
        if ((text = TextFile::Load(file)) == nullptr) return false;
    }
    const TextEncoding::Decoded* whole = TextFile::Whole(*text, file);
    if (whole == nullptr) return false;
    const TextTable::Format& format = text->Format();
    std::optional<PointsText::Result> taken;
    {
        TextFile::Progress progress(file);
        taken = ImportPreview::Ask(file, *whole, format, progress.Tell(), Messages::Parent());
    }
    if (!taken) return false;
    TableFindings::TitleAxes(*taken);
    PointsText::Sheet sheet = std::move(taken->sheet);
    if (!sheet.s0) sheet.s0 = 0.0;
    startNew();
    Undo::ReplaceAll(Tr::tr("Import %1").arg(QFileInfo(file).fileName()), std::move(sheet));
    setPath(file, TableFindings::Losses(*taken, separatorFor(file)));
    stateChanged();
    Host::ShowStatus(Tr::tr("Imported %1 from %2").arg(documentPoints(), QFileInfo(file).fileName()));
    return true;
}


// "feder.csv" is saved as "feder.vell.tsv" beside it.
QString besideOriginal() {
    const QFileInfo original(document().path);
    return original.absolutePath() + QLatin1Char('/') + original.completeBaseName() + QStringLiteral(".vell.tsv");
}

bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a), second(b);
    return first.exists() && second.exists() ? first.canonicalFilePath() == second.canonicalFilePath() : first.absoluteFilePath() == second.absoluteFilePath();
}

// Asks before a file is written over; for the document's own file, says what would be lost.
bool mayReplace(const QString& file) {
    if (!QFileInfo::exists(file)) return true;
    QString question = Tr::tr("Replace %1?").arg(QFileInfo(file).fileName());
    QString details;
    if (sameFile(file, document().path) && !document().losses.isEmpty()) {
        details = TableFindings::Joined(document().losses) + Tr::tr(" will be lost.");
        details[0] = details[0].toUpper();
    } else if (!sameFile(file, document().path)) {
        details = Tr::tr("It exists already.");
    } else {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, Tr::tr("Save Points"), question + QLatin1Char(' ') + details, QMessageBox::Save | QMessageBox::Cancel,
                    Messages::Parent());
    box.setDefaultButton(QMessageBox::Cancel);
    Messages::GiveKeys(box);
    return box.exec() == QMessageBox::Save;
}

bool saveAs(const QString& proposed) {
    QFileDialog dialog(Messages::Parent(), Tr::tr("Save Points"), Folder(), pointsFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tsv"));
    // The question comes from mayReplace, which knows what the document's own file would lose.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString file = dialog.selectedFiles().front();
    return mayReplace(file) && SaveTo(file);
}

}  // namespace

void New() {
    if (!MaySetAside()) return;
    startNew();
    document().untitled = Host::NextUntitled();
    setPath({});
    stateChanged();
}

void Open() {
    if (!MaySetAside()) return;
    const QString file = ChooseFile(Tr::tr("Open Points"));
    if (!file.isEmpty()) openFile(file, false);
}

void Import() {
    if (!MaySetAside()) return;
    const QString file = ChooseFile(Tr::tr("Import Points"));
    if (!file.isEmpty()) openFile(file, true);
}

bool OpenPath(const QString& file) { return MaySetAside() && openFile(file, false); }

bool ImportPath(const QString& file) { return MaySetAside() && openFile(file, true); }

bool Save() {
    if (!PointTable::CommitEdit()) return false;
    if (document().path.isEmpty()) return SaveAs();
    // A file vell's writer cannot write back whole keeps what it holds: the points go beside it.
    if (!document().losses.isEmpty()) return saveAs(besideOriginal());
    return SaveTo(document().path);
}

bool SaveAs() {
    if (!PointTable::CommitEdit()) return false;
    return saveAs(document().path.isEmpty() ? Folder() + QLatin1Char('/') + document().untitled + QStringLiteral(".tsv") : document().path);
}

bool SaveTo(const QString& file) {
    // A .csv file gets commas, which spreadsheets split on; every other file tabs.
    const std::string text = PointsText::Write(document().Sheet(), separatorFor(file));
    if (!Write(file, QByteArray::fromStdString(text), Tr::tr("Save"))) return false;
    setPath(file);
    Undo::Stack().setClean();
    stateChanged();
    Host::ShowStatus(Tr::tr("Saved %1").arg(QFileInfo(file).fileName()));
    return true;
}

void Restore(const PointsText::Sheet& sheet, const QString& origin) {
    document().Replace(sheet);
    Undo::Clear(true);
    // What the file there holds now decides whether saving may write over it.
    QStringList lost;
    if (!origin.isEmpty() && QFileInfo::exists(origin)) {
        QString error;
        const std::optional<PointsText::Result> read = TableInPieces::Read(origin, QFileInfo(origin).fileName().toStdString(), error);
        lost = !read ? QStringList{Tr::tr("what it holds now")} : TableFindings::Losses(*read, separatorFor(origin));
        if (read && !read->ok()) lost << Tr::tr("what it holds now");
    }
    setPath(origin, lost);
    stateChanged();
}

bool Modified() { return !Undo::Stack().isClean(); }

QString Path() { return document().path; }

QStringList Losses() { return document().losses; }

void OnStateChanged(std::function<void()> listener) { stateListeners.push_back(std::move(listener)); }

}  // namespace Files
