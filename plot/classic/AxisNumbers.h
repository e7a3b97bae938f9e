#pragma once
// Where the numbers and grid lines of an axis stand, and the texts of its numbers.

#include <cstdint>
#include <string>

namespace VellPlot {

// Multiples of `step` along an axis from lo to hi: positions (lo + sdvig) + i * step for
// i = 0 .. last, sdvig being the shift from lo up to the first multiple. The caller's spacing
// test (step * scale at least a minimum distance) bounds `last` by the plot area's size.
struct Multiples {
    bool drawable = false;  // false when the range, step or scale is not finite
    double sdvig = 0;
    std::int32_t last = -1;
};

Multiples multiplesOf(double lo, double hi, double step, double scale);

// The value the i-th number of an axis stands for: the multiple as computed, except that one
// closer to zero than a millionth of the spacing is exactly 0 (not "1.11E-16").
double AxisValue(double lo, const Multiples& m, std::int32_t i, double step);

// The fewest significant digits, 4 to 16, that keep neighbouring numbers of the axis apart
// (x from 1000001 to 1000006 needs 7, not the 4 that read "1.0E+6" for every one).
std::int32_t AxisPrecision(double lo, double hi, double step);

std::string AxisText(double v, std::int32_t precision);

}  // namespace VellPlot
