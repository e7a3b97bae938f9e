/*
 * Reads a formula for X, for Y or for both, and carries points, their errors and the axis titles
 * over into those coordinates. Formulas are checked once, when a Transform is made, and the code
 * that evaluates them relies on that check. Columns go through the point conversion one by one,
 * and a list is first copied to columns, so both follow the same rules for errors and for points
 * left out. Titles are worked out apart from this, from the formula's text and the units in the
 * measured titles.
 */
#include "data/fit/Coordinates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "data/text/FormulaUnits.h"
#include "data/text/UnitPowers.h"
#include "data/text/Units.h"

namespace Coordinates {

namespace {

// A coordinate's formula: of x alone, or of x and y; none for an empty one.
bool readOne(const std::string& text, bool ofY, std::optional<Formula::Parsed>& into, std::string& mistake) {
    // An empty formula leaves `into` empty, which later means that the coordinate is passed on as
    // measured.
    if (text.empty()) return true;
    Formula::Mistake wrong;
    into = Formula::Parse(text, wrong);
    const std::string axis = ofY ? "Y = " : "X = ";
    if (!into) {
        mistake = axis + text + ": " + wrong.English();
        return false;
    }
    // The parser reports y as a parameter, so this check leaves a Y formula with y at most and an
    // X formula with none.
    for (const std::string& name : into->Parameters())
        if (!ofY || name != "y") {
            mistake = axis + text + ": a coordinate is of " + (ofY ? "x and y" : "x") + " alone, not '" + name + "'";
            into.reset();
            return false;
        }
    return true;
}

// The value of a coordinate's formula with its derivatives by y and by x.
double valueOf(const Formula::Parsed& f, double x, double y, double& dy, double& dx) {
    // One slot is enough, since no parameter but y gets past readOne; a formula without y never
    // fills it, and its derivative by y is 0.
    double dp[1] = {0};
    const double v = f.Derivatives(x, &y, dp, dx);
    dy = f.Parameters().empty() ? 0 : dp[0];
    return v;
}

// √ of a sum of squares where some term is given, else no error.
double carried(double a, double b) {
    // With neither term given the result stays "no error", which is not the same as an error of 0.
    if (!VellData::Given(a) && !VellData::Given(b)) return VellData::kNoError;
    return std::hypot(VellData::Given(a) ? a : 0, VellData::Given(b) ? b : 0);
}

// Bytes from 0x80 up count as parts of a name, so an x or y beside a UTF-8 letter is not taken for
// the variable.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }

// The formula as an axis title writes it: its variables named as the axes name them, powers
// raised, products as dots.
std::string written(const std::string& formula, const std::string& xName, const std::string& yName) {
    std::string out;
    for (std::size_t i = 0; i < formula.size();) {
        // Only a letter standing by itself is the variable: the x in "exp(x)" between e and p is
        // copied, the one in brackets is replaced.
        const bool alone = (i == 0 || !isNameChar(formula[i - 1])) && (i + 1 == formula.size() || !isNameChar(formula[i + 1]));
        if (alone && (formula[i] == 'x' || formula[i] == 'y')) {
            const std::string& name = formula[i] == 'x' ? xName : yName;
            out += name.empty() ? std::string(1, formula[i]) : name;
            ++i;
        } else if (formula.compare(i, 2, "^2") == 0 || formula.compare(i, 2, "^3") == 0) {
            out += formula[i + 1] == '2' ? "²" : "³";
            i += 2;
        } else if (formula[i] == '*') {
            out += "·";
            ++i;
        } else {
            out += formula[i++];
        }
    }
    return out;
}

}  // namespace

std::optional<Transform> Transform::Of(const Asked& asked, std::string& mistake) {
    Transform t;
    if (!readOne(asked.x, false, t.x_, mistake) || !readOne(asked.y, true, t.y_, mistake)) return std::nullopt;
    return t;
}

bool Transform::Point(double x, double y, double sy, double sx, double& X, double& Y, double& sX, double& sY) const {
    // These starting values are the derivatives of X = x and Y = y, so a coordinate without a
    // formula keeps its errors unchanged.
    double gx = 1, hy = 1, hx = 0, unused = 0;
    X = x_ ? valueOf(*x_, x, y, unused, gx) : x;
    Y = y_ ? valueOf(*y_, x, y, hy, hx) : y;
    sX = VellData::Given(sx) ? std::fabs(gx) * sx : VellData::kNoError;
    // With Y = y^2, y = 3 and sy = 0.1, hy is 6 and sY is 0.6. The x term joins only where Y
    // changes with x; otherwise a given sx would turn a missing sY into an error of 0.
    sY = carried(VellData::Given(sy) ? std::fabs(hy) * sy : VellData::kNoError, VellData::Given(sx) && hx != 0 ? std::fabs(hx) * sx : VellData::kNoError);
    return std::isfinite(X) && std::isfinite(Y) && (!VellData::Given(sX) || std::isfinite(sX)) && (!VellData::Given(sY) || std::isfinite(sY));
}

VellData::Columns Transform::Of(const VellData::Columns& measured, const VellData::CommonError& common, std::vector<std::size_t>* kept) const {
    VellData::Columns out;
    for (std::size_t i = 0; i < measured.Size(); ++i) {
        const double s0 = common.At(measured.y[i]);
        // The point's own error goes first; a common error of 0 without a share counts as none
        // given.
        const double sy = VellData::Given(measured.Sy(i)) ? measured.Sy(i) : s0 > 0 || common.Share() ? s0 : VellData::kNoError;
        double X = 0, Y = 0, sX = 0, sY = 0;
        if (!Point(measured.x[i], measured.y[i], sy, measured.Sx(i), X, Y, sX, sY)) continue;
        if (kept != nullptr) kept->push_back(i);
        out.x.push_back(X);
        out.y.push_back(Y);
        out.sy.push_back(sY);
        out.sx.push_back(sX);
        // Points marked as out of the fit are converted too and keep their mark.
        out.in.push_back(measured.In(i));
    }
    out.Trim();
    return out;
}

void Transform::List(const VellData::Data& measured, const VellData::CommonError& common, VellData::Data& into) const {
    VellData::Columns points;
    measured.Values(points);
    std::vector<std::size_t> kept;
    into.Replace(Of(points, common, &kept));
    // The current point, or the last kept before it.
    const auto upTo = std::upper_bound(kept.begin(), kept.end(), static_cast<std::size_t>(std::max(measured.n - 1, 0)));
    // `kept` is in rising order, as the search needs. With kept = {0, 2, 3} and the cursor at 2,
    // index 1 was dropped, one kept index is not above it, and the cursor goes to 1. The lower
    // bound of 1 serves when all points up to the cursor were dropped.
    into.SetPos(std::max<std::int32_t>(1, static_cast<std::int32_t>(upTo - kept.begin())));
}

const Transform& Transform::Measured() {
    static const Transform measured;
    return measured;
}

std::string Title(const Asked& asked, bool ofY, std::string_view xTitle, std::string_view yTitle) {
    const std::string& formula = ofY ? asked.y : asked.x;
    if (formula.empty()) return std::string(ofY ? yTitle : xTitle);
    const std::string name = written(formula, Units::NameOf(xTitle), Units::NameOf(yTitle));
    std::string mistake;
    Formula::Mistake wrong;
    const std::optional<Formula::Parsed> f = Formula::Parse(formula, wrong);
    if (!f) return name;
    // The unit: the formula's with x and y in the units the titles name.
    const std::optional<UnitPowers::Powers> x = UnitPowers::Read(Units::Of(xTitle)), y = UnitPowers::Read(Units::Of(yTitle));
    std::vector<std::optional<UnitPowers::Powers>> parameters;
    // The parameter is taken to be y, so it gets the unit of the y title.
    for (std::size_t j = 0; j < f->Parameters().size(); ++j) parameters.push_back(y);
    const std::optional<UnitPowers::Powers> unit = FormulaUnits::OfValue(*f, parameters, x);
    const std::string text = unit ? UnitPowers::Write(*unit) : std::string();
    return text.empty() ? name : name + ", " + text;
}

}  // namespace Coordinates
