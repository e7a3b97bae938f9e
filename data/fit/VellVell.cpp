#include "data/fit/VellVell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "data/fit/ExactSums.h"
#include "data/fit/ColumnPoints.h"
#include "data/fit/ListPoints.h"
#include "data/fit/ScaledPoints.h"

namespace VellVell {

namespace {

using ExactInteger::Integer;
using ExactInteger::Ratio;
using ExactInteger::Root;

constexpr double kInf = std::numeric_limits<double>::infinity();

Fit none(std::int64_t n) {
    Fit f;
    f.N = static_cast<double>(n);
    f.a = f.b = f.sa = f.sb = f.k = kInf;
    return f;
}

}  // namespace

// The line is found from sums taken without rounding, and each result is then one rounding
// of an exact ratio of integers: A and B are the doubles nearest the exact least-squares line
// of the points as given, whatever their offset or spread. The square roots add at most half a
// unit in the last place to SA, SB and K. With n points and x = X·2^ex, y = Y·2^ey:
//
//   D = n·ΣX² − (ΣX)²,  E = n·ΣXY − ΣX·ΣY,  F = n·ΣY² − (ΣY)²
//   A = E / D · 2^(ey−ex),  B = (ΣX²·ΣY − ΣX·ΣXY) / D · 2^ey
//   SA = √(n / D · 2^(−2ex)) · s0,  SB = √(ΣX² / D) · s0,  K = ±√(E² / (D·F))
//   Σ(y − A·x − B)² = (F·D − E²) / (n·D) · 2^(2ey)
Fit FitOf(const ExactSums::Sums& s, double firstY, double s0) {
    if (s.n == 0 || !s.finite) return none(s.n);
    const Integer one = Integer::Of(std::int64_t{1});
    const Integer n = Integer::Of(s.n);
    Fit f;
    f.N = static_cast<double>(s.n);
    f.xx = Ratio(s.xx, one, 2 * s.ex);
    // D is 0 exactly when every x is the same value, F when every y is. Sums beyond the double
    // range take nothing from the line, which comes from the integers.
    const Integer D = n * s.xx - s.x * s.x;
    f.dxdx = Ratio(D, n, 2 * s.ex);
    f.meanX = Ratio(s.x, n, s.ex);
    if (D.IsZero()) return none(s.n);
    const Integer E = n * s.xy - s.x * s.y;
    const Integer F = n * s.yy - s.y * s.y;
    const bool sameY = F.IsZero();

    // A horizontal line: its height is the common y itself, sign of a zero included.
    f.a = sameY ? 0 : Ratio(E, D, s.ey - s.ex);
    f.b = sameY ? firstY : Ratio(s.xx * s.y - s.x * s.xy, D, s.ey);
    if (!std::isfinite(f.a) || !std::isfinite(f.b)) {
        Fit beyond = none(s.n);
        beyond.beyond = true;
        return beyond;
    }
    f.saUnit = Root(n, D, -2 * s.ex);
    f.sbUnit = Root(s.xx, D, 0);
    f.sa = f.saUnit * s0;
    f.sb = f.sbUnit * s0;
    const Integer DF = D * F, EE = E * E;
    if (sameY) {
        f.k = kInf;
    } else {
        // The root of the ratio, exact, not of a ratio that may have underflowed (K of 10⁻³⁰⁰).
        const double k = std::min(Root(EE, DF, 0), 1.0);
        f.k = E.IsNegative() ? -k : k;
    }
    f.ssr = Ratio(DF - EE, n * D, 2 * s.ey);
    f.rootSsr = Root(DF - EE, n * D, 2 * s.ey);
    return f;
}

template <class Points>
ExactSums::Sums SumsOf(const Points& points) {
    auto sumsOf = [&points](int half) {
        return ExactSums::Of([&points, half](auto&& f) { points.template Walk<false>(half, 0, [&f](double x, double y, double, double) { f(x, y); }); });
    };
    // Exact sums add up in any order: a long walk is summed in two halves at once.
    if (!points.Halved()) return sumsOf(0);
    ExactSums::Sums first, second;
    ChainHalves::Helper::Get().Both([&] { second = sumsOf(1); }, [&] { first = sumsOf(0); });
    return ExactSums::Join(first, second);
}

template <class Points>
Fit FitOf(const Points& points, double s0) {
    double x0 = 0, y0 = 0, sy0 = 0;
    const bool any = points.Front(s0, x0, y0, sy0);
    return FitOf(SumsOf(points), any ? y0 : 0, s0);
}

template ExactSums::Sums SumsOf(const FitPoints::ListPoints&);
template ExactSums::Sums SumsOf(const FitPoints::ColumnPoints&);
template ExactSums::Sums SumsOf(const FitPoints::ScaledPoints<FitPoints::ListPoints>&);
template ExactSums::Sums SumsOf(const FitPoints::ScaledPoints<FitPoints::ColumnPoints>&);
template Fit FitOf(const FitPoints::ListPoints&, double);
template Fit FitOf(const FitPoints::ColumnPoints&, double);
template Fit FitOf(const FitPoints::ScaledPoints<FitPoints::ListPoints>&, double);
template Fit FitOf(const FitPoints::ScaledPoints<FitPoints::ColumnPoints>&, double);

void VellCalc(VellData::Data& d, double& a, double& b, double& sa, double& sb, double& k, double s0) {
    // The walk has a pointer of its own: the cursor never moves, so it is where it was without
    // walking back to it.
    const Fit f = FitOf(FitPoints::ListPoints(d), s0);
    a = f.a;
    b = f.b;
    sa = f.sa;
    sb = f.sb;
    k = f.k;
}

}  // namespace VellVell
