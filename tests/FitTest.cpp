// The least-squares fit: exact small cases, degenerate lists, large offsets and a
// certified reference data set.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/fit/VellVell.h"
#include "data/fit/LineFit.h"
#include "data/fit/ListPoints.h"
#include "tests/Lists.h"
#include "tests/Norris.h"

namespace {

// Tests the straight-line fit through a list, through plain arrays and through LineFit::Of. Each
// test builds a list with listOf and runs it through the local helper fit, which collects slope,
// intercept, their errors and the correlation from VellVell::VellCalc. Small cases are compared
// exactly, very large or tiny ones in units of their own scale, and the reference set by relative
// error. Infinity stands for a result that does not exist: all five when there is no line, the
// correlation alone when the line is horizontal.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The order is slope, intercept, error of the slope, error of the intercept, correlation; the
// expected rows below rely on it. A value VellCalc left unwritten would stay at −1, which no error
// and no infinity equals.
struct Fit {
    double a = -1, b = -1, sa = -1, sb = -1, k = -1;
};

Fit fit(VellData::Data& d, double s0) {
    Fit f;
    VellVell::VellCalc(d, f.a, f.b, f.sa, f.sb, f.k, s0);
    return f;
}

TEST(Fit, ExactSmallCasesToTheLastBit) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        double s0;
        Fit expected;
    };
    // For 2x+1 at x = 0, 1, 2, Σ(x − x̄)² is 2 and Σx² is 5, so with S0 = 1 the errors are √(1/2)
    // and √(5 / (3·2)). Near 1e9 the squares are about 1e18, beyond the 2⁵³ up to which doubles
    // hold every integer, so plain sums of squares would lose the spread. Adding 0.1 three times
    // and dividing by 3 does not give 0.1 back, and the horizontal row must not take that for a
    // slope or a spread in y.
    const Case cases[] = {
        {"line 2x+1", {{0, 1}, {1, 3}, {2, 5}}, 1, {2, 1, std::sqrt(0.5), std::sqrt(5.0 / 6.0), 1}},
        {"line 2x+1, s0 = 0", {{0, 1}, {1, 3}, {2, 5}}, 0, {2, 1, 0, 0, 1}},
        // K = 4.5 / √23.75 = 9 / √95 is 0.92338051687663868…: the nearest double ends in 387,
        // where 4.5 / std::sqrt(23.75), rounded twice, lands one unit above.
        {"four points", {{0, 0}, {1, 1}, {2, 1}, {3, 3}}, 0.5,
         {0.9, -0.1, 0.5 * std::sqrt(0.2), 0.5 * std::sqrt(0.7), 0.9233805168766387}},
        {"offset 1e9", {{1e9, 2e9 + 1}, {1e9 + 1, 2e9 + 3}, {1e9 + 2, 2e9 + 5}}, 0, {2, 1, 0, 0, 1}},
        {"offset 1e15", {{1e15, 0}, {1e15 + 1, 1}, {1e15 + 2, 2}, {1e15 + 3, 3}}, 0, {1, -1e15, 0, 0, 1}},
        {"horizontal", {{1, 2}, {2, 2}, {3, 2}}, 1, {0, 2, std::sqrt(0.5), std::sqrt(14.0 / 6.0), kInf}},
        {"horizontal at 0.1", {{1, 0.1}, {2, 0.1}, {3, 0.1}}, 0, {0, 0.1, 0, 0, kInf}},
    };
    for (const auto& c : cases) {
        auto d = listOf(c.points);
        const Fit f = fit(*d, c.s0);
        EXPECT_EQ(f.a, c.expected.a) << c.name;
        EXPECT_EQ(f.b, c.expected.b) << c.name;
        EXPECT_EQ(f.sa, c.expected.sa) << c.name;
        EXPECT_EQ(f.sb, c.expected.sb) << c.name;
        EXPECT_EQ(f.k, c.expected.k) << c.name;
    }
}

TEST(Fit, NoSpreadInXGivesInfinityEverywhere) {
    // The last case does have spread in x, but its y holds a NaN. It too must give infinity in all
    // five results; a NaN would fail, since it equals nothing.
    const std::vector<std::vector<std::pair<double, double>>> cases = {
        {{0, 0}},
        {{2, 1}, {2, 5}},
        {{0.1, 1}, {0.1, 2}, {0.1, 7}},
        {{1, std::numeric_limits<double>::quiet_NaN()}, {2, 1}},
    };
    for (const auto& points : cases) {
        auto d = listOf(points);
        const Fit f = fit(*d, 1);
        for (double v : {f.a, f.b, f.sa, f.sb, f.k}) EXPECT_EQ(v, kInf) << points.size() << " points, x0 " << points[0].first;
    }
}

// Points whose squares and sums leave the double range, or fall below it, still have their
// line: an exact line y = 2x + c at x about 10²⁰⁰ and 10⁻²⁰⁰, and two points at ±10²⁰⁰.
TEST(Fit, TheEndsOfTheDoubleRangeHaveTheirLine) {
    // At these scales x² would be about 1e400, past the doubles, or 1e-400, which rounds to 0.
    for (const double scale : {1e200, 1e-200}) {
        std::vector<std::pair<double, double>> points;
        for (int i = 1; i <= 8; ++i) points.push_back({scale * i, 2 * (scale * i) + scale * 4});
        auto d = listOf(points);
        const Fit f = fit(*d, scale);
        EXPECT_NEAR(f.a, 2, 1e-15) << scale;
        EXPECT_NEAR(f.b / scale, 4, 1e-14) << scale;
        // An error of `scale` on each y: SA = 1/√Σ(x − x̄)² in units of x's scale, 1/√42 here.
        EXPECT_NEAR(f.sa, 1 / std::sqrt(42.0), 1e-15) << scale;
        // For x = 1 to 8 in units of scale, Σx² is 204 and Σ(x − x̄)² is 42.
        EXPECT_NEAR(f.sb / scale, std::sqrt(204.0 / (8 * 42.0)), 1e-14) << scale;
        EXPECT_NEAR(f.k, 1, 1e-15) << scale;
        // The scatter about the line and χ² with the error `scale`, in the points' own units.
        std::vector<std::pair<double, double>> scattered = points;
        // Shifts the points up and down by turns. The refitted line takes up a little of this: the
        // squares sum to 8 − 16/42 = 7.62 in units of scale², so s is √(7.62 / 6) = 1.13, inside
        // the bounds below.
        for (std::size_t i = 0; i < scattered.size(); ++i) scattered[i].second += (i % 2 == 0 ? 1 : -1) * scale;
        auto noisy = listOf(scattered);
        const LineFit::Result q = LineFit::Of(FitPoints::ListPoints(*noisy), {LineFit::Model::line, LineFit::Errors::common, scale});
        ASSERT_TRUE(q.s && q.chi2) << scale;
        EXPECT_GT(*q.s / scale, 0.5) << scale;
        EXPECT_LT(*q.s / scale, 2) << scale;
        // Eight points less two parameters leave 6 degrees of freedom, and S0 is scale, so
        // chi-square is 6 (s / scale)².
        EXPECT_NEAR(*q.chi2, (*q.s / scale) * (*q.s / scale) * 6, 1e-9) << scale;
    }
    auto d = listOf({{1e200, 1}, {-1e200, 2}});
    const Fit two = fit(*d, 1);
    EXPECT_EQ(two.a, -0.5e-200);
    EXPECT_EQ(two.b, 1.5);
    EXPECT_EQ(two.k, -1);
}

TEST(Fit, SpreadScalesOnlyTheErrors) {
    auto d = listOf({{0, 0}, {1, 1}, {2, 1}, {3, 3}});
    const Fit one = fit(*d, 1), three = fit(*d, 3);
    EXPECT_EQ(one.a, three.a);
    EXPECT_EQ(one.b, three.b);
    EXPECT_EQ(one.k, three.k);
    // Not bit for bit: the multiplication by 3 here rounds separately from the one inside the fit.
    EXPECT_DOUBLE_EQ(three.sa, 3 * one.sa);
    EXPECT_DOUBLE_EQ(three.sb, 3 * one.sb);
}

TEST(Fit, CursorAndPointsStayWhereTheyWere) {
    // The list starts with its cursor on the second point, so a fit that walked the list and left
    // the cursor at either end would show up below.
    auto d = listOf({{0, 0}, {1, 1}, {2, 1}, {3, 3}}, 2);
    const VellData::Point* before = d->p;
    fit(*d, 1);
    EXPECT_EQ(d->n, 2);
    EXPECT_EQ(d->p, before);
    EXPECT_EQ(d->p->x, 1);
}

TEST(Fit, CorrelationNeverLeavesMinusOneToOne) {
    // Collinear points whose rounding could push k just past 1.
    for (int n = 2; n < 60; ++n) {
        std::vector<std::pair<double, double>> points;
        // The points lie on y = 3x + 0.7 only up to the rounding of 0.1 · i and 0.3 · i, which
        // differs with each length tried.
        for (int i = 0; i < n; ++i) points.push_back({0.1 * i, 0.3 * i + 0.7});
        auto d = listOf(points);
        const Fit f = fit(*d, 1);
        EXPECT_LE(std::fabs(f.k), 1.0) << n;
    }
}

TEST(Fit, ArraysGiveTheListsBits) {
    const std::vector<std::pair<double, double>> points = {{0.2, 0.1}, {337.4, 338.8}, {118.2, 118.1}, {884.6, 888.0}, {10.1, 9.2}};
    auto d = listOf(points);
    VellData::Columns c;
    d->Values(c);
    const std::vector<double>&x = c.x, &y = c.y;
    const Fit list = fit(*d, 0.3);
    const VellVell::Fit arrays = fitOf(x, y, 0.3);
    // memcmp is stricter than ==: it also tells −0 from 0.
    for (auto [got, want] : {std::pair{arrays.a, list.a}, {arrays.b, list.b}, {arrays.sa, list.sa}, {arrays.sb, list.sb}, {arrays.k, list.k}})
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    // Empty arrays follow the rule for no spread in x instead of dividing by zero.
    EXPECT_EQ(fitOf({}, {}, 1).a, kInf);
}

double relativeError(double got, double certified) { return std::fabs(got - certified) / std::fabs(certified); }

// NIST StRD "Norris": certified values to 15 significant digits.
TEST(Fit, NorrisCertifiedValues) {
    const auto points = norrisPoints();
    // Stops here if the data did not load, since the comparisons after it would say nothing
    // useful.
    ASSERT_EQ(points.size(), 36u) << "missing reference data";
    auto d = listOf(points);
    // The certified errors of slope and intercept are scaled by the residual standard deviation,
    // so it has to be passed as S0 for them to match.
    const double residualSd = 0.884796396144373;
    const Fit f = fit(*d, residualSd);
    EXPECT_LT(relativeError(f.a, 1.00211681802045), 1e-12);
    EXPECT_LT(relativeError(f.b, -0.262323073774029), 1e-12);
    EXPECT_LT(relativeError(f.sa, 0.429796848199937E-03), 1e-12);
    EXPECT_LT(relativeError(f.sb, 0.232818234301152), 1e-12);
    EXPECT_LT(relativeError(f.k * f.k, 0.999993745883712), 1e-12);
}

}  // namespace
