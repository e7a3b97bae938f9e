#pragma once
// The coordinates a series is fitted and drawn in, worked out from the measured ones: X = g(x)
// and Y = h(x, y), each a formula (Formula.h) — T² against L is Y = y^2, a rate's inverse
// X = 1/x, a logarithm Y = ln(y). The measured points stay as they are; the fit takes the points
// in these coordinates, each with its errors carried to first order:
//
//   σX = |g′(x)|·σx,   σY = √((∂h/∂y·σy)² + (∂h/∂x·σx)²)
//
// (σy a point's own or S0, σ(T²) = 2·T·σT). A point where a coordinate has no value (the
// logarithm of a y ≤ 0) is left out of those points.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/formula/Formula.h"
#include "data/points/CommonError.h"
#include "data/points/VellData.h"

namespace Coordinates {

// The formulas, empty for a coordinate as measured.
struct Asked {
    std::string x, y;
    bool Any() const { return !x.empty() || !y.empty(); }
    bool operator==(const Asked&) const = default;
};

class Transform {
public:
    // The formulas read: X of x alone, Y of x and y; nullopt with the mistake where one does
    // not read or names anything else ("Y = y^2*k: a coordinate is of x and y alone, not 'k'").
    static std::optional<Transform> Of(const Asked& asked, std::string& mistake);

    // One point in the new coordinates, its errors carried (kNoError where none is given or
    // carried); false where a coordinate has no value there.
    bool Point(double x, double y, double sy, double sx, double& X, double& Y, double& sX, double& sY) const;
    // Every point of the columns in the new coordinates, the common error standing for a σy not
    // given; those where a coordinate has no value are left out, and `kept`, where given, has
    // the index of each point that is not.
    VellData::Columns Of(const VellData::Columns& measured, const VellData::CommonError& common, std::vector<std::size_t>* kept = nullptr) const;
    // The same of a list, into `into`, whose cursor is put on the current point's place.
    void List(const VellData::Data& measured, const VellData::CommonError& common, VellData::Data& into) const;
    // The coordinates as measured: the points pass as they are, with the common error carried
    // into their own.
    static const Transform& Measured();

private:
    std::optional<Formula::Parsed> x_, y_;
};

// The title of an axis in the new coordinates: the formula with the measured quantity's name in
// it and the unit worked out from the measured units, "T², s²" for y^2 of "T, s"; the measured
// title where the coordinate is as measured; the formula alone where the titles name nothing.
std::string Title(const Asked& asked, bool ofY, std::string_view xTitle, std::string_view yTitle);

}  // namespace Coordinates
