// The units axis titles name, and those they give A and B.

#include <gtest/gtest.h>

#include "data/text/Units.h"

TEST(Units, TheUnitATitleNames) {
    struct Case {
        const char* title;
        const char* unit;
    };
    const Case cases[] = {
        {"U, V", "V"},          {"I, mA", "mA"},        {"I (mA)", "mA"},      {"I [mA]", "mA"},     {"I / mA", "mA"},
        {"Time (s)", "s"},      {"Сила тока I, мА", "мА"}, {"v, m/s", "m/s"},  {"  T, K  ", "K"},    {"U", ""},
        {"", ""},               {"(mA)", ""},           {"I ()", ""},          {"ratio 1/2", ""},    {"x, a unit far too long to be one", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Units::Of(c.title), c.unit) << '"' << c.title << '"';
}

TEST(Units, OfTheLine) {
    struct Case {
        const char *x, *y, *a, *b;
    };
    const Case cases[] = {
        {"V", "mA", "mA/V", "mA"}, {"", "mA", "mA", "mA"}, {"V", "", "1/V", ""}, {"", "", "", ""},
        {"V", "V", "", "V"},       {"m/s", "N", "N/(m/s)", "N"}, {"K", "Ω·m", "Ω·m/K", "Ω·m"},
    };
    for (const Case& c : cases) {
        const Units::Line line = Units::OfLine(c.x, c.y);
        EXPECT_EQ(line.a, c.a) << c.x << " " << c.y;
        EXPECT_EQ(line.b, c.b) << c.x << " " << c.y;
    }
}

TEST(Units, AfterTheRoundedResult) {
    EXPECT_EQ(Units::With("A = 1.97 ± 0.04", "mA/V"), "A = (1.97 ± 0.04) mA/V");
    EXPECT_EQ(Units::With("A = (2.38 ± 0.04)·10⁻⁵", "V/K"), "A = (2.38 ± 0.04)·10⁻⁵ V/K");
    EXPECT_EQ(Units::With("A = 1.97 ± 0.04", ""), "A = 1.97 ± 0.04");
    EXPECT_EQ(Units::With("A = 2.000000000000000 (not rounded: its error is 0)", "mA/V"), "A = 2.000000000000000 (not rounded: its error is 0)");
}
