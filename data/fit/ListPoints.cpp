#include "data/fit/ListPoints.h"

namespace FitPoints {

ListPoints::ListPoints(const VellData::Data& d, VellData::FitRange range)
    : d_(d), range_(range), all_(d.LeftOut() == 0 && range.Whole()) {
    if (all_) {
        count_ = d.mn, withSy_ = d.WithSy(), withSx_ = d.WithSx();
        middle_ = ChainHalves::SplitAt(d);
        return;
    }
    if (range.Whole()) {
        count_ = d.mn - d.LeftOut(), withSy_ = d.WithSy() - d.LeftOutWithSy(), withSx_ = d.WithSx() - d.LeftOutWithSx();
    } else {
        for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) {
            if (!Fitted(*q)) continue;
            ++count_;
            withSy_ += VellData::Given(q->sy);
            withSx_ += VellData::Given(q->sx);
        }
    }
    if (count_ < ChainHalves::kSplitFrom) return;
    // As in a list of the fitted points alone: half of them, rounded down, before the middle.
    std::int64_t before = 0;
    for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) {
        if (!Fitted(*q)) continue;
        if (before++ == count_ / 2) {
            middle_ = q;
            return;
        }
    }
}

bool ListPoints::Front(double s0, double& x, double& y, double& sy) const {
    for (const VellData::Point* q = d_.fp->next; q != nullptr; q = q->next) {
        if (!Fitted(*q)) continue;
        x = q->x;
        y = q->y;
        sy = VellData::Given(q->sy) ? q->sy : s0;
        return true;
    }
    return false;
}

std::int32_t ListPoints::FirstZeroSy(double s0) const {
    if (s0 > 0 && withSy_ == 0) return 0;
    std::int32_t zero = 0, pos = d_.mn;
    // The chain runs from the highest position down: the last one met is the first.
    for (const VellData::Point* q = d_.fp->next; q != nullptr; q = q->next, --pos)
        if (Fitted(*q) && (VellData::Given(q->sy) ? q->sy : s0) == 0) zero = pos;
    return zero;
}

}  // namespace FitPoints
