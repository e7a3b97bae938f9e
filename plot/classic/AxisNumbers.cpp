/*
 * Turns an axis range and spacing into numbered positions: multiplesOf finds the first multiple
 * and the last index, AxisValue the value at an index, and AxisPrecision tries those values
 * through AxisText.
 */
#include "plot/classic/AxisNumbers.h"

#include <cmath>

#include "framework/Strings.h"
#include "plot/FramePosition.h"

namespace VellPlot {

namespace {
constexpr std::int32_t kFewestDigits = 4, kMostDigits = 16;
// An axis with more numbers than this draws none (its spacing test fails long before).
constexpr std::int32_t kMostNumbers = 1000;
}  // namespace

Multiples multiplesOf(double lo, double hi, double step, double scale) {
    Multiples m;
    // The difference is tested too, as finite ends such as -1E308 and 1E308 lie further apart than
    // a double holds.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo) || !std::isfinite(step) ||
        !std::isfinite(scale) || step == 0)
        return m;
    m.drawable = true;
    // With lo = -2.5 and step = 1 the floor gives -3, a shift of -0.5, lifted below to 0.5: the
    // first multiple is -2.
    m.sdvig = static_cast<double>(floorToInt64(lo / step)) * step - lo;
    if (m.sdvig < 0) m.sdvig += step;
    m.last = clampToFrame(std::floor((hi - lo) / step) + 1);
    return m;
}

double AxisValue(double lo, const Multiples& m, std::int32_t i, double step) {
    const double v = (lo + m.sdvig) + i * step;
    return std::fabs(v) < 1e-6 * std::fabs(step) ? 0.0 : v;
}

std::int32_t AxisPrecision(double lo, double hi, double step) {
    const Multiples m = multiplesOf(lo, hi, step, 1);
    if (!m.drawable || m.last < 1 || m.last > kMostNumbers) return kFewestDigits;
    for (std::int32_t digits = kFewestDigits; digits < kMostDigits; ++digits) {
        bool apart = true;
        std::string before = AxisText(AxisValue(lo, m, 0, step), digits);
        // The first pair of equal neighbours ends the pass, and one more digit is tried.
        for (std::int32_t i = 1; i <= m.last && apart; ++i) {
            std::string text = AxisText(AxisValue(lo, m, i, step), digits);
            apart = text != before;
            before = std::move(text);
        }
        if (apart) return digits;
    }
    // Sixteen digits are returned untested.
    return kMostDigits;
}

std::string AxisText(double v, std::int32_t precision) { return Strings::RealToStringForm(v, precision, 0, 0, ' '); }

}  // namespace VellPlot
