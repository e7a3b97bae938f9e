#include "data/VellVell.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VellVell {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Absolute threshold below which a spread counts as none.
constexpr double kTiny = 1e-300;

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// The slope and intercept come from the centred sums of the second pass, not from the raw
// sums N*Sxx - Sx*Sx, which cancel catastrophically when the x values share a large offset.
void VellCalc(VellData::Data& d, double& a, double& b, double& sa, double& sb, double& k, double s0) {
    const double N = static_cast<double>(d.mn);
    // Both passes walk the chain from the head, positions mn down to 1, with a pointer of
    // their own: the cursor never moves, so it is where it was without walking back to it.
    const VellData::Point* const first = d.fp->next;

    double xy = 0, x = 0, y = 0, xx = 0;
    bool sameX = true, sameY = true;
    const double firstX = first->x;
    const double firstY = first->y;
    for (const VellData::Point* q = first; q != nullptr; q = q->next) {
        xy += q->x * q->y;
        x += q->x;
        y += q->y;
        xx += q->x * q->x;
        sameX = sameX && q->x == firstX;
        sameY = sameY && q->y == firstY;
    }
    const double xm = x / N;
    const double ym = y / N;

    double dxdy = 0, dxdx = 0, dydy = 0;
    for (const VellData::Point* q = first; q != nullptr; q = q->next) {
        const double dx = q->x - xm;
        const double dy = q->y - ym;
        dxdy += dx * dy;
        dxdx += dx * dx;
        dydy += dy * dy;
    }

    const bool xSpread = !sameX && allFinite({xy, x, y, xx, xm, ym, dxdy, dxdx, dydy}) && N * dxdx > kTiny;
    // A horizontal line: the centred y sums are exactly 0, but ym need not equal that y.
    const double slope = sameY ? 0 : dxdy / dxdx;
    const double intercept = sameY ? firstY : (dxdx * ym - dxdy * xm) / dxdx;
    if (!xSpread || !allFinite({slope, intercept})) {
        a = b = sa = sb = k = kInf;
        return;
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
}

}  // namespace VellVell
