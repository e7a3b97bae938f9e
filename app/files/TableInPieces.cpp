#include "app/files/TableInPieces.h"

#include <algorithm>

#include "data/text/TableSniffer.h"

namespace TableInPieces {

namespace {

// The pieces after the first; the first is at least as long.
constexpr auto kPiece = static_cast<qint64>(TableReader::kPieceBytes);

// Where a piece of `bytes` ending with a whole line ends: after its last "\n"; 0 for none.
qsizetype wholeLines(const QByteArray& bytes) { return bytes.lastIndexOf('\n') + 1; }

}  // namespace

File::File() = default;
File::~File() = default;

bool File::Open(const QString& path, QString& error) {
    if (!source_.Open(path, error)) return false;
    // A megabyte past what the encoding looks at, and more while the sniffer would look further.
    for (qint64 want = static_cast<qint64>(TextEncoding::kBytesLookedAt) + kPiece;; want *= 2) {
        if (!source_.Append(bytes_, want - bytes_.size(), error)) return false;
        const bool utf16 = TextEncoding::Utf16(std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
        firstEnd_ = source_.AtEnd() ? bytes_.size() : utf16 ? 0 : wholeLines(bytes_);
        if (firstEnd_ == 0 && !source_.AtEnd()) continue;
        first_ = std::make_unique<TextEncoding::Decoded>(std::string_view(bytes_.constData(), static_cast<std::size_t>(firstEnd_)));
        bool beyond = false;
        format_ = TableSniffer::Sniff(*first_, &beyond);
        if (beyond || source_.AtEnd()) return true;
    }
}

std::optional<PointsText::Result> File::Read(TextTable::Choice choice, std::string_view name, const TableReader::Options& options, QString& error) {
    const std::string_view first = first_->text();
    TableReader::Pieces pieces(first_->encoding(), format_, choice, name, options, static_cast<std::size_t>(source_.Size()));
    // Room for as many points as the file has lines, the first piece's lines telling how long
    // they are.
    const double lines = static_cast<double>(std::count(first.begin(), first.end(), '\n') + 1);
    pieces.Reserve(static_cast<std::size_t>(lines * static_cast<double>(source_.Size()) / static_cast<double>(std::max<qsizetype>(firstEnd_, 1))));
    bool going = pieces.Read(first);
    first_.reset();
    bytes_.remove(0, firstEnd_);
    while (going && !source_.AtEnd()) {
        if (!source_.Append(bytes_, kPiece, error)) return std::nullopt;
        const qsizetype end = source_.AtEnd() ? bytes_.size() : wholeLines(bytes_);
        going = pieces.Read(std::string_view(bytes_.constData(), static_cast<std::size_t>(end)));
        bytes_.remove(0, end);
    }
    return pieces.Finish();
}

const TextEncoding::Decoded* File::Whole(QString& error) {
    if (source_.AtEnd()) return first_.get();
    if (!source_.Append(bytes_, source_.Size(), error)) return nullptr;
    first_ = std::make_unique<TextEncoding::Decoded>(std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
    return first_.get();
}

std::optional<PointsText::Result> Read(const QString& path, std::string_view name, QString& error) {
    File file;
    if (!file.Open(path, error)) return std::nullopt;
    return file.Read(TextTable::Automatic(file.Format()), name, {}, error);
}

}  // namespace TableInPieces
