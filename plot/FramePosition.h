#pragma once
// Turning computed positions into frame coordinates. A data value far outside the plotted
// range maps far outside the 32-bit range, and converting such a double (or a NaN) to an
// integer would be undefined; every conversion goes through here instead.

#include <cmath>
#include <cstdint>
#include <limits>

namespace VellPlot {

// The largest integer not above v, clamped to the 32-bit range; NaN gives 0.
inline std::int32_t clampToFrame(double v) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    return f <= lo ? std::numeric_limits<std::int32_t>::min()
         : f >= hi ? std::numeric_limits<std::int32_t>::max()
                   : static_cast<std::int32_t>(f);
}

// The largest integer not above v as a 64-bit integer, clamped likewise; NaN gives 0.
inline std::int64_t floorToInt64(double v) {
    constexpr double lo = -9223372036854775808.0;  // -2^63, exact
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    return f <= lo ? std::numeric_limits<std::int64_t>::min()
         : f >= -lo ? std::numeric_limits<std::int64_t>::max()
                    : static_cast<std::int64_t>(f);
}

}  // namespace VellPlot
