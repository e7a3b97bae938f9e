#include "data/fit/ColumnPoints.h"

namespace FitPoints {

ColumnPoints::ColumnPoints(const VellData::Columns& points) : c_(points) {
    const std::size_t size = points.Size();
    for (std::size_t i = 0; i < size; ++i) {
        if (!points.In(i)) continue;
        ++count_;
        withSy_ += VellData::Given(points.Sy(i));
        withSx_ += VellData::Given(points.Sx(i));
    }
    if (size >= static_cast<std::size_t>(ChainHalves::kSplitFrom)) middle_ = size / 2;
}

bool ColumnPoints::Front(double s0, double& x, double& y, double& sy) const {
    for (std::size_t i = 0; i < c_.Size(); ++i) {
        if (!c_.In(i)) continue;
        x = c_.x[i];
        y = c_.y[i];
        sy = VellData::Given(c_.Sy(i)) ? c_.Sy(i) : s0;
        return true;
    }
    return false;
}

std::int32_t ColumnPoints::FirstZeroSy(double s0) const {
    for (std::size_t i = 0; i < c_.Size(); ++i)
        if (c_.In(i) && (VellData::Given(c_.Sy(i)) ? c_.Sy(i) : s0) == 0) return static_cast<std::int32_t>(i + 1);
    return 0;
}

}  // namespace FitPoints
