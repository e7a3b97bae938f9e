// The coordinates a series is fitted in, worked out from the measured ones: each point's value
// and errors carried to first order, the points where a coordinate has no value left out, the
// formulas that are no coordinates said, and the axes titled in the new coordinates.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/fit/Coordinates.h"

namespace {

Coordinates::Transform transformOf(const char* x, const char* y) {
    std::string mistake;
    const std::optional<Coordinates::Transform> t = Coordinates::Transform::Of({x, y}, mistake);
    EXPECT_TRUE(t.has_value()) << mistake;
    return t.value_or(Coordinates::Transform{});
}

}  // namespace

TEST(Coordinates, EachPointWithItsErrorsCarried) {
    struct Case {
        const char *x, *y;
        double px, py, sy, sx;
        double X, Y, sX, sY;  // NaN: no error
    };
    const double none = VellData::kNoError;
    const Case cases[] = {
        {"", "y^2", 0.5, 1.42, 0.01, none, 0.5, 1.42 * 1.42, none, 2 * 1.42 * 0.01},
        {"1/x", "", 4, 3, none, 0.2, 0.25, 3, 0.2 / 16, none},
        {"", "y/x", 2, 6, 0.3, 0.1, 2, 3, 0.1, std::hypot(0.3 / 2, 6 * 0.1 / 4)},
        {"", "ln(y)", 1, std::exp(2.0), 0.5, none, 1, 2, none, 0.5 / std::exp(2.0)},
    };
    for (const Case& c : cases) {
        double X = 0, Y = 0, sX = 0, sY = 0;
        ASSERT_TRUE(transformOf(c.x, c.y).Point(c.px, c.py, c.sy, c.sx, X, Y, sX, sY)) << c.x << " " << c.y;
        EXPECT_NEAR(X, c.X, 1e-14) << c.y;
        EXPECT_NEAR(Y, c.Y, 1e-13) << c.y;
        EXPECT_EQ(std::isnan(sX), std::isnan(c.sX)) << c.y;
        if (!std::isnan(c.sX)) {
            EXPECT_NEAR(sX, c.sX, 1e-15) << c.y;
        }
        EXPECT_EQ(std::isnan(sY), std::isnan(c.sY)) << c.y;
        if (!std::isnan(c.sY)) {
            EXPECT_NEAR(sY, c.sY, 1e-15) << c.y;
        }
    }
}

// S0 stands for a σy not given; a point whose logarithm has no value is left out, the others
// keep their places and flags.
TEST(Coordinates, AListsPointsLeaveOutWhereThereIsNoValue) {
    const VellData::Columns measured{{1, 2, 3, 4}, {2.0, -1.0, 8.0, 16.0}, {VellData::kNoError, 0.1, 0.4, VellData::kNoError}, {}, {true, true, false, true}};
    std::vector<std::size_t> kept;
    const VellData::Columns out = transformOf("", "ln(y)").Of(measured, {0.2}, &kept);
    EXPECT_EQ(kept, (std::vector<std::size_t>{0, 2, 3}));
    EXPECT_EQ(out.x, (std::vector<double>{1, 3, 4}));
    EXPECT_NEAR(out.y[1], std::log(8.0), 1e-15);
    EXPECT_NEAR(out.sy[0], 0.2 / 2, 1e-15);   // S0 carried
    EXPECT_NEAR(out.sy[1], 0.4 / 8, 1e-15);   // its own σy carried
    EXPECT_EQ(out.in, (std::vector<bool>{true, false, true}));
}

TEST(Coordinates, WhatIsNoCoordinateAndTheTitles) {
    const std::pair<Coordinates::Asked, const char*> wrong[] = {
        {{"", "y^2*k"}, "Y = y^2*k: a coordinate is of x and y alone, not 'k'"},
        {{"1/y", ""}, "X = 1/y: a coordinate is of x alone, not 'y'"},
        {{"", "ln(y"}, "Y = ln(y: a ')' is missing after position 4"},
    };
    for (const auto& [asked, said] : wrong) {
        std::string mistake;
        EXPECT_FALSE(Coordinates::Transform::Of(asked, mistake).has_value()) << said;
        EXPECT_EQ(mistake, said);
    }
    struct Title {
        Coordinates::Asked asked;
        bool ofY;
        const char *xTitle, *yTitle, *shown;
    };
    const Title titles[] = {
        {{"", "y^2"}, true, "L, m", "T, s", "T², s²"},
        {{"1/x", ""}, false, "t (s)", "U, V", "1/t, 1/s"},
        {{"", "ln(y)"}, true, "t, s", "U, V", "ln(U)"},
        {{"", "y*x"}, true, "I, A", "U, V", "U·I, V·A"},
        {{"", "y^2"}, true, "", "", "y²"},
        {{"", ""}, true, "L, m", "T, s", "T, s"},
    };
    for (const Title& t : titles) EXPECT_EQ(Coordinates::Title(t.asked, t.ofY, t.xTitle, t.yTitle), t.shown) << t.shown;
}
