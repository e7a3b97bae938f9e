/*
 * Converts UTF-16 of either byte order to UTF-8 in one pass. The byte order mark decides how two
 * bytes make a unit, surrogate pairs are joined into one code point, and each code point is
 * appended as one to four bytes. ToUtf8 does not check for the mark itself, so HasByteOrderMark
 * must have returned true for the same text.
 */
#include "data/Utf16.h"

#include <cstdint>

namespace Utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The lead byte carries the top bits and each following byte six more: U+20AC becomes E2 82 AC.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool HasByteOrderMark(std::string_view text) {
    return text.size() >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'));
}

std::string ToUtf8(std::string_view text) {
    const bool little = text[0] == '\xFF';
    std::string out;
    out.reserve(text.size() / 2);
    auto unit = [&](std::size_t i) -> char16_t {
        // Going through unsigned char keeps a byte from 0x80 up from being sign-extended, which
        // would spoil the high half.
        const auto lo = static_cast<unsigned char>(text[little ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(text[little ? i + 1 : i]);
        return static_cast<char16_t>(hi << 8 | lo);
    };
    std::size_t i = 2;
    for (; i + 1 < text.size(); i += 2) {
        const char16_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < text.size()) {
            const char16_t next = unit(i + 2);
            if (next >= 0xDC00 && next < 0xE000) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Only the lone surrogate is replaced; the unit after it is still read by itself, so D83D
        // 0041 gives U+FFFD and "A".
        append(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
    }
    // With an odd length the loop stops one byte short of the end.
    if (i < text.size()) append(out, kReplacement);
    return out;
}

}  // namespace Utf16
