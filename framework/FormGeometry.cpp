/*
 * Works in two passes. The first takes each control that is too narrow, measures the free pixels
 * up to its nearest neighbour or enclosing frame, and records what is still lacking as a strip at
 * its right edge. The second shifts left and right edges by the strips that start at or before
 * them. The first pass reads only unmoved rectangles, so the order of the controls does not
 * matter.
 */
#include "framework/FormGeometry.h"

#include <algorithm>
#include <map>

namespace FormGeometry {

namespace {

constexpr int kGap = 3;          // pixels kept free before a neighbour
constexpr int kGroupPadding = 6;  // pixels kept free inside a group's frame

bool overlapsVertically(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

bool contains(const Control& group, const QRect& r) {
    return group.group && group.rect.left() <= r.left() && r.right() <= group.rect.right() && group.rect.top() <= r.top() &&
           r.bottom() <= group.rect.bottom();
}

}  // namespace

void Fit(std::vector<Control>& controls, int& formWidth) {
    // Strips to let in, by where they go: x at the right edge of the control that needs them.
    std::map<int, int> strips;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect& r = controls[i].rect;
        const int missing = controls[i].needed - r.width();
        if (controls[i].group || missing <= 0) continue;
        const int right = r.left() + r.width();
        int limit = formWidth - kGap;
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (j == i) continue;
            const QRect& other = controls[j].rect;
            if (contains(controls[j], r)) limit = std::min(limit, other.left() + other.width() - kGroupPadding);
            else if (other.left() >= right - 1 && overlapsVertically(r, other)) limit = std::min(limit, other.left() - kGap);
        }
        const int room = std::max(0, limit - right);
        // Controls ending at the same x share one strip, the widest. Example: left 10, width 50,
        // needed 70 and a neighbour at 65 give right 60, room 2 and a strip of 18; the control
        // then ends at 80 and the neighbour starts at 83.
        if (missing > room) strips[right] = std::max(strips[right], missing - room);
    }
    auto moved = [&](int x) {
        int shift = 0;
        for (const auto& [at, width] : strips)
            if (at <= x) shift += width;
        return x + shift;
    };
    for (Control& c : controls) {
        const int left = moved(c.rect.left());
        const int right = moved(c.rect.left() + c.rect.width());
        c.rect = QRect(left, c.rect.top(), std::max(right - left, c.needed), c.rect.height());
    }
    formWidth = moved(formWidth);
}

}  // namespace FormGeometry
