#pragma once
// Points given as columns as a fit takes them (FitPoints.h), without a list: what the command
// line reads. Points left out and those outside the x range are passed over, as in a list.

#include "data/fit/FitPoints.h"
#include "data/points/Columns.h"
#include "data/points/FitRange.h"

namespace FitPoints {

class ColumnPoints {
public:
    explicit ColumnPoints(const VellData::Columns& points, VellData::FitRange range = {});

    std::int64_t Count() const { return count_; }
    bool AnySy() const { return anySy_; }
    bool AnySx() const { return anySx_; }
    bool Front(double s0, double& x, double& y, double& sy) const;
    std::int32_t FirstZeroSy(double s0) const;
    bool Halved() const { return middle_ > 0; }

    template <bool kErrors, class F>
    void Walk(int half, double s0, F&& f) const {
        if (half == 1 && middle_ == 0) return;
        const std::size_t from = half == 0 ? 0 : middle_, to = half == 0 && middle_ > 0 ? middle_ : c_.Size();
        for (std::size_t i = from; i < to; ++i) {
            if (!all_ && !Fitted(i)) continue;
            if constexpr (kErrors) {
                const double sy = c_.Sy(i), sx = c_.Sx(i);
                f(c_.x[i], c_.y[i], VellData::Given(sy) ? sy : s0, VellData::Given(sx) ? sx : 0.0);
            } else {
                f(c_.x[i], c_.y[i], 0.0, 0.0);
            }
        }
    }

    bool Fitted(std::size_t i) const { return c_.In(i) && range_.Holds(c_.x[i]); }

private:
    const VellData::Columns& c_;
    VellData::FitRange range_;
    bool all_;  // every point is in the fit
    std::int64_t count_ = 0;
    bool anySy_ = false, anySx_ = false;
    std::size_t middle_ = 0;  // where the second half begins; 0 for short columns
};

}  // namespace FitPoints
