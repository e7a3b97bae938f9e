// Two fitted lines compared: each difference against 50-digit references, the degenerate errors,
// and which errors of a fit go into it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/fit/CommonFit.h"
#include "data/fit/Compare.h"
#include "data/fit/LineResult.h"
#include "tests/Lists.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Compare, DifferencesAgainstExactReferences) {
    // References by 50-digit arithmetic on the same doubles, rounded once.
    struct Case { double v1, s1, v2, s2, d, sd, z, p; };
    const Case cases[] = {
        {2.0, 0.3, 1.0, 0.4, 1.0, 0.5, 2.0, 0.04550026389635842},
        {1.998, 0.011, 2.047, 0.013, -0.049000000000000155, 0.0170293863659264, -2.8773790756220565, 0.004009935660806676},
        {-5e-3, 1e-4, 7e-3, 2.5e-4, -0.012, 0.0002692582403567252, -44.56688116249245, 0.0},
        // Errors whose squares overflow, and whose squares underflow.
        {1e300, 1e300, -1e300, 1e300, 2e300, 1.4142135623730952e300, 1.4142135623730951, 0.15729920705028513},
        {1e-310, 3e-310, 0, 4e-310, 1e-310, 5e-310, 0.2, 0.8414805811217939},
    };
    for (const Case& c : cases) {
        const Compare::Difference got = Compare::Of(c.v1, c.s1, c.v2, c.s2);
        EXPECT_EQ(got.d, c.d) << c.v1 << " " << c.v2;
        EXPECT_EQ(got.sd, c.sd) << c.s1 << " " << c.s2;
        EXPECT_NEAR(got.z, c.z, 2 * std::fabs(c.z) * 0x1p-52) << c.v1;
        EXPECT_NEAR(got.p, c.p, 8 * c.p * 0x1p-52) << c.v1;
    }
}

TEST(Compare, DegenerateErrors) {
    struct Case { double v1, s1, v2, s2; double z, p; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {3, 0, 1, 0, kInf, 0},                // exact and different
        {3, 0, 3, 0, nan, nan},               // exact and the same: nothing to say
        {1.5e308, 1, -1.5e308, 1, kInf, 0},   // the difference overflows
        {kInf, 1, 1, 1, nan, nan},            // a fit with no result
        {1, kInf, 1, 1, nan, nan},
    };
    for (const Case& c : cases) {
        const Compare::Difference got = Compare::Of(c.v1, c.s1, c.v2, c.s2);
        if (std::isnan(c.z)) {
            EXPECT_FALSE(got.Defined()) << c.v1 << " " << c.v2;
            EXPECT_TRUE(std::isnan(got.p)) << c.v1;
        } else {
            EXPECT_EQ(got.z, c.z) << c.v1;
            EXPECT_EQ(got.p, c.p) << c.v1;
        }
    }
}

TEST(Compare, EveryPairWithTheErrorsEachFitShows) {
    // With S0 = 0 a common fit shows the scatter's errors; with S0 given, those of S0.
    auto one = listOf({{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.9}});
    auto two = listOf({{1, 1.0}, {2, 2.0}, {3, 3.0}});
    const LineFit::Result noS0 = CommonFit::Of(fitOf(*one, 0), 0);
    const LineFit::Result withS0 = CommonFit::Of(fitOf(*one, 0.5), 0.5);
    const LineFit::Result exact = CommonFit::Of(fitOf(*two, 0.1), 0.1);
    const LineFit::Result none = CommonFit::Of(fitOf(*listOf({{1, 1}}), 0.1), 0.1);
    const std::vector<Compare::Pair> pairs = Compare::AllPairs({LineResult::Of(noS0), LineResult::Of(withS0), LineResult::Of(exact), LineResult::Of(none)});
    ASSERT_EQ(pairs.size(), 6U);
    const std::pair<int, int> order[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(pairs[i].a, order[i].first) << i;
        EXPECT_EQ(pairs[i].b, order[i].second) << i;
        EXPECT_EQ(pairs[i].slope.Defined(), pairs[i].b != 3) << i;
        EXPECT_EQ(pairs[i].intercept.Defined(), pairs[i].b != 3) << i;
    }
    EXPECT_EQ(pairs[1].slope.sd, std::hypot(*noS0.saScatter, exact.sa));
    EXPECT_EQ(pairs[3].slope.sd, std::hypot(withS0.sa, exact.sa));
    EXPECT_EQ(pairs[3].intercept.d, withS0.b - exact.b);
    EXPECT_EQ(pairs[3].intercept.sd, std::hypot(withS0.sb, exact.sb));
}

}  // namespace
