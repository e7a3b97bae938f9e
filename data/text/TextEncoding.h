#pragma once
// Which encoding a text file is in, and its text as UTF-8.
//
// A byte order mark decides: UTF-8, or UTF-16 little or big endian (Windows Notepad's
// "Unicode"). Without one, a text whose every other byte is 0, as ASCII in UTF-16 has it, is
// UTF-16; a text that is valid UTF-8, or nearly (a stray byte or two among its characters of
// more than one byte), is UTF-8; any other is an 8-bit code page
// of Windows: 1251 where its letters above ASCII come in runs, as Cyrillic words do, else 1252
// with its single accented letters. Numbers are ASCII in all of them, so only names and titles
// need converting; a UTF-16 text is converted whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace TextEncoding {

// UTF-8 or a code page is told from this many bytes at most: any longer text that begins with
// the same ones has the same encoding.
constexpr std::size_t kBytesLookedAt = 1 << 20;

enum class Encoding { utf8, utf8WithMark, utf16le, utf16be, utf16leUnmarked, utf16beUnmarked, windows1251, windows1252 };

// "UTF-8", "UTF-16 LE", "Windows-1251", ...
const char* Name(Encoding encoding);
// False for the encodings that were guessed: the code pages and UTF-16 without its mark.
bool Marked(Encoding encoding);

// Whether a text that begins so is UTF-16, marked or not: it is then converted whole.
bool Utf16(std::string_view start);

// A text ready to read: its encoding, and its bytes without the byte order mark (UTF-16 turned
// into UTF-8). Only a bounded prefix is looked at to tell UTF-8 from a code page.
class Decoded {
public:
    // The text may be a view of `raw`, which must outlive it: a temporary string is refused.
    explicit Decoded(std::string_view raw);
    explicit Decoded(std::string&&) = delete;
    // The text read in the encoding the user gives, whatever its bytes suggest.
    Decoded(std::string_view raw, Encoding encoding);
    Decoded(std::string&&, Encoding) = delete;
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;

    Encoding encoding() const { return encoding_; }
    // The bytes as they came, byte order mark and all.
    std::string_view raw() const { return raw_; }
    std::string_view text() const { return converted_ ? std::string_view(storage_) : view_; }
    // A piece of text() (a name, a title) as UTF-8.
    std::string Utf8(std::string_view piece) const;

private:
    Encoding encoding_ = Encoding::utf8;
    std::string_view raw_;
    std::string_view view_;
    std::string storage_;
    bool converted_ = false;
};

// A piece of a text in `encoding` (a name, a title) as UTF-8, a byte that is no character as
// ValidUtf8 takes it; a UTF-16 text's pieces are UTF-8 already, as Decoded gives them.
std::string Utf8(Encoding encoding, std::string_view piece);
// Whether every byte of the text belongs to a UTF-8 character.
bool IsUtf8(std::string_view text);
// The text with every byte that is no UTF-8 character as U+FFFD: what a file's title or name
// holds is always written back as UTF-8.
std::string ValidUtf8(std::string_view text);

// The UTF-8 of a UTF-16 text that starts with its byte order mark; a unit that is not part
// of a character (a lone surrogate, an odd last byte) becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view text);

}  // namespace TextEncoding
