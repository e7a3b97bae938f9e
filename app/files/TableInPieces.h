#pragma once
// A file's table read a piece at a time, so that a file of any length is read in little memory:
// the command line's fit sums its points as they come and holds none of its text.
//
// The first piece is read until it holds every line the sniffer and the encoding look at, so
// that the table found in it is the whole file's (TableSniffer.h); the rest follows a megabyte at
// a time, cut after its last line end. A UTF-16 file, or one whose lines end in "\r" alone, is
// read whole as one piece.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "app/files/PointsFile.h"
#include "data/text/ReadResult.h"
#include "data/text/TableReader.h"
#include "data/text/TextEncoding.h"
#include "data/text/TextTable.h"

namespace TableInPieces {

class File {
public:
    File();
    ~File();

    // Opens the file and finds its table; false, with `error` saying why, when it cannot be read.
    bool Open(const QString& path, QString& error);
    const TextTable::Format& Format() const { return format_; }
    // The points of `choice`, read to the end; nullopt, with `error` saying why, when the file
    // fails while it is read. Once only.
    std::optional<PointsText::Result> Read(TextTable::Choice choice, std::string_view name, const TableReader::Options& options, QString& error);
    // The whole text, for a reader that shows it; nullptr, with `error` saying why, when the
    // file fails while it is read. Not after Read.
    const TextEncoding::Decoded* Whole(QString& error);

private:
    PointsFile::Source source_;
    QByteArray bytes_;  // the piece being read, and the start of a line cut at its end
    std::unique_ptr<TextEncoding::Decoded> first_;
    qsizetype firstEnd_ = 0;  // where the first piece ends in bytes_
    TextTable::Format format_;
};

// The points of a file in its automatic columns, with `name` in its messages; nullopt, with
// `error` saying why, when the file cannot be read.
std::optional<PointsText::Result> Read(const QString& path, std::string_view name, QString& error);

}  // namespace TableInPieces
