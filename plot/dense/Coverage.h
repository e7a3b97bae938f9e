#pragma once
// The device pixels that a heap of black shapes covers, and a few rectangles that paint
// exactly those pixels: the same picture from a hundred thousand markers as from a handful of
// calls. Qt-free, so that a test can check it pixel by pixel.

#include <cstdint>
#include <vector>

namespace VellPlot {

class Coverage {
public:
    Coverage(std::int64_t width, std::int64_t height);

    std::int64_t Width() const { return width_; }
    std::int64_t Height() const { return height_; }
    // Covers the pixels [l, r) × [t, b), as far as they lie inside.
    void Fill(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b);
    bool Covered(std::int64_t x, std::int64_t y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return (bits_[static_cast<std::size_t>(y * words_ + x / 64)] >> (x % 64) & 1) != 0;
    }
    // Covers what `other`, of the same size, covers too.
    void Join(const Coverage& other);
    // Whether every pixel of [l, r) × [t, b) inside is covered.
    bool AllCovered(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) const;
    // Calls rect(l, t, r, b) for rectangles [l, r) × [t, b) that do not overlap and together
    // cover the covered pixels; a run of rows with the same span is one rectangle.
    template <class Rect>
    void Rectangles(Rect rect) const;

private:
    // The spans [begin, end) of covered pixels in row y, left to right.
    void spans(std::int64_t y, std::vector<std::int64_t>& out) const;

    std::int64_t width_, height_, words_;
    std::vector<std::uint64_t> bits_;  // row by row, words_ words a row
};

template <class Rect>
void Coverage::Rectangles(Rect rect) const {
    struct Open {
        std::int64_t begin, end, top;
    };
    std::vector<Open> open, still;
    std::vector<std::int64_t> row;
    for (std::int64_t y = 0; y <= height_; ++y) {
        row.clear();
        if (y < height_) spans(y, row);
        // Both lists run left to right; a span that goes on unchanged keeps its rectangle open.
        still.clear();
        std::size_t i = 0, j = 0;
        while (i < open.size() || j < row.size()) {
            const bool haveOpen = i < open.size(), haveSpan = j < row.size();
            if (haveOpen && haveSpan && open[i].begin == row[j] && open[i].end == row[j + 1]) {
                still.push_back(open[i]);
                ++i;
                j += 2;
            } else if (haveOpen && (!haveSpan || open[i].begin <= row[j])) {
                rect(open[i].begin, open[i].top, open[i].end, y);
                ++i;
            } else {
                still.push_back({row[j], row[j + 1], y});
                j += 2;
            }
        }
        open.swap(still);
    }
}

}  // namespace VellPlot
