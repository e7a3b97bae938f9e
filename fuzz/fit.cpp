// Any points, as doubles of every kind: the exact fit ends without a fault, its results are
// in range, and the order of the points changes no bit of them (but the sign of a horizontal
// line's zero height, which is the first point's).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/fit/ColumnPoints.h"
#include "data/fit/VellVell.h"
#include "data/points/SameBits.h"

namespace {

VellVell::Fit fitOf(std::vector<double> x, std::vector<double> y) {
    const VellData::Columns points{std::move(x), std::move(y)};
    return VellVell::FitOf(FitPoints::ColumnPoints(points), 0.5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<double> x, y;
    for (std::size_t at = 0; at + 16 <= size; at += 16) {
        double v[2];
        std::memcpy(v, data + at, sizeof v);
        x.push_back(v[0]);
        y.push_back(v[1]);
    }
    const VellVell::Fit fit = fitOf(x, y);
    const bool none = std::isinf(fit.a);
    if (none != (std::isinf(fit.b) && std::isinf(fit.sa) && std::isinf(fit.sb) && std::isinf(fit.k))) std::abort();
    if (!none && (!std::isfinite(fit.a) || !std::isfinite(fit.b) || fit.ssr < 0 || std::isnan(fit.ssr))) std::abort();
    if (!none && !std::isinf(fit.k) && !(std::fabs(fit.k) <= 1)) std::abort();
    const VellVell::Fit reversed = fitOf({x.rbegin(), x.rend()}, {y.rbegin(), y.rend()});
    if (!VellData::SameBits(fit.a, reversed.a) || fit.b != reversed.b || !VellData::SameBits(fit.sa, reversed.sa) || !VellData::SameBits(fit.sb, reversed.sb) ||
        !VellData::SameBits(fit.k, reversed.k) || !VellData::SameBits(fit.ssr, reversed.ssr))
        std::abort();
    return 0;
}
