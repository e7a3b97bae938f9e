#pragma once
// A file's text as the File menu opens it: read from the disk once, decoded, its table found;
// then read with the automatic columns, the progress shown once it takes longer than half a
// second, with Cancel.

#include <QByteArray>
#include <QProgressDialog>
#include <QString>
#include <memory>
#include <optional>

#include "data/text/ReadResult.h"
#include "data/text/TextEncoding.h"
#include "data/text/TextTable.h"

namespace TextFile {

// A file that takes longer than this to read shows its progress, with Cancel.
extern int progressAfterMs;

struct Text {
    QByteArray bytes;
    std::unique_ptr<TextEncoding::Decoded> decoded;
    TextTable::Format format;
};

// The file's text, read from the disk, with its table found; nullptr when it could not be
// opened (the reason shown).
std::unique_ptr<Text> Load(const QString& file);

// The reading of a file, shown with Cancel once it takes longer than progressAfterMs.
class Progress {
public:
    explicit Progress(const QString& file);
    ~Progress();
    // What a reader tells: the share done; false once the user cancelled.
    PointsText::Progress Tell();

private:
    QProgressDialog dialog_;
};

// The text read with the automatic columns; nullopt when its reading was cancelled. Its memory
// goes back as it is read (a large file's text and points are then never held whole at once)
// where it is the file's own bytes; `forgotten` says whether it went.
std::optional<PointsText::Result> ReadPlain(Text& text, const QString& file, bool& forgotten);

}  // namespace TextFile
