#include "app/Recovery.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <future>
#include <memory>

#include "app/Files.h"
#include "app/Undo.h"
#include "app/VellMain.h"
#include "data/PointsText.h"
#include "framework/Host.h"

namespace Recovery {

namespace {

constexpr int kWriteDelayMs = 1000;
const QString kFileKey = QStringLiteral("# file = ");

std::unique_ptr<QLockFile> ownLock;
QString ownFile;
QTimer* writer = nullptr;

QString fileOf(int slot) { return Folder() + QStringLiteral("/recovery-%1.tsv").arg(slot); }
QString lockOf(int slot) { return Folder() + QStringLiteral("/recovery-%1.lock").arg(slot); }

// The recovery text: the points file's own text after a line naming the file they came from.
QByteArray recoveryText(const QString& origin, const PointsText::Sheet& sheet) {
    QByteArray text = "# vell recovery\n";
    text += kFileKey.toUtf8() + origin.toUtf8().replace('\n', ' ') + "\n";
    return text + QByteArray::fromStdString(PointsText::Write(sheet));
}

// The write in flight. A million points take a tenth of a second to write: the points are
// copied on the user's thread, and the text is made and written on one of its own.
std::future<void> writing;

bool stillWriting() { return writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }

void finishWriting() {
    if (writing.valid()) writing.wait();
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
        return;
    }
    writing = std::async(std::launch::async, [file = ownFile, origin = Files::Path(), sheet = Files::CurrentSheet()] {
        QSaveFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(recoveryText(origin, sheet));
            out.commit();
        }
    });
}

void schedule() {
    if (writer != nullptr && !writer->isActive()) writer->start();
}

QString originOf(const QByteArray& text) {
    for (const QByteArray& line : text.left(4096).split('\n'))
        if (line.startsWith(kFileKey.toUtf8())) return QString::fromUtf8(line.mid(kFileKey.size())).trimmed();
    return {};
}

// Offers the points of a program that died; the file goes either way.
void offer(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray text = in.readAll();
    in.close();
    const PointsText::Result result = PointsText::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), "recovery");
    if (result.ok()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("vell"),
                        QStringLiteral("vell was closed unexpectedly with %1 unsaved points. Restore them?").arg(result.sheet.x.size()),
                        QMessageBox::NoButton, static_cast<QWidget*>(Host::MainWindow()));
        QPushButton* restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Discard);
        box.setDefaultButton(restore);
        box.exec();
        if (box.clickedButton() == restore) Files::Restore(result.sheet, originOf(text));
    }
    QFile::remove(file);
}

}  // namespace

QString Folder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

void Start() {
    QDir().mkpath(Folder());
    // A slot whose lock can be taken belongs to no running program: offer what it holds, then
    // keep the first such slot for this program.
    for (int slot = 1; slot <= 64 && ownLock == nullptr; ++slot) {
        auto lock = std::make_unique<QLockFile>(lockOf(slot));
        if (!lock->tryLock(0)) continue;
        if (QFile::exists(fileOf(slot))) offer(fileOf(slot));
        ownLock = std::move(lock);
        ownFile = fileOf(slot);
    }
    writer = new QTimer(qApp);
    writer->setSingleShot(true);
    writer->setInterval(kWriteDelayMs);
    QObject::connect(writer, &QTimer::timeout, writeNow);
    QObject::connect(&Undo::Stack(), &QUndoStack::indexChanged, writer, schedule);
    Files::OnStateChanged(schedule);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        finishWriting();
        if (!ownFile.isEmpty()) QFile::remove(ownFile);
        ownLock.reset();
    });
    if (Files::Modified()) schedule();
}

}  // namespace Recovery
