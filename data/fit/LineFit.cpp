#include "data/fit/LineFit.h"

#include <cmath>

#include "data/fit/FitQuality.h"
#include "data/fit/WeightedFit.h"
#include "data/fit/YorkFit.h"

namespace LineFit {

Result OfErrors(const VellData::Data& d, double s0) { return d.WithSx() > 0 ? YorkFit::Of(d, s0) : WeightedFit::Of(d, s0); }

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::weighted: return "weighted by σy";
        case Kind::york: return "errors in x and y (York)";
        case Kind::common: break;
    }
    return "common S0";
}

void AddQuality(Result& r) {
    r.nu = r.n - 2;
    if (r.nu <= 0) return;
    const double nu = static_cast<double>(r.nu);
    r.chi2nu = r.chi2 / nu;
    r.q = FitQuality::Probability(nu, r.chi2);
    r.saScaled = r.sa * std::sqrt(*r.chi2nu);
    r.sbScaled = r.sb * std::sqrt(*r.chi2nu);
}

}  // namespace LineFit
