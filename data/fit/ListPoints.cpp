#include "data/fit/ListPoints.h"

namespace FitPoints {

bool ListPoints::Front(double s0, double& x, double& y, double& sy) const {
    for (const VellData::Point* q = d_.fp->next; q != nullptr; q = q->next) {
        if (!q->in) continue;
        x = q->x;
        y = q->y;
        sy = VellData::Given(q->sy) ? q->sy : s0;
        return true;
    }
    return false;
}

std::int32_t ListPoints::FirstZeroSy(double s0) const {
    if (s0 > 0 && d_.WithSy() == 0) return 0;
    std::int32_t zero = 0, pos = d_.mn;
    // The chain runs from the highest position down: the last one met is the first.
    for (const VellData::Point* q = d_.fp->next; q != nullptr; q = q->next, --pos)
        if (q->in && (VellData::Given(q->sy) ? q->sy : s0) == 0) zero = pos;
    return zero;
}

}  // namespace FitPoints
