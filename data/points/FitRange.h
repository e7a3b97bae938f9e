#pragma once
// The x range a fit takes its points from, both ends in; an open end is an infinite one. A point
// outside the range stays in the list and on the plot, out of the fit.

#include <limits>

namespace VellData {

struct FitRange {
    static constexpr double kOpen = std::numeric_limits<double>::infinity();
    double from = -kOpen, to = kOpen;

    // Every x, the range of a fit nobody narrowed.
    bool Whole() const { return from == -kOpen && to == kOpen; }
    // Every x is in the whole range, a NaN too; a NaN is in no other.
    bool Holds(double x) const { return (x >= from && x <= to) || Whole(); }
    bool operator==(const FitRange&) const = default;
};

}  // namespace VellData
