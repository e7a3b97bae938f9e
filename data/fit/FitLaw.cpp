/*
 * Fits curved laws as straight lines: points are carried into coordinates where the law is linear,
 * a line is fitted there, and its result is put back in the law's terms. Transform settles through
 * Begun how errors are carried, then sends each point through CarriedInto and Carried into
 * columns; Fit hands those columns to LineFit and lets Finish adjust the result. The Transformed
 * object links these stages, so the model given to Transform and the one in Fit's request must
 * agree.
 */
#include "data/fit/FitLaw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/fit/ColumnPoints.h"
#include "data/fit/ListPoints.h"
#include "data/points/ChainHalves.h"

namespace FitLaw {

using LineFit::Model;

namespace {

struct Names {
    Model model;
    const char* key;
    const char* equation;
    const char* formula;
};
constexpr Names kNames[] = {{Model::line, "line", "y = A·x + B", "A·X+B"},          {Model::origin, "origin", "y = A·x", "A·X"},
                            {Model::exp, "exp", "y = C·e^(k·x)", "C·e^(k·X)"},      {Model::power, "power", "y = C·x^n", "C·X^n"},
                            {Model::log, "log", "y = A·ln x + B", "A·ln X + B"},    {Model::inverse, "inverse", "y = A/x + B", "A/X + B"}};

const Names& namesOf(Model model) {
    for (const Names& n : kNames)
        if (n.model == model) return n;
    // A model without a row reads as the line, so a new law needs its row in the table.
    return kNames[0];
}

}  // namespace

const char* Key(Model model) { return namesOf(model).key; }
const char* Equation(Model model) { return namesOf(model).equation; }
const char* Formula(Model model) { return namesOf(model).formula; }

std::optional<Model> FromKey(std::string_view key) {
    for (const Names& n : kNames)
        if (key == n.key) return n.model;
    return std::nullopt;
}

bool LogX(Model model) { return model == Model::power || model == Model::log; }
bool LogY(Model model) { return model == Model::exp || model == Model::power; }

double AcrossOf(Model model, double x) {
    constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
    if (LogX(model)) return x > 0 ? std::log(x) : kUndefined;
    if (model == Model::inverse) return x != 0 ? 1 / x : kUndefined;
    return x;
}

double Back(Model model, double Y) { return LogY(model) ? std::exp(Y) : Y; }

double At(Model model, double a, double b, double x) { return Back(model, a * AcrossOf(model, x) + b); }

bool Coordinates(Model model, double x, double y, double& X, double& Y) {
    X = AcrossOf(model, x);
    Y = !LogY(model) ? y : y > 0 ? std::log(y) : std::numeric_limits<double>::quiet_NaN();
    // Besides undefined logarithms this drops overflow: under the inverse law an x of 1e-310 is
    // not 0, yet 1 / x is infinite.
    return std::isfinite(X) && std::isfinite(Y);
}

bool Carried(Model model, double x, double y, double sy, double sx, double& X, double& Y, double& sY, double& sX) {
    if (!Coordinates(model, x, y, X, Y)) return false;
    // Coordinates has already refused y ≤ 0 for these laws, so y is positive here: σy = 2 at y =
    // 10 gives 0.2.
    sY = LogY(model) ? sy / y : sy;
    const double carried = LogX(model) ? sx / x : model == Model::inverse ? sx / (x * x) : sx;
    sX = sx != 0 ? std::fabs(carried) : VellData::kNoError;
    return true;
}

template <class Points>
Transformed Begun(const Points& points, Model model, double s0) {
    Transformed t;
    // Errors equal in y where nothing says how large they are.
    t.equalInY = LogY(model) && s0 == 0 && !points.AnySy();
    t.s0 = LogY(model) ? 0 : s0;
    // With errors equal in y the carried error is 1 / y, 0.25 at y = 4; the size 1 is arbitrary,
    // since Finish takes the scale from the scatter.
    t.common = t.equalInY ? 1 : s0;
    t.anySx = points.AnySx();
    t.ownSy = LogY(model) || points.AnySy();
    return t;
}

bool CarriedInto(const Transformed& t, Model model, double x, double y, double sy, double sx, double& X, double& Y, double& sY, double& sX) {
    // Only a logarithm of y needs the common error filled in here; under other laws a missing σy
    // stays missing in the column, and t.s0 stands for it.
    return Carried(model, x, y, LogY(model) && !VellData::Given(sy) ? t.common : sy, sx, X, Y, sY, sX);
}

template <class Points>
Transformed Transform(const Points& points, Model model, double s0) {
    Transformed t = Begun(points, model, s0);
    const bool anySx = t.anySx, ownSy = t.ownSy;
    // Each half writes where its points go, the first Count() / 2 of them from the start: the
    // columns are made once, with no copy.
    const auto count = static_cast<std::size_t>(points.Count()), split = points.Halved() ? count / 2 : count;
    VellData::Columns& c = t.points;
    for (std::vector<double>* column : {&c.x, &c.y}) column->resize(count);
    if (ownSy) c.sy.resize(count);
    if (anySx) c.sx.resize(count);
    // Each half has its own counter, write position and range of slots, so two threads need no
    // lock. With 7 points in two halves split is 3: half 0 writes from slot 0, half 1 from slot 3.
    std::int64_t undefined[2] = {0, 0};
    std::size_t ends[2] = {0, split};
    auto transform = [&](int which) {
        std::size_t& at = ends[which];
        // A walk with NaN for S0 tells a point's own σy from none.
        points.template Walk<true>(which, VellData::kNoError, [&](double x, double y, double sy, double sx) {
            double X = 0, Y = 0, sY = 0, sX = 0;
            if (!CarriedInto(t, model, x, y, sy, sx, X, Y, sY, sX)) {
                ++undefined[which];
                return;
            }
            c.x[at] = X;
            c.y[at] = Y;
            if (ownSy) c.sy[at] = sY;
            if (anySx) c.sx[at] = sX;
            ++at;
        });
    };
    if (points.Halved()) ChainHalves::Helper::Get().Both([&] { transform(1); }, [&] { transform(0); });
    else transform(0);
    // The points of the second half follow those of the first that had coordinates.
    const std::size_t size = points.Halved() ? ends[0] + (ends[1] - split) : ends[0];
    for (std::vector<double>* column : {&c.x, &c.y, &c.sy, &c.sx}) {
        // An empty column is one the points do not have; resizing it would invent errors of 0.
        if (column->empty()) continue;
        // Closes the gap left by undefined points of the first half: with split 5 and ends 3 and
        // 9, slots 5 to 8 move to 3 to 6, and size is 7. A forward copy suits the overlap because
        // the target starts before the source.
        if (ends[0] < split) std::copy(column->begin() + static_cast<std::ptrdiff_t>(split), column->begin() + static_cast<std::ptrdiff_t>(ends[1]), column->begin() + static_cast<std::ptrdiff_t>(ends[0]));
        column->resize(size);
    }
    t.undefined = undefined[0] + undefined[1];
    return t;
}

// The template bodies live in this file, so another kind of points needs its own instantiation
// here to link.
template Transformed Begun(const FitPoints::ListPoints&, Model, double);
template Transformed Transform(const FitPoints::ListPoints&, Model, double);
template Transformed Transform(const FitPoints::ColumnPoints&, Model, double);

// Reads r.model and r.c, so the result must have been through Finish first.
std::vector<Constant> Constants(const LineFit::Result& r, double sa, double sb) {
    if (!LogY(r.model)) return {};
    return {{"C", r.c, r.c * sb}, {r.model == Model::exp ? "k" : "n", r.a, sa}};
}

void Finish(LineFit::Result& r, Model model, const Transformed& t) {
    r.model = model;
    r.undefined = t.undefined;
    if (!r.ok()) return;
    if (t.equalInY) {
        // The weights' scale says nothing: the errors are the scatter's, χ² none, and those of
        // S0 = 0 are 0, as the common line's.
        r.kind = LineFit::Kind::common;
        r.shown = {0, 0, 0, false};
        // χ²/ν and the scaled errors must be read before the resets below. With χ²/ν = 4, s is 2
        // and the covariance grows fourfold, as the square of the errors.
        if (r.chi2nu) {
            r.s = std::sqrt(*r.chi2nu);
            r.saScatter = r.saScaled;
            r.sbScatter = r.sbScaled;
            r.covScatter = r.cov * *r.chi2nu;
            r.shown = {*r.saScaled, *r.sbScaled, *r.covScatter, true};
        }
        r.sa = r.sb = r.cov = 0;
        // Copied before whyNoChi2 may become noS0, which explains a missing χ² but not a missing
        // scatter.
        r.whyNoScatter = r.whyNoChi2;
        r.chi2.reset();
        r.chi2nu.reset();
        r.q.reset();
        r.saScaled.reset();
        r.sbScaled.reset();
        if (r.whyNoChi2 == LineFit::Missing::nothing) r.whyNoChi2 = LineFit::Missing::noS0;
    }
    if (LogY(model)) {
        r.c = std::exp(r.b);
        // Takes sb as it stands now, so with errors equal in y σC is 0 too.
        r.sc = r.c * r.sb;
    }
}

LineFit::Result Fit(const Transformed& t, const LineFit::Request& request, const ExactSums::Sums* sums) {
    // The columns are already straightened, so LineFit is asked for a plain line; the law itself
    // matters again only in Finish.
    LineFit::Result r = LineFit::Of(FitPoints::ColumnPoints(t.points), {Model::line, request.errors, t.s0}, sums);
    Finish(r, request.model, t);
    return r;
}

}  // namespace FitLaw
