#pragma once
// The points a fit takes, through one interface whatever holds them: a list (ListPoints.h) or
// columns (ColumnPoints.h). A walk calls f(x, y, σy, σx) for each point in the fit, σy being S0
// for a point without one of its own and σx 0 for one without; a point left out of the fit is
// not among them. The fits are written once over this interface and made for each kind of
// points, so that a walk costs no call per point.
//
// Points of either kind offer:
//   std::int64_t Count() const                      how many points are in the fit
//   bool AnySy() const, AnySx() const               whether some point has a σy, a σx of its own
//   bool Front(double s0, double& x, double& y, double& sy) const
//                                                   the first point in the fit; false for none
//   std::int32_t FirstZeroSy(double s0) const       the position, as the user counts the points,
//                                                   of the first point in the fit whose y error
//                                                   is 0 (its own, or S0 for it); 0 for none
//   bool Halved() const                             whether a walk goes in two halves
//   template <bool kErrors, class F> void Walk(int half, double s0, F&& f) const
//                                                   the points of one half, in order; half 0
//                                                   holds every point unless the walk is halved,
//                                                   and then Count() / 2 of them, rounded down;
//                                                   without kErrors, σy and σx are passed as 0
//
// A long walk goes in two halves, which two threads take at once: such a pass is bound by
// reading memory, which two cores do faster than one. The halves are fixed by the points, and
// each is walked in order, so sums over them come out the same every time.

#include <array>
#include <cstddef>

#include "data/fit/BlockSums.h"
#include "data/points/ChainHalves.h"

namespace FitPoints {

// Every point in order, on this thread.
template <bool kErrors, class Points, class F>
void Each(const Points& points, double s0, F&& f) {
    points.template Walk<kErrors>(0, s0, f);
    if (points.Halved()) points.template Walk<kErrors>(1, s0, f);
}

// The sums that add(x, y, σy, σx, sums) makes over every point, summed a block at a time; the
// second half of a halved walk on the helper thread.
template <std::size_t K, class Points, class Add>
std::array<double, K> Sum(const Points& points, double s0, const Add& add) {
    auto half = [&](int which) {
        BlockSums<K> sums;
        points.template Walk<true>(which, s0, [&](double x, double y, double sy, double sx) { add(x, y, sy, sx, sums); });
        return sums.Totals();
    };
    if (!points.Halved()) return half(0);
    std::array<double, K> first{}, second{};
    ChainHalves::Helper::Get().Both([&] { second = half(1); }, [&] { first = half(0); });
    for (std::size_t i = 0; i < K; ++i) first[i] += second[i];
    return first;
}

}  // namespace FitPoints
