#include "data/fit/ColumnPoints.h"

#include <algorithm>

namespace FitPoints {

ColumnPoints::ColumnPoints(const VellData::Columns& points, VellData::FitRange range)
    : c_(points), range_(range), all_(points.in.empty() && range.Whole()) {
    const std::size_t size = points.Size();
    if (all_) {
        // Every row: counted without a test of each, halved at the middle row, and its errors
        // looked at only as far as the first one given.
        auto any = [size](const std::vector<double>& errors) { return std::any_of(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(std::min(size, errors.size())), VellData::Given); };
        count_ = static_cast<std::int64_t>(size);
        anySy_ = any(points.sy);
        anySx_ = any(points.sx);
        if (count_ >= ChainHalves::kSplitFrom) middle_ = size / 2;
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (!all_ && !Fitted(i)) continue;
        ++count_;
        anySy_ = anySy_ || VellData::Given(points.Sy(i));
        anySx_ = anySx_ || VellData::Given(points.Sx(i));
    }
    if (count_ < ChainHalves::kSplitFrom) return;
    // As in columns of the fitted points alone: half of them, rounded down, before the middle.
    std::int64_t before = 0;
    for (std::size_t i = 0; i < size; ++i)
        if ((all_ || Fitted(i)) && before++ == count_ / 2) {
            middle_ = i;
            return;
        }
}

bool ColumnPoints::Front(double s0, double& x, double& y, double& sy) const {
    for (std::size_t i = 0; i < c_.Size(); ++i) {
        if (!Fitted(i)) continue;
        x = c_.x[i];
        y = c_.y[i];
        sy = VellData::Given(c_.Sy(i)) ? c_.Sy(i) : s0;
        return true;
    }
    return false;
}

std::int32_t ColumnPoints::FirstZeroSy(double s0) const {
    for (std::size_t i = 0; i < c_.Size(); ++i)
        if (Fitted(i) && (VellData::Given(c_.Sy(i)) ? c_.Sy(i) : s0) == 0) return static_cast<std::int32_t>(i + 1);
    return 0;
}

}  // namespace FitPoints
