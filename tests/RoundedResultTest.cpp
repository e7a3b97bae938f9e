// Results rounded to their errors, worked out by hand by the Particle Data Group's rule.

#include <gtest/gtest.h>

#include <limits>

#include "data/fit/RoundedResult.h"

namespace {

TEST(RoundedResult, ByTheRule) {
    struct Case {
        double value, error;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1.991428571428571, 0.02390457218668787, "A = 1.991 ± 0.024"},  // 239: two digits
        {0.0512, 0.0894, "A = 0.05 ± 0.09"},                           // 894: one digit
        {1.23456, 0.0996, "A = 1.23 ± 0.10"},                          // 996: up to 1000, two digits
        {123.456, 9.96, "A = 123 ± 10"},
        {-0.05, 0.0894, "A = -0.05 ± 0.09"},                           // negative values keep their sign
        {-0.004, 0.0894, "A = 0.00 ± 0.09"},                           // but not one that rounds to 0
        {3.14159, 0.355, "A = 3.1 ± 0.4"},                             // 355: one digit
        {3.14159, 0.354, "A = 3.14 ± 0.35"},                           // 354: two digits
        {5432.1, 234, "A = 5430 ± 230"},                               // rounded to tens
        {2.3812e-5, 4.1e-7, "A = (2.38 ± 0.04)·10⁻⁵"},                 // a common power of ten
        {123456.7, 2345, "A = (1.235 ± 0.023)·10⁵"},
        {-2.3812e-5, 4.1e-7, "A = (-2.38 ± 0.04)·10⁻⁵"},
        {1.5, -0.25, "A = 1.50 ± 0.25"},                               // a negative S0 gives a negative error
        {1.991428571428571, 0, "A = 1.991428571428571 (not rounded: its error is 0)"},
        {1.991428571428571, inf, "A = 1.991428571428571 (not rounded: its error is infinite)"},
        {inf, inf, "A = inf (no fit)"},
        // An error below the last digit a double holds of the value: the value as held, the
        // error with its own power of ten.
        {9.499999999999999e299, 7.071067811865476e-301, "A = (9.499999999999999 ± 7.1·10⁻⁶⁰⁰)·10²⁹⁹"},
        {5, 1e-300, "A = 5 ± 1.0·10⁻³⁰⁰"},
        {1e-300, 4.9e-324, "A = (1 ± 4.9·10⁻²⁴)·10⁻³⁰⁰"},
        {2.5, 3e-15, "A = 2.5000000000000000 ± 0.0000000000000030"},  // 17 digits still hold it
    };
    for (const auto& c : cases) EXPECT_EQ(RoundedResult::Text("A", c.value, c.error), c.text) << c.value << " ± " << c.error;
}

}  // namespace
