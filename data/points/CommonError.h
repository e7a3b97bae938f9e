#pragma once
// The y error of every point that gives none of its own: S0, the same for every point, or a
// share of each point's |y|, as a meter's accuracy is said ("2 %").

#include <cmath>

namespace VellData {

struct CommonError {
    double s0 = 0;       // 0 where a share is given
    double percent = 0;  // of |y|; 0 for none
    bool Share() const { return percent > 0; }
    double At(double y) const { return Share() ? percent / 100 * std::fabs(y) : s0; }
    bool operator==(const CommonError&) const = default;
};

}  // namespace VellData
