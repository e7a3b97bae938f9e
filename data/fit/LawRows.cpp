#include "data/fit/LawRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "data/fit/ColumnPoints.h"
#include "data/fit/ListPoints.h"
#include "data/fit/VellVell.h"
#include "data/points/ChainHalves.h"
#include "data/points/SameBits.h"

namespace LawRows {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

Kept::Row Kept::RowOf(const VellData::Point& q) const {
    Row row{kNaN, 0, 0, 0};
    if (!(q.in && range_.Holds(q.x))) return row;
    if (!FitLaw::CarriedInto(rows_, request_.model, q.x, q.y, q.sy, q.sx, row.x, row.y, row.sy, row.sx)) row.x = row.y = kNaN;
    return row;
}

std::int32_t Kept::RowOrNone(const Row& row) { return !std::isnan(row.x) ? 0 : std::isnan(row.y) ? kUndefined : kOut; }

void Kept::Write(std::size_t at, const Row& row) {
    VellData::Columns& c = rows_.points;
    c.x[at] = row.x;
    c.y[at] = row.y;
    if (rows_.ownSy) c.sy[at] = row.sy;
    if (rows_.anySx) c.sx[at] = row.sx;
}

LineFit::Result Kept::Fit(const VellData::Data& d, const VellData::FitRange& range, const LineFit::Request& request) {
    of_ = &d;
    shape_ = d.Shape();
    range_ = range;
    request_ = request;
    rows_ = FitLaw::Begun(FitPoints::ListPoints(d, range), request.model, request.s0);
    const auto size = static_cast<std::size_t>(d.mn);
    rowOf_.assign(size, kOut);
    // Each half of the chain makes the rows of its points, the second from the middle (mn / 2
    // points come before it); its rows then follow the first's.
    struct Half {
        VellData::Columns rows;
        std::int64_t undefined = 0;
    };
    std::array<Half, 2> halves = ChainHalves::Halves(d.fp->next, ChainHalves::SplitAt(d), [&](const VellData::Point* from, const VellData::Point* to) {
        Half half;
        VellData::Columns& c = half.rows;
        for (std::vector<double>* column : {&c.x, &c.y, rows_.ownSy ? &c.sy : nullptr, rows_.anySx ? &c.sx : nullptr})
            if (column != nullptr) column->reserve(from == d.fp->next ? size : size / 2 + 1);
        std::size_t at = from == d.fp->next ? 0 : size / 2;
        for (const VellData::Point* q = from; q != to; q = q->next, ++at) {
            const Row row = RowOf(*q);
            const std::int32_t none = RowOrNone(row);
            half.undefined += none == kUndefined;
            if (none < 0) {
                rowOf_[at] = none;
                continue;
            }
            rowOf_[at] = static_cast<std::int32_t>(c.x.size());
            c.x.push_back(row.x);
            c.y.push_back(row.y);
            if (rows_.ownSy) c.sy.push_back(row.sy);
            if (rows_.anySx) c.sx.push_back(row.sx);
        }
        return half;
    });
    VellData::Columns& c = rows_.points;
    c = std::move(halves[0].rows);
    const VellData::Columns& second = halves[1].rows;
    const auto shift = static_cast<std::int32_t>(c.x.size());
    for (auto [to, from] : {std::pair{&c.x, &second.x}, {&c.y, &second.y}, {&c.sy, &second.sy}, {&c.sx, &second.sx}}) to->insert(to->end(), from->begin(), from->end());
    if (!second.x.empty())
        for (std::size_t at = size / 2; at < size; ++at)
            if (rowOf_[at] >= 0) rowOf_[at] += shift;
    rows_.undefined = halves[0].undefined + halves[1].undefined;
    sums_ = VellVell::SumsOf(FitPoints::ColumnPoints(c));
    return Fitted(d);
}

LineFit::Result Kept::Fitted(const VellData::Data& d) const {
    LineFit::Result r = FitLaw::Fit(rows_, request_, &sums_);
    // The rows count the points in the fit: the point with no error is named by its position,
    // which counts from the chain's end.
    if (r.why == LineFit::Why::zeroError) {
        const auto at = std::find(rowOf_.begin(), rowOf_.end(), r.zeroAt - 1);
        r.zeroAt = d.mn - static_cast<std::int32_t>(at - rowOf_.begin());
    }
    return r;
}

LineFit::Result Kept::Refit(const VellData::Data& d, const VellData::FitRange& range, const LineFit::Request& request, const VellData::Point& q,
                            std::int32_t at) {
    const bool same = of_ == &d && shape_ == d.Shape() && range_ == range && request_.model == request.model &&
                      request_.errors == request.errors && VellData::SameBits(request_.s0, request.s0) && at >= 1 && at <= d.mn;
    if (!same) return Fit(d, range, request);
    // The chain runs from the last position down.
    const VellData::Columns& c = rows_.points;
    std::int32_t& was = rowOf_[static_cast<std::size_t>(d.mn - at)];
    const Row mended = RowOf(q);
    const std::int32_t now = RowOrNone(mended);
    if (was >= 0 && now >= 0) {
        const auto at = static_cast<std::size_t>(was);
        auto sumsOf = [](double x, double y) { return ExactSums::Of([x, y](auto&& f) { f(x, y); }); };
        sums_ = ExactSums::Join(ExactSums::Without(sums_, sumsOf(c.x[at], c.y[at])), sumsOf(mended.x, mended.y));
        Write(at, mended);
        return Fitted(d);
    }
    // A point that comes into the fit or leaves it moves the rows after its own: they are made
    // anew, as they are when a point with errors of its own does, which may change how every
    // point is weighed.
    const bool moved = (was >= 0) != (now >= 0), ownErrors = VellData::Given(q.sy) || VellData::Given(q.sx);
    if (moved || ((was == kOut) != (now == kOut) && ownErrors)) return Fit(d, range, request);
    rows_.undefined += static_cast<std::int64_t>(now == kUndefined) - static_cast<std::int64_t>(was == kUndefined);
    was = now;
    return Fitted(d);
}

void Kept::Clear() {
    rows_ = {};
    sums_ = {};
    rowOf_ = {};
    of_ = nullptr;
}

}  // namespace LawRows
