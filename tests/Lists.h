#pragma once
// Point lists for tests, built as a user types them: each point after the one before.

#include <memory>
#include <utility>
#include <vector>

#include "data/fit/ColumnPoints.h"
#include "data/fit/ListPoints.h"
#include "data/fit/VellVell.h"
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

// Each point's flag by position: in the fit or not.
inline std::vector<bool> flagsOf(const VellData::Data& d) {
    VellData::Columns c;
    d.Values(c);
    std::vector<bool> in = c.in;
    in.resize(c.Size(), true);
    return in;
}


// VellVell's fit with its sums, of a list's points and of points as columns.
inline VellVell::Fit fitOf(const VellData::Data& d, double s0) { return VellVell::FitOf(FitPoints::ListPoints(d), s0); }
inline VellVell::Fit fitOf(std::vector<double> x, std::vector<double> y, double s0) {
    const VellData::Columns points{std::move(x), std::move(y)};
    return VellVell::FitOf(FitPoints::ColumnPoints(points), s0);
}
