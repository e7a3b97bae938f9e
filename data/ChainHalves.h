#pragma once
// A pass over a long list by two threads at once, each summing one half of the chain: such a
// pass is bound by reading memory, which two cores do faster than one. The halves are fixed by
// a middle point that an earlier pass noted on its way (one point in, with n points, n / 2 are
// behind it), so the sums come out the same every time.

#include <array>
#include <cstddef>
#include <future>

#include "data/BlockSums.h"
#include "data/VellData.h"

namespace ChainHalves {

// Lists shorter than this are walked by one thread: starting another costs more than it saves.
constexpr std::int32_t kSplitFrom = 1 << 16;

// The sums that `add(point, sums)` makes over the whole chain, from `first` on, the half from
// `middle` (when not nullptr) on a thread of its own.
template <std::size_t K, class Add>
std::array<double, K> Sum(const VellData::Point* first, const VellData::Point* middle, const Add& add) {
    auto half = [&add](const VellData::Point* from, const VellData::Point* to) {
        BlockSums<K> sums;
        for (const VellData::Point* q = from; q != to; q = q->next) add(*q, sums);
        return sums.Totals();
    };
    if (middle == nullptr) return half(first, nullptr);
    std::future<std::array<double, K>> second = std::async(std::launch::async, half, middle, nullptr);
    std::array<double, K> total = half(first, middle);
    const std::array<double, K> rest = second.get();
    for (std::size_t i = 0; i < K; ++i) total[i] += rest[i];
    return total;
}

}  // namespace ChainHalves
