#pragma once
// A file's text as the File menu opens it: its table found in its first piece, then read with
// the automatic columns, or whole for the import preview, the progress shown once it takes
// longer than half a second, with Cancel.

#include <QProgressDialog>
#include <QString>
#include <memory>
#include <optional>

#include "app/files/TableInPieces.h"
#include "data/text/ReadResult.h"
#include "data/text/TextEncoding.h"

namespace TextFile {

// A file that takes longer than this to read shows its progress, with Cancel.
extern int progressAfterMs;

// The file opened with its table found (TableInPieces.h); nullptr when it could not be opened
// (the reason shown).
std::unique_ptr<TableInPieces::File> Load(const QString& file);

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

// The file read with the automatic columns a piece at a time, so that its text is never held
// whole beside its points; nullopt when its reading was cancelled or failed (the reason shown).
std::optional<PointsText::Result> ReadPlain(TableInPieces::File& text, const QString& file);

// The file's whole text, for the import preview; nullptr when it could not be read (the reason
// shown).
const TextEncoding::Decoded* Whole(TableInPieces::File& text, const QString& file);

}  // namespace TextFile
