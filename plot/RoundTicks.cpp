#include "plot/RoundTicks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace RoundTicks {

namespace {

constexpr std::int32_t kMostDigits = 5;
constexpr double kSmallest = 1e-2;  // numbers below this in size are scaled
constexpr std::int32_t kManyTicks = 1 << 20;

double pow10(std::int32_t e) { return std::pow(10.0, e); }

std::int32_t floorLog10(double v) { return static_cast<std::int32_t>(std::floor(std::log10(v))); }

// The place of the step's last significant digit: 0.738 → −3, 250 → 1, 5·10⁻⁴ →
// −4.
std::int32_t lastDigit(double step) {
    const std::int32_t top = floorLog10(step);
    // A subnormal step, and the power of ten it is divided by, hold fewer digits: the
    // tolerance grows with the gap between neighbouring doubles there.
    const double tolerance = std::max(1e-9, 64 * std::numeric_limits<double>::denorm_min() / step);
    for (std::int32_t e = top; e > top - 16; --e) {
        const double scaled = step / pow10(e);
        if (std::fabs(scaled - std::round(scaled)) <= tolerance * scaled) return e;
    }
    return top - 15;
}

// Digits before the decimal point of a size, at least one.
std::int32_t wholeDigits(double size) { return size < 1 ? 1 : floorLog10(size) + 1; }

std::int32_t engineering(double size) {
    const std::int32_t e = floorLog10(size);
    return 3 * static_cast<std::int32_t>(std::floor(e / 3.0));
}

// Power, offset and decimals of an axis whose ticks are set.
void writeOut(Axis& a) {
    a.power = 0;
    a.offset = 0;
    const std::int32_t digit = lastDigit(a.step);
    a.decimals = std::max(0, -digit);
    const double last = a.At(a.count - 1);
    const double size = std::max(std::fabs(a.first), std::fabs(last));
    if (size == 0 || (wholeDigits(size) + a.decimals <= kMostDigits && size >= kSmallest)) return;
    a.power = engineering(size);
    if (wholeDigits(size / pow10(a.power)) + std::max(0, a.power - digit) <= kMostDigits) {
        a.decimals = std::max(0, a.power - digit);
        return;
    }
    // The ticks share their leading digits: those go into the offset, down to the
    // place above the ticks' spread. The offset is a whole number of steps, so that
    // what is left of a tick is as exact as the tick's multiple.
    const double spread = std::max(last - a.first, a.step);
    std::int32_t place = floorLog10(spread) + 1;
    const double steps = std::round(pow10(place) / a.step);  // 10^(place − n) / m for a step m·10ⁿ: whole
    a.offsetDigits = std::floor(a.index / steps);
    a.offsetIndex = a.offsetDigits * steps;
    a.offset = a.offsetIndex * a.step;
    // Written with no digit more than it takes.
    while (a.offsetDigits != 0 && std::fmod(a.offsetDigits, 10) == 0) a.offsetDigits /= 10, ++place;
    a.offsetPower = place;
    // A rounder number among the ticks makes the better offset: 10⁹ rather than
    // 9.999999999·10⁸ for ticks about 10⁹, some of the numbers then below 0.
    auto digitsOf = [](double whole) { return std::to_string(static_cast<long long>(std::fabs(whole))).size(); };
    for (std::int32_t p = floorLog10(size) + 1; p > a.offsetPower; --p) {
        const double unit = pow10(p), round = std::ceil(a.first / unit) * unit;
        if (round > last) continue;
        if (round != 0 && digitsOf(round / unit) < digitsOf(a.offsetDigits)) {
            a.offsetIndex = std::round(round / a.step);
            a.offset = a.offsetIndex * a.step;
            a.offsetDigits = round / unit;
            a.offsetPower = p;
        }
        break;
    }
    const double rest = std::max(std::fabs(a.index - a.offsetIndex), std::fabs(a.index + a.count - 1 - a.offsetIndex)) * a.step;
    a.power = rest == 0 || (rest >= kSmallest && wholeDigits(rest) + std::max(0, -digit) <= kMostDigits) ? 0 : engineering(rest);
    a.decimals = std::max(0, a.power - digit);
}

// Ticks of `step` from the multiple k0 to k1; none when they leave the double
// range.
Axis between(double k0, double k1, double step) {
    Axis a;
    a.step = step;
    a.index = k0;
    a.first = k0 * step;
    const double count = k1 - k0 + 1;
    if (!std::isfinite(a.first) || !std::isfinite(k1 * step) || !(count >= 1)) return Axis{};
    // A step within a few units of the doubles' last place there gives ticks that
    // coincide.
    if (!(step > 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(a.first), std::fabs(k1 * step)))) return Axis{};
    if (count > kManyTicks) {  // far more than any axis shows: not worth writing out
        a.count = kManyTicks;
        return a;
    }
    a.count = static_cast<std::int32_t>(count);
    writeOut(a);
    return a;
}

// The range to choose ticks in: ordered, and a single value opened around
// itself.
bool ordered(double& lo, double& hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) {
        const double half = lo == 0 ? 1 : std::fabs(lo) / 10;
        lo -= half;
        hi += half;
    }
    return true;
}

// Calls fits(step) on the steps 1, 2, 5 × 10ⁿ upwards from below a `most`-th of
// the range, and returns the first axis it accepts.
template <class Fits>
Axis firstFitting(double lo, double hi, std::int32_t most, Fits fits) {
    if (!ordered(lo, hi) || most < 1) return Axis{};
    const double least = hi / most - lo / most;  // apart, without overflowing
    if (!(least > 0) || !std::isfinite(least)) return Axis{};
    for (std::int32_t e = floorLog10(least) - 1, tries = 0; tries < 12; ++e, ++tries)
        for (const double mantissa : {1.0, 2.0, 5.0})
            if (Axis a = fits(lo, hi, mantissa * pow10(e)); a.count > 0 && a.count <= most) return a;
    return Axis{};
}

}  // namespace

double Axis::Logarithmic(double k) const {
    if (!fine) return pow10(static_cast<std::int32_t>(k * step));
    static constexpr double kMantissas[] = {1, 2, 5};
    const double decade = std::floor(k / 3);
    return kMantissas[static_cast<std::size_t>(k - 3 * decade)] * pow10(static_cast<std::int32_t>(decade));
}

std::string Axis::Label(std::int32_t i) const {
    if (log) {
        const double v = At(i);
        const std::int32_t e = floorLog10(v * (1 + 1e-12));
        char text[64];
        if (e >= -3 && e <= 4) {
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(std::max(0, -e)), v);
            return text;
        }
        const long long mantissa = std::llround(v / pow10(e));
        return (mantissa == 1 ? "" : std::to_string(mantissa) + "·") + PowerOfTen(e);
    }
    double v = (index + i - offsetIndex) * step / pow10(power);
    if (std::fabs(v) < step / pow10(power) * 1e-6) v = 0;  // no "−0.0" where zero was meant
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), std::fabs(v));
    return (v < 0 ? "\u2212" : "") + std::string(text);
}

std::string PowerOfTen(std::int32_t power) {
    if (power == 0) return "1";
    static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits;
    for (std::int32_t p = std::abs(power); p > 0; p /= 10) digits = kSuperscript[p % 10] + digits;
    return "10" + std::string(power < 0 ? "⁻" : "") + digits;
}

std::string Axis::Note() const {
    std::string note = power == 0 ? "" : "·" + PowerOfTen(power);
    if (offset == 0) return note;
    // The offset as an integer unless it ends in zeros: "+ 1000010", "+ 1·10⁹",
    // "− 2.5·10⁻⁶"; its digits are whole and end in no zero.
    const std::string digits = std::to_string(static_cast<long long>(std::fabs(offsetDigits)));
    std::string written;
    if (offsetPower >= 0 && offsetPower < 3 && digits.size() + static_cast<std::size_t>(offsetPower) <= 15) {
        written = digits + std::string(static_cast<std::size_t>(offsetPower), '0');
    } else {
        const std::string mantissa = digits.size() == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
        written = mantissa + "·" + PowerOfTen(offsetPower + static_cast<std::int32_t>(digits.size()) - 1);
    }
    return note + (note.empty() ? "" : " ") + (offset < 0 ? "\u2212 " : "+ ") + written;
}

Axis Choose(double lo, double hi, std::int32_t most) {
    return firstFitting(lo, hi, most,
                        [](double l, double h, double step) { return between(std::ceil(l / step), std::floor(h / step), step); });
}

Axis Widened(double lo, double hi, std::int32_t most) {
    return firstFitting(lo, hi, most, [](double l, double h, double step) {
        double k0 = std::floor(l / step), k1 = std::ceil(h / step);
        if (k0 * step >= l) k0 -= 1;
        if (k1 * step <= h) k1 += 1;
        return between(k0, k1, step);
    });
}

namespace {

// The k-th of 1, 2, 5, 10, 20, … counted from 10⁰.
double fineAt(double k) { return Axis{.log = true, .fine = true}.Logarithmic(k); }

// The k of the one of them at or below v, and at or above it.
double fineBelow(double v) {
    double k = 3.0 * floorLog10(v);
    while (fineAt(k + 1) <= v) ++k;
    while (fineAt(k) > v) --k;
    return k;
}
double fineAbove(double v) {
    const double k = fineBelow(v);
    return fineAt(k) < v ? k + 1 : k;
}

Axis logTicks(double first, double last, double step, bool fine) {
    Axis a{.step = step, .log = true, .fine = fine};
    a.index = first;
    a.count = static_cast<std::int32_t>(last - first) + 1;
    a.first = a.At(0);
    return a;
}

// The powers of ten in [lo, hi], every `step` decades.
Axis decades(double lo, double hi, double step) {
    return logTicks(std::ceil(std::log10(lo) / step - 1e-9), std::floor(std::log10(hi) / step + 1e-9), step, false);
}

}  // namespace

Axis Logarithmic(double lo, double hi, std::int32_t most) {
    if (hi < lo) std::swap(lo, hi);
    if (!(lo > 0) || !std::isfinite(hi) || most < 1) return Axis{};
    Axis a = decades(lo, hi, 1);
    for (const double step : {2.0, 3.0, 5.0, 10.0, 20.0, 50.0, 100.0})
        if (a.count > most) a = decades(lo, hi, step);
    // Fewer than three powers say little: 1, 2 and 5 × 10ⁿ, where there is room for them.
    if (a.count < 3)
        if (const Axis fine = logTicks(fineAbove(lo), fineBelow(hi), 1, true); fine.count <= most && fine.count >= 2) a = fine;
    return a.count < 2 || a.count > most ? Choose(lo, hi, most) : a;
}

void WidenLogarithmic(double& lo, double& hi) {
    double below = fineBelow(lo), above = fineAbove(hi);
    if (below == above) --below, ++above;  // one value, on a tick: those about it
    lo = fineAt(below);
    hi = fineAt(above);
}

Axis LogGrid(const Axis& numbers, double lo, double hi, std::int32_t most) {
    if (!numbers.log || numbers.fine) return numbers;
    if (hi < lo) std::swap(lo, hi);
    if (const Axis fine = logTicks(fineAbove(lo), fineBelow(hi), 1, true); fine.count <= most) return fine;
    if (const Axis every = decades(lo, hi, 1); every.count <= most) return every;
    return numbers;
}

Axis Spaced(double lo, double hi, double step, std::int32_t most) {
    if (!(step > 0) || !std::isfinite(step) || !ordered(lo, hi)) return Axis{};
    // Too many for the room: every second, fifth, tenth … of them.
    for (std::int32_t e = 0; e < 300; ++e)
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double every = step * mantissa * pow10(e);
            const Axis a = between(std::ceil(lo / every), std::floor(hi / every), every);
            if (a.count <= most) return a;
        }
    return Axis{};
}

}  // namespace RoundTicks
