#pragma once
// The points of a list as a fit takes them (FitPoints.h): the chain walked from the head with a
// pointer of its own, so that the cursor stays put, passing over the points left out of the fit.

#include "data/fit/FitPoints.h"
#include "data/points/VellData.h"

namespace FitPoints {

class ListPoints {
public:
    explicit ListPoints(const VellData::Data& d) : d_(d), middle_(ChainHalves::SplitAt(d)) {}

    std::int64_t Count() const { return d_.mn - d_.LeftOut(); }
    std::int64_t WithSy() const { return d_.WithSy(); }
    std::int64_t WithSx() const { return d_.WithSx(); }
    bool Front(double s0, double& x, double& y, double& sy) const;
    std::int32_t FirstZeroSy(double s0) const;
    bool Halved() const { return middle_ != nullptr; }

    template <bool kErrors, class F>
    void Walk(int half, double s0, F&& f) const {
        if (half == 1 && middle_ == nullptr) return;
        const VellData::Point* const from = half == 0 ? d_.fp->next : middle_;
        const VellData::Point* const to = half == 0 ? middle_ : nullptr;
        // A test of every point's flag slows the walk by half: it is made only when some point
        // is left out.
        if (d_.LeftOut() == 0) Walk<kErrors, false>(from, to, s0, f);
        else Walk<kErrors, true>(from, to, s0, f);
    }

private:
    template <bool kErrors, bool kSkip, class F>
    static void Walk(const VellData::Point* from, const VellData::Point* to, double s0, F& f) {
        for (const VellData::Point* q = from; q != to; q = q->next) {
            if (kSkip && !q->in) continue;
            if constexpr (kErrors) f(q->x, q->y, VellData::Given(q->sy) ? q->sy : s0, VellData::Given(q->sx) ? q->sx : 0.0);
            else f(q->x, q->y, 0.0, 0.0);
        }
    }

    const VellData::Data& d_;
    const VellData::Point* middle_;  // where the second half begins; nullptr for a short list
};

}  // namespace FitPoints
