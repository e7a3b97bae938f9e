#include "data/text/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace TextEncoding {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The characters of bytes 0x80 to 0xBF; from 0xC0 on, Windows-1251 has А to я and
// Windows-1252 the Latin-1 letters, each in code point order.
constexpr char16_t kWindows1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr char16_t kWindows1252[64] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
};

// Writes one code point as one to four bytes, unchecked: callers must pass no surrogate and
// nothing above 0x10FFFF. For example, 0xB0 gives 0xC0 | 2 and 0x80 | 0x30, the bytes C2 B0.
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

// substr stops at the end of the text, so one shorter than the mark compares unequal and nothing
// is read past its end.
bool startsWith(std::string_view text, std::string_view mark) { return text.substr(0, mark.size()) == mark; }

// The length of the UTF-8 character at `i`, 0 where the bytes there are none; one cut off by the
// end, `cut` set, counts as whole.
std::size_t characterAt(std::string_view text, std::size_t i, bool& cut) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    char32_t least = 0;
    if (c >= 0xC2 && c <= 0xDF) length = 2, least = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, least = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, least = 0x10000;
    else return 0;
    if (i + length > text.size()) {
        cut = true;
        return text.size() - i;
    }
    char32_t code = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
    return length;
}

// The characters of more than one byte in the text, and the bytes that are no character.
struct Utf8Count {
    std::size_t wide = 0, stray = 0;
};
Utf8Count countUtf8(std::string_view text, bool cutAtEnd) {
    Utf8Count count;
    for (std::size_t i = 0; i < text.size();) {
        bool cut = false;
        const std::size_t length = characterAt(text, i, cut);
        if (length == 0 || (cut && !cutAtEnd)) ++count.stray, ++i;
        else count.wide += length > 1, i += length;
    }
    return count;
}

bool isLetterOfCodePage(unsigned char c) { return c >= 0xC0; }

// UTF-16 without a byte order mark, told by the zero bytes of its ASCII: little endian when
// nearly every unit of the first ones is a byte and a zero, big endian when a zero and a byte.
// NUL bytes a logger pads a line with come in pairs of zeros, and make it neither.
std::optional<bool> unmarkedUtf16(std::string_view text) {
    constexpr std::size_t kUnitsLookedAt = 2048;
    std::size_t units = 0, little = 0, big = 0;
    for (std::size_t i = 0; i + 1 < text.size() && units < kUnitsLookedAt; i += 2, ++units) {
        const bool first = text[i] == '\0', second = text[i + 1] == '\0';
        little += !first && second;
        big += first && !second;
    }
    // Fewer than two whole units, that is under four bytes, are too little evidence, and an empty
    // text would otherwise pass the next test as 0 >= 0.
    if (units < 2) return std::nullopt;
    // Nine tenths in whole numbers: of 2048 units at least 1844 must fit, which leaves room for
    // some characters outside ASCII, such as a degree sign.
    if (10 * little >= 9 * units) return true;
    if (10 * big >= 9 * units) return false;
    return std::nullopt;
}

// The UTF-8 of UTF-16 units; a unit that is not part of a character (a lone surrogate, an odd
// last byte) becomes U+FFFD.
std::string fromUtf16(std::string_view text, bool little) {
    std::string out;
    out.reserve(text.size() / 2);
    auto unit = [&](std::size_t i) -> char16_t {
        const auto lo = static_cast<unsigned char>(text[little ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(text[little ? i + 1 : i]);
        return static_cast<char16_t>(hi << 8 | lo);
    };
    std::size_t i = 0;
    for (; i + 1 < text.size(); i += 2) {
        const char16_t u = unit(i);
        // A pair needs four bytes from i on. When the second unit is missing or no low surrogate,
        // only the first is replaced, and the next is read afresh so that a good character after
        // it isn't lost.
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < text.size()) {
            const char16_t next = unit(i + 2);
            if (next >= 0xDC00 && next < 0xE000) {
                // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
                // = 0x1F600.
                append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        append(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
    }
    if (i < text.size()) append(out, kReplacement);
    return out;
}

// Cyrillic words in Windows-1251 are runs of bytes from 0xC0 up; German or French words in
// Windows-1252 have one such letter among ASCII ones.
Encoding codePageOf(std::string_view text) {
    // Each high letter is counted once, by whether a neighbouring byte is one too. A five-letter
    // Cyrillic word adds five to inRuns, a lone umlaut one to alone.
    std::size_t inRuns = 0, alone = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isLetterOfCodePage(c)) continue;
        const bool before = i > 0 && isLetterOfCodePage(static_cast<unsigned char>(text[i - 1]));
        const bool after = i + 1 < text.size() && isLetterOfCodePage(static_cast<unsigned char>(text[i + 1]));
        ++(before || after ? inRuns : alone);
    }
    // A tie goes to Windows-1252, also when both counts are 0 because the only bytes above ASCII
    // lie below 0xC0, as with a lone degree sign 0xB0.
    return inRuns > alone ? Encoding::windows1251 : Encoding::windows1252;
}

}  // namespace

const char* Name(Encoding encoding) {
    switch (encoding) {
        case Encoding::utf8: return "UTF-8";
        case Encoding::utf8WithMark: return "UTF-8 with byte order mark";
        case Encoding::utf16le: return "UTF-16 LE";
        case Encoding::utf16be: return "UTF-16 BE";
        case Encoding::utf16leUnmarked: return "UTF-16 LE without byte order mark";
        case Encoding::utf16beUnmarked: return "UTF-16 BE without byte order mark";
        case Encoding::windows1251: return "Windows-1251";
        case Encoding::windows1252: return "Windows-1252";
    }
    return "";
}

// Plain UTF-8 counts as marked too. An encoding added to the enum does so as well unless it is
// listed here.
bool Marked(Encoding encoding) {
    return encoding != Encoding::windows1251 && encoding != Encoding::windows1252 && encoding != Encoding::utf16leUnmarked &&
           encoding != Encoding::utf16beUnmarked;
}

// These are the tests the detecting constructor makes, so both agree if `start` holds the first
// 4096 bytes, or the whole of a shorter text.
bool Utf16(std::string_view start) { return startsWith(start, "\xFF\xFE") || startsWith(start, "\xFE\xFF") || unmarkedUtf16(start).has_value(); }

Decoded::Decoded(std::string_view raw, Encoding encoding) : encoding_(encoding), raw_(raw), view_(raw) {
    const bool marked = startsWith(raw, "\xFF\xFE") || startsWith(raw, "\xFE\xFF");
    switch (encoding) {
        case Encoding::utf16le:
        case Encoding::utf16be:
        case Encoding::utf16leUnmarked:
        case Encoding::utf16beUnmarked:
            // Either mark is dropped, but the byte order follows the encoding given, even where
            // the mark says otherwise.
            storage_ = fromUtf16(raw.substr(marked ? 2 : 0), encoding == Encoding::utf16le || encoding == Encoding::utf16leUnmarked);
            // A flag is needed because storage_ may rightly be empty: for a text of just a mark,
            // text() must give nothing, not the raw bytes.
            converted_ = true;
            break;
        default:
            if (startsWith(raw, "\xEF\xBB\xBF")) view_.remove_prefix(3);
    }
}

Decoded::Decoded(std::string_view raw) : raw_(raw), view_(raw) {
    if (startsWith(raw, "\xFF\xFE") || startsWith(raw, "\xFE\xFF")) {
        encoding_ = raw[0] == '\xFF' ? Encoding::utf16le : Encoding::utf16be;
        storage_ = Utf16ToUtf8(raw);
        converted_ = true;
        return;
    }
    if (const std::optional<bool> little = unmarkedUtf16(raw)) {
        encoding_ = *little ? Encoding::utf16leUnmarked : Encoding::utf16beUnmarked;
        storage_ = fromUtf16(raw, *little);
        converted_ = true;
        return;
    }
    if (startsWith(raw, "\xEF\xBB\xBF")) {
        encoding_ = Encoding::utf8WithMark;
        view_.remove_prefix(3);
        return;
    }
    // A stray byte among UTF-8 characters (a title pasted from elsewhere) leaves the text
    // UTF-8: a code page's text has no such characters but by chance.
    const std::string_view prefix = raw.substr(0, kBytesLookedAt);
    const Utf8Count count = countUtf8(prefix, prefix.size() < raw.size());
    if (count.stray > 0 && count.stray > count.wide) encoding_ = codePageOf(prefix);
}

std::string Decoded::Utf8(std::string_view piece) const { return TextEncoding::Utf8(encoding_, piece); }

std::string Utf8(Encoding encoding, std::string_view piece) {
    if (encoding != Encoding::windows1251 && encoding != Encoding::windows1252) return ValidUtf8(piece);
    const char16_t* table = encoding == Encoding::windows1251 ? kWindows1251 : kWindows1252;
    const char32_t letters = encoding == Encoding::windows1251 ? 0x0410 - 0xC0 : 0;
    std::string out;
    out.reserve(piece.size() * 2);
    for (const char ch : piece) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) out += ch;
        else if (c < 0xC0) append(out, table[c - 0x80]);
        else append(out, letters + c);
    }
    return out;
}

bool IsUtf8(std::string_view text) { return countUtf8(text, false).stray == 0; }

std::string ValidUtf8(std::string_view text) {
    if (IsUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        bool cut = false;
        const std::size_t length = characterAt(text, i, cut);
        if (length == 0 || cut) {
            append(out, kReplacement);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// The text must hold at least the two bytes of the mark: the first is read unchecked and decides
// the byte order.
std::string Utf16ToUtf8(std::string_view text) { return fromUtf16(text.substr(2), text[0] == '\xFF'); }

}  // namespace TextEncoding
