// Ticks at round numbers and how their numbers are written.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "plot/RoundTicks.h"

namespace {

std::string labels(const RoundTicks::Axis& a) {
    std::string all;
    for (std::int32_t i = 0; i < a.count; ++i) all += (i ? " " : "") + a.Label(i);
    return all;
}

// Digits of a number as written, sign and point left out.
int digits(const std::string& label) {
    int n = 0;
    for (char c : label) n += c >= '0' && c <= '9';
    return n;
}

}  // namespace

TEST(RoundTicks, StepsOfOneTwoFiveWithOneFormatPerAxis) {
    enum Kind { choose, widened, spaced };
    struct Case {
        const char* name;
        Kind kind;
        double lo, hi, step;
        const char* labels;
        const char* note;
    };
    const Case cases[] = {
        {"Ohm's law, widened past the data", widened, 0.1, 2.9, 0, "0.0 0.5 1.0 1.5 2.0 2.5 3.0", ""},
        {"data on a tick still lie inside", widened, 0, 3, 0, "\u22121 0 1 2 3 4", ""},
        {"thousands under one power", choose, 294000, 881900, 0, "300 400 500 600 700 800", "·10³"},
        {"the double range's ends", choose, -1e300, 1e300, 0, "\u22121.0 \u22120.5 0.0 0.5 1.0", "·10³⁰⁰"},
        {"tiny numbers", choose, 1e-300, 9e-300, 0, "2 4 6 8", "·10⁻³⁰⁰"},
        {"below a hundredth", choose, 0.001, 0.006, 0, "1 2 3 4 5 6", "·10⁻³"},
        {"currents of 10⁻⁷ A", widened, 1e-7, 3.1e-7, 0, "50 100 150 200 250 300 350", "·10⁻⁹"},
        {"all negative", choose, -7.3, -2.1, 0, "\u22127 \u22126 \u22125 \u22124 \u22123", ""},
        {"reversed", choose, 5, 1, 0, "1 2 3 4 5", ""},
        {"one point", widened, 2.5, 2.5, 0, "2.2 2.3 2.4 2.5 2.6 2.7 2.8", ""},
        {"one point at zero", widened, 0, 0, 0, "\u22121.5 \u22121.0 \u22120.5 0.0 0.5 1.0 1.5", ""},
        {"a huge offset: the digits that change", choose, 1e9 + 0.001, 1e9 + 0.006, 0, "1 2 3 4 5 6", "·10⁻³ + 1·10⁹"},
        {"an offset without a power", choose, 1000001, 1000006, 0, "1 2 3 4 5 6", "+ 1·10⁶"},
        {"a negative offset", choose, -1000006, -1000001, 0, "4 5 6 7 8 9", "\u2212 1000010"},
        {"an offset of a thousand", choose, 1000.01, 1000.05, 0, "0.01 0.02 0.03 0.04 0.05", "+ 1·10³"},
        // An offset of whole steps, written with its own digits only: no "9.999999999000001·10⁸",
        // and the roundest number among the ticks, not "9.999999999·10⁸" with 0.095 … 0.120.
        {"a round offset among the ticks", widened, 1e9, 1e9 + 0.019, 0, "−0.005 0.000 0.005 0.010 0.015 0.020", "+ 1·10⁹"},
        {"a round negative offset", widened, -1e9 - 0.02, -1e9, 0, "−0.025 −0.020 −0.015 −0.010 −0.005 0.000 0.005", "− 1·10⁹"},
        {"no rounder number among the ticks", choose, 123456.1, 123456.6, 0, "0.1 0.2 0.3 0.4 0.5 0.6", "+ 123456"},
        {"an offset far below one", choose, 7.1e-250, 7.1e-250 + 4e-262, 0, "0 100 200 300 400", "·10⁻²⁶⁴ + 7.1·10⁻²⁵⁰"},
        {"a typed spacing keeps its digits", spaced, 0, 2.952, 0.738, "0.000 0.738 1.476 2.214 2.952", ""},
        {"a typed spacing too fine for the room", spaced, 0, 100, 1, "0 20 40 60 80 100", ""},
    };
    for (const Case& c : cases) {
        const RoundTicks::Axis a = c.kind == choose    ? RoundTicks::Choose(c.lo, c.hi, 8)
                                   : c.kind == widened ? RoundTicks::Widened(c.lo, c.hi, 8)
                                                       : RoundTicks::Spaced(c.lo, c.hi, c.step, 8);
        EXPECT_EQ(labels(a), c.labels) << c.name;
        EXPECT_EQ(a.Note(), c.note) << c.name;
    }
}

TEST(RoundTicks, NoTicksWithoutAFiniteRangeOrStep) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    EXPECT_EQ(RoundTicks::Choose(0, inf, 8).count, 0);
    EXPECT_EQ(RoundTicks::Choose(nan, 1, 8).count, 0);
    EXPECT_EQ(RoundTicks::Widened(-1.7e308, 1.7e308, 8).count,
              0);  // the next ticks out are not doubles
    EXPECT_EQ(RoundTicks::Spaced(0, 1, 0, 8).count, 0);
    EXPECT_EQ(RoundTicks::Spaced(0, 1, -0.5, 8).count, 0);
    EXPECT_EQ(RoundTicks::Spaced(0.5, 1, 5, 8).count,
              0);  // no multiple of 5 between 0.5 and 1
}

TEST(RoundTicks, PowersOfTen) {
    EXPECT_EQ(RoundTicks::PowerOfTen(-3), "10⁻³");
    EXPECT_EQ(RoundTicks::PowerOfTen(12), "10¹²");
    EXPECT_EQ(RoundTicks::PowerOfTen(-300), "10⁻³⁰⁰");
}

// Over ranges of every size and offset: four to eight ticks outside the data,
// each number distinct, none longer than a few digits.
TEST(RoundTicks, WidenedRangesHoldTheirDataWithFewDistinctNumbers) {
    const unsigned seed = std::random_device{}();
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> exponent(-300, 300), unit(-1, 1), fraction(-12, 0);
    for (int i = 0; i < 10000; ++i) {
        const double centre = unit(random) * std::pow(10, exponent(random));
        const double spread =
            std::fabs(centre == 0 ? 1 : centre) * std::pow(10, fraction(random)) * (1.1 + unit(random));  // at least 10⁻¹³ of the centre
        const double lo = centre - spread, hi = centre + spread * std::fabs(unit(random));
        const RoundTicks::Axis a = RoundTicks::Widened(lo, hi, 8);
        const std::string where = "seed " + std::to_string(seed) + ", range " + std::to_string(lo) + " … " + std::to_string(hi);
        ASSERT_GE(a.count, 4) << where;
        ASSERT_LE(a.count, 8) << where;
        if (lo < hi) {
            ASSERT_LT(a.At(0), lo) << where;
            ASSERT_GT(a.At(a.count - 1), hi) << where;
        }
        std::set<std::string> seen;
        for (std::int32_t t = 0; t < a.count; ++t) {
            ASSERT_TRUE(seen.insert(a.Label(t)).second) << where << ": " << labels(a);
            ASSERT_LE(digits(a.Label(t)), 6) << where << ": " << labels(a);
        }
    }
}

// A range narrower than the least normal double: its step, 10⁻³¹⁵, holds few digits, and its
// numbers stay short all the same.
TEST(RoundTicks, ASubnormalStepKeepsShortNumbers) {
    const RoundTicks::Axis a = RoundTicks::Widened(1.7119892946572507e-303, 1.7119892946614645e-303, 8);
    ASSERT_GE(a.count, 4);
    for (std::int32_t t = 0; t < a.count; ++t) EXPECT_LE(digits(a.Label(t)), 6) << labels(a);
}

// A logarithmic axis numbers its powers of ten, every so many decades when they are many, and
// 1, 2 and 5 × 10ⁿ when fewer than three powers fall in it; far from 1 a number is a power.
TEST(RoundTicks, LogarithmicAxes) {
    struct Case {
        double lo, hi;
        std::int32_t most;
        const char* labels;
    };
    const Case cases[] = {
        {0.2, 10, 8, "0.2 0.5 1 2 5 10"},
        {10, 0.2, 8, "0.2 0.5 1 2 5 10"},
        {0.2, 10, 4, "1 10"},
        {1, 1e6, 8, "1 10 100 1000 10000 10⁵ 10⁶"},
        {1e-9, 1e9, 8, "10⁻⁹ 10⁻⁶ 0.001 1 1000 10⁶ 10⁹"},
        {3e-5, 7e-4, 8, "5·10⁻⁵ 10⁻⁴ 2·10⁻⁴ 5·10⁻⁴"},
        {3, 4, 8, "3.0 3.2 3.4 3.6 3.8 4.0"},  // no 1, 2 or 5 × 10ⁿ twice: round ticks
        {0, 10, 8, ""},
        {-1, 10, 8, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(labels(RoundTicks::Logarithmic(c.lo, c.hi, c.most)), c.labels) << c.lo << " " << c.hi << " " << c.most;
    const RoundTicks::Axis decades = RoundTicks::Logarithmic(0.2, 10, 4);
    EXPECT_EQ(labels(RoundTicks::LogGrid(decades, 0.2, 10, 32)), "0.2 0.5 1 2 5 10") << "the grid between the powers";
    EXPECT_EQ(labels(RoundTicks::LogGrid(decades, 0.2, 10, 4)), "1 10") << "too crowded: the powers alone";

    struct Widening {
        double lo, hi, wantLo, wantHi;
    };
    for (const Widening& w : {Widening{0.29, 9.03, 0.2, 10}, {2, 2, 1, 5}, {3, 3, 2, 5}, {1, 100, 1, 100}, {1.5e-7, 3e8, 1e-7, 5e8}}) {
        double lo = w.lo, hi = w.hi;
        RoundTicks::WidenLogarithmic(lo, hi);
        EXPECT_DOUBLE_EQ(lo, w.wantLo) << w.lo;
        EXPECT_DOUBLE_EQ(hi, w.wantHi) << w.hi;
    }
}
