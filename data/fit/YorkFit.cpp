#include "data/fit/YorkFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "data/fit/ColumnPoints.h"
#include "data/fit/FitQuality.h"
#include "data/fit/ListPoints.h"
#include "data/fit/OriginFit.h"
#include "data/fit/WeightedFit.h"
#include "data/fit/ScaledPoints.h"

namespace YorkFit {

namespace {

constexpr double kSettled = 1e-15;
// Below this relative change, a change that stops shrinking is rounding, not a slope still moving.
constexpr double kRoundingFloor = 1e-12;

// Passes over the points about a fixed centre (cx, cy) near the weighted means, so that sums
// of products stay small beside the points' offsets; through the origin, about the origin and
// with no means taken.
template <class Points>
class Passes {
public:
    Passes(const Points& points, double s0, double cx, double cy, bool origin)
        : points_(points), s0_(s0), cx_(cx), cy_(cy), origin_(origin) {}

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
        const double du = origin_ ? 0 : swu / sw, dv = origin_ ? 0 : swv / sw;
        du_ = du;
        dv_ = dv;
        const double c1UU = c1uu - 2 * du * c1u + du * du * c1;
        const double c1UV = c1uv - dv * c1u - du * c1v + du * dv * c1;
        const double c2UV = c2uv - dv * c2u - du * c2v + du * dv * c2;
        const double c2VV = c2vv - 2 * dv * c2v + dv * dv * c2;
        return (c1UV + b * c2VV) / (c1UU + b * c2UV);
    }

    // York's S with the best intercept for the direction (c, s), the slope s/c: in these terms
    // a vertical line (c = 0) is one more direction, whose S is finite when every σx is.
    //   S = Σw(v·c − u·s)² − (Σw(v·c − u·s))²/Σw,  w = 1/(σy²·c² + σx²·s²)
    double S(double c, double s) const {
        const auto [sw, swr, swrr] = FitPoints::Sum<3>(points_, s0_, [&](double x, double y, double sy, double sx, BlockSums<3>& sums) {
            const double w = 1 / (sy * sy * c * c + sx * sx * s * s), r = (y - cy_) * c - (x - cx_) * s;
            sums.Add(w, w * r, w * r * r);
        });
        return origin_ ? swrr : swrr - swr * swr / sw;
    }

    double Cx() const { return cx_; }
    double Cy() const { return cy_; }

    // The line of slope b through the means of the last pass, its errors and S. The slope has
    // settled: the means at it are those of the last pass but for rounding. The distances from
    // the means are taken from the centre and then from the means' offsets, never from the means
    // rounded to doubles: far from 0 (x about 10⁹) those have lost the digits the errors need.
    // What is left of the rounding, the residuals' weighted mean, is taken out of S.
    void Finish(double b, LineFit::Result& r) const {
        const double bb = b * b, du = du_, dv = dv_;
        const auto [sw, swb, swbb, swe, swee] = FitPoints::Sum<5>(points_, s0_, [&](double x, double y, double sy, double sx, BlockSums<5>& sums) {
            const double sy2 = sy * sy, sx2 = sx * sx;
            const double w = 1 / (sy2 + bb * sx2), u = (x - cx_) - du, v = (y - cy_) - dv;
            const double beta = w * (u * sy2 + b * v * sx2), e = v - b * u;
            sums.Add(w, w * beta, w * beta * beta, w * e, w * e * e);
        });
        r.a = b;
        if (origin_) {
            // The adjusted x are β themselves, about the origin.
            r.sa = std::sqrt(1 / swbb);
            r.b = r.sb = r.cov = 0;
            r.chi2 = swee;
            return;
        }
        const double xm = cx_ + du;
        const double xAdjusted = xm + swb / sw;
        const double sb2 = 1 / (swbb - swb * swb / sw);
        r.b = (cy_ - b * cx_) + (dv - b * du);
        r.sa = std::sqrt(sb2);
        r.sb = std::sqrt(1 / sw + xAdjusted * xAdjusted * sb2);
        r.cov = -xAdjusted * sb2;
        r.chi2 = std::max(0.0, swee - swe * swe / sw);
    }

private:
    const Points& points_;
    double s0_, cx_, cy_;
    bool origin_;
    double du_ = 0, dv_ = 0;  // the W-weighted means of the last pass, less the centre
};

// York's slope equation may have several roots when the errors are like the scatter, and the
// iteration settles on the one near its start, not always the least S. So S is also looked at
// in every direction: on a sample of at most kSampled points (all of them when there are no
// more), at kDirections angles evenly apart once the axes are scaled by the errors' sizes. A
// direction whose S is below the sample's S at York's slope starts a search for a lower
// minimum on all the points.
constexpr std::size_t kSampled = 4096;
constexpr int kDirections = 64;
constexpr double kPi = 3.14159265358979323846;

struct Sample {
    std::vector<double> u, v, vy, vx;  // about the centre; the variances
    double scale = 1;                  // slopes in units of the errors' sizes: b = scale·tan θ
    bool origin = false;               // lines through the centre, the origin

    double S(double c, double s) const {
        double sw = 0, swr = 0, swrr = 0;
        for (std::size_t i = 0; i < u.size(); ++i) {
            const double w = 1 / (vy[i] * c * c + vx[i] * s * s), r = v[i] * c - u[i] * s;
            sw += w;
            swr += w * r;
            swrr += w * r * r;
        }
        return origin ? swrr : swrr - swr * swr / sw;
    }
    // The direction at angle θ of the scaled plane.
    std::pair<double, double> At(double theta) const { return {std::cos(theta), scale * std::sin(theta)}; }
};

// Every so many points of each half of the walk, the halves walked at once.
template <class Points>
Sample sampleOf(const Points& points, double s0, double cx, double cy) {
    const auto every = static_cast<std::int64_t>((static_cast<std::size_t>(points.Count()) + kSampled - 1) / kSampled);
    auto collect = [&](int half, Sample& into) {
        std::int64_t i = 0;
        points.template Walk<true>(half, s0, [&](double x, double y, double sy, double sx) {
            if (i++ % every != 0) return;
            into.u.push_back(x - cx);
            into.v.push_back(y - cy);
            into.vy.push_back(sy * sy);
            into.vx.push_back(sx * sx);
        });
    };
    Sample sample, second;
    if (points.Halved()) ChainHalves::Helper::Get().Both([&] { collect(1, second); }, [&] { collect(0, sample); });
    else collect(0, sample);
    for (auto [into, from] : {std::pair{&sample.u, &second.u}, {&sample.v, &second.v}, {&sample.vy, &second.vy}, {&sample.vx, &second.vx}})
        into->insert(into->end(), from->begin(), from->end());
    double vy = 0, vx = 0;
    for (std::size_t i = 0; i < sample.vy.size(); ++i) vy += sample.vy[i], vx += sample.vx[i];
    if (vx > 0 && vy > 0 && std::isfinite(vx) && std::isfinite(vy)) sample.scale = std::sqrt(vy / vx);
    return sample;
}

// The angle of the least S on all the points between lo and hi, by golden sections.
template <class Points>
double leastBetween(const Passes<Points>& passes, const Sample& sample, double lo, double hi) {
    constexpr double kGolden = 0.6180339887498949;
    auto S = [&](double theta) {
        const auto [c, s] = sample.At(theta);
        return passes.S(c, s);
    };
    double a = hi - kGolden * (hi - lo), b = lo + kGolden * (hi - lo), sa = S(a), sb = S(b);
    while (hi - lo > 1e-10) {
        if (sa <= sb) {
            hi = b, b = a, sb = sa;
            a = hi - kGolden * (hi - lo), sa = S(a);
        } else {
            lo = a, a = b, sa = sb;
            b = lo + kGolden * (hi - lo), sb = S(b);
        }
    }
    return (lo + hi) / 2;
}

// Where York's iteration starts: the weighted fit's first pass, whose slope and means are as
// good a start as its second's; through the origin, the weighted fit through it.
template <class Points>
WeightedFit::Start startOf(const Points& points, double s0, bool throughOrigin) {
    if (!throughOrigin) return WeightedFit::FirstPass(points, s0);
    const OriginFit::Start origin = OriginFit::FirstPass(points, s0);
    WeightedFit::Start start;
    start.why = origin.why;
    start.zeroAt = origin.zeroAt;
    start.a = origin.a;
    start.sa = origin.sa;
    return start;
}

}  // namespace

template <class Points>
LineFit::Result Of(const Points& points, double s0, bool throughOrigin) {
    const WeightedFit::Start start = startOf(points, s0, throughOrigin);
    LineFit::Result r;
    r.kind = LineFit::Kind::york;
    r.model = throughOrigin ? LineFit::Model::origin : LineFit::Model::line;
    r.n = points.Count();
    if (start.why != LineFit::Why::nothing) {
        r.why = start.why;
        r.zeroAt = start.zeroAt;
        FitQuality::AddQuality(r);
        return r;
    }
    Passes<Points> passes(points, s0, start.xm, start.ym, throughOrigin);
    // Secant steps on h(b) = next(b) − b, whose root is York's slope; a plain step when the
    // secant has nothing to go on. The slope it settles on, if it does.
    // Relative to the slope, or to its error where the slope is about 0.
    auto relative = [&](double b) { return std::max(std::abs(b), start.sa); };
    auto settle = [&](double b0) -> std::optional<double> {
        double h0 = passes.Next(b0) - b0;
        double b1 = b0 + h0, change = std::abs(h0), smallest = change;
        int stalled = 0, passesMade = 1;
        for (; passesMade < kMostIterations && std::isfinite(b1); ++passesMade) {
            const double h1 = passes.Next(b1) - b1;
            change = std::abs(h1);
            if (change <= kSettled * relative(b1)) {
                r.iterations += passesMade + 1;
                return b1 + h1;
            }
            stalled = change < smallest / 2 ? 0 : stalled + 1;
            smallest = std::min(smallest, change);
            if (stalled >= 3 && smallest <= kRoundingFloor * relative(b1)) {
                r.iterations += passesMade + 1;
                return b1;
            }
            const double secant = h1 != h0 ? b1 - h1 * (b1 - b0) / (h1 - h0) : b1 + h1;
            b0 = b1;
            h0 = h1;
            b1 = std::isfinite(secant) ? secant : b1 + h1;
        }
        r.iterations += passesMade;
        return std::nullopt;
    };
    std::optional<double> york = settle(start.a);
    std::optional<double> meansAt = york;  // the slope the last pass kept the means of

    // Every direction on the sample: the lowest S among those below the sample's S at York's
    // slope starts a search on all the points; the lower of the two minima is the fit.
    Sample sample = sampleOf(points, s0, passes.Cx(), passes.Cy());
    sample.origin = throughOrigin;
    const double atYork = york ? sample.S(1, *york) : std::numeric_limits<double>::infinity();
    constexpr double kStep = kPi / kDirections;
    std::array<double, kDirections> around{};
    for (int j = 0; j < kDirections; ++j) {
        const auto [c, s] = sample.At(-kPi / 2 + (j + 0.5) * kStep);
        around[static_cast<std::size_t>(j)] = sample.S(c, s);
    }
    int lowest = -1;
    for (int j = 0; j < kDirections; ++j) {
        const double sj = around[static_cast<std::size_t>(j)];
        const bool minimum = sj <= around[static_cast<std::size_t>((j + kDirections - 1) % kDirections)] &&
                             sj <= around[static_cast<std::size_t>((j + 1) % kDirections)];
        if (minimum && sj < atYork * (1 - 1e-9) && (lowest < 0 || sj < around[static_cast<std::size_t>(lowest)])) lowest = j;
    }
    bool vertical = false;
    if (lowest >= 0) {
        const double theta = -kPi / 2 + (lowest + 0.5) * kStep;
        const double least = leastBetween(passes, sample, theta - kStep, theta + kStep);
        const auto [c, s] = sample.At(least);
        const double here = york ? passes.S(1, *york) : std::numeric_limits<double>::infinity();
        if (std::abs(c) <= 1e-8 * std::abs(s)) {
            vertical = passes.S(0, 1) < here * (1 - 1e-12);
        } else if (const std::optional<double> other = settle(s / c)) {
            meansAt = other;
            if (passes.S(1, *other) < here * (1 - 1e-12)) york = other;
        }
    }
    if (vertical) {
        r.why = LineFit::Why::vertical;
        FitQuality::AddQuality(r);
        return r;
    }
    if (!york || !std::isfinite(*york)) {
        r.why = LineFit::Why::noConvergence;
        FitQuality::AddQuality(r);
        return r;
    }
    const double b1 = *york;
    if (meansAt != york) passes.Next(b1);
    passes.Finish(b1, r);
    if (!std::isfinite(r.a) || !std::isfinite(r.b) || !std::isfinite(r.sa) || !std::isfinite(r.sb)) {
        LineFit::Result none;
        none.kind = LineFit::Kind::york;
        none.model = r.model;
        none.why = LineFit::Why::noSpread;
        none.n = points.Count();
        FitQuality::AddQuality(none);
        return none;
    }
    FitQuality::AddQuality(r);
    return r;
}

template LineFit::Result Of(const FitPoints::ListPoints&, double, bool);
template LineFit::Result Of(const FitPoints::ColumnPoints&, double, bool);
template LineFit::Result Of(const FitPoints::ScaledPoints<FitPoints::ListPoints>&, double, bool);
template LineFit::Result Of(const FitPoints::ScaledPoints<FitPoints::ColumnPoints>&, double, bool);

}  // namespace YorkFit
