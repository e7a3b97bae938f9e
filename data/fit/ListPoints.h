#pragma once
// The points of a list as a fit takes them (FitPoints.h): the chain walked from the head with a
// pointer of its own, so that the cursor stays put, passing over the points left out of the fit
// and those outside the fit's x range.
//
// A fit of a list with points left out comes out bit for bit as that of the list without them:
// the halves of a long walk are split among the points in the fit, and the counts that choose
// the kind of fit are theirs.

#include "data/fit/FitPoints.h"
#include "data/points/FitRange.h"
#include "data/points/VellData.h"

namespace FitPoints {

class ListPoints {
public:
    explicit ListPoints(const VellData::Data& d, VellData::FitRange range = {});

    std::int64_t Count() const { return count_; }
    bool AnySy() const { return withSy_ > 0; }
    bool AnySx() const { return withSx_ > 0; }
    bool Front(double s0, double& x, double& y, double& sy) const;
    std::int32_t FirstZeroSy(double s0) const;
    bool Halved() const { return middle_ != nullptr; }

    template <bool kErrors, class F>
    void Walk(int half, double s0, F&& f) const {
        if (half == 1 && middle_ == nullptr) return;
        const VellData::Point* const from = half == 0 ? d_.fp->next : middle_;
        const VellData::Point* const to = half == 0 ? middle_ : nullptr;
        // A test of every point slows the walk: it is made only when some point is out, and of
        // the x only when the range is not the whole.
        if (all_) Walk<kErrors, false, false>(from, to, s0, f);
        else if (range_.Whole()) Walk<kErrors, true, false>(from, to, s0, f);
        else Walk<kErrors, true, true>(from, to, s0, f);
    }

    // Whether the point is in the fit.
    bool Fitted(const VellData::Point& q) const { return q.in && range_.Holds(q.x); }

private:
    template <bool kErrors, bool kSkip, bool kRange, class F>
    void Walk(const VellData::Point* from, const VellData::Point* to, double s0, F& f) const {
        const double lo = range_.from, hi = range_.to;
        for (const VellData::Point* q = from; q != to; q = q->next) {
            if (kSkip && !q->in) continue;
            if (kRange && !(q->x >= lo && q->x <= hi)) continue;
            if constexpr (kErrors) f(q->x, q->y, VellData::Given(q->sy) ? q->sy : s0, VellData::Given(q->sx) ? q->sx : 0.0);
            else f(q->x, q->y, 0.0, 0.0);
        }
    }

    const VellData::Data& d_;
    VellData::FitRange range_;
    bool all_;  // every point is in the fit
    std::int64_t count_ = 0, withSy_ = 0, withSx_ = 0;
    const VellData::Point* middle_ = nullptr;  // where the second half begins; nullptr for a short walk
    const VellData::Point* first_ = nullptr;   // the first point in the fit; nullptr for none
};

}  // namespace FitPoints
