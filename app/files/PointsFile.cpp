/*
 * Reads a regular file through one descriptor, piece by piece or whole, and refuses it if it is
 * too large or changes meanwhile. Open records the size and the time of the last write; Append
 * then counts its bytes against that size and, once it is reached, compares both with the file as
 * it stands. Open must therefore succeed before Append is called. Load is the two in a row, with a
 * single piece as large as the file.
 */
#include "app/files/PointsFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/FileNames.h"

namespace PointsFile {

namespace {

QString sizeText(qint64 bytes) { return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat); }

}  // namespace

qint64 LargestFile() {
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    // Where the system does not tell its memory, only the process limits below bound the result.
    qint64 memory = pages > 0 && pageSize > 0 ? static_cast<qint64>(pages) * pageSize : std::numeric_limits<qint64>::max();
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        // The soft limit counts, and an unlimited one is passed over: with 8 GB of memory and a
        // limit of 2 GB, the answer is 500 MB.
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            memory = std::min<qint64>(memory, static_cast<qint64>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<qint64>::max())));
    }
    return memory / 4;
}

Source::~Source() {
    if (fd_ >= 0) ::close(fd_);
}

bool Source::Open(const QString& path, QString& error) {
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    fd_ = ::open(FileNames::ToBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    // The refusals from here on leave the descriptor open; the destructor closes it.
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = QCoreApplication::translate("PointsFile", "It is a folder, not a file.");
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = QCoreApplication::translate("PointsFile", "It is not a regular file (a pipe or a device); only files are read.");
        return false;
    }
    size_ = info.st_size;
    changed_ = info.st_mtim;
    if (size_ > LargestFile()) {
        error = QCoreApplication::translate("PointsFile", "It is %1; files up to %2 (a quarter of the memory this program may use) are read.")
                    .arg(sizeText(size_), sizeText(LargestFile()));
        return false;
    }
    return true;
}

bool Source::Append(QByteArray& into, qint64 most, QString& error) {
    // A file of 10 bytes read with `most` at 4 gives 4, 4 and then 2.
    const qint64 wanted = std::min(most, size_ - done_), from = into.size();
    into.resize(static_cast<qsizetype>(from + wanted));
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd_, into.data() + from + got, static_cast<std::size_t>(wanted - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        // The file ended early: `got` stays below `wanted`, which the check below reports.
        if (n == 0) break;
        got += n;
    }
    done_ += got;
    char more = 0;
    // Rewritten in place, as long as it was, the file shows it by the time it was last written.
    struct stat now {};
    const bool rewritten = AtEnd() && (::fstat(fd_, &now) != 0 || now.st_mtim.tv_sec != changed_.tv_sec || now.st_mtim.tv_nsec != changed_.tv_nsec);
    // The extra byte is tried only at the recorded end, where getting one means the file has
    // grown; earlier it would swallow a byte of the next piece.
    if (got != wanted || (AtEnd() && ::read(fd_, &more, 1) > 0) || rewritten) {
        error = QCoreApplication::translate("PointsFile", "The file changed while it was read; nothing was taken from it.");
        return false;
    }
    return true;
}

std::optional<QByteArray> Load(const QString& path, QString& error) {
    Source source;
    QByteArray bytes;
    if (!source.Open(path, error) || !source.Append(bytes, source.Size(), error)) return std::nullopt;
    return bytes;
}

}  // namespace PointsFile
