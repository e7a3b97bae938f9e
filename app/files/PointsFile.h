#pragma once
// Reading a points file from disk for the File menu and the command line alike.
//
// Only regular files are read: a pipe, a device such as /dev/zero or a folder is refused with
// a message rather than waited for or read without end. A file larger than a quarter of the
// memory this program may have is refused too, with that limit in the message: reading takes
// the text, the points and the list at once. The file is read into memory, not mapped, so that
// a file cut short while it is read is an error and not a fault.

#include <QByteArray>
#include <QString>
#include <ctime>
#include <optional>

namespace PointsFile {

// A file read a piece at a time, checked as Load checks it, for a reader that need not hold it
// whole.
class Source {
public:
    Source() = default;
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // False, with `error` saying why, when the file cannot be read.
    bool Open(const QString& path, QString& error);
    qint64 Size() const { return size_; }
    // Appends the next `most` bytes, or as many as are left, to `into`; false, with `error`
    // saying why, when reading fails or the file turns out to change while it is read.
    bool Append(QByteArray& into, qint64 most, QString& error);
    bool AtEnd() const { return done_ == size_; }

private:
    int fd_ = -1;
    qint64 size_ = 0, done_ = 0;
    timespec changed_{};  // when the file was last written, as it was opened
};

// The file's bytes; nullopt, with `error` saying why, when they cannot be had.
std::optional<QByteArray> Load(const QString& path, QString& error);

// The largest file Load takes on this computer, in bytes.
qint64 LargestFile();

}  // namespace PointsFile
