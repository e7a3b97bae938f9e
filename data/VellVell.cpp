#include "data/VellVell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace VellVell {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Absolute threshold below which a spread counts as none.
constexpr double kTiny = 1e-300;

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The slope and intercept come from the centred sums of the second pass, not from the raw
// sums N*Sxx - Sx*Sx, which cancel catastrophically when the x values share a large offset.
// `each(f)` calls f(x, y) for every point, in the same order on every call.
template <class Each>
Fit fit(Each each, double N, double s0) {
    Fit result;
    result.N = N;
    double& a = result.a;
    double& b = result.b;
    double& sa = result.sa;
    double& sb = result.sb;
    double& k = result.k;
    double xy = 0, x = 0, y = 0, xx = 0;
    bool sameX = true, sameY = true, first = true;
    double firstX = 0, firstY = 0;
    each([&](double px, double py) {
        if (first) {
            firstX = px;
            firstY = py;
            first = false;
        }
        xy += px * py;
        x += px;
        y += py;
        xx += px * px;
        sameX = sameX && px == firstX;
        sameY = sameY && py == firstY;
    });
    const double xm = x / N;
    const double ym = y / N;

    double dxdy = 0, dxdx = 0, dydy = 0;
    each([&](double px, double py) {
        const double dx = px - xm;
        const double dy = py - ym;
        dxdy += dx * dy;
        dxdx += dx * dx;
        dydy += dy * dy;
    });

    const bool xSpread = !sameX && allFinite({xy, x, y, xx, xm, ym, dxdy, dxdx, dydy}) && N * dxdx > kTiny;
    // A horizontal line: the centred y sums are exactly 0, but ym need not equal that y.
    const double slope = sameY ? 0 : dxdy / dxdx;
    const double intercept = sameY ? firstY : (dxdx * ym - dxdy * xm) / dxdx;
    result.xx = xx;
    result.dxdx = dxdx;
    if (!xSpread || !allFinite({slope, intercept})) {
        a = b = sa = sb = k = kInf;
        return result;
    }
    a = slope;
    b = intercept;
    sa = std::sqrt(1 / dxdx) * s0;
    sb = std::sqrt(xx / (N * dxdx)) * s0;
    const double spread = dxdx * dydy;
    if (sameY || !(spread > kTiny) || !std::isfinite(spread)) {
        k = kInf;
    } else {
        k = std::clamp(dxdy / std::sqrt(spread), -1.0, 1.0);
    }
    return result;
}

void assign(const Fit& f, double& a, double& b, double& sa, double& sb, double& k) {
    a = f.a;
    b = f.b;
    sa = f.sa;
    sb = f.sb;
    k = f.k;
}

}  // namespace

Fit FitOf(VellData::Data& d, double s0) {
    // Both passes walk the chain from the head, positions mn down to 1, with a pointer of
    // their own: the cursor never moves, so it is where it was without walking back to it.
    const VellData::Point* const first = d.fp->next;
    return fit(
        [first](auto&& f) {
            for (const VellData::Point* q = first; q != nullptr; q = q->next) f(q->x, q->y);
        },
        static_cast<double>(d.mn), s0);
}

void VellCalc(VellData::Data& d, double& a, double& b, double& sa, double& sb, double& k, double s0) {
    assign(FitOf(d, s0), a, b, sa, sb, k);
}

Fit FitOfArrays(const std::vector<double>& x, const std::vector<double>& y, double s0) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) {
        Fit none;
        none.a = none.b = none.sa = none.sb = none.k = kInf;
        return none;
    }
    // Positions n down to 1, as the list walks them, so both give the same bits.
    return fit(
        [&](auto&& f) {
            for (std::size_t i = n; i-- > 0;) f(x[i], y[i]);
        },
        static_cast<double>(n), s0);
}

}  // namespace VellVell
