/*
 * Fits a line to points with individual y errors, weighting each by 1/σ². Checks come first, then
 * one pass finds the weighted means and a trial slope, and a second pass about those means gives
 * the final figures. When the first pass finds a single σ throughout, the common-error fit takes
 * over instead.
 */
#include "data/WeightedFit.h"

#include <cmath>

#include "data/BlockSums.h"
#include "data/PointErrors.h"
#include "data/VellVell.h"

namespace WeightedFit {

namespace {

// Points that all have the same y error σ: the common fit is the weighted one, and exact.
LineFit::Result common(const VellData::Data& d, double sigma, double xMean) {
    // Passing σ as the common error makes SA and SB come out already scaled by it.
    const VellVell::Fit f = VellVell::FitOf(d, sigma);
    LineFit::Result r;
    r.kind = LineFit::Kind::weighted;
    r.n = d.mn;
    // A slope that is not finite is how the common fit reports x values without spread.
    if (!std::isfinite(f.a)) {
        r.why = LineFit::Why::noSpread;
        return r;
    }
    r.a = f.a;
    r.b = f.b;
    r.sa = f.sa;
    r.sb = f.sb;
    r.cov = -xMean * f.sa * f.sa;
    r.chi2 = f.ssr / (sigma * sigma);
    LineFit::AddQuality(r);
    return r;
}

}  // namespace

LineFit::Result Of(const VellData::Data& d, double s0) {
    LineFit::Result r;
    r.kind = LineFit::Kind::weighted;
    r.n = d.mn;
    if (d.mn < 2) {
        r.why = LineFit::Why::fewPoints;
        return r;
    }
    // This must precede the weights, since an error of 0 would give 1/0.
    if (const std::int32_t zero = PointErrors::FirstZeroSy(d, s0); zero > 0) {
        r.why = LineFit::Why::zeroError;
        r.zeroAt = zero;
        return r;
    }
    const VellData::Point* first = d.fp->next;
    // Pass 1, about the first point: the means and a first slope.
    const double x0 = first->x, y0 = first->y;
    const double sigma = PointErrors::Sy(*first, s0);
    bool sameSigma = true;
    BlockSums<5> one;
    for (const VellData::Point* q = first; q != nullptr; q = q->next) {
        // Offsets from the first point keep digits that a large shared x or y would cost in the
        // products.
        const double w = 1 / PointErrors::Sy2(*q, s0), u = q->x - x0, v = q->y - y0;
        sameSigma = sameSigma && PointErrors::Sy(*q, s0) == sigma;
        one.Add(w, w * u, w * v, w * u * u, w * u * v);
    }
    const auto [s, su0, sv0, suu0, suv0] = one.Totals();
    // For x = 0 with σ = 1 and x = 10 with σ = 2, the weights are 1 and 0.25, so the mean is 2.5 /
    // 1.25 = 2.
    const double xm = x0 + su0 / s, ym = y0 + sv0 / s;
    if (sameSigma) return common(d, sigma, xm);
    const double spread0 = suu0 - su0 * su0 / s;
    const double a0 = spread0 > 0 ? (suv0 - su0 * sv0 / s) / spread0 : 0;
    // Pass 2, about the means; what is left of the sums of u and v corrects for the means'
    // own rounding.
    BlockSums<5> two;
    for (const VellData::Point* q = first; q != nullptr; q = q->next) {
        const double w = 1 / PointErrors::Sy2(*q, s0), u = q->x - xm, v = q->y - ym, e = v - a0 * u;
        two.Add(w * u, w * v, w * u * u, w * u * v, w * e * e);
    }
    const auto [su, sv, suu, suv, see] = two.Totals();
    const double spread = suu - su * su / s;
    // Written as a negation so that a NaN spread is refused as well.
    if (!(spread > 0) || !std::isfinite(spread) || !std::isfinite(s)) {
        r.why = LineFit::Why::noSpread;
        return r;
    }
    const double a = (suv - su * sv / s) / spread;
    const double xc = xm + su / s, yc = ym + sv / s;
    r.a = a;
    r.b = yc - a * xc;
    r.sa = std::sqrt(1 / spread);
    r.sb = std::sqrt(1 / s + xc * xc / spread);
    r.cov = -xc / spread;
    const double residual0 = see - (sv - a0 * su) * (sv - a0 * su) / s;
    // The sum of squares is a parabola in the slope with its minimum at a, so going from a0 to a
    // lowers it by (a − a0)²·spread. Rounding could take it just below 0, hence the max.
    r.chi2 = std::max(0.0, residual0 - (a - a0) * (a - a0) * spread);
    LineFit::AddQuality(r);
    return r;
}

}  // namespace WeightedFit
