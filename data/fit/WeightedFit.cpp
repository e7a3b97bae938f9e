#include "data/fit/WeightedFit.h"

#include <cmath>

#include "data/fit/BlockSums.h"
#include "data/fit/ChainHalves.h"
#include "data/fit/PointErrors.h"
#include "data/fit/VellVell.h"

namespace WeightedFit {

namespace {

LineFit::Result none(const VellData::Data& d, LineFit::Why why, std::int32_t zeroAt = 0) {
    LineFit::Result r;
    r.kind = LineFit::Kind::weighted;
    r.n = d.mn;
    r.why = why;
    r.zeroAt = zeroAt;
    return r;
}

// Points that all have the same y error σ: the common fit is the weighted one, and exact.
LineFit::Result common(const VellData::Data& d, double sigma, double xMean) {
    const VellVell::Fit f = VellVell::FitOf(d, sigma);
    if (!std::isfinite(f.a)) return none(d, LineFit::Why::noSpread);
    LineFit::Result r = none(d, LineFit::Why::nothing);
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

Start FirstPass(const VellData::Data& d, double s0) {
    Start start;
    if (d.mn < 2) {
        start.why = LineFit::Why::fewPoints;
        return start;
    }
    const VellData::Point* first = d.fp->next;
    const double x0 = first->x, y0 = first->y;
    start.sigma = PointErrors::Sy(*first, s0);
    start.middle = ChainHalves::SplitAt(d);
    const double sigma = start.sigma;
    // The points whose error differs from the first's are counted as a sum; a point whose error
    // is 0 makes the sum of the weights infinite.
    const auto [s, su, sv, suu, suv, others] = ChainHalves::Sum<6>(first, start.middle, [&](const VellData::Point& q, BlockSums<6>& one) {
        const double sy = PointErrors::Sy(q, s0), w = 1 / (sy * sy), u = q.x - x0, v = q.y - y0;
        one.Add(w, w * u, w * v, w * u * u, w * u * v, sy != sigma ? 1.0 : 0.0);
    });
    start.sameSigma = others == 0;
    if (std::isinf(s)) {
        // Else errors so small that their weights leave the double range: no result either.
        start.zeroAt = PointErrors::FirstZeroSy(d, s0);
        start.why = start.zeroAt > 0 ? LineFit::Why::zeroError : LineFit::Why::noSpread;
        return start;
    }
    start.weight = s;
    start.xm = x0 + su / s;
    start.ym = y0 + sv / s;
    const double spread = suu - su * su / s;
    if (!(spread > 0) || !std::isfinite(spread) || !std::isfinite(s)) {
        start.why = LineFit::Why::noSpread;
        return start;
    }
    start.a = (suv - su * sv / s) / spread;
    start.sa = std::sqrt(1 / spread);
    return start;
}

LineFit::Result Of(const VellData::Data& d, double s0) {
    const Start start = FirstPass(d, s0);
    if (start.why != LineFit::Why::nothing) return none(d, start.why, start.zeroAt);
    if (start.sameSigma) return common(d, start.sigma, start.xm);
    // Pass 2, about the means; what is left of the sums of u and v corrects for the means'
    // own rounding.
    const double s = start.weight, xm = start.xm, ym = start.ym, a0 = start.a;
    const auto [su, sv, suu, suv, see] = ChainHalves::Sum<5>(d.fp->next, start.middle, [&](const VellData::Point& q, BlockSums<5>& two) {
        const double w = 1 / PointErrors::Sy2(q, s0), u = q.x - xm, v = q.y - ym, e = v - a0 * u;
        two.Add(w * u, w * v, w * u * u, w * u * v, w * e * e);
    });
    const double spread = suu - su * su / s;
    if (!(spread > 0) || !std::isfinite(spread)) return none(d, LineFit::Why::noSpread);
    LineFit::Result r = none(d, LineFit::Why::nothing);
    const double a = (suv - su * sv / s) / spread;
    const double xc = xm + su / s, yc = ym + sv / s;
    r.a = a;
    r.b = yc - a * xc;
    r.sa = std::sqrt(1 / spread);
    r.sb = std::sqrt(1 / s + xc * xc / spread);
    r.cov = -xc / spread;
    const double residual0 = see - (sv - a0 * su) * (sv - a0 * su) / s;
    r.chi2 = std::max(0.0, residual0 - (a - a0) * (a - a0) * spread);
    LineFit::AddQuality(r);
    return r;
}

}  // namespace WeightedFit
