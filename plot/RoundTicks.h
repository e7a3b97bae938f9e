#pragma once
// Ticks of an axis at round numbers, as a figure in a report has them: 1, 2 or
// 5 × 10ⁿ apart, every number of one axis written with the same decimals.
// Numbers that would need more than five digits, or that stay below 10⁻², are
// written scaled by a common power of ten (a multiple of three), and when the
// ticks differ only far behind their leading digits, after an offset too; the
// axis then carries a note, so that
//
//   value = offset + number · 10^power        ("·10⁻³",  "·10⁻³ + 1·10⁹")
//
// A logarithmic axis has its ticks at powers of ten, or at 1, 2 and 5 × 10ⁿ where
// fewer than three powers fall in its range, each number written as it is ("0.02",
// "500") or, far from 1, as a power ("10⁻⁵", "2·10⁶"); it has no note.
//
// Qt-free: the plot measures the texts, this only chooses them.

#include <cstdint>
#include <string>

namespace RoundTicks {

struct Axis {
    double first = 0;        // the lowest tick within the range: index · step
    double index = 0;        // the multiple of the step it is
    double step = 0;         // > 0
    std::int32_t count = 0;  // ticks first, first + step, …; 0 when the range has none
    std::int32_t power = 0;  // numbers are written in units of 10^power …
    double offset = 0;       // … after this is taken off: offsetIndex steps, or digits·10^offsetPower
    double offsetIndex = 0;
    double offsetDigits = 0;
    std::int32_t offsetPower = 0;
    std::int32_t decimals = 0;
    // A logarithmic axis: the ticks are the powers of ten (index + i)·step, or with `fine` the
    // (index + i)-th of 1, 2, 5, 10, 20, … counted from 10⁰, step 1.
    bool log = false;
    bool fine = false;

    // One rounding from the exact multiple, so that the ends are the multiples the range was
    // widened to.
    double At(std::int32_t i) const { return log ? Logarithmic(index + i) : (index + i) * step; }
    double Logarithmic(double k) const;
    // The i-th number as written ("0.5", "−1.0", "250"); the minus is U+2212.
    std::string Label(std::int32_t i) const;
    // What the numbers leave out ("·10⁻³", "·10⁻³ + 1·10⁹"); empty when nothing.
    std::string Note() const;
};

// The finest step of 1, 2 or 5 × 10ⁿ that puts at most `most` ticks in [lo, hi]
// (either order), at least one. A single value stands for the range around it a
// fifth of its size (1 for 0). No ticks when the range is not finite.
Axis Choose(double lo, double hi, std::int32_t most);

// Ticks `step` apart from the first multiple of it in [lo, hi] (typed ranges
// and spacings). No ticks when the step does not fit at least one tick or gives
// more than `most`.
Axis Spaced(double lo, double hi, double step, std::int32_t most);

// The range [lo, hi] widened to the ticks outside it, for an axis of at most
// `most` ticks: the data lie strictly inside, never on the ends. The axis
// returned has those ends as its first and last ticks.
Axis Widened(double lo, double hi, std::int32_t most);

// Ticks of a logarithmic axis over [lo, hi] (either order, both above 0): at most `most`
// numbered powers of ten, every so many decades when they are too many; where fewer than three
// fall in the range, 1, 2 and 5 × 10ⁿ when they fit; where fewer than two of either do, the
// round ticks of Choose. No ticks for a range not above 0.
Axis Logarithmic(double lo, double hi, std::int32_t most);
// The range [lo] … [hi] (lo ≤ hi, both above 0) widened to the 1, 2 or 5 × 10ⁿ at or beyond its
// ends; a single value, to those about it.
void WidenLogarithmic(double& lo, double& hi);
// The grid lines of a logarithmic axis numbered by `numbers`: at 1, 2 and 5 × 10ⁿ in [lo, hi]
// where at most `most` fit, else at every power of ten, else at the numbers.
Axis LogGrid(const Axis& numbers, double lo, double hi, std::int32_t most);

// A power of ten as written in a note: "10⁻³", "10¹²"; "1" for 0.
std::string PowerOfTen(std::int32_t power);

}  // namespace RoundTicks
