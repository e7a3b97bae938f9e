/*
 * Adds the figures that tell how well a fit agrees with its points. AddQuality goes through the
 * cases where they cannot be had, noting the reason, before it calls Probability; NoFit sends a
 * failed result through the same steps.
 */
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
    // The negated comparisons refuse NaN as well. For nu = 2 and chi2 = 2 the result is e^-1,
    // about 0.37.
    if (!(nu > 0) || !(chi2 >= 0)) return std::nan("");
    return boost::math::gamma_q(nu / 2, chi2 / 2, Quiet());
}

LineFit::Result NoFit(LineFit::Kind kind, LineFit::Model model, std::int64_t n, LineFit::Why why, std::int32_t zeroAt) {
    LineFit::Result r;
    r.kind = kind;
    r.model = model;
    r.n = n;
    r.why = why;
    r.zeroAt = zeroAt;
    AddQuality(r);
    return r;
}

void AddQuality(LineFit::Result& r) {
    r.nu = r.n - LineFit::Parameters(r.model);
    if (!r.ok()) {
        r.whyNoChi2 = r.whyNoScatter = LineFit::Missing::noFit;
        return;
    }
    // Set before the returns below, so a fit without χ² still shows its stated errors.
    r.shown = {r.sa, r.sb, r.cov, false};
    if (r.nu <= 0) {
        r.chi2.reset();
        r.whyNoChi2 = r.whyNoScatter = LineFit::Missing::fewPoints;
        return;
    }
    if (!std::isfinite(*r.chi2)) {
        r.chi2.reset();
        r.whyNoChi2 = r.whyNoScatter = LineFit::Missing::outOfRange;
        return;
    }
    const double nu = static_cast<double>(r.nu);
    r.chi2nu = *r.chi2 / nu;
    r.q = Probability(nu, *r.chi2);
    // With chi2 = 12 and nu = 3, chi2nu is 4 and the errors double.
    r.saScaled = r.sa * std::sqrt(*r.chi2nu);
    r.sbScaled = r.sb * std::sqrt(*r.chi2nu);
}

}  // namespace FitQuality
