#pragma once
// Text saved as UTF-16 with a byte order mark, turned into UTF-8.

#include <string>
#include <string_view>

namespace Utf16 {

// True when text starts with the UTF-16 byte order mark, little or big endian.
bool HasByteOrderMark(std::string_view text);
// The UTF-8 of a UTF-16 text that starts with its byte order mark; a unit that is not part
// of a character (a lone surrogate, an odd last byte) becomes U+FFFD.
std::string ToUtf8(std::string_view text);

}  // namespace Utf16
