#include "app/files/PointsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PointsFile {

namespace {

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

QString sizeText(qint64 bytes) { return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat); }

}  // namespace

void Release(const QByteArray& bytes, std::size_t upTo) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.constData());
    const std::uintptr_t from = (begin + page - 1) / page * page, to = (begin + std::min<std::size_t>(upTo, static_cast<std::size_t>(bytes.size()))) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

qint64 LargestFile() {
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    qint64 memory = pages > 0 && pageSize > 0 ? static_cast<qint64>(pages) * pageSize : std::numeric_limits<qint64>::max();
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            memory = std::min<qint64>(memory, static_cast<qint64>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<qint64>::max())));
    }
    return memory / 4;
}

std::optional<QByteArray> Load(const QString& path, QString& error) {
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    const Descriptor in{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        error = QCoreApplication::translate("PointsFile", "It is a folder, not a file.");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = QCoreApplication::translate("PointsFile", "It is not a regular file (a pipe or a device); only files are read.");
        return std::nullopt;
    }
    const qint64 size = info.st_size;
    if (size > LargestFile()) {
        error = QCoreApplication::translate("PointsFile", "It is %1; files up to %2 (a quarter of the memory this program may use) are read.")
                    .arg(sizeText(size), sizeText(LargestFile()));
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(in.fd, bytes.data() + done, static_cast<std::size_t>(size - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return std::nullopt;
        }
        if (got == 0) break;
        done += got;
    }
    char more = 0;
    if (done != size || ::read(in.fd, &more, 1) > 0) {
        error = QCoreApplication::translate("PointsFile", "The file changed while it was read; nothing was taken from it.");
        return std::nullopt;
    }
    return bytes;
}

std::optional<PointsText::Result> Read(const QString& path, const std::string& name, QString& error) {
    const std::optional<QByteArray> bytes = Load(path, error);
    if (!bytes) return std::nullopt;
    return PointsText::Read(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), name);
}

}  // namespace PointsFile
