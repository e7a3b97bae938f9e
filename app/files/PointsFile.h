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
#include <optional>
#include <string>

#include "data/text/PointsText.h"

namespace PointsFile {

// The file's bytes; nullopt, with `error` saying why, when they cannot be had.
std::optional<QByteArray> Load(const QString& path, QString& error);

// The file's text read by the points reader, with `name` in its messages; nullopt, with
// `error` saying why, when the file cannot be loaded.
std::optional<PointsText::Result> Read(const QString& path, const std::string& name, QString& error);

// Gives the memory of bytes[0, upTo) back to the system, whole pages of it, for a text read
// once from start to end: those bytes read as zeros afterwards.
void Release(const QByteArray& bytes, std::size_t upTo);

// The largest file Load takes on this computer, in bytes.
qint64 LargestFile();

}  // namespace PointsFile
