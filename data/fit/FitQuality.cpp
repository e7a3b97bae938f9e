#include "data/fit/FitQuality.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace FitQuality {

namespace {

// Errors give NaN, not exceptions: a figure that cannot be had is left out, never thrown.
using Quiet = boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
                                             boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
                                             boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

}  // namespace

double Probability(double nu, double chi2) {
    if (!(nu > 0) || !(chi2 >= 0)) return std::nan("");
    return boost::math::gamma_q(nu / 2, chi2 / 2, Quiet());
}

Quality Of(const VellVell::Fit& fit, double s0) {
    Quality q;
    q.n = static_cast<std::int64_t>(fit.N);
    q.nu = q.n - 2;
    const bool fitted = std::isfinite(fit.a) && std::isfinite(fit.b);
    if (!fitted) {
        q.whyNoR2 = q.whyNoScatter = q.whyNoChi2 = Missing::noFit;
        return q;
    }
    if (std::isfinite(fit.k)) q.r2 = fit.k * fit.k;
    else q.whyNoR2 = Missing::noFit;
    if (q.nu <= 0) {
        q.whyNoScatter = q.whyNoChi2 = Missing::fewPoints;
        return q;
    }
    const double nu = static_cast<double>(q.nu);
    q.s = std::sqrt(fit.ssr / nu);
    q.saScatter = std::sqrt(1 / fit.dxdx) * *q.s;
    q.sbScatter = std::sqrt(fit.xx / (fit.N * fit.dxdx)) * *q.s;
    if (s0 == 0 || !std::isfinite(s0)) {
        q.whyNoChi2 = Missing::noS0;
        return q;
    }
    q.chi2 = fit.ssr / (s0 * s0);
    q.chi2nu = *q.chi2 / nu;
    const double probability = Probability(nu, *q.chi2);
    if (std::isfinite(probability)) q.q = probability;
    return q;
}

Shown ErrorsShown(const Quality& q, double sa, double sb, double s0) {
    if (s0 == 0 && q.saScatter && *q.saScatter > 0) return {*q.saScatter, *q.sbScatter, true};
    return {sa, sb, false};
}

}  // namespace FitQuality
