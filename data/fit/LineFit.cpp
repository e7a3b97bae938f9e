#include "data/fit/LineFit.h"

#include <cmath>

#include "data/fit/ColumnPoints.h"
#include "data/fit/CommonFit.h"
#include "data/fit/FitLaw.h"
#include "data/fit/ListPoints.h"
#include "data/fit/OriginFit.h"
#include "data/fit/ScaledPoints.h"
#include "data/fit/VellVell.h"
#include "data/fit/WeightedFit.h"
#include "data/fit/YorkFit.h"

namespace LineFit {

template <class Points>
Kind KindOf(const Points& points, const Request& request) {
    switch (request.errors) {
        case Errors::common: return Kind::common;
        case Errors::weighted: return Kind::weighted;
        case Errors::york: return Kind::york;
        case Errors::fromPoints: break;
    }
    return points.AnySx() ? Kind::york : points.AnySy() ? Kind::weighted : Kind::common;
}

namespace {

// The line, or the line through the origin, of the points.
template <class Points>
Result lineOf(const Points& points, const Request& request, const ExactSums::Sums* sums) {
    const Kind kind = KindOf(points, request);
    const bool origin = request.model == Model::origin;
    // VellVell's exact fit, of the sums given or of a pass over the points.
    auto exactFit = [&] {
        if (sums == nullptr) return VellVell::FitOf(points, request.s0);
        double x0 = 0, y0 = 0, sy0 = 0;
        const bool any = points.Front(request.s0, x0, y0, sy0);
        return VellVell::FitOf(*sums, any ? y0 : 0, request.s0);
    };
    if (kind == Kind::common) return origin ? OriginFit::Of(points, kind, request.s0) : CommonFit::Of(exactFit(), request.s0);
    // The common fit gives K (and R² through the origin); each takes both cores in turn. Points
    // far from 1 are fitted scaled.
    auto ofErrors = [&](const auto& taken) {
        if (origin) return OriginFit::Of(taken, kind, request.s0);
        return kind == Kind::york ? YorkFit::Of(taken, request.s0) : WeightedFit::Of(taken, request.s0);
    };
    const FitPoints::Scale scale = FitPoints::ScaleOf(points, request.s0);
    Result r;
    if (scale.None()) {
        r = ofErrors(points);
    } else {
        r = ofErrors(FitPoints::ScaledPoints<Points>(points, scale));
        FitPoints::Unscale(r, scale);
    }
    if (origin) {
        const Result common = OriginFit::Of(points, Kind::common, request.s0);
        r.k = common.k;
        r.r2 = common.r2;
        r.whyNoR2 = common.ok() ? common.whyNoR2 : Missing::noFit;
        return r;
    }
    const VellVell::Fit exact = exactFit();
    r.k = exact.k;
    if (!std::isfinite(exact.a)) r.whyNoR2 = Missing::noFit;
    else if (!std::isfinite(exact.k)) r.whyNoR2 = Missing::sameY;
    else r.r2 = exact.k * exact.k;
    return r;
}

}  // namespace

template <class Points>
Result Of(const Points& points, const Request& request, const ExactSums::Sums* sums) {
    if (!FitLaw::Linearised(request.model)) return lineOf(points, request, sums);
    // The sums given are of the points as given, not of their coordinates in the law.
    return FitLaw::Fit(FitLaw::Transform(points, request.model, request.s0), request);
}

template Kind KindOf(const FitPoints::ListPoints&, const Request&);
template Kind KindOf(const FitPoints::ColumnPoints&, const Request&);
template Result Of(const FitPoints::ListPoints&, const Request&, const ExactSums::Sums*);
template Result Of(const FitPoints::ColumnPoints&, const Request&, const ExactSums::Sums*);

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::weighted: return "weighted by σy";
        case Kind::york: return "errors in x and y (York)";
        case Kind::common: break;
    }
    return "common S0";
}

}  // namespace LineFit
