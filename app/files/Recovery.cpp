#include "app/files/Recovery.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "app/files/Files.h"
#include "app/files/PointsFile.h"
#include "app/files/ReaderMessages.h"
#include "data/text/NumberText.h"
#include "framework/Messages.h"
#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "framework/Host.h"
#include "framework/SafeFile.h"

namespace Recovery {

namespace {

// The points of every series of the sheet.
std::size_t pointsIn(const PointsText::Sheet& sheet) {
    std::size_t points = sheet.x.size();
    for (const PointsText::Sheet& series : sheet.more) points += series.x.size();
    return points;
}

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Recovery)
};

constexpr int kWriteDelayMs = 1000;
constexpr int kSlots = 64;
const QByteArray kHead = "# vell recovery\n";
const QByteArray kFileKey = "# file = ";
const QByteArray kPointsKey = "# points = ";
const QByteArray kEnd = "# end\n";

std::unique_ptr<QLockFile> ownLock;
QString ownFile, ownJournal;
// This program's journal while it holds points the recovery file may not: open while a run goes on.
std::unique_ptr<QFile> journal;
bool running = false;
QTimer* writer = nullptr;
bool paused = false;

// Files of programs that died whose points were restored, with their locks: removed once this
// program's own file holds the points, or the user has saved or set them aside.
struct Held {
    QString file;
    std::unique_ptr<QLockFile> lock;
};
std::vector<Held> restoredFrom;

QString fileOf(int slot) { return Folder() + QStringLiteral("/recovery-%1.tsv").arg(slot); }
QString journalOf(int slot) { return Folder() + QStringLiteral("/recovery-%1.live.tsv").arg(slot); }
QString lockOf(int slot) { return Folder() + QStringLiteral("/recovery-%1.lock").arg(slot); }

QWidget* parentWindow() { return Host::MainWindow(); }

// Says something once, in the status bar and in a message that does not hold up the work.
void tell(const QString& text) {
    Host::ShowStatus(text);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("vell"), text, QMessageBox::Ok, parentWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// The path as its bytes, between double quotes, with "\" escaping quotes, backslashes, control
// characters and bytes beyond ASCII: a file name may hold any of them.
QByteArray quoted(const QString& path) {
    QByteArray out = "\"";
    for (const char c : QFile::encodeName(path)) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (b < 0x20 || b >= 0x7F) out += QByteArrayLiteral("\\x") + QByteArray::number(b, 16).rightJustified(2, '0');
        else out += c;
    }
    return out + '"';
}

std::optional<QString> unquoted(const QByteArray& text) {
    const qsizetype end = text.size() - 1;  // the closing quote
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    QByteArray bytes;
    for (qsizetype i = 1; i < end; ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
        } else if (i + 1 < end && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            bytes += text[++i];
        } else if (i + 3 < end && text[i + 1] == 'x') {
            bool hex = false;
            bytes += static_cast<char>(text.mid(i + 2, 2).toInt(&hex, 16));
            if (!hex) return std::nullopt;
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return QFile::decodeName(bytes);
}

struct Recovered {
    PointsText::Sheet sheet;
    QString origin;
};

// The points a recovery file holds, or nullopt with `why` it cannot be trusted.
std::optional<Recovered> readRecovery(const QString& file, QString& why) {
    const std::optional<QByteArray> bytes = PointsFile::Load(file, why);
    if (!bytes) return std::nullopt;
    if (!bytes->startsWith(kHead) || !bytes->endsWith(kEnd)) {
        why = Tr::tr("it is cut short or is not a recovery file");
        return std::nullopt;
    }
    Recovered recovered;
    std::optional<long long> count;
    for (const QByteArray& line : bytes->left(1 << 16).split('\n')) {
        if (line.startsWith(kFileKey)) {
            const std::optional<QString> origin = unquoted(line.mid(kFileKey.size()));
            if (!origin) {
                why = Tr::tr("the name of the file the points came from does not read");
                return std::nullopt;
            }
            recovered.origin = *origin;
        } else if (line.startsWith(kPointsKey)) {
            bool number = false;
            count = line.mid(kPointsKey.size()).toLongLong(&number);
            if (!number) count.reset();
        }
        if (!line.startsWith('#')) break;
    }
    PointsText::Result result = PointsText::Read(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), "recovery");
    if (!result.ok()) {
        why = ReaderMessages::Errors(result);
        return std::nullopt;
    }
    if (!count || *count != static_cast<long long>(result.sheet.x.size())) {
        why = Tr::tr("it holds another number of points than it says");
        return std::nullopt;
    }
    recovered.sheet = std::move(result.sheet);
    return recovered;
}

// Keeps a recovery file that cannot be trusted beside the others, for the user to look at.
void setAside(const QString& file, const QString& why) {
    QString aside = QString(file).replace(QStringLiteral(".tsv"), QStringLiteral(".bad.tsv"));
    for (int n = 2; QFile::exists(aside); ++n) aside = QString(file).replace(QStringLiteral(".tsv"), QStringLiteral(".bad-%1.tsv").arg(n));
    const QString kept = QFile::rename(file, aside) ? aside : file;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("vell"),
                    Tr::tr("A recovery file could not be read, so nothing was restored from it: %1.").arg(why), QMessageBox::Ok, parentWindow());
    box.setInformativeText(Tr::tr("It was kept as %1.").arg(QDir::toNativeSeparators(kept)));
    box.exec();
}

void letGoOfRestored() {
    for (const Held& held : restoredFrom) QFile::remove(held.file);
    restoredFrom.clear();
}

// The write in flight. The points are copied on the user's thread; the text is made and
// written on threads of their own, and the outcome comes back to the user's thread.
std::future<void> writing;
// The copy each write is made from, kept from one write to the next: fresh memory for ten
// million points costs the user's thread a stall of almost half a second in page faults alone.
std::shared_ptr<PointsText::Sheet> spare = std::make_shared<PointsText::Sheet>();

bool stillWriting() { return writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }

void finishWriting() {
    if (writing.valid()) writing.wait();
}

// The journal's points are all in the recovery file, or saved: it goes.
void dropJournal() {
    if (running || ownJournal.isEmpty()) return;
    journal.reset();
    QFile::remove(ownJournal);
}

void written(bool ok, const QString& error, bool coversJournal) {
    if (ok) {
        letGoOfRestored();
        if (coversJournal) dropJournal();
        if (paused) Host::ShowStatus(Tr::tr("Recovery works again: unsaved points are kept."), 10000);
        paused = false;
    } else if (!paused) {
        paused = true;
        tell(Tr::tr("Recovery is paused: %1. Unsaved points are not kept if vell is closed unexpectedly; the last ones kept are safe. "
                            "It goes on by itself once it can write again.")
                 .arg(error));
    }
}

void schedule();

void writeNow() {
    if (ownFile.isEmpty()) return;
    if (stillWriting()) {  // one write at a time; this one comes a little later
        schedule();
        return;
    }
    if (!Files::Modified()) {
        finishWriting();
        QFile::remove(ownFile);
        dropJournal();
        letGoOfRestored();  // saved or set aside by the user
        if (spare) spare = std::make_shared<PointsText::Sheet>();  // nothing to copy for a while
        return;
    }
    if (!spare) {  // its outcome is on its way
        schedule();
        return;
    }
    std::shared_ptr<PointsText::Sheet> sheet = std::move(spare);
    Document::The().CopySheet(*sheet);
    // Made with no run going on, the file holds every point the journal has.
    writing = std::async(std::launch::async, [file = ownFile, origin = Files::Path(), sheet, coversJournal = !running] {
        QString error;
        const bool ok = Write(file, origin, *sheet, error);
        QMetaObject::invokeMethod(qApp, [ok, error, sheet, coversJournal] {
            spare = sheet;
            written(ok, error, coversJournal);
        }, Qt::QueuedConnection);
    });
}

void schedule() {
    if (writer != nullptr && !writer->isActive()) writer->start();
}

// The sheet with a journal's runs in it: a series of the run's name takes the journal's points
// where they are more, and a run the sheet lacks is added. A last line the program did not
// finish writing is no point. False, with why, where the journal does not read.
bool withJournal(const QString& file, PointsText::Sheet& sheet, QString& why) {
    std::optional<QByteArray> bytes = PointsFile::Load(file, why);
    if (!bytes) return false;
    bytes->truncate(bytes->lastIndexOf('\n') + 1);
    PointsText::Result read = PointsText::Read(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), "journal");
    if (!read.ok()) {
        why = ReaderMessages::Errors(read);
        return false;
    }
    // A document of no points of its own yet is the runs alone.
    const bool empty = sheet.x.empty() && sheet.more.empty();
    std::vector<PointsText::Sheet> runs{std::move(read.sheet)};
    std::move(runs[0].more.begin(), runs[0].more.end(), std::back_inserter(runs));
    runs[0].more.clear();
    // The run's series: by its name, or, where a document of one series keeps none, by its
    // points, the first of the run's.
    auto isRun = [](const PointsText::Sheet& series, const PointsText::Sheet& run) {
        if (!series.name.empty() || series.x.size() > run.x.size()) return series.name == run.name;
        return std::equal(series.x.begin(), series.x.end(), run.x.begin()) && std::equal(series.y.begin(), series.y.end(), run.y.begin());
    };
    for (PointsText::Sheet& run : runs) {
        if (run.x.empty()) continue;
        PointsText::Sheet* same = !empty && isRun(sheet, run) ? &sheet : nullptr;
        for (PointsText::Sheet& other : sheet.more)
            if (other.name == run.name) same = &other;
        if (same != nullptr) {
            // The journal is never older than the file: its points stand.
            if (same->x.size() <= run.x.size()) static_cast<VellData::Columns&>(*same) = run;
        } else if (empty && sheet.x.empty()) {
            run.more.clear();
            static_cast<VellData::Columns&>(sheet) = run;
            sheet.name = run.name;
        } else if (sheet.more.size() + 1 < static_cast<std::size_t>(PointsText::kMostSeries)) {
            sheet.more.push_back(std::move(run));
        }
    }
    return true;
}

// Offers the points of a program that died. The file goes when the user discards them, stays
// until this program has written them again when restored, and stays for the next start when
// the user would not set aside the points already here.
void offer(const QString& file, const QString& journalFile, std::unique_ptr<QLockFile> lock) {
    QString why;
    std::optional<Recovered> recovered = QFile::exists(file) ? readRecovery(file, why) : std::optional<Recovered>(Recovered{});
    if (!recovered) {
        setAside(file, why);
        if (!QFile::exists(journalFile)) return;
        recovered.emplace();
    }
    if (QFile::exists(journalFile)) {
        if (!QFile::exists(file)) recovered->sheet.s0 = 0.0;
        if (!withJournal(journalFile, recovered->sheet, why)) setAside(journalFile, why);
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("vell"),
                    Tr::tr("vell was closed unexpectedly with %1 unsaved points. Restore them?").arg(pointsIn(recovered->sheet)),
                    QMessageBox::NoButton, parentWindow());
    if (!recovered->origin.isEmpty()) box.setInformativeText(Tr::tr("They came from %1.").arg(QDir::toNativeSeparators(recovered->origin)));
    QPushButton* restore = box.addButton(Tr::tr("&Restore"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Discard);
    box.setDefaultButton(restore);
    Messages::GiveKeys(box);
    box.exec();
    if (box.clickedButton() != restore) {
        QFile::remove(file);
        QFile::remove(journalFile);
        return;
    }
    if (!Files::MaySetAside()) return;
    Files::Restore(recovered->sheet, recovered->origin);
    // This program's own journal goes with its recovery file, once that holds the points.
    if (file != ownFile) {
        restoredFrom.push_back({file, std::move(lock)});
        restoredFrom.push_back({journalFile, nullptr});
    }
}

bool offerable(int slot) { return QFile::exists(fileOf(slot)) || QFile::exists(journalOf(slot)); }

}  // namespace

QString Folder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

bool Write(const QString& file, const QString& origin, const PointsText::Sheet& sheet, QString& error) {
    SafeFile::Writer out(file);
    const QByteArray head = kHead + kFileKey + quoted(origin) + '\n' + kPointsKey + QByteArray::number(static_cast<qulonglong>(sheet.x.size())) + '\n';
    const bool ok = out.Append(head) &&
                    PointsText::WriteTo(sheet, '\t', [&out](std::string_view piece) { return out.Append(piece.data(), piece.size()); }, 2) &&
                    out.Append(kEnd) && out.Commit();
    if (!ok) error = out.Error();
    return ok;
}

void Start() {
    // A folder that cannot be written keeps nothing: said once, and recovery stays off.
    QString why;
    if (!QDir().mkpath(Folder())) why = Tr::tr("the folder cannot be made: ") + SafeFile::ErrorText(errno);
    else if (SafeFile::Writer probe(Folder() + QStringLiteral("/write-test")); probe.Failed()) why = probe.Error();
    if (!why.isEmpty()) {
        tell(Tr::tr("Recovery is off: %1 cannot be written (%2). Unsaved points are not kept if vell is closed unexpectedly.")
                 .arg(QDir::toNativeSeparators(Folder()), why));
        return;
    }
    // A slot whose lock can be taken belongs to no running program. The first such slot becomes
    // this program's own; every one of them that holds a file is offered, the own one first.
    std::vector<std::pair<int, std::unique_ptr<QLockFile>>> orphans;
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto lock = std::make_unique<QLockFile>(lockOf(slot));
        if (!lock->tryLock(0)) continue;
        if (ownLock == nullptr) {
            ownLock = std::move(lock);
            ownFile = fileOf(slot);
            ownJournal = journalOf(slot);
            if (offerable(slot)) orphans.emplace_back(slot, nullptr);
        } else if (offerable(slot)) {
            orphans.emplace_back(slot, std::move(lock));
        }
    }
    for (auto& [slot, lock] : orphans) offer(fileOf(slot), journalOf(slot), std::move(lock));
    writer = new QTimer(qApp);
    writer->setSingleShot(true);
    writer->setInterval(kWriteDelayMs);
    QObject::connect(writer, &QTimer::timeout, writeNow);
    QObject::connect(&Undo::Stack(), &QUndoStack::indexChanged, writer, schedule);
    Files::OnStateChanged(schedule);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        // The history is cleared as the program ends: that is no change to keep.
        QObject::disconnect(&Undo::Stack(), nullptr, writer, nullptr);
        writer->stop();
        finishWriting();
        // The user has saved or set aside the points: nothing is left to recover.
        if (!ownFile.isEmpty()) QFile::remove(ownFile);
        running = false;
        dropJournal();
        letGoOfRestored();
        ownLock.reset();
    });
    if (Files::Modified()) schedule();
}

namespace Journal {

void Begin(const std::string& name) {
    if (ownJournal.isEmpty()) return;
    running = true;
    if (journal == nullptr) {
        journal = std::make_unique<QFile>(ownJournal);
        if (!journal->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return journal.reset();
        if (journal->size() == 0) journal->write("# vell points\nx\ty\n");
    }
    std::string head = std::string("# ") + PointsText::Key::series + " = " + name + "\n";
    journal->write(head.data(), static_cast<qint64>(head.size()));
}

void Append(const VellData::Columns& rows) {
    if (journal == nullptr || rows.x.empty()) return;
    std::string text;
    text.reserve(rows.x.size() * 26);
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        NumberText::AppendShortest(text, rows.x[i]);
        text += '\t';
        NumberText::AppendShortest(text, rows.y[i]);
        text += '\n';
    }
    journal->write(text.data(), static_cast<qint64>(text.size()));
}

void End() {
    running = false;
    schedule();
}

}  // namespace Journal

}  // namespace Recovery
