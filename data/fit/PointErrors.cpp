#include "data/fit/PointErrors.h"

namespace PointErrors {

std::int32_t FirstZeroSy(const VellData::Data& d, double s0) {
    if (s0 > 0 && d.WithSy() == 0) return 0;
    std::int32_t zero = 0, pos = d.mn;
    // The chain runs from the highest position down: the last one met is the first.
    for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next, --pos)
        if (Sy2(*q, s0) == 0) zero = pos;
    return zero;
}

}  // namespace PointErrors
