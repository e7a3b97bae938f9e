/*
 * Turns a file name from bytes to text and back without losing a byte. FromBytes reads one UTF-8
 * character at a time and stores a byte that begins none as a lone low surrogate; ToBytes finds
 * these surrogates and puts the bytes back. The two must stay in step, since the name has to come
 * out as it went in.
 */
#include "framework/FileNames.h"

namespace FileNames {

namespace {

constexpr char32_t kKeptByte = 0xDC00;

// The length of the UTF-8 character at bytes[i] and its code point; 0 where none begins there.
std::size_t character(std::string_view bytes, std::size_t i, char32_t& code) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t least = 0;
    if (first < 0x80) length = 1, least = 0;
    else if (first >= 0xC2 && first <= 0xDF) length = 2, least = 0x80;
    else if (first >= 0xE0 && first <= 0xEF) length = 3, least = 0x800;
    else if (first >= 0xF0 && first <= 0xF4) length = 4, least = 0x10000;
    else return 0;
    if (i + length > bytes.size()) return 0;
    // The mask leaves the payload of the first byte: 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4.
    code = length == 1 ? first : first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // A surrogate written as UTF-8 is refused, so its three bytes are kept singly and cannot be
    // mistaken on the way back for one kept byte.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
    return length;
}

}  // namespace

QString FromBytes(std::string_view bytes) {
    QString name;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = character(bytes, i, code);
        if (length == 0) code = kKeptByte + static_cast<unsigned char>(bytes[i]);
        name += QString::fromUcs4(&code, 1);
        i += length == 0 ? 1 : length;
    }
    return name;
}

QByteArray ToBytes(const QString& name) {
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A low surrogate alone is a byte kept; with a high one before it, half a character.
        const bool kept = unit >= kKeptByte + 0x80 && unit <= kKeptByte + 0xFF && (i == 0 || !name[i - 1].isHighSurrogate());
        if (kept) {
            bytes += static_cast<char>(unit - kKeptByte);
            continue;
        }
        // A pair is converted at once, for toUtf8 cannot encode half a character.
        const qsizetype length = name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate() ? 2 : 1;
        bytes += name.mid(i, length).toUtf8();
        i += length - 1;
    }
    return bytes;
}

}  // namespace FileNames
