#pragma once
// A list's points in a law's coordinates (FitLaw.h), kept from one fit to the next. Typing into
// one point changes one point, but making the coordinates anew takes a logarithm of every other:
// kept, they are mended in that point's row alone.
//
// The rows are those of the points in the fit that have coordinates there, in the order of the
// list's chain, as FitLaw::Transform makes them; a fit of them comes out bit for bit as that of
// the coordinates made anew. Beside them, each point's row, or that it has none, and the exact
// sums of the rows (ExactSums.h), which a point's change mends as exactly: K needs no pass.

#include <cstdint>
#include <vector>

#include "data/fit/ExactSums.h"
#include "data/fit/FitLaw.h"
#include "data/fit/LineFit.h"
#include "data/points/FitRange.h"
#include "data/points/VellData.h"

namespace LawRows {

class Kept {
public:
    // The fit of the list's points as the request asks, its rows made anew.
    LineFit::Result Fit(const VellData::Data& d, const VellData::FitRange& range, const LineFit::Request& request);
    // The same after the point q at position `at` alone changed: its x or y, or its being in the
    // fit. Its row is mended when the rows are those of this list under the same request and
    // range; else, or when a point with errors of its own came into the fit or left it, which
    // may change how every point is weighed, they are all made anew.
    LineFit::Result Refit(const VellData::Data& d, const VellData::FitRange& range, const LineFit::Request& request, const VellData::Point& q,
                          std::int32_t at);
    // Lets the rows go, as a fit of the line needs none.
    void Clear();

private:
    struct Row {
        double x = 0, y = 0, sy = 0, sx = 0;
    };
    Row RowOf(const VellData::Point& q) const;
    void Write(std::size_t at, const Row& row);
    LineFit::Result Fitted(const VellData::Data& d) const;

    // What a point has instead of a row: it is out of the fit, or in it without coordinates.
    static constexpr std::int32_t kOut = -1, kUndefined = -2;
    static std::int32_t RowOrNone(const Row& row);

    FitLaw::Transformed rows_;
    std::vector<std::int32_t> rowOf_;  // of each point, in the order of the chain
    ExactSums::Sums sums_;             // of the rows' x and y, mended with them
    const VellData::Data* of_ = nullptr;  // nullptr when there are no rows
    std::uint64_t shape_ = 0;
    VellData::FitRange range_;
    LineFit::Request request_;
};

}  // namespace LawRows
