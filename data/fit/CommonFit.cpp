#include "data/fit/CommonFit.h"

#include <cmath>
#include <limits>

#include "data/fit/ExactInteger.h"
#include "data/fit/FitQuality.h"

namespace CommonFit {

using LineFit::Missing;

namespace {

// The figures of the scatter and χ² of a fit whose A, B, SA, SB, K, n and ν are set, from its
// sum of squared residuals (or that sum's root where the sum leaves the double range) and SA,
// SB for an error of 1.
struct Scatter {
    double ssr = 0, rootSsr = 0;
    double saUnit = 0, sbUnit = 0;
    double meanX = 0;
};

void addScatter(LineFit::Result& r, const Scatter& fit, double s0) {
    if (r.nu <= 0) {
        r.whyNoChi2 = r.whyNoScatter = Missing::fewPoints;
        return;
    }
    const double nu = static_cast<double>(r.nu);
    // From the sum where it is a double of full precision; from its exact root where it is not
    // (y about 10²⁰⁰, or about 10⁻¹⁶⁰, where the sum is a subnormal of few digits).
    const bool ssrInRange = std::isfinite(fit.ssr) && (fit.ssr >= std::numeric_limits<double>::min() || fit.rootSsr == 0);
    r.s = ssrInRange ? std::sqrt(fit.ssr / nu) : fit.rootSsr / std::sqrt(nu);
    r.saScatter = fit.saUnit * *r.s;
    r.sbScatter = fit.sbUnit * *r.s;
    r.covScatter = -fit.meanX * *r.saScatter * *r.saScatter;
    // S0 = 0 says nothing of the points' errors: the scatter's go with A and B where there are any.
    if (s0 == 0 && *r.saScatter > 0) r.shown = {*r.saScatter, *r.sbScatter, *r.covScatter, true};
    if (s0 == 0 || !std::isfinite(s0)) {
        r.whyNoChi2 = Missing::noS0;
        return;
    }
    const double chi2 = ssrInRange && s0 * s0 >= std::numeric_limits<double>::min() ? fit.ssr / (s0 * s0) : (fit.rootSsr / s0) * (fit.rootSsr / s0);
    // A χ² past the doubles (S0 of 10⁻³²⁰) is no figure, said so, rather than infinity.
    if (!std::isfinite(chi2)) {
        r.whyNoChi2 = Missing::outOfRange;
        return;
    }
    r.chi2 = chi2;
    r.chi2nu = *r.chi2 / nu;
    const double probability = FitQuality::Probability(nu, *r.chi2);
    if (std::isfinite(probability)) r.q = probability;
}

}  // namespace

LineFit::Result Of(const VellVell::Fit& fit, double s0) {
    LineFit::Result r;
    r.n = static_cast<std::int64_t>(fit.N);
    r.nu = r.n - 2;
    if (!std::isfinite(fit.a) || !std::isfinite(fit.b)) {
        // Points whose x differ have a line, if not one a double holds.
        r.why = r.n < 2 ? LineFit::Why::fewPoints : fit.beyond ? LineFit::Why::overflow : LineFit::Why::noSpread;
        r.whyNoR2 = r.whyNoChi2 = r.whyNoScatter = Missing::noFit;
        return r;
    }
    r.a = fit.a;
    r.b = fit.b;
    r.sa = fit.sa;
    r.sb = fit.sb;
    r.k = fit.k;
    r.cov = -fit.meanX * fit.sa * fit.sa;
    r.shown = {r.sa, r.sb, r.cov, false};
    if (std::isfinite(fit.k)) r.r2 = fit.k * fit.k;
    else r.whyNoR2 = Missing::sameY;
    // From the sums where they are doubles; from the exact roots where they are not.
    const bool inRange = fit.dxdx > 0 && std::isfinite(fit.dxdx) && std::isfinite(fit.xx);
    addScatter(r, {fit.ssr, fit.rootSsr, inRange ? std::sqrt(1 / fit.dxdx) : fit.saUnit, inRange ? std::sqrt(fit.xx / (fit.N * fit.dxdx)) : fit.sbUnit, fit.meanX},
               s0);
    return r;
}

LineFit::Result ThroughOrigin(const ExactSums::Sums& s, double firstY, double s0) {
    using ExactInteger::Integer;
    LineFit::Result r;
    r.model = LineFit::Model::origin;
    r.n = s.n;
    r.nu = r.n - 1;
    // A slope beyond the doubles (x about 10⁻²⁰⁰, y about 10²⁰⁰) is no fit either.
    const double a = s.n == 0 || !s.finite || s.xx.IsZero() ? LineFit::kNone : ExactInteger::Ratio(s.xy, s.xx, s.ey - s.ex);
    if (!std::isfinite(a)) {
        r.why = s.n == 0 ? LineFit::Why::fewPoints : s.finite && !s.xx.IsZero() ? LineFit::Why::overflow : LineFit::Why::noSpread;
        r.whyNoR2 = r.whyNoChi2 = r.whyNoScatter = Missing::noFit;
        return r;
    }
    r.k = VellVell::FitOf(s, firstY, s0).k;
    const Integer one = Integer::Of(std::int64_t{1});
    r.a = a;
    const double saUnit = ExactInteger::Root(one, s.xx, -2 * s.ex);
    r.sa = saUnit * s0;
    r.b = r.sb = r.cov = 0;
    r.shown = {r.sa, 0, 0, false};
    // 1 − Σ(y − A·x)² / Σy² of the exact line: (Σxy)² / (Σx²·Σy²).
    if (s.yy.IsZero()) r.whyNoR2 = Missing::sameY;
    else r.r2 = ExactInteger::Ratio(s.xy * s.xy, s.xx * s.yy);
    const Integer residual = s.yy * s.xx - s.xy * s.xy;
    const double xx = ExactInteger::Ratio(s.xx, one, 2 * s.ex);
    const bool inRange = xx > 0 && std::isfinite(xx);
    addScatter(r, {ExactInteger::Ratio(residual, s.xx, 2 * s.ey), ExactInteger::Root(residual, s.xx, 2 * s.ey), inRange ? std::sqrt(1 / xx) : saUnit, 0, 0},
               s0);
    return r;
}

}  // namespace CommonFit
