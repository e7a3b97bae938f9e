#pragma once
// Keywords in texts of any encoding are ASCII: "s0", "title", "inf".

#include <algorithm>
#include <string_view>

// Whether s is `lower` (given in lower case) in any case of its ASCII letters.
inline bool EqualsIgnoringCase(std::string_view s, std::string_view lower) {
    return s.size() == lower.size() && std::equal(s.begin(), s.end(), lower.begin(), [](char a, char b) { return (a | 0x20) == b; });
}
