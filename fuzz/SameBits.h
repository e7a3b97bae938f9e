#pragma once
// Whether two lists of doubles are the same bit for bit: a -0.0 read back as 0.0, or a NaN of
// another payload, is a difference.

#include <bit>
#include <cstdint>
#include <vector>

inline bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) return false;
    return true;
}
