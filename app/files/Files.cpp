#include "app/files/Files.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <vector>

#include "app/export/ExportDialog.h"
#include "app/files/ImportPreview.h"
#include "app/points/PointTable.h"
#include "app/files/PointsFile.h"
#include "app/files/ReaderMessages.h"
#include "app/files/TableFindings.h"
#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "data/text/TableReader.h"
#include "data/text/TableSniffer.h"
#include "framework/Dialog.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/Pictures.h"
#include "framework/SafeFile.h"
#include "framework/ViewWindow.h"

namespace Files {

int progressAfterMs = 500;

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

constexpr int kProgressSteps = 1000;
QString pointsFilter() { return Tr::tr("Points (*.tsv *.csv *.txt *.dat);;All files (*)"); }

Document& document() { return Document::The(); }
QString lastFolder;
std::vector<std::function<void()>> stateListeners;

QWidget* dialogParent() { return QApplication::activeWindow() ? QApplication::activeWindow() : Host::MainWindow(); }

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

QString folder() { return lastFolder.isEmpty() ? QDir::homePath() : lastFolder; }

void report(const QString& title, const QString& text, const QString& details = {}) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, dialogParent());
    if (!details.isEmpty()) box.setInformativeText(details);
    box.exec();
}

// A file's text with the table found in it.
struct Text {
    QByteArray bytes;
    std::unique_ptr<TextEncoding::Decoded> decoded;
    TextTable::Format format;
};

// The file's text, read from the disk, with its table found; nullptr when it could not be
// opened (the reason shown).
std::unique_ptr<Text> loadFile(const QString& file) {
    auto text = std::make_unique<Text>();
    QString openError;
    std::optional<QByteArray> bytes = PointsFile::Load(file, openError);
    if (!bytes) {
        report(Tr::tr("Open"), Tr::tr("Could not open %1.").arg(QDir::toNativeSeparators(file)), openError);
        return nullptr;
    }
    text->bytes = std::move(*bytes);
    text->decoded = std::make_unique<TextEncoding::Decoded>(std::string_view(text->bytes.constData(), static_cast<std::size_t>(text->bytes.size())));
    text->format = TableSniffer::Sniff(*text->decoded);
    return text;
}

// The reading of a file: shown with Cancel once it takes longer than half a second.
class Progress {
public:
    explicit Progress(const QString& file)
        : dialog_(Tr::tr("Reading %1…").arg(QFileInfo(file).fileName()), Tr::tr("Cancel"), 0, kProgressSteps, dialogParent()) {
        dialog_.setWindowTitle(Tr::tr("Open"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(progressAfterMs);
        dialog_.setValue(0);
    }
    ~Progress() { dialog_.reset(); }
    PointsText::Progress Tell() {
        return [this](double done) {
            dialog_.setValue(static_cast<int>(done * kProgressSteps));
            return !dialog_.wasCanceled();
        };
    }

private:
    QProgressDialog dialog_;
};

// The text read with the automatic columns; nullopt when its reading was cancelled. Its memory
// goes back as it is read (a large file's text and points are then never held whole at once)
// where it is the file's own bytes; `forgotten` says whether it went.
std::optional<PointsText::Result> readPlain(Text& text, const QString& file, bool& forgotten) {
    Progress progress(file);
    TableReader::Options options;
    options.progress = progress.Tell();
    const std::string_view decoded = text.decoded->text();
    forgotten = decoded.data() >= text.bytes.constData() && decoded.data() <= text.bytes.constData() + text.bytes.size();
    if (forgotten) {
        const std::size_t start = static_cast<std::size_t>(decoded.data() - text.bytes.constData());
        options.passed = [&bytes = text.bytes, start](std::size_t offset) { PointsFile::Release(bytes, start + offset); };
    }
    PointsText::Result result = TableReader::Read(*text.decoded, text.format, TextTable::Automatic(text.format), QFileInfo(file).fileName().toStdString(), options);
    if (result.cancelled) return std::nullopt;
    return result;
}

QString pointsText(std::int32_t n) { return n == 1 ? Tr::tr("1 point") : Tr::tr("%1 points").arg(n); }

// What was changed on the way in ("the title was cut ..."), said once the points are in.
void tellNotes(const PointsText::Result& result) {
    if (result.notes.empty()) return;
    const QStringList notes = ReaderMessages::Notes(result);
    QMessageBox box(QMessageBox::Information, Tr::tr("Open"), Tr::tr("The points were read with changes."), QMessageBox::Ok,
                    dialogParent());
    box.setInformativeText(notes.join(QLatin1Char('\n')));
    box.exec();
}

bool writeFile(const QString& file, const QByteArray& bytes, const QString& what) {
    QString error;
    if (SafeFile::Write(file, bytes, error)) return true;
    report(what, Tr::tr("Could not write %1: %2.").arg(QDir::toNativeSeparators(file), error),
           Tr::tr("The file was left as it was."));
    return false;
}

// Dropping a file on any window of the program opens it.
class DropOpener : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) w->setAcceptDrops(true);
                return false;
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDropEvent*>(event);
                if (droppedFile(drag->mimeData()).isEmpty()) return false;
                drag->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const QString file = droppedFile(drop->mimeData());
                if (file.isEmpty()) return false;
                drop->acceptProposedAction();
                // Not inside the drop: the question and the file dialog must not run in it.
                QMetaObject::invokeMethod(qApp, [file] { OpenPath(file); }, Qt::QueuedConnection);
                return true;
            }
            default:
                return false;
        }
    }

private:
    static QString droppedFile(const QMimeData* data) {
        if (data == nullptr || !data->hasUrls() || data->urls().isEmpty() || !data->urls().front().isLocalFile()) return {};
        return data->urls().front().toLocalFile();
    }
};

}  // namespace

void RegisterCommands() {
    HostMenus::AddCommand("Files.New", New);
    HostMenus::AddCommand("Files.Open", Open);
    HostMenus::AddCommand("Files.Import", Import);
    HostMenus::AddCommand("Files.Save", [] { Save(); });
    HostMenus::AddCommand("Files.SaveAs", [] { SaveAs(); });
    HostMenus::AddCommand("Files.ExportPlot", ExportPlot);
}

void Install() {
    if (ViewWindow* plot = ViewWindow::Showing(*VellMain::view)) document().untitled = plot->window() == plot ? plot->windowTitle() : plot->parentWidget()->windowTitle();
    document().untitled.remove(QStringLiteral("[*]"));
    if (document().untitled.isEmpty()) document().untitled = Host::NextUntitled();
    // The mark of unsaved changes follows the undo history: undoing back to the saved points clears it.
    QObject::connect(&Undo::Stack(), &QUndoStack::cleanChanged, qApp, [] { stateChanged(); });
    Host::SetCloseGuard(MaySetAside);
    qApp->installEventFilter(new DropOpener(qApp));
    for (QWidget* w : QApplication::topLevelWidgets()) w->setAcceptDrops(true);
    stateChanged();
}

bool MaySetAside() {
    if (!PointTable::CommitEdit()) return false;
    if (!Modified()) return true;
    const QString name = document().Name();
    QMessageBox box(QMessageBox::Question, QStringLiteral("vell"), Tr::tr("Save changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, dialogParent());
    box.setDefaultButton(QMessageBox::Save);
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
    std::unique_ptr<Text> text = loadFile(file);
    if (text == nullptr) return false;
    if (!preview && TableFindings::PlainFormat(text->format)) {
        bool forgotten = false;
        std::optional<PointsText::Result> read = readPlain(*text, file, forgotten);
        if (!read) return false;
        PointsText::Result& result = *read;
        if (TableFindings::Plain(result)) {
            // The text is read: its memory goes before the list takes as much again for the points.
            text.reset();
            if (!result.ok()) {
                report(Tr::tr("Open"), Tr::tr("The points in %1 could not be read; nothing was changed.").arg(QFileInfo(file).fileName()),
                       ReaderMessages::Errors(result));
                return false;
            }
            // A new document: S0 from the file, else 0, as New has it; never the last file's.
            if (!result.sheet.s0) result.sheet.s0 = 0.0;
            document().Take(std::move(result.sheet));
            Undo::Clear();
            setPath(file, TableFindings::Losses(result, separatorFor(file)));
            stateChanged();
            Host::ShowStatus(Tr::tr("Opened %1 from %2").arg(pointsText(VellMain::out.mn), QFileInfo(file).fileName()));
            tellNotes(result);
            return true;
        }
        // The preview shows the text: read from the disk again where its memory went while it
        // was read.
        if (forgotten && (text = loadFile(file)) == nullptr) return false;
    }
    std::optional<PointsText::Result> taken;
    {
        Progress progress(file);
        taken = ImportPreview::Ask(file, *text->decoded, text->format, progress.Tell(), dialogParent());
    }
    if (!taken) return false;
    PointsText::Sheet sheet = std::move(taken->sheet);
    // The columns' names title the axes that have no title of their own.
    auto name = [&](std::int32_t column) {
        return column >= 1 && static_cast<std::size_t>(column) <= text->format.columns.size()
                   ? text->format.columns[static_cast<std::size_t>(column - 1)].name.substr(0, PointsText::kLongestTitle)
                   : std::string();
    };
    if (sheet.xTitle.empty()) sheet.xTitle = name(taken->choice.x);
    if (sheet.yTitle.empty()) sheet.yTitle = name(taken->choice.y);
    if (!sheet.s0) sheet.s0 = 0.0;
    startNew();
    Undo::ReplaceAll(Tr::tr("Import %1").arg(QFileInfo(file).fileName()), std::move(sheet));
    setPath(file, TableFindings::Losses(*taken, separatorFor(file)));
    stateChanged();
    Host::ShowStatus(Tr::tr("Imported %1 from %2").arg(pointsText(VellMain::out.mn), QFileInfo(file).fileName()));
    return true;
}

QString chooseFile(const QString& title) {
    return QFileDialog::getOpenFileName(dialogParent(), title, folder(), pointsFilter());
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
                    dialogParent());
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

bool saveAs(const QString& proposed) {
    QFileDialog dialog(dialogParent(), Tr::tr("Save Points"), folder(), pointsFilter());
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
    const QString file = chooseFile(Tr::tr("Open Points"));
    if (!file.isEmpty()) openFile(file, false);
}

void Import() {
    if (!MaySetAside()) return;
    const QString file = chooseFile(Tr::tr("Import Points"));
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
    return saveAs(document().path.isEmpty() ? folder() + QLatin1Char('/') + document().untitled + QStringLiteral(".tsv") : document().path);
}

bool SaveTo(const QString& file) {
    // A .csv file gets commas, which spreadsheets split on; every other file tabs.
    const std::string text = PointsText::Write(document().Sheet(), separatorFor(file));
    if (!writeFile(file, QByteArray::fromStdString(text), Tr::tr("Save"))) return false;
    setPath(file);
    Undo::Stack().setClean();
    stateChanged();
    Host::ShowStatus(Tr::tr("Saved %1").arg(QFileInfo(file).fileName()));
    return true;
}

void ExportPlot() {
    if (!PointTable::CommitEdit()) return;
    const QString base = document().path.isEmpty() ? document().untitled : QFileInfo(document().path).completeBaseName();
    PointsText::Look look = document().GetLook();
    const QString file = ExportDialog::Ask(dialogParent(), folder() + QLatin1Char('/') + base + QStringLiteral(".png"), look, look.widthMm);
    if (file.isEmpty()) return;
    // The width chosen shows in Plot Options and in the window too.
    document().SetLook(look);
    ExportTo(file);
}

bool PictureEnding(const QString& file, QString& why) {
    const QString kind = QFileInfo(file).suffix().toLower();
    if (kind == QLatin1String("png") || kind == QLatin1String("svg") || kind == QLatin1String("pdf")) return true;
    why = Tr::tr("Name the file with .png, .svg or .pdf at the end; the ending chooses the kind of picture.");
    return false;
}

QByteArray Picture(Views::View& view, const QString& file, QString& why) {
    if (!PictureEnding(file, why)) return {};
    const QString kind = QFileInfo(file).suffix().toLower();
    if (kind == QLatin1String("png")) return Pictures::Png(view, Pictures::kCopyDpi);
    if (kind == QLatin1String("svg")) return Pictures::Svg(view);
    return Pictures::Pdf(view, QFileInfo(file).completeBaseName());
}

bool ExportTo(const QString& file) {
    QString why;
    const QByteArray bytes = Picture(*VellMain::view, file, why);
    if (bytes.isNull()) {
        report(Tr::tr("Export Plot"), why);
        return false;
    }
    return writeFile(file, bytes, Tr::tr("Export Plot"));
}

void Restore(const PointsText::Sheet& sheet, const QString& origin) {
    document().Replace(sheet);
    Undo::Clear(true);
    // What the file there holds now decides whether saving may write over it.
    QStringList lost;
    if (!origin.isEmpty() && QFileInfo::exists(origin)) {
        QString error;
        const std::optional<PointsText::Result> read = PointsFile::Read(origin, QFileInfo(origin).fileName().toStdString(), error);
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
