// Every fit's result as the windows and the command line read it: the line's and each law's
// parameters by name, with the errors, covariance and curve of the fit they come from.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/fit/ColumnPoints.h"
#include "data/fit/FitLaw.h"
#include "data/fit/LineFit.h"
#include "data/fit/LineResult.h"

namespace {

using LineFit::Model;

// Close to y = e^x, so the exponential law finds A near 1 and B near 0. Every x and y is positive,
// which the laws that take a logarithm or divide by x need.
const VellData::Columns kPoints{{1, 2, 3, 4, 5}, {2.7, 7.4, 20.1, 54.6, 148.4}};

// One row of the table: a law fitted with one S0, and the names its result must list, in order. A
// and B head each row; constants stay empty for a law that has none beyond them.
struct Case {
    Model model;
    double s0;
    std::vector<std::string> parameters, constants;
};

// Each row is fitted by LineFit::Of, turned into named parameters by LineResult::Of, and compared
// with the fit it came from. The comparisons are exact, so figures must be carried over as they
// are, not worked out again by another route.
TEST(FitResult, TheLineAndEveryLawByName) {
    const Case cases[] = {
        {Model::line, 0.5, {"A", "B"}, {}},   {Model::line, 0, {"A", "B"}, {}},   {Model::origin, 0.5, {"A", "B"}, {}},
        {Model::exp, 0.5, {"A", "B"}, {"C", "k"}}, {Model::exp, 0, {"A", "B"}, {"C", "k"}}, {Model::power, 0.5, {"A", "B"}, {"C", "n"}},
        {Model::log, 0.5, {"A", "B"}, {}},    {Model::inverse, 0.5, {"A", "B"}, {}},
    };
    for (const Case& c : cases) {
        const LineFit::Result line = LineFit::Of(FitPoints::ColumnPoints(kPoints), {c.model, LineFit::Errors::fromPoints, c.s0});
        const FitResult::Result r = LineResult::Of(line);
        const std::string row = std::string(FitLaw::Key(c.model)) + ", S0 " + std::to_string(c.s0);
        // A failed fit ends the whole test here, since the checks below index the parameters and
        // call the curve.
        ASSERT_TRUE(r.ok()) << row;
        EXPECT_EQ(r.model, FitLaw::Key(c.model)) << row;
        EXPECT_EQ(r.equation, FitLaw::Equation(c.model)) << row;
        std::vector<std::string> names, constants;
        for (const FitResult::Parameter& p : r.parameters) names.push_back(p.name);
        for (const FitResult::Parameter& p : r.constants) constants.push_back(p.name);
        EXPECT_EQ(names, c.parameters) << row;
        EXPECT_EQ(constants, c.constants) << row;

        const FitResult::Parameter& a = r.parameters[0];
        const FitResult::Parameter& b = r.parameters[1];
        EXPECT_EQ(a.value, line.a) << row;
        EXPECT_EQ(a.error, line.sa) << row;
        EXPECT_EQ(a.shown, line.shown.sa) << row;
        EXPECT_EQ(a.scatter, line.saScatter) << row;
        EXPECT_EQ(b.value, line.b) << row;
        EXPECT_EQ(b.shown, line.shown.sb) << row;
        EXPECT_EQ(b.scaled, line.sbScaled) << row;
        // Through the origin B is still listed, marked as held, so A and B keep places 0 and 1 in
        // every model.
        EXPECT_EQ(b.held, c.model == Model::origin) << row;
        EXPECT_EQ(r.scatterShown, line.shown.scatter) << row;
        EXPECT_EQ(r.Covariance(0, 1), line.cov) << row;
        EXPECT_EQ(r.Covariance(1, 1), line.sb * line.sb) << row;
        EXPECT_EQ(r.ShownCovariance(0, 1), line.shown.cov) << row;
        EXPECT_EQ(r.n, line.n) << row;
        EXPECT_EQ(r.nu, line.nu) << row;
        EXPECT_EQ(r.chi2nu, line.chi2nu) << row;
        EXPECT_EQ(r.Value("A"), line.a) << row;
        EXPECT_EQ(r.Find("Z"), nullptr) << row;
        // 0.5 and 7.0 lie outside the points' 1 to 5, so the curve must hold beyond them too.
        for (double x : {0.5, 2.5, 7.0}) EXPECT_EQ(r.curve(x), FitLaw::At(c.model, line.a, line.b, x)) << row << ", x " << x;
        // A law's constants carry the line's errors: C = e^B ± C·σB, the rate or power is A.
        for (const FitLaw::Constant& want : FitLaw::Constants(line, line.shown.sa, line.shown.sb)) {
            // Find looks among the constants as well as the parameters.
            const FitResult::Parameter* got = r.Find(want.name);
            ASSERT_NE(got, nullptr) << row << ", " << want.name;
            EXPECT_EQ(got->value, want.value) << row << ", " << want.name;
            EXPECT_EQ(got->shown, want.error) << row << ", " << want.name;
        }
        // The same constants again from the plain errors: `error` follows sa and sb, while `shown`
        // follows the errors chosen for display, which may be the scatter's when S0 = 0.
        for (const FitLaw::Constant& want : FitLaw::Constants(line, line.sa, line.sb)) EXPECT_EQ(r.Find(want.name)->error, want.error) << row << ", " << want.name;
    }
}

// With every x at 2 no slope can be found.
TEST(FitResult, NoFitSaysWhyAndHasNoCurve) {
    const VellData::Columns same{{2, 2, 2}, {1, 2, 3}};
    const FitResult::Result r = LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(same), {Model::line, LineFit::Errors::fromPoints, 0.1}));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.why, FitResult::Why::noSpread);
    EXPECT_FALSE(static_cast<bool>(r.curve));
    // A value asked of a failed fit is infinite rather than zero, so it cannot pass for a result.
    EXPECT_TRUE(std::isinf(r.Value("A")));
    EXPECT_EQ(r.whyNoChi2, FitResult::Missing::noFit);
}

}  // namespace
