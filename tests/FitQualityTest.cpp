// The fit's quality: the certified Norris figures, tabled chi-square probabilities, exact
// zeros for exact lines, and the reasons a figure is missing.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/fit/CommonFit.h"
#include "data/fit/FitQuality.h"
#include "tests/Lists.h"
#include "tests/Norris.h"

namespace {

using LineFit::Missing;

// Checks the quality figures that CommonFit::Of derives from a finished fit and an S0, and
// FitQuality::Probability by itself. Points go through listOf into a list, fitOf fits it, and
// CommonFit::Of takes that fit together with S0. Published figures are compared by the number of
// agreeing decimal digits, the negative logarithm of the relative error, so the certified value
// must not be zero and a perfect match gives infinity, which passes. Figures that must be exact
// are compared with plain equality.
double digits(double got, double certified) { return -std::log10(std::fabs(got - certified) / std::fabs(certified)); }

std::shared_ptr<VellData::Data> norris() { return listOf(norrisPoints()); }

TEST(FitQuality, NorrisCertifiedScatterAndRSquared) {
    auto d = norris();
    const double residualSd = 0.884796396144373;
    const auto fit = fitOf(*d, 1);
    const auto q = CommonFit::Of(fit, 1);
    EXPECT_EQ(q.n, 36);
    // 36 points less the two parameters of the line, slope and intercept.
    EXPECT_EQ(q.nu, 34);
    ASSERT_TRUE(q.s && q.r2);
    EXPECT_GE(digits(*q.s, residualSd), 12) << *q.s;
    EXPECT_GE(digits(*q.r2, 0.999993745883712), 12) << *q.r2;
    EXPECT_GE(digits(*q.saScatter, 0.429796848199937E-03), 12);
    EXPECT_GE(digits(*q.sbScatter, 0.232818234301152), 12);
    // With S0 = s, chi-square per degree of freedom is 1.
    const auto withS = CommonFit::Of(fit, *q.s);
    // The fit was made with S0 = 1, but chi-square follows the S0 given to Of: with 1 it would be
    // about 0.885² = 0.783 per degree of freedom.
    ASSERT_TRUE(withS.chi2nu);
    EXPECT_GE(digits(*withS.chi2nu, 1.0), 12) << *withS.chi2nu;
}

// Scaling y and S0 by a power of two changes every figure by that power, however far down: χ²,
// s and K of Norris's points at y·2⁻⁵³² (a residual sum among the subnormals) are those at y,
// and K of a slope of 10⁻³⁰⁰ is not lost to an underflow.
TEST(FitQuality, TinyScalesKeepEveryDigit) {
    const std::vector<std::pair<double, double>> plain = norrisPoints();
    const auto whole = CommonFit::Of(fitOf(*listOf(plain), 0.5), 0.5);
    for (const int power : {-532, -536, -600}) {
        std::vector<std::pair<double, double>> scaled = plain;
        for (auto& [x, y] : scaled) y = std::ldexp(y, power);
        const double s0 = std::ldexp(0.5, power);
        const auto tiny = CommonFit::Of(fitOf(*listOf(scaled), s0), s0);
        ASSERT_TRUE(tiny.chi2 && tiny.s) << power;
        EXPECT_NEAR(*tiny.chi2, *whole.chi2, 1e-13 * *whole.chi2) << power;  // its root squared: a rounding or two
        EXPECT_EQ(*tiny.s, std::ldexp(*whole.s, power)) << power;
        EXPECT_EQ(tiny.k, whole.k) << power;
    }
    // y = 10⁻³⁰⁰·x and a little noise: K is the same as at y = x with the same noise scaled.
    auto slope = listOf({{1, 1.1e-300}, {2, 1.9e-300}, {3, 3.2e-300}, {4, 3.9e-300}});
    auto unit = listOf({{1, 1.1}, {2, 1.9}, {3, 3.2}, {4, 3.9}});
    EXPECT_NEAR(CommonFit::Of(fitOf(*slope, 0), 0).k, CommonFit::Of(fitOf(*unit, 0), 0).k, 1e-12);
}

TEST(FitQuality, ProbabilityAgainstTables) {
    struct Case {
        double nu, chi2, q;
    };
    // A chi-square of 0 is the edge case: any scatter is at least that large, so the probability
    // is exactly 1.
    const Case cases[] = {{1, 3.841458820694124, 0.05}, {10, 18.30703805327514, 0.05}, {2, 0, 1}, {4, 9.487729036781154, 0.05}};
    for (const auto& c : cases) EXPECT_GE(digits(FitQuality::Probability(c.nu, c.chi2), c.q), 12) << c.nu << " " << c.chi2;
}

TEST(FitQuality, AnExactLineHasNoScatter) {
    auto d = listOf({{0, 1}, {1, 3}, {2, 5}, {3, 7}, {4, 9}});
    const auto q = CommonFit::Of(fitOf(*d, 0.5), 0.5);
    ASSERT_TRUE(q.s && q.chi2 && q.q);
    // Plain equality, because a rounding residue such as 1e-17 would count as scatter and change
    // which errors are shown for an exact line.
    EXPECT_EQ(*q.s, 0.0);
    EXPECT_EQ(*q.chi2, 0.0);
    EXPECT_EQ(*q.q, 1.0);
    EXPECT_EQ(*q.saScatter, 0.0);
}

// The rounded results take the scatter's errors only when S0 = 0 says nothing and the scatter
// says something.
TEST(FitQuality, TheErrorsShownAreTheScattersOnlyWithoutS0) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        double s0;
        bool scatter;
    };
    const Case cases[] = {
        {"S0 = 0 and a scatter", {{0, 1}, {1, 3.1}, {2, 4.9}, {3, 7.2}}, 0, true},
        {"S0 given", {{0, 1}, {1, 3.1}, {2, 4.9}, {3, 7.2}}, 0.2, false},
        {"S0 = 0 on an exact line", {{0, 1}, {1, 3}, {2, 5}}, 0, false},
        {"S0 = 0 and two points", {{0, 1}, {1, 3}}, 0, false},
    };
    for (const Case& c : cases) {
        const auto fit = fitOf(*listOf(c.points), c.s0);
        const auto q = CommonFit::Of(fit, c.s0);
        const LineFit::Result::Shown shown = q.shown;
        EXPECT_EQ(shown.scatter, c.scatter) << c.name;
        // saScatter is read only in the row that expects it; with two points there are no degrees
        // of freedom and it may hold nothing.
        EXPECT_EQ(shown.sa, c.scatter ? *q.saScatter : fit.sa) << c.name;
        EXPECT_EQ(shown.sb, c.scatter ? *q.sbScatter : fit.sb) << c.name;
    }
}

TEST(FitQuality, MissingFiguresSayWhy) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        double s0;
        bool r2;
        Missing scatter, chi2;
    };
    // Two points at the same x have no line, so even r² is missing. Two points at different x have
    // r² but no degree of freedom for a scatter. The three-point rows leave residuals −1/6, 1/3,
    // −1/6 with squares summing to 1/6, so S0 = 0.5 gives chi-square (1/6) / 0.25 = 0.67.
    const Case cases[] = {
        {"no fit", {{1, 1}, {1, 2}}, 1, false, Missing::noFit, Missing::noFit},
        {"two points", {{0, 1}, {1, 2}}, 1, true, Missing::fewPoints, Missing::fewPoints},
        {"S0 = 0", {{0, 1}, {1, 2}, {2, 2}}, 0, true, Missing::nothing, Missing::noS0},
        // χ² would be about 10⁶⁴⁰: past the doubles, said so rather than infinite.
        {"S0 = 10^-320", {{0, 1}, {1, 2}, {2, 2}}, 1e-320, true, Missing::nothing, Missing::outOfRange},
        {"everything", {{0, 1}, {1, 2}, {2, 2}}, 0.5, true, Missing::nothing, Missing::nothing},
    };
    for (const auto& c : cases) {
        auto d = listOf(c.points);
        const auto q = CommonFit::Of(fitOf(*d, c.s0), c.s0);
        EXPECT_EQ(q.r2.has_value(), c.r2) << c.name;
        EXPECT_EQ(q.whyNoScatter, c.scatter) << c.name;
        EXPECT_EQ(q.s.has_value(), c.scatter == Missing::nothing) << c.name;
        EXPECT_EQ(q.whyNoChi2, c.chi2) << c.name;
        // Chi-square and its probability must both be there exactly when no reason is given.
        EXPECT_EQ(q.chi2.has_value() && q.q.has_value(), c.chi2 == Missing::nothing) << c.name;
    }
}

TEST(FitQuality, ArraysGiveTheListsFigures) {
    auto d = norris();
    VellData::Columns c;
    d->Values(c);
    // These are references into c, so c has to outlive them.
    const std::vector<double>&x = c.x, &y = c.y;
    const auto fromList = CommonFit::Of(fitOf(*d, 0.9), 0.9);
    const auto fromArrays = CommonFit::Of(fitOf(x, y, 0.9), 0.9);
    EXPECT_EQ(*fromList.s, *fromArrays.s);
    EXPECT_EQ(*fromList.q, *fromArrays.q);
}

}  // namespace
