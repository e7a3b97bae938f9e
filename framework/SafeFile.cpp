#include "framework/SafeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/FileNames.h"

namespace SafeFile {

namespace {

constexpr int kNameAttempts = 16;
// A part older than this is what a save that was killed left: no save writes for so long.
constexpr int kStalePartSeconds = 600;

// The file a path names: a symbolic link's target, followed to the end, so that a save writes
// the file the link stands for and the link stays.
QString fileBehind(const QString& path) {
    QString file = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(file);
        if (!info.isSymLink()) break;
        file = info.symLinkTarget();
    }
    return file;
}

// Parts of earlier saves of the file that were killed before they ended.
void removeStaleParts(const QFileInfo& target) {
    const QDir folder = target.absoluteDir();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kStalePartSeconds);
    for (const QFileInfo& part : folder.entryInfoList({QStringLiteral(".") + target.fileName() + QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden))
        if (part.lastModified() < before) QFile::remove(part.filePath());
}

}  // namespace

// In the language the windows speak, the context named outright: the translation tools lose it
// in a switch.
QString ErrorText(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return QCoreApplication::translate("SafeFile", "the disk is full");
        case EROFS: return QCoreApplication::translate("SafeFile", "the disk is read-only");
        case EACCES:
        case EPERM: return QCoreApplication::translate("SafeFile", "this program may not write there");
        case ENOENT: return QCoreApplication::translate("SafeFile", "the folder does not exist");
        case ENOTDIR: return QCoreApplication::translate("SafeFile", "a part of the path is not a folder");
        case EIO: return QCoreApplication::translate("SafeFile", "the disk reported an input/output error");
        default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

Writer::Writer(const QString& path) : path_(fileBehind(path)) {
    const QFileInfo target(path_);
    removeStaleParts(target);
    // Beside the old file, so that the rename stays on one disk; mode 0666 less the umask, as
    // any new file gets, or the old file's own mode.
    struct stat old {};
    const bool exists = ::stat(FileNames::ToBytes(path_).constData(), &old) == 0;
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        temporary_ = FileNames::ToBytes(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                       QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        Fail(errno);
        return;
    }
    if (exists) ::fchmod(fd_, old.st_mode & 07777);
}

Writer::~Writer() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporary_.isEmpty()) ::unlink(temporary_.constData());
}

void Writer::Fail(int error) {
    // The first error is the one reported; a later one must not hide it.
    if (error_.isEmpty()) error_ = ErrorText(error);
}

bool Writer::Append(const char* data, std::size_t size) {
    while (size > 0 && !Failed()) {
        // A write may take only a part: if 4 of 10 bytes go out, the loop goes on with the other
        // 6.
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(errno);
        else if (written == 0) Fail(ENOSPC);  // a write that takes nothing has no room
        else data += written, size -= static_cast<std::size_t>(written);
    }
    return !Failed();
}

bool Writer::Commit() {
    if (Failed()) return false;
    if (::fsync(fd_) != 0) Fail(errno);
    const int fd = fd_;
    // Forgotten before the close, so the destructor cannot close the same descriptor again, even
    // when close reports an error.
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
    // The rename waits until flush and close have both succeeded, so until then the old file stays
    // in place.
    if (!Failed() && ::rename(temporary_.constData(), FileNames::ToBytes(path_).constData()) != 0) Fail(errno);
    committed_ = !Failed();
    return committed_;
}

bool Write(const QString& path, const QByteArray& bytes, QString& error) {
    Writer writer(path);
    if (writer.Append(bytes) && writer.Commit()) return true;
    error = writer.Error();
    return false;
}

}  // namespace SafeFile
