#include "app/files/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/files/PointsFile.h"
#include "app/shell/Messages.h"
#include "data/text/TableReader.h"
#include "data/text/TableSniffer.h"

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
    dialog.setMinimumDuration(progressAfterMs);
    dialog.setValue(0);
}

}  // namespace

std::unique_ptr<Text> Load(const QString& file) {
    auto text = std::make_unique<Text>();
    QString openError;
    std::optional<QByteArray> bytes = PointsFile::Load(file, openError);
    if (!bytes) {
        Messages::Warn(Tr::tr("Open"), Tr::tr("Could not open %1.").arg(QDir::toNativeSeparators(file)), openError);
        return nullptr;
    }
    text->bytes = std::move(*bytes);
    text->decoded = std::make_unique<TextEncoding::Decoded>(std::string_view(text->bytes.constData(), static_cast<std::size_t>(text->bytes.size())));
    text->format = TableSniffer::Sniff(*text->decoded);
    return text;
}

Progress::Progress(const QString& file) : dialog_(Messages::Parent()) { setUp(dialog_, file); }

Progress::~Progress() { dialog_.reset(); }

PointsText::Progress Progress::Tell() {
    return [this](double done) {
        dialog_.setValue(static_cast<int>(done * kProgressSteps));
        return !dialog_.wasCanceled();
    };
}

std::optional<PointsText::Result> ReadPlain(Text& text, const QString& file, bool& forgotten) {
    Progress progress(file);
    TableReader::Options options;
    options.progress = progress.Tell();
    const std::string_view decoded = text.decoded->text();
    forgotten = decoded.data() >= text.bytes.constData() && decoded.data() <= text.bytes.constData() + text.bytes.size();
    if (forgotten) {
        const std::size_t start = static_cast<std::size_t>(decoded.data() - text.bytes.constData());
        options.passed = [&bytes = text.bytes, start](std::size_t offset) { PointsFile::Release(bytes, start + offset); };
    }
    PointsText::Result result = TableReader::Read(*text.decoded, text.format, TextTable::Automatic(text.format), QFileInfo(file).fileName().toStdString(), options);
    if (result.cancelled) return std::nullopt;
    return result;
}

}  // namespace TextFile
