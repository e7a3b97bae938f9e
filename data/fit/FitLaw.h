#pragma once
// The laws a fit may take beside the straight line, and how each is fitted as one: in the
// coordinates that make it straight, each point's errors carried there to first order.
//
//   line      y = A·x + B
//   origin    y = A·x                   (OriginFit.h)
//   exp       y = C·e^(k·x)             Y = ln y, σY = σy / y;  k = A, C = e^B
//   power     y = C·x^n                 X = ln x, σX = σx / x, Y = ln y, σY = σy / y;  n = A, C = e^B
//   log       y = A·ln x + B            X = ln x, σX = σx / x
//   inverse   y = A/x + B               X = 1/x,  σX = σx / x²
//
// A point whose coordinates are not defined (ln of y ≤ 0, 1/0) is left out and counted. With
// one common S0 the errors σY = S0 / y differ from point to point, and the fit is weighted; with
// S0 = 0 and no σy of any point's own, which say nothing of their size, the points weigh as
// errors equal in y would make them (σY = 1 / y), and A and B take the errors the scatter gives:
// the common S0 the scatter says, s = √(χ²/ν) with those weights; SA and SB, those of S0, are 0
// as the common line's are. σC = C·SB.

#include <optional>
#include <string_view>
#include <vector>

#include "data/fit/LineFit.h"
#include "data/points/Columns.h"

namespace FitLaw {

// The law's name in files and on the command line: "line", "origin", "exp", "power", "log",
// "inverse"; and back, nullopt for none of them.
const char* Key(LineFit::Model model);
std::optional<LineFit::Model> FromKey(std::string_view key);
// The law as an equation: "y = C·e^(k·x)".
const char* Equation(LineFit::Model model);
// Every law, in the order menus offer them.
inline constexpr LineFit::Model kAll[] = {LineFit::Model::line, LineFit::Model::origin, LineFit::Model::exp,
                                         LineFit::Model::power, LineFit::Model::log, LineFit::Model::inverse};

// Whether the law is fitted in coordinates of its own, and which of them are logarithms. Asked
// for every point a plot walks: inline.
inline bool Linearised(LineFit::Model model) { return model != LineFit::Model::line && model != LineFit::Model::origin; }
bool LogX(LineFit::Model model);
bool LogY(LineFit::Model model);

// The point (x, y) in the law's coordinates; false where they are not defined.
bool Coordinates(LineFit::Model model, double x, double y, double& X, double& Y);
// The point with its errors σy and σx (NaN: none) in the law's coordinates, the errors carried
// to first order (NaN stays none, and so does a σx of 0); false where it is not defined.
bool Carried(LineFit::Model model, double x, double y, double sy, double sx, double& X, double& Y, double& sY, double& sX);
// The fitted line's formula in the law's terms, for headings: "A·X+B", "A·X", "C·e^(k·X)",
// "C·X^n", "A·ln X + B", "A/X + B".
const char* Formula(LineFit::Model model);
// The X of an x in the law's coordinates, NaN where it is not defined; and the y whose Y that is.
double AcrossOf(LineFit::Model model, double x);
double Back(LineFit::Model model, double Y);
// The law's y at x, of the line A, B in its coordinates; NaN where it is not defined.
double At(LineFit::Model model, double a, double b, double x);

// Points in the law's coordinates.
struct Transformed {
    VellData::Columns points;  // every one in the fit; σY, σX where a point has them
    double s0 = 0;             // the error of a Y without one of its own
    bool equalInY = false;     // S0 = 0 and no σy given: errors equal in y
    std::int64_t undefined = 0;
    double common = 0;                   // the σy a point without its own is carried from
    bool ownSy = false, anySx = false;   // whether the points have a column of σY, of σX
};
// How the points' errors are carried, set from the points before any is transformed: their
// columns still empty.
template <class Points>
Transformed Begun(const Points& points, LineFit::Model model, double s0);
// The point in the law's coordinates (Carried), a σy not given (NaN) carried from t's common one.
bool CarriedInto(const Transformed& t, LineFit::Model model, double x, double y, double sy, double sx, double& X, double& Y, double& sY, double& sX);
// Made for the points of FitPoints.h: those in the fit, in both halves at once.
template <class Points>
Transformed Transform(const Points& points, LineFit::Model model, double s0);

// The law's constants beside A and B, with errors from the line's errors sa and sb (its stated
// ones, or those shown): C = e^B ± C·sb and k = A ± sa of y = C·e^(k·x), C and n = A ± sa of
// y = C·x^n, kNone without a fit; none for the other laws, whose constants are A and B.
struct Constant {
    const char* name;
    double value, error;
};
std::vector<Constant> Constants(const LineFit::Result& r, double sa, double sb);

// The result of the line fitted to `t` as the law's: C and σC, the points left out, and with
// errors equal in y the errors from the scatter.
void Finish(LineFit::Result& r, LineFit::Model model, const Transformed& t);
// The law the request asks for, fitted to its points in its coordinates: the line fitted to
// them, finished as above; with the exact sums of those points when they are kept (LineFit.h).
LineFit::Result Fit(const Transformed& t, const LineFit::Request& request, const ExactSums::Sums* sums = nullptr);

}  // namespace FitLaw
