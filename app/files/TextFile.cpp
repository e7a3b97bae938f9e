/*
 * Opens a table file for the windows, showing a message when that fails and a cancellable progress
 * dialog while the points are read. Load comes first and hands over the open file; ReadPlain or
 * Whole then takes the text from it.
 */
#include "app/files/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "framework/Messages.h"
#include "data/text/TableReader.h"

namespace TextFile {

int progressAfterMs = 500;

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};

constexpr int kProgressSteps = 1000;

void setUp(QProgressDialog& dialog, const QString& file) {
    dialog.setLabelText(Tr::tr("Reading %1…").arg(QFileInfo(file).fileName()));
    dialog.setCancelButtonText(Tr::tr("Cancel"));
    dialog.setRange(0, kProgressSteps);
    dialog.setWindowTitle(Tr::tr("Open"));
    dialog.setWindowModality(Qt::WindowModal);
    // Set before setValue(0), which starts the dialog's clock.
    dialog.setMinimumDuration(progressAfterMs);
    dialog.setValue(0);
}

void couldNotOpen(const QString& file, const QString& why) {
    Messages::Warn(Tr::tr("Open"), Tr::tr("Could not open %1.").arg(QDir::toNativeSeparators(file)), why);
}

}  // namespace

std::unique_ptr<TableInPieces::File> Load(const QString& file) {
    auto text = std::make_unique<TableInPieces::File>();
    QString error;
    if (!text->Open(file, error)) {
        couldNotOpen(file, error);
        return nullptr;
    }
    return text;
}

Progress::Progress(const QString& file) : dialog_(Messages::Parent()) { setUp(dialog_, file); }

Progress::~Progress() { dialog_.reset(); }

PointsText::Progress Progress::Tell() {
    // The function holds this object's address, so the Progress must outlive the reading that
    // calls it.
    return [this](double done) {
        // A share of 0.25 becomes step 250. Setting the value of a modal dialog also lets Qt
        // handle events, which is how a click on Cancel is noticed.
        dialog_.setValue(static_cast<int>(done * kProgressSteps));
        return !dialog_.wasCanceled();
    };
}

std::optional<PointsText::Result> ReadPlain(TableInPieces::File& text, const QString& file) {
    Progress progress(file);
    TableReader::Options options;
    options.progress = progress.Tell();
    QString error;
    std::optional<PointsText::Result> result =
        text.Read(TextTable::Automatic(text.Format()), QFileInfo(file).fileName().toStdString(), options, error);
    if (!result) couldNotOpen(file, error);
    // A cancelled reading returns nothing without a message, since the user asked for it.
    if (!result || result->cancelled) return std::nullopt;
    return result;
}

// The text returned belongs to the file object and must not be used after it is gone.
const TextEncoding::Decoded* Whole(TableInPieces::File& text, const QString& file) {
    QString error;
    const TextEncoding::Decoded* whole = text.Whole(error);
    if (whole == nullptr) couldNotOpen(file, error);
    return whole;
}

}  // namespace TextFile
