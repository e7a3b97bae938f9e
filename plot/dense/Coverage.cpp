/*
 * Keeps one bit a pixel in 64-bit words, each row starting on a fresh word, so that filling,
 * joining and testing work on whole words. Fill and AllCovered clip to the grid and mask the first
 * and last word alike. Rectangles then reads each row back through spans as pairs of edges.
 */
#include "plot/dense/Coverage.h"

#include <algorithm>
#include <bit>

namespace VellPlot {

Coverage::Coverage(std::int64_t width, std::int64_t height)
    : width_(std::max<std::int64_t>(width, 0)),
      height_(std::max<std::int64_t>(height, 0)),
      words_((width_ + 63) / 64),
      bits_(static_cast<std::size_t>(words_ * height_), 0) {}

void Coverage::Fill(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    l = std::max<std::int64_t>(l, 0);
    t = std::max<std::int64_t>(t, 0);
    // Clipping here also keeps the unused bits past width_ in a row's last word at 0, so spans
    // ends there.
    r = std::min(r, width_);
    b = std::min(b, height_);
    if (l >= r || t >= b) return;
    const std::int64_t first = l / 64, last = (r - 1) / 64;
    const std::uint64_t head = ~std::uint64_t{0} << (l % 64);
    // With l = 70 and r = 130, head drops the low 6 bits of word 1 and tail keeps bits 0 and 1 of
    // word 2.
    const std::uint64_t tail = ~std::uint64_t{0} >> (63 - (r - 1) % 64);
    for (std::int64_t y = t; y < b; ++y) {
        std::uint64_t* row = bits_.data() + y * words_;
        if (first == last) {
            row[first] |= head & tail;
            continue;
        }
        row[first] |= head;
        for (std::int64_t w = first + 1; w < last; ++w) row[w] = ~std::uint64_t{0};
        row[last] |= tail;
    }
}

void Coverage::Join(const Coverage& other) {
    // Runs over this object's words, so `other` must have as many, laid out in equal rows.
    for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] |= other.bits_[i];
}

bool Coverage::AllCovered(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) const {
    l = std::max<std::int64_t>(l, 0);
    t = std::max<std::int64_t>(t, 0);
    r = std::min(r, width_);
    b = std::min(b, height_);
    // Nothing inside the grid counts as covered, so DenseMarks::Draw skips lines wholly outside
    // it.
    if (l >= r || t >= b) return true;
    const std::int64_t first = l / 64, last = (r - 1) / 64;
    const std::uint64_t head = ~std::uint64_t{0} << (l % 64);
    const std::uint64_t tail = ~std::uint64_t{0} >> (63 - (r - 1) % 64);
    for (std::int64_t y = t; y < b; ++y) {
        const std::uint64_t* row = bits_.data() + y * words_;
        for (std::int64_t w = first; w <= last; ++w) {
            const std::uint64_t mask = (w == first ? head : ~std::uint64_t{0}) & (w == last ? tail : ~std::uint64_t{0});
            if ((row[w] & mask) != mask) return false;
        }
    }
    return true;
}

// Appends without clearing `out`, and y must be a valid row.
void Coverage::spans(std::int64_t y, std::vector<std::int64_t>& out) const {
    const std::uint64_t* row = bits_.data() + y * words_;
    bool inside = false;
    for (std::int64_t w = 0; w < words_; ++w) {
        // Flip the word when inside a span, so that the next edge is always the next set bit.
        std::uint64_t word = inside ? ~row[w] : row[w];
        int from = 0;
        while (from < 64) {
            const std::uint64_t rest = from == 0 ? word : word >> from << from;
            if (rest == 0) break;
            const int edge = std::countr_zero(rest);
            out.push_back(std::min(w * 64 + edge, width_));
            inside = !inside;
            word = ~word;
            // The flip has cleared the bit at edge, so the search moves on: bits 3 to 5 give 3,
            // then 6.
            from = edge;
        }
    }
    if (inside) out.push_back(width_);
}

}  // namespace VellPlot
