#pragma once
// Sums of many terms, a block at a time: each block's own sums go into the totals when it is
// full, so that rounding grows with the length of a block and the number of blocks rather
// than with the number of terms.

#include <array>
#include <cstddef>

template <std::size_t K>
class BlockSums {
public:
    template <class... Terms>
    void Add(Terms... terms) {
        static_assert(sizeof...(Terms) == K);
        std::size_t i = 0;
        ((block_[i++] += terms), ...);
        if (++inBlock_ == kBlock) Flush();
    }

    const std::array<double, K>& Totals() {
        Flush();
        return total_;
    }

private:
    static constexpr std::size_t kBlock = 512;

    void Flush() {
        for (std::size_t i = 0; i < K; ++i) {
            total_[i] += block_[i];
            block_[i] = 0;
        }
        inBlock_ = 0;
    }

    std::array<double, K> total_{}, block_{};
    std::size_t inBlock_ = 0;
};
