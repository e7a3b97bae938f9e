#pragma once
// Keywords in texts of any encoding are ASCII: "s0", "title", "inf".

#include <algorithm>
#include <string_view>

// An ASCII letter in lower case; any other byte as it is.
inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether s is `lower` (given in lower case) in any case of its ASCII letters.
inline bool EqualsIgnoringCase(std::string_view s, std::string_view lower) {
    return s.size() == lower.size() && std::equal(s.begin(), s.end(), lower.begin(), [](char a, char b) { return (a | 0x20) == b; });
}
