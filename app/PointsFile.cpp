/*
 * Gives the points reader a file's whole text as one view, whose backing, the open file's mapping
 * or the byte array, lives until the reader returns.
 */
#include "app/PointsFile.h"

#include <QByteArray>
#include <QFile>

namespace PointsFile {

std::optional<PointsText::Result> Read(const QString& path, const std::string& name, QString& error,
                                       const PointsText::Progress& progress) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return std::nullopt;
    }
    QByteArray copy;
    std::string_view text;
    // An empty file, or one that cannot be mapped, is read by the other branch.
    if (const uchar* mapped = in.size() > 0 ? in.map(0, in.size()) : nullptr) {
        text = std::string_view(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(in.size()));
    } else {  // a pipe or a device has no size to map
        copy = in.readAll();
        text = std::string_view(copy.constData(), static_cast<std::size_t>(copy.size()));
    }
    return PointsText::Read(text, name, progress);
}

}  // namespace PointsFile
