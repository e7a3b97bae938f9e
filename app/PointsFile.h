#pragma once
// Reading a points file from disk for the File menu and the command line alike.

#include <QString>
#include <optional>
#include <string>

#include "data/PointsText.h"

namespace PointsFile {

// The file's text read by the points reader, with `name` in its messages; nullopt, with
// `error` saying why, when the file cannot be opened. A file is mapped, not copied, so that a
// large one is read straight from the page cache.
std::optional<PointsText::Result> Read(const QString& path, const std::string& name, QString& error,
                                       const PointsText::Progress& progress = {});

}  // namespace PointsFile
