#include "data/fit/WeightedFit.h"

#include <cmath>

#include "data/fit/ColumnPoints.h"
#include "data/fit/FitQuality.h"
#include "data/fit/ListPoints.h"
#include "data/fit/VellVell.h"
#include "data/fit/ScaledPoints.h"

namespace WeightedFit {

namespace {

// Digits lost to cancellation past which the spread about the first point is summed again.
constexpr double kCancelled = 0x1p-26;

template <class Points>
LineFit::Result none(const Points& points, LineFit::Why why, std::int32_t zeroAt = 0) {
    return FitQuality::NoFit(LineFit::Kind::weighted, LineFit::Model::line, points.Count(), why, zeroAt);
}

// Points that all have the same y error σ: the common fit is the weighted one, and exact.
template <class Points>
LineFit::Result common(const Points& points, double sigma, double xMean) {
    const VellVell::Fit f = VellVell::FitOf(points, sigma);
    if (!std::isfinite(f.a) || !std::isfinite(f.b)) return none(points, f.beyond ? LineFit::Why::overflow : LineFit::Why::noSpread);
    LineFit::Result r;
    r.kind = LineFit::Kind::weighted;
    r.n = points.Count();
    r.a = f.a;
    r.b = f.b;
    r.sa = f.sa;
    r.sb = f.sb;
    r.cov = -xMean * f.sa * f.sa;
    r.chi2 = f.ssr / (sigma * sigma);
    FitQuality::AddQuality(r);
    return r;
}

}  // namespace

template <class Points>
Start FirstPass(const Points& points, double s0) {
    Start start;
    double x0 = 0, y0 = 0;
    if (points.Count() < 2 || !points.Front(s0, x0, y0, start.sigma)) {
        start.why = LineFit::Why::fewPoints;
        return start;
    }
    const double sigma = start.sigma;
    // The points whose error differs from the first's are counted as a sum; a point whose error
    // is 0 makes the sum of the weights infinite.
    auto about = [&](double xc, double yc) {
        return FitPoints::Sum<6>(points, s0, [&](double x, double y, double sy, double, BlockSums<6>& one) {
            const double w = 1 / (sy * sy), u = x - xc, v = y - yc;
            one.Add(w, w * u, w * v, w * u * u, w * u * v, sy != sigma ? 1.0 : 0.0);
        });
    };
    auto sums = about(x0, y0);
    const auto& [s, su, sv, suu, suv, others] = sums;
    start.sameSigma = others == 0;
    if (std::isinf(s)) {
        // Else errors so small that their weights leave the double range: no result either.
        start.zeroAt = points.FirstZeroSy(s0);
        start.why = start.zeroAt > 0 ? LineFit::Why::zeroError : LineFit::Why::noSpread;
        return start;
    }
    start.weight = s;
    start.xm = x0 + su / s;
    start.ym = y0 + sv / s;
    double spread = suu - su * su / s;
    // A point of far more weight than the first, away from it, leaves the spread about the first
    // point to a difference of near equals: summed again about the weighted mean, it is what it
    // is, whatever the points' order.
    if (!(spread > suu * kCancelled) && std::isfinite(spread)) {
        const double xm = start.xm, ym = start.ym;
        sums = about(xm, ym);
        start.xm = xm + su / s;
        start.ym = ym + sv / s;
        spread = suu - su * su / s;
    }
    if (!(spread > 0) || !std::isfinite(spread) || !std::isfinite(s)) {
        // x that differ by less than the doubles' squares hold are another fault than equal x.
        const auto [differing] = FitPoints::Sum<1>(points, s0, [&](double x, double, double, double, BlockSums<1>& one) { one.Add(x != x0 ? 1.0 : 0.0); });
        start.why = differing > 0 ? LineFit::Why::overflow : LineFit::Why::noSpread;
        return start;
    }
    start.a = (suv - su * sv / s) / spread;
    start.sa = std::sqrt(1 / spread);
    return start;
}

template <class Points>
LineFit::Result Of(const Points& points, double s0) {
    const Start start = FirstPass(points, s0);
    if (start.why != LineFit::Why::nothing) return none(points, start.why, start.zeroAt);
    if (start.sameSigma) return common(points, start.sigma, start.xm);
    // Pass 2, about the means; what is left of the sums of u and v corrects for the means'
    // own rounding.
    const double s = start.weight, xm = start.xm, ym = start.ym, a0 = start.a;
    const auto [su, sv, suu, suv, see] = FitPoints::Sum<5>(points, s0, [&](double x, double y, double sy, double, BlockSums<5>& two) {
        const double w = 1 / (sy * sy), u = x - xm, v = y - ym, e = v - a0 * u;
        two.Add(w * u, w * v, w * u * u, w * u * v, w * e * e);
    });
    const double spread = suu - su * su / s;
    if (!(spread > 0) || !std::isfinite(spread)) return none(points, LineFit::Why::noSpread);
    LineFit::Result r;
    r.kind = LineFit::Kind::weighted;
    r.n = points.Count();
    const double a = (suv - su * sv / s) / spread;
    const double xc = xm + su / s, yc = ym + sv / s;
    r.a = a;
    r.b = yc - a * xc;
    r.sa = std::sqrt(1 / spread);
    // The intercept lies xc away from the mean, so the slope's variance enters times xc², beside
    // the mean's own 1/s.
    r.sb = std::sqrt(1 / s + xc * xc / spread);
    r.cov = -xc / spread;
    // Σw·e equals sv − a0·su; taking out its square over s leaves the residual sum for slope a0
    // with its best intercept.
    const double residual0 = see - (sv - a0 * su) * (sv - a0 * su) / s;
    // Points exactly on a line can come out slightly negative by rounding, hence the floor at 0.
    r.chi2 = std::max(0.0, residual0 - (a - a0) * (a - a0) * spread);
    FitQuality::AddQuality(r);
    return r;
}

// The templates are defined in this source file, so a new kind of points needs its own lines here
// to link.
template Start FirstPass(const FitPoints::ListPoints&, double);
template Start FirstPass(const FitPoints::ColumnPoints&, double);
template LineFit::Result Of(const FitPoints::ListPoints&, double);
template LineFit::Result Of(const FitPoints::ColumnPoints&, double);
template Start FirstPass(const FitPoints::ScaledPoints<FitPoints::ListPoints>&, double);
template Start FirstPass(const FitPoints::ScaledPoints<FitPoints::ColumnPoints>&, double);
template LineFit::Result Of(const FitPoints::ScaledPoints<FitPoints::ListPoints>&, double);
template LineFit::Result Of(const FitPoints::ScaledPoints<FitPoints::ColumnPoints>&, double);

}  // namespace WeightedFit
