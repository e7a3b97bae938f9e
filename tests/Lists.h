#pragma once
// Point lists for tests, built as a user types them: each point after the one before.

#include <memory>
#include <utility>
#include <vector>

#include "data/points/VellData.h"

// A list holding the points at positions 1, 2, ... in the given order, the cursor at `cursor`.
inline std::shared_ptr<VellData::Data> listOf(const std::vector<std::pair<double, double>>& points,
                                              std::int32_t cursor = 1) {
    auto d = VellData::NewData();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) d->AddPoint();
        d->p->x = points[i].first;
        d->p->y = points[i].second;
    }
    d->SetPos(cursor);
    return d;
}

