#include "data/fit/HeldTest.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>

namespace HeldTest {

std::optional<FitResult::Freed> Of(const FitResult::Result& fit, const FitResult::Result& free, std::int32_t held) {
    if (!fit.ok() || !free.ok() || held <= 0) return std::nullopt;
    FitResult::Freed out;
    out.held = held;
    // The free fit starts where the held one ended: it is never worse, but by rounding.
    if (fit.stated) {
        if (!fit.chi2 || !free.chi2) return std::nullopt;
        out.rise = std::max(0.0, *fit.chi2 - *free.chi2);
        if (std::isfinite(out.rise)) out.p = boost::math::cdf(boost::math::complement(boost::math::chi_squared(held), out.rise));
        return out;
    }
    // Without stated errors the scatter of the free fit is the unit: an F test of the rise.
    if (!fit.rss || !free.rss || free.nu <= 0) return std::nullopt;
    const double s2 = *free.rss / static_cast<double>(free.nu);
    if (!(s2 > 0) || !std::isfinite(s2)) return std::nullopt;
    out.rise = std::max(0.0, (*fit.rss - *free.rss) / s2);
    if (std::isfinite(out.rise))
        out.p = boost::math::cdf(boost::math::complement(boost::math::fisher_f(held, static_cast<double>(free.nu)), out.rise / held));
    return out;
}

}  // namespace HeldTest
