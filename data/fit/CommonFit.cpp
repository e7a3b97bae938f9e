#include "data/fit/CommonFit.h"

#include <cmath>

#include "data/fit/FitQuality.h"

namespace CommonFit {

using LineFit::Missing;

LineFit::Result Of(const VellVell::Fit& fit, double s0) {
    LineFit::Result r;
    r.n = static_cast<std::int64_t>(fit.N);
    r.nu = r.n - 2;
    if (!std::isfinite(fit.a) || !std::isfinite(fit.b)) {
        r.why = r.n < 2 ? LineFit::Why::fewPoints : LineFit::Why::noSpread;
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
    if (r.nu <= 0) {
        r.whyNoChi2 = r.whyNoScatter = Missing::fewPoints;
        return r;
    }
    const double nu = static_cast<double>(r.nu);
    // From the sum where it is a double; from its exact root where it is not (y about 10²⁰⁰).
    const bool ssrInRange = std::isfinite(fit.ssr) && (fit.ssr > 0 || fit.rootSsr == 0);
    r.s = ssrInRange ? std::sqrt(fit.ssr / nu) : fit.rootSsr / std::sqrt(nu);
    // From the sums where they are doubles; from the exact roots where they are not.
    const bool inRange = fit.dxdx > 0 && std::isfinite(fit.dxdx) && std::isfinite(fit.xx);
    r.saScatter = (inRange ? std::sqrt(1 / fit.dxdx) : fit.saUnit) * *r.s;
    r.sbScatter = (inRange ? std::sqrt(fit.xx / (fit.N * fit.dxdx)) : fit.sbUnit) * *r.s;
    r.covScatter = -fit.meanX * *r.saScatter * *r.saScatter;
    // S0 = 0 says nothing of the points' errors: the scatter's go with A and B where there are any.
    if (s0 == 0 && *r.saScatter > 0) r.shown = {*r.saScatter, *r.sbScatter, *r.covScatter, true};
    if (s0 == 0 || !std::isfinite(s0)) {
        r.whyNoChi2 = Missing::noS0;
        return r;
    }
    const double chi2 = ssrInRange ? fit.ssr / (s0 * s0) : (fit.rootSsr / s0) * (fit.rootSsr / s0);
    // A χ² past the doubles (S0 of 10⁻³²⁰) is no figure, said so, rather than infinity.
    if (!std::isfinite(chi2)) {
        r.whyNoChi2 = Missing::outOfRange;
        return r;
    }
    r.chi2 = chi2;
    r.chi2nu = *r.chi2 / nu;
    const double probability = FitQuality::Probability(nu, *r.chi2);
    if (std::isfinite(probability)) r.q = probability;
    return r;
}

}  // namespace CommonFit
