#include "data/fit/YorkFit.h"

#include <algorithm>
#include <cmath>

#include "data/fit/ColumnPoints.h"
#include "data/fit/FitQuality.h"
#include "data/fit/ListPoints.h"
#include "data/fit/WeightedFit.h"

namespace YorkFit {

namespace {

constexpr double kSettled = 1e-15;
// Below this relative change, a change that stops shrinking is rounding, not a slope still moving.
constexpr double kRoundingFloor = 1e-12;

// Passes over the points about a fixed centre (cx, cy) near the weighted means, so that sums
// of products stay small beside the points' offsets.
template <class Points>
class Passes {
public:
    Passes(const Points& points, double s0, double cx, double cy) : points_(points), s0_(s0), cx_(cx), cy_(cy) {}

    // York's next slope from the slope b; the W-weighted means at b are kept for Finish.
    double Next(double b) {
        const double bb = b * b;
        const auto [sw, swu, swv, c1, c1u, c1v, c1uu, c1uv, c2, c2u, c2v, c2uv, c2vv] =
            FitPoints::Sum<13>(points_, s0_, [&](double x, double y, double sy, double sx, BlockSums<13>& sums) {
                const double sy2 = sy * sy, sx2 = sx * sx;
                const double w = 1 / (sy2 + bb * sx2), u = x - cx_, v = y - cy_;
                const double c1 = w * w * sy2, c2 = w * w * sx2;
                sums.Add(w, w * u, w * v, c1, c1 * u, c1 * v, c1 * u * u, c1 * u * v, c2, c2 * u, c2 * v, c2 * u * v, c2 * v * v);
            });
        // U = u − du and V = v − dv are the distances from the means at b.
        const double du = swu / sw, dv = swv / sw;
        xm_ = cx_ + du;
        ym_ = cy_ + dv;
        const double c1UU = c1uu - 2 * du * c1u + du * du * c1;
        const double c1UV = c1uv - dv * c1u - du * c1v + du * dv * c1;
        const double c2UV = c2uv - dv * c2u - du * c2v + du * dv * c2;
        const double c2VV = c2vv - 2 * dv * c2v + dv * dv * c2;
        return (c1UV + b * c2VV) / (c1UU + b * c2UV);
    }

    // The line of slope b through the means of the last pass, its errors and S. The slope has
    // settled: the means at it are those of the last pass but for rounding.
    void Finish(double b, LineFit::Result& r) const {
        const double bb = b * b, xm = xm_, ym = ym_;
        const auto [sw, swb, swbb, s] = FitPoints::Sum<4>(points_, s0_, [&](double x, double y, double sy, double sx, BlockSums<4>& sums) {
            const double sy2 = sy * sy, sx2 = sx * sx;
            const double w = 1 / (sy2 + bb * sx2), u = x - xm, v = y - ym;
            const double beta = w * (u * sy2 + b * v * sx2), e = v - b * u;
            sums.Add(w, w * beta, w * beta * beta, w * e * e);
        });
        const double xAdjusted = xm + swb / sw;
        const double sb2 = 1 / (swbb - swb * swb / sw);
        r.a = b;
        r.b = ym - b * xm;
        r.sa = std::sqrt(sb2);
        r.sb = std::sqrt(1 / sw + xAdjusted * xAdjusted * sb2);
        r.cov = -xAdjusted * sb2;
        r.chi2 = s;
    }

private:
    const Points& points_;
    double s0_, cx_, cy_;
    double xm_ = 0, ym_ = 0;
};

}  // namespace

template <class Points>
LineFit::Result Of(const Points& points, double s0) {
    // The weighted fit's first pass: its slope and means are as good a start as its second's.
    const WeightedFit::Start start = WeightedFit::FirstPass(points, s0);
    LineFit::Result r;
    r.kind = LineFit::Kind::york;
    r.n = points.Count();
    if (start.why != LineFit::Why::nothing) {
        r.why = start.why;
        r.zeroAt = start.zeroAt;
        FitQuality::AddQuality(r);
        return r;
    }
    Passes<Points> passes(points, s0, start.xm, start.ym);
    // Secant steps on h(b) = next(b) − b, whose root is York's slope; a plain step when the
    // secant has nothing to go on.
    // Relative to the slope, or to its error where the slope is about 0.
    auto relative = [&](double b) { return std::max(std::abs(b), start.sa); };
    double b0 = start.a, h0 = passes.Next(b0) - b0;
    double b1 = b0 + h0, change = std::abs(h0), smallest = change;
    int stalled = 0;
    bool settled = false;
    r.iterations = 1;
    while (r.iterations < kMostIterations && std::isfinite(b1)) {
        const double h1 = passes.Next(b1) - b1;
        ++r.iterations;
        change = std::abs(h1);
        if (change <= kSettled * relative(b1)) {
            b1 += h1;
            settled = true;
            break;
        }
        stalled = change < smallest / 2 ? 0 : stalled + 1;
        smallest = std::min(smallest, change);
        if (stalled >= 3 && smallest <= kRoundingFloor * relative(b1)) {
            settled = true;
            break;
        }
        const double secant = h1 != h0 ? b1 - h1 * (b1 - b0) / (h1 - h0) : b1 + h1;
        b0 = b1;
        h0 = h1;
        b1 = std::isfinite(secant) ? secant : b1 + h1;
    }
    if (!settled || !std::isfinite(b1)) {
        r.why = LineFit::Why::noConvergence;
        FitQuality::AddQuality(r);
        return r;
    }
    passes.Finish(b1, r);
    if (!std::isfinite(r.a) || !std::isfinite(r.b) || !std::isfinite(r.sa) || !std::isfinite(r.sb)) {
        LineFit::Result none;
        none.kind = LineFit::Kind::york;
        none.why = LineFit::Why::noSpread;
        none.n = points.Count();
        FitQuality::AddQuality(none);
        return none;
    }
    FitQuality::AddQuality(r);
    return r;
}

template LineFit::Result Of(const FitPoints::ListPoints&, double);
template LineFit::Result Of(const FitPoints::ColumnPoints&, double);

}  // namespace YorkFit
