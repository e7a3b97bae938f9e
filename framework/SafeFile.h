#pragma once
// Writing a file so that it is either wholly the new text or still wholly the old one: the
// bytes go to a new file beside it, every write is checked, the file is flushed to the disk and
// only then renamed over the old one. A failure at any step leaves the old file as it was and
// says why in words a user understands ("the disk is full").

#include <QByteArray>
#include <QString>

namespace SafeFile {

class Writer {
public:
    // Starts the new file beside `path`, or beside the file a symbolic link there stands for,
    // which it then replaces, the link staying; Failed() tells whether that worked. Parts that
    // saves of the same file left when killed are cleared away.
    explicit Writer(const QString& path);
    // Removes the new file unless it was committed.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Appends bytes; false, and every later call false, once a write fails.
    bool Append(const char* data, std::size_t size);
    bool Append(const QByteArray& bytes) { return Append(bytes.constData(), static_cast<std::size_t>(bytes.size())); }
    // Flushes the new file to the disk and puts it in place of the old one.
    bool Commit();

    bool Failed() const { return !error_.isEmpty(); }
    // Why it failed: "the disk is full", "the disk is read-only", ...
    QString Error() const { return error_; }

private:
    void Fail(int error);

    QString path_;
    QByteArray temporary_;
    int fd_ = -1;
    bool committed_ = false;
    QString error_;
};

// The whole of `bytes` to `path` as above; false with `error` set when it could not be done.
bool Write(const QString& path, const QByteArray& bytes, QString& error);

// A system error number in words.
QString ErrorText(int error);

}  // namespace SafeFile
