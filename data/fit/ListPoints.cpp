#include "data/fit/ListPoints.h"

namespace FitPoints {

ListPoints::ListPoints(const VellData::Data& d, VellData::FitRange range)
    : d_(d), range_(range), all_(d.LeftOut() == 0 && range.Whole()) {
    if (all_) {
        count_ = d.mn, withSy_ = d.WithSy(), withSx_ = d.WithSx();
        middle_ = ChainHalves::SplitAt(d);
        first_ = d.fp->next;
        return;
    }
    // The points in the fit counted in each half of the chain at once (the list knows the counts
    // of a fit of every x), with the first of them in each half.
    struct Counted {
        std::int64_t count = 0, withSy = 0, withSx = 0;
        const VellData::Point* first = nullptr;
    };
    const bool whole = range.Whole();
    const VellData::Point* const chainMiddle = ChainHalves::SplitAt(d);
    const auto halves = ChainHalves::Halves(d.fp->next, chainMiddle, [&](const VellData::Point* from, const VellData::Point* to) {
        Counted c;
        for (const VellData::Point* q = from; q != to; q = q->next) {
            if (!Fitted(*q)) continue;
            if (c.first == nullptr) {
                c.first = q;
                if (whole) break;
            }
            ++c.count;
            c.withSy += VellData::Given(q->sy);
            c.withSx += VellData::Given(q->sx);
        }
        return c;
    });
    first_ = halves[0].first != nullptr ? halves[0].first : halves[1].first;
    if (whole) count_ = d.mn - d.LeftOut(), withSy_ = d.WithSy() - d.LeftOutWithSy(), withSx_ = d.WithSx() - d.LeftOutWithSx();
    else count_ = halves[0].count + halves[1].count, withSy_ = halves[0].withSy + halves[1].withSy, withSx_ = halves[0].withSx + halves[1].withSx;
    if (count_ < ChainHalves::kSplitFrom) return;
    // As in a list of the fitted points alone: half of them, rounded down, before the middle,
    // looked for from the start of the half of the chain it lies in.
    const std::int64_t wanted = count_ / 2;
    const bool inSecondHalf = !whole && halves[0].count <= wanted;
    std::int64_t before = inSecondHalf ? halves[0].count : 0;
    for (const VellData::Point* q = inSecondHalf ? chainMiddle : d.fp->next; q != nullptr; q = q->next) {
        if (!Fitted(*q)) continue;
        if (before++ == wanted) {
            middle_ = q;
            return;
        }
    }
}

bool ListPoints::Front(double s0, double& x, double& y, double& sy) const {
    if (first_ == nullptr) return false;
    x = first_->x;
    y = first_->y;
    sy = VellData::Given(first_->sy) ? first_->sy : s0;
    return true;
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
