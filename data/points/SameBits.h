#pragma once
// Whether two doubles, or two lists of them, are the same bit for bit: a -0.0 beside 0.0, or a
// NaN of another payload, is a difference. An edit that changes only such bits is still an edit.

#include <bit>
#include <cstdint>
#include <vector>

namespace VellData {

inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

inline bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i], b[i])) return false;
    return true;
}

}  // namespace VellData
