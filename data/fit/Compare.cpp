#include "data/fit/Compare.h"

#include <boost/math/special_functions/erf.hpp>
#include <cmath>
#include <limits>

namespace Compare {

Difference Of(double v1, double s1, double v2, double s2) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(v1) || !std::isfinite(v2) || !std::isfinite(s1) || !std::isfinite(s2)) return {kNaN, kNaN, kNaN, kNaN};
    const double d = v1 - v2;
    const double sd = std::hypot(s1, s2);
    // Two finite values an overflow apart: their difference is larger than any error.
    const double z = std::isinf(d) ? d : d / sd;
    // For 5 ± 3 against 0 ± 4, d = 5, sd = 5 and z = 1, so p is about 0.317. With d and sd both 0,
    // z is NaN and so is p.
    const double p = std::isnan(z) ? kNaN : boost::math::erfc(std::fabs(z) / std::sqrt(2.0));
    return {d, sd, z, p};
}

Pair Of(const std::vector<FitResult::Result>& fits, std::int32_t a, std::int32_t b) {
    const FitResult::Result& one = fits[static_cast<std::size_t>(a)];
    const FitResult::Result& two = fits[static_cast<std::size_t>(b)];
    // A parameter of that name of either fit against the other's; nothing to compare where
    // either has none.
    auto named = [&](const char* name) {
        const FitResult::Parameter* p1 = one.ok() ? one.Find(name) : nullptr;
        const FitResult::Parameter* p2 = two.ok() ? two.Find(name) : nullptr;
        if (p1 == nullptr || p2 == nullptr) return Of(FitResult::kNone, 0, 0, 0);
        return Of(p1->value, p1->shown, p2->value, p2->shown);
    };
    return {a, b, named("A"), named("B")};
}

std::vector<Pair> AllPairs(const std::vector<FitResult::Result>& fits) {
    std::vector<Pair> pairs;
    const auto n = static_cast<std::int32_t>(fits.size());
    for (std::int32_t a = 0; a < n; ++a)
        for (std::int32_t b = a + 1; b < n; ++b) pairs.push_back(Of(fits, a, b));
    return pairs;
}

}  // namespace Compare
