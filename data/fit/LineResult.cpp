/*
 * Copies a straight-line fit into the form shared by every kind of fit, then adds what that form
 * needs beyond a copy: the residual sum, covariance matrices, a law's constants with their errors,
 * and a callable curve.
 */
#include "data/fit/LineResult.h"

#include <string_view>

#include "data/fit/FitLaw.h"

namespace LineResult {

FitResult::Result Of(const LineFit::Result& r) {
    FitResult::Result out;
    out.model = FitLaw::Key(r.model);
    out.equation = FitLaw::Equation(r.model);
    out.weights = r.kind;
    out.n = r.n;
    out.nu = r.nu;
    out.k = r.k;
    out.r2 = r.r2;
    out.whyNoR2 = r.whyNoR2;
    out.chi2 = r.chi2;
    out.chi2nu = r.chi2nu;
    out.q = r.q;
    out.whyNoChi2 = r.whyNoChi2;
    out.s = r.s;
    // From s² = RSS/ν: s = 0.5 with ν = 8 gives back 2.
    if (r.s && r.kind == LineFit::Kind::common) out.rss = *r.s * *r.s * static_cast<double>(r.nu);
    out.whyNoScatter = r.whyNoScatter;
    out.why = r.why;
    out.at = r.zeroAt;
    out.iterations = r.iterations;
    out.undefined = r.undefined;
    out.scatterShown = r.shown.scatter;

    const bool origin = r.model == LineFit::Model::origin;
    out.parameters = {{"A", r.a, r.sa, r.shown.sa, r.saScatter, r.saScaled, false, {}},
                      {"B", r.b, r.sb, r.shown.sb, r.sbScatter, r.sbScaled, origin, {}}};
    // Row by row in the order of the parameters, A before B, with the variances on the diagonal.
    out.covariance = {r.sa * r.sa, r.cov, r.cov, r.sb * r.sb};
    if (r.saScatter && r.sbScatter && r.covScatter)
        out.covarianceScatter = {*r.saScatter * *r.saScatter, *r.covScatter, *r.covScatter, *r.sbScatter * *r.sbScatter};
    // The law's constants carry the errors of A and B: C = e^B ± C·σB; the rate or power is A.
    for (const FitLaw::Constant& c : FitLaw::Constants(r, r.sa, r.sb)) {
        const bool rate = std::string_view(c.name) != "C";
        const double shown = rate ? r.shown.sa : r.c * r.shown.sb;
        const std::optional<double>& scatter = rate ? r.saScatter : r.sbScatter;
        const std::optional<double>& scaled = rate ? r.saScaled : r.sbScaled;
        // An absent error stays absent; for C, σB = 0.1 at C = 2 becomes 0.2.
        auto carried = [&](const std::optional<double>& e) { return e && !rate ? std::optional<double>(r.c * *e) : e; };
        // The last entry holds the derivatives by A and B: dC/dB = e^B = C, while the rate is A
        // itself.
        out.constants.push_back({c.name, c.value, c.error, shown, carried(scatter), carried(scaled), false, rate ? std::vector{1.0, 0.0} : std::vector{0.0, r.c}});
    }
    // Captures copies, so the curve may outlive r; without a fit it stays unset.
    if (r.ok()) out.curve = [model = r.model, a = r.a, b = r.b](double x) { return FitLaw::At(model, a, b, x); };
    return out;
}

}  // namespace LineResult
