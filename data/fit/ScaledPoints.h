#pragma once
// Points far from 1 (x about 10¹⁵⁰, errors of 10³⁰⁰ or 10⁻³⁰⁰) taken by a fit of their own errors
// as points near 1: x times 2^−kx, y times 2^−ky, and the errors (S0 too) with their values and
// once more times 2^−ke. The weights 1/σ², the squares and their sums then stay in the double
// range. Powers of two scale every sum, product, quotient and root exactly, and the weights
// all by the same factor, which moves no line: the fit of the scaled points is the fit of the
// points, scaled, and Unscale gives it back in the points' own units.

#include <cmath>
#include <cstdint>

#include "data/fit/FitPoints.h"
#include "data/fit/FitQuality.h"
#include "data/fit/LineFit.h"

namespace FitPoints {

// The powers of two that bring the first point and its y error near 1: none when they are near
// enough that nothing could leave the range.
struct Scale {
    int kx = 0, ky = 0, ke = 0;
    bool None() const { return kx == 0 && ky == 0 && ke == 0; }
};

template <class Points>
Scale ScaleOf(const Points& points, double s0) {
    // Values up to 2^±200 square and sum well inside the range.
    constexpr int kNear = 200;
    double x = 0, y = 0, sy = 0;
    if (!points.Front(s0, x, y, sy)) return {};
    auto power = [](double v) {
        int e = 0;
        if (v != 0 && std::isfinite(v)) std::frexp(v, &e);
        return e;
    };
    const int px = power(x), py = power(y), pe = power(sy);
    if (std::abs(px) <= kNear && std::abs(py) <= kNear && std::abs(pe) <= kNear) return {};
    return {px, py, pe - py};
}

template <class Points>
class ScaledPoints {
public:
    ScaledPoints(const Points& points, Scale scale)
        : points_(points), fx_(std::ldexp(1.0, -scale.kx)), fy_(std::ldexp(1.0, -scale.ky)), fe_(std::ldexp(1.0, -scale.ke)) {}

    std::int64_t Count() const { return points_.Count(); }
    bool AnySy() const { return points_.AnySy(); }
    bool AnySx() const { return points_.AnySx(); }
    bool Front(double s0, double& x, double& y, double& sy) const {
        if (!points_.Front(s0, x, y, sy)) return false;
        x *= fx_, y *= fy_, sy = sy * fy_ * fe_;
        return true;
    }
    std::int32_t FirstZeroSy(double s0) const { return points_.FirstZeroSy(s0); }
    bool Halved() const { return points_.Halved(); }

    template <bool kErrors, class F>
    void Walk(int half, double s0, F&& f) const {
        points_.template Walk<kErrors>(half, s0, [&](double x, double y, double sy, double sx) { f(x * fx_, y * fy_, sy * fy_ * fe_, sx * fx_ * fe_); });
    }

private:
    const Points& points_;
    double fx_, fy_, fe_;
};

// The result of a fit of the scaled points in the points' own units, its quality figures
// made again from them.
inline void Unscale(LineFit::Result& r, Scale scale) {
    if (!r.ok()) return;
    const int slope = scale.ky - scale.kx, intercept = scale.ky;
    r.a = std::ldexp(r.a, slope);
    r.b = std::ldexp(r.b, intercept);
    r.sa = std::ldexp(r.sa, slope + scale.ke);
    r.sb = std::ldexp(r.sb, intercept + scale.ke);
    r.cov = std::ldexp(r.cov, slope + intercept + 2 * scale.ke);
    if (r.chi2) *r.chi2 = std::ldexp(*r.chi2, -2 * scale.ke);
    FitQuality::AddQuality(r);
}

}  // namespace FitPoints
