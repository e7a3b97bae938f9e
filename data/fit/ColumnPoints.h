#pragma once
// Points given as columns as a fit takes them (FitPoints.h), without a list: what the command
// line reads.

#include "data/fit/FitPoints.h"
#include "data/points/Columns.h"

namespace FitPoints {

class ColumnPoints {
public:
    explicit ColumnPoints(const VellData::Columns& points);

    std::int64_t Count() const { return count_; }
    std::int64_t WithSy() const { return withSy_; }
    std::int64_t WithSx() const { return withSx_; }
    bool Front(double s0, double& x, double& y, double& sy) const;
    std::int32_t FirstZeroSy(double s0) const;
    bool Halved() const { return middle_ > 0; }

    template <bool kErrors, class F>
    void Walk(int half, double s0, F&& f) const {
        if (half == 1 && middle_ == 0) return;
        const std::size_t from = half == 0 ? 0 : middle_, to = half == 0 && middle_ > 0 ? middle_ : c_.Size();
        const bool all = c_.in.empty();
        for (std::size_t i = from; i < to; ++i) {
            if (!all && !c_.In(i)) continue;
            if constexpr (kErrors) {
                const double sy = c_.Sy(i), sx = c_.Sx(i);
                f(c_.x[i], c_.y[i], VellData::Given(sy) ? sy : s0, VellData::Given(sx) ? sx : 0.0);
            } else {
                f(c_.x[i], c_.y[i], 0.0, 0.0);
            }
        }
    }

private:
    const VellData::Columns& c_;
    std::int64_t count_ = 0, withSy_ = 0, withSx_ = 0;
    std::size_t middle_ = 0;  // where the second half begins; 0 for short columns
};

}  // namespace FitPoints
