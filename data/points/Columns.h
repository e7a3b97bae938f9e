#pragma once
// Points as columns: the shape in which they go in and out of a list in bulk, and of a file or
// the clipboard. Point i + 1 is (x[i], y[i]) with its own errors sy[i] and sx[i] (kNoError where
// it has none) and in[i], whether it is in the fit. A column of errors is empty when no point
// has that error, the column `in` when every point is in the fit.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace VellData {

inline constexpr double kNoError = std::numeric_limits<double>::quiet_NaN();
inline bool Given(double error) { return !std::isnan(error); }

struct Columns {
    Columns() = default;
    Columns(std::vector<double> x, std::vector<double> y, std::vector<double> sy = {}, std::vector<double> sx = {}, std::vector<bool> in = {})
        : x(std::move(x)), y(std::move(y)), sy(std::move(sy)), sx(std::move(sx)), in(std::move(in)) {}

    std::vector<double> x, y, sy, sx;
    std::vector<bool> in;

    std::size_t Size() const { return std::min(x.size(), y.size()); }
    double Sy(std::size_t i) const { return i < sy.size() ? sy[i] : kNoError; }
    double Sx(std::size_t i) const { return i < sx.size() ? sx[i] : kNoError; }
    bool In(std::size_t i) const { return i >= in.size() || in[i]; }
    // Empties the columns of errors that hold none and the column `in` when every point is in.
    void Trim();
};

inline void Columns::Trim() {
    for (std::vector<double>* errors : {&sy, &sx})
        if (std::none_of(errors->begin(), errors->end(), Given)) errors->clear();
    if (std::all_of(in.begin(), in.end(), [](bool v) { return v; })) in.clear();
}

}  // namespace VellData
