/*
 * Fits y = A·x by the route that the kind passed to Of selects. The weighted route passes over the
 * points twice: FirstPass sums the weights into the slope, and χ² then needs that slope. The
 * common route uses no weights and hands the points' sums to CommonFit, while york goes to
 * YorkFit.
 */
#include "data/fit/OriginFit.h"

#include <cmath>

#include "data/fit/ColumnPoints.h"
#include "data/fit/CommonFit.h"
#include "data/fit/FitQuality.h"
#include "data/fit/ListPoints.h"
#include "data/fit/ScaledPoints.h"
#include "data/fit/VellVell.h"
#include "data/fit/YorkFit.h"

namespace OriginFit {

namespace {

template <class Points>
LineFit::Result weighted(const Points& points, double s0) {
    const Start start = FirstPass(points, s0);
    if (start.why != LineFit::Why::nothing) return FitQuality::NoFit(LineFit::Kind::weighted, LineFit::Model::origin, points.Count(), start.why, start.zeroAt);
    const double a = start.a;
    const auto [chi2] = FitPoints::Sum<1>(points, s0, [&](double x, double y, double sy, double, BlockSums<1>& sums) {
        const double e = (y - a * x) / sy;
        sums.Add(e * e);
    });
    LineFit::Result r;
    r.kind = LineFit::Kind::weighted;
    r.model = LineFit::Model::origin;
    r.n = points.Count();
    r.a = a;
    r.sa = start.sa;
    // Zeros, not kNone: the line is fixed at the origin, so B has no error. K and R² are not set
    // here; lineOf in LineFit.cpp takes them from the common fit.
    r.b = r.sb = r.cov = 0;
    r.chi2 = chi2;
    FitQuality::AddQuality(r);
    return r;
}

}  // namespace

template <class Points>
Start FirstPass(const Points& points, double s0) {
    Start start;
    if (points.Count() < 1) {
        start.why = LineFit::Why::fewPoints;
        return start;
    }
    const auto [w, wxx, wxy] = FitPoints::Sum<3>(points, s0, [&](double x, double y, double sy, double, BlockSums<3>& sums) {
        const double weight = 1 / (sy * sy);
        sums.Add(weight, weight * x * x, weight * x * y);
    });
    // A σy of 0 makes the sum infinite, but so does one whose square underflows, such as 1e-170.
    // FirstZeroSy then finds no zero and returns 0, and the reason given is noSpread.
    if (std::isinf(w)) {
        start.zeroAt = points.FirstZeroSy(s0);
        start.why = start.zeroAt > 0 ? LineFit::Why::zeroError : LineFit::Why::noSpread;
        return start;
    }
    // Negated so that a NaN fails too. A single point is enough for a slope, unless its x is 0.
    if (!(wxx > 0) || !std::isfinite(wxx) || !std::isfinite(wxy)) {
        start.why = LineFit::Why::noSpread;
        return start;
    }
    start.a = wxy / wxx;
    start.sa = std::sqrt(1 / wxx);
    return start;
}

template <class Points>
LineFit::Result Of(const Points& points, LineFit::Kind kind, double s0) {
    switch (kind) {
        case LineFit::Kind::weighted: return weighted(points, s0);
        case LineFit::Kind::york: return YorkFit::Of(points, s0, true);
        case LineFit::Kind::common: break;
    }
    double x = 0, y = 0, sy = 0;
    const bool any = points.Front(s0, x, y, sy);
    return CommonFit::ThroughOrigin(VellVell::SumsOf(points), any ? y : 0, s0);
}

// The templates are defined in this .cpp, so a type of points missing from this list would fail to
// link.
template LineFit::Result Of(const FitPoints::ListPoints&, LineFit::Kind, double);
template LineFit::Result Of(const FitPoints::ColumnPoints&, LineFit::Kind, double);
template LineFit::Result Of(const FitPoints::ScaledPoints<FitPoints::ListPoints>&, LineFit::Kind, double);
template LineFit::Result Of(const FitPoints::ScaledPoints<FitPoints::ColumnPoints>&, LineFit::Kind, double);
template Start FirstPass(const FitPoints::ListPoints&, double);
template Start FirstPass(const FitPoints::ColumnPoints&, double);
template Start FirstPass(const FitPoints::ScaledPoints<FitPoints::ListPoints>&, double);
template Start FirstPass(const FitPoints::ScaledPoints<FitPoints::ColumnPoints>&, double);

}  // namespace OriginFit
