/*
 * Ties the points on the plot to a file and to the undo history, whose clean state is the one
 * record of whether they are saved. New, Open and OpenPath first ask through MaySetAside, then
 * pass a complete sheet to load, and only then let setState record the path and restart the
 * history. Saving runs the other way, from CurrentSheet through the text writer to writeFile, and
 * marks the history clean without emptying it. Both ways end in stateChanged, which renews the
 * title and calls the listeners. Install reads the plot's window, so the view must exist before it
 * runs.
 */
#include "app/Files.h"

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
#include <QSaveFile>
#include <QUrl>
#include <vector>

#include "app/PointsFile.h"
#include "app/Undo.h"
#include "app/VellMain.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/Pictures.h"
#include "framework/ViewWindow.h"

namespace Files {

int progressAfterMs = 500;

namespace {

// The dialog counts in whole steps while the reader reports a fraction: 0.25 done becomes step
// 250.
constexpr int kProgressSteps = 1000;
const QString kPointsFilter = QStringLiteral("Points (*.tsv *.csv *.txt *.dat);;All files (*)");

QString path;      // the file the points came from or were saved to; empty before the first save
QString untitled;  // the plot window's name until then
// Kept apart from path, so that after New has emptied path the dialogs still start in the folder
// last used.
QString lastFolder;
// Listeners are not removed again, so whatever one captures must stay valid until the program
// ends, or the listener must check it.
std::vector<std::function<void()>> stateListeners;

QWidget* dialogParent() { return QApplication::activeWindow() ? QApplication::activeWindow() : Host::MainWindow(); }

// "[*]" is Qt's placeholder for the mark of unsaved changes: /data/run.tsv gives "run.tsv[*]",
// shown with a star only while the window counts as modified. The listeners are called even when
// no window shows the plot.
void stateChanged() {
    if (ViewWindow* plot = VellMain::view ? ViewWindow::Showing(*VellMain::view) : nullptr)
        Host::SetDocumentTitle(plot, (path.isEmpty() ? untitled : QFileInfo(path).fileName()) + QStringLiteral("[*]"), Modified());
    for (const auto& listener : stateListeners) listener();
}

// The points now stand for `file`; saved unless `unsaved`. The undo history starts afresh
// unless the points were only saved.
void setState(const QString& file, bool unsaved, bool keepHistory = false) {
    path = file;
    if (!file.isEmpty()) lastFolder = QFileInfo(file).absolutePath();
    // setClean makes the present step of the history the saved one, so the user can still undo
    // past a save, which makes the points modified again.
    if (keepHistory) Undo::Stack().setClean();
    else Undo::Clear(unsaved);
    // cleanChanged also leads to stateChanged, but only when the clean state flips. Saving
    // unmodified points under another name changes the path alone, and without this call the title
    // would keep the old name.
    stateChanged();
}

QString folder() { return lastFolder.isEmpty() ? QDir::homePath() : lastFolder; }

void report(const QString& title, const QString& text, const QString& details = {}) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, dialogParent());
    if (!details.isEmpty()) box.setInformativeText(details);
    box.exec();
}

// The file's points, or an empty optional with the errors shown. A file that takes more than
// half a second shows its progress, and Cancel leaves everything as it was.
std::optional<PointsText::Sheet> readFile(const QString& file) {
    QString openError;
    QProgressDialog progress(QStringLiteral("Reading %1…").arg(QFileInfo(file).fileName()), QStringLiteral("Cancel"), 0, kProgressSteps,
                             dialogParent());
    progress.setWindowTitle(QStringLiteral("Open"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressAfterMs);
    progress.setValue(0);
    std::optional<PointsText::Result> read =
        PointsFile::Read(file, QFileInfo(file).fileName().toStdString(), openError, [&progress](double done) {
            // For a modal dialog setValue also processes pending events, which is how a click on
            // Cancel is noticed while the reader is busy. Returning false asks the reader to stop.
            progress.setValue(static_cast<int>(done * kProgressSteps));
            return !progress.wasCanceled();
        });
    // Takes the progress dialog away before an error message can open.
    progress.reset();
    // Tested before the errors, so that a read the user stopped ends without a message.
    if (read && read->cancelled) return std::nullopt;
    if (!read) {
        report(QStringLiteral("Open"), QStringLiteral("Could not open %1.").arg(QDir::toNativeSeparators(file)), openError);
        return std::nullopt;
    }
    PointsText::Result& result = *read;
    if (!result.ok()) {
        report(QStringLiteral("Open"), QStringLiteral("The points in %1 could not be read; nothing was changed.").arg(QFileInfo(file).fileName()),
               QString::fromStdString(result.Message()));
        return std::nullopt;
    }
    return std::move(result.sheet);
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any of the
// three steps leaves an existing file as it was. A short write counts as a failure too.
bool writeFile(const QString& file, const QByteArray& bytes, const QString& what) {
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) return true;
    report(what, QStringLiteral("Could not write %1.").arg(QDir::toNativeSeparators(file)), out.errorString());
    return false;
}

// Dropping a file on any window of the program opens it.
class DropOpener : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it sees the events of every window. Widgets refuse drops by
    // default, hence each window is opened to them as it is shown. True ends an event here; false
    // passes it on, so a drag without a local file still reaches the widget beneath.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) w->setAcceptDrops(true);
                return false;
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // The enter and move events both derive from QDropEvent, so one cast serves the
                // two.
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
    // Only the first address counts: of several dropped files the first is opened, and a web link
    // gives an empty name, which the callers take as nothing to open.
    static QString droppedFile(const QMimeData* data) {
        if (data == nullptr || !data->hasUrls() || data->urls().isEmpty() || !data->urls().front().isLocalFile()) return {};
        return data->urls().front().toLocalFile();
    }
};

}  // namespace

void RegisterCommands() {
    HostMenus::AddCommand("Files.New", New);
    HostMenus::AddCommand("Files.Open", Open);
    HostMenus::AddCommand("Files.Save", [] { Save(); });
    HostMenus::AddCommand("Files.SaveAs", [] { SaveAs(); });
    HostMenus::AddCommand("Files.ExportPlot", ExportPlot);
}

void Install() {
    // A plot that is a window itself carries its own title; one placed inside a frame has it on
    // the parent.
    if (ViewWindow* plot = ViewWindow::Showing(*VellMain::view)) untitled = plot->window() == plot ? plot->windowTitle() : plot->parentWidget()->windowTitle();
    // stateChanged appends the placeholder itself, so one left in the name would appear twice.
    untitled.remove(QStringLiteral("[*]"));
    if (untitled.isEmpty()) untitled = Host::NextUntitled();
    // The mark of unsaved changes follows the undo history: undoing back to the saved points clears it.
    QObject::connect(&Undo::Stack(), &QUndoStack::cleanChanged, qApp, [] { stateChanged(); });
    Host::SetCloseGuard(MaySetAside);
    qApp->installEventFilter(new DropOpener(qApp));
    // Windows already on the screen had their Show event before the filter was installed.
    for (QWidget* w : QApplication::topLevelWidgets()) w->setAcceptDrops(true);
    stateChanged();
}

// Choosing Save is not enough for true: if the file dialog is then cancelled or writing fails,
// Save gives false and the points stay. Closing the box without an answer counts as Cancel.
bool MaySetAside() {
    if (!Modified()) return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("vell"), QStringLiteral("Save changes to the points?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, dialogParent());
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

namespace {

// The sheet's points, S0 and titles become the program's.
void load(const PointsText::Sheet& sheet) {
    VellMain::view->title = sheet.title;
    VellMain::view->xTitle = sheet.xTitle;
    VellMain::view->yTitle = sheet.yTitle;
    VellMain::LoadPoints(sheet.x, sheet.y, sheet.s0);
}

}  // namespace

void New() {
    if (!MaySetAside()) return;
    // A new document is not empty: it holds one point at (0, 0), with S0 = 0 and no titles.
    load({{0}, {0}, 0.0, "", "", ""});
    // Must come before setState, which titles the window with this name while the path is empty.
    untitled = Host::NextUntitled();
    setState({}, false);
}

void Open() {
    if (!MaySetAside()) return;
    const QString file = QFileDialog::getOpenFileName(dialogParent(), QStringLiteral("Open Points"), folder(), kPointsFilter);
    if (file.isEmpty()) return;
    // The sheet is complete before load touches anything, so a failed or cancelled read leaves the
    // present points, path and history alone.
    if (auto sheet = readFile(file)) {
        load(*sheet);
        setState(file, false);
    }
}

bool OpenPath(const QString& file) {
    if (!MaySetAside()) return false;
    auto sheet = readFile(file);
    if (!sheet) return false;
    load(*sheet);
    // Made absolute, so that a later Save reaches the same file even if the working directory has
    // changed.
    setState(QFileInfo(file).absoluteFilePath(), false);
    return true;
}

bool Save() { return path.isEmpty() ? SaveAs() : SaveTo(path); }

bool SaveAs() {
    QFileDialog dialog(dialogParent(), QStringLiteral("Save Points"), folder(), kPointsFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tsv"));
    dialog.selectFile(path.isEmpty() ? untitled + QStringLiteral(".tsv") : QFileInfo(path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return SaveTo(dialog.selectedFiles().front());
}

PointsText::Sheet CurrentSheet() {
    PointsText::Sheet sheet;
    VellMain::CurrentPoints(sheet.x, sheet.y);
    sheet.s0 = VellMain::out.s0;
    sheet.title = VellMain::view->title;
    sheet.xTitle = VellMain::view->xTitle;
    sheet.yTitle = VellMain::view->yTitle;
    return sheet;
}

bool SaveTo(const QString& file) {
    // A .csv file gets commas, which spreadsheets split on; every other file tabs.
    const char separator = QFileInfo(file).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0 ? ',' : '\t';
    const std::string text = PointsText::Write(CurrentSheet(), separator);
    if (!writeFile(file, QByteArray::fromStdString(text), QStringLiteral("Save"))) return false;
    // Reached only after the file is written, so a failed save keeps the mark of unsaved changes.
    // With keepHistory true, the second argument has no effect.
    setState(QFileInfo(file).absoluteFilePath(), false, true);
    return true;
}

void ExportPlot() {
    const QString base = path.isEmpty() ? untitled : QFileInfo(path).completeBaseName();
    QString filter = QStringLiteral("PNG image, 300 dpi (*.png)");
    const QString file = QFileDialog::getSaveFileName(dialogParent(), QStringLiteral("Export Plot"), folder() + QLatin1Char('/') + base + QStringLiteral(".png"),
                                                      QStringLiteral("PNG image, 300 dpi (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"), &filter);
    if (file.isEmpty()) return;
    QString named = file;
    // A name typed without an ending takes it from the chosen filter: "SVG drawing (*.svg)" is cut
    // after "*." to "svg)" and before ")" to "svg".
    if (QFileInfo(named).suffix().isEmpty()) named += QLatin1Char('.') + filter.section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0);
    ExportTo(named);
}

bool ExportTo(const QString& file) {
    // Lower case, so that PLOT.PNG is accepted as well. The picture is made in memory first and
    // written in one go.
    const QString kind = QFileInfo(file).suffix().toLower();
    VellPlot::View& view = *VellMain::view;
    QByteArray bytes;
    if (kind == QLatin1String("png")) bytes = Pictures::Png(view, Pictures::kCopyDpi);
    else if (kind == QLatin1String("svg")) bytes = Pictures::Svg(view);
    else if (kind == QLatin1String("pdf")) bytes = Pictures::Pdf(view, QFileInfo(file).completeBaseName());
    else {
        report(QStringLiteral("Export Plot"), QStringLiteral("Name the file with .png, .svg or .pdf at the end; the ending chooses the kind of picture."));
        return false;
    }
    return writeFile(file, bytes, QStringLiteral("Export Plot"));
}

// Asks no question and replaces the points at once. They count as unsaved although origin may name
// an existing file, so Save writes back to it and closing the document still asks.
void Restore(const PointsText::Sheet& sheet, const QString& origin) {
    load(sheet);
    setState(origin, true);
}

bool Modified() { return !Undo::Stack().isClean(); }

QString Path() { return path; }

void OnStateChanged(std::function<void()> listener) { stateListeners.push_back(std::move(listener)); }

}  // namespace Files
