// The units axis titles name, and those they give A and B.

#include <gtest/gtest.h>

#include "data/fit/RoundedResult.h"
#include "data/text/ResultForms.h"
#include "data/text/Units.h"

TEST(Units, TheUnitATitleNames) {
    struct Case {
        const char* title;
        const char* unit;
    };
    // The unit is what follows a comma, stands in brackets or follows a spaced slash. "v, m/s"
    // keeps its own slash, while the unspaced one in "ratio 1/2" gives no unit. Brackets with no
    // name before them, empty brackets and an overlong tail also give an empty string.
    const Case cases[] = {
        {"U, V", "V"},          {"I, mA", "mA"},        {"I (mA)", "mA"},      {"I [mA]", "mA"},     {"I / mA", "mA"},
        {"Time (s)", "s"},      {"Сила тока I, мА", "мА"}, {"v, m/s", "m/s"},  {"  T, K  ", "K"},    {"U", ""},
        {"", ""},               {"(mA)", ""},           {"I ()", ""},          {"ratio 1/2", ""},    {"x, a unit far too long to be one", ""},
    };
    // The quotes make an empty title or its outer blanks visible in a failure message.
    for (const Case& c : cases) EXPECT_EQ(Units::Of(c.title), c.unit) << '"' << c.title << '"';
}

TEST(Units, OfTheLine) {
    struct Case {
        const char *x, *y, *a, *b;
    };
    // For y = A·x + B, A takes y's unit over x's and B takes y's. Equal units cancel to nothing, a
    // missing y unit leaves "1/V", and a compound divisor is bracketed: N over m/s is "N/(m/s)".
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

// A model's parameters by name: the line's A and B, a formula's own as it fixes them, a law's
// none (its A and B are of logarithms).
TEST(Units, OfAModelsParameters) {
    const Units::Line line = Units::OfModel("line", "I, mA", "U, V"), law = Units::OfModel("exp", "t, s", "U, V");
    const Units::Line formula = Units::OfModel("A*exp(-x/tau) + C", "t, s", "U, V");
    EXPECT_EQ(Units::OfParameter(line, "A"), "V/mA");
    EXPECT_EQ(Units::OfParameter(law, "A"), "");
    EXPECT_EQ(Units::OfParameter(formula, "A"), "V");
    EXPECT_EQ(Units::OfParameter(formula, "tau"), "s");
    EXPECT_EQ(Units::OfParameter(formula, "B"), "");
}

TEST(Units, AfterTheRoundedResult) {
    // The brackets make the unit apply to both the value and its error.
    EXPECT_EQ(Units::With("A = 1.97 ± 0.04", "mA/V"), "A = (1.97 ± 0.04) mA/V");
    // The power of ten has already brought brackets, so no second pair is added.
    EXPECT_EQ(Units::With("A = (2.38 ± 0.04)·10⁻⁵", "V/K"), "A = (2.38 ± 0.04)·10⁻⁵ V/K");
    EXPECT_EQ(Units::With("A = 1.97 ± 0.04", ""), "A = 1.97 ± 0.04");
    // A text with the note instead of an error stays unchanged, even when a unit is given.
    EXPECT_EQ(Units::With("A = 2.000000000000000 (not rounded: its error is 0)", "mA/V"), "A = 2.000000000000000 (not rounded: its error is 0)");
}

// A result for pasting: as shown, in ASCII and for siunitx, with and without a power of ten and
// a unit; a value that cannot be rounded keeps its note in each form.
TEST(ResultForms, EachFormOfAResult) {
    using ResultForms::Form;
    struct Case {
        double value, error;
        const char* unit;
        const char *shown, *ascii, *latex;
    };
    // Errors starting with 1 or 2 keep two digits here, the others one, and the value is cut to
    // the same place: 123456 with error 789 becomes 1.235 ± 0.008 times 10⁵. With a zero error the
    // unit is dropped in all three forms.
    const Case cases[] = {
        {1.2341e-4, 1.2e-6, "V/K", "A = (1.234 ± 0.012)·10⁻⁴ V/K", "A = (1.234 +/- 0.012)e-4 V/K", "$A = \\qty{1.234 \\pm 0.012 e-4}{V/K}$"},
        {1.991, 0.024, "mA/V", "A = (1.991 ± 0.024) mA/V", "A = (1.991 +/- 0.024) mA/V", "$A = \\qty{1.991 \\pm 0.024}{mA/V}$"},
        {-0.05, 0.09, "", "A = -0.05 ± 0.09", "A = -0.05 +/- 0.09", "$A = \\num{-0.05 \\pm 0.09}$"},
        {2.38e-5, 4e-7, "", "A = (2.38 ± 0.04)·10⁻⁵", "A = (2.38 +/- 0.04)e-5", "$A = \\num{2.38 \\pm 0.04 e-5}$"},
        {123456, 789, "мА/В", "A = (1.235 ± 0.008)·10⁵ мА/В", "A = (1.235 +/- 0.008)e5 мА/В", "$A = \\qty{1.235 \\pm 0.008 e5}{мА/В}$"},
        {3.5, 0.2, "µm·s⁻²", "A = (3.50 ± 0.20) µm·s⁻²", "A = (3.50 +/- 0.20) um*s^-2", "$A = \\qty{3.50 \\pm 0.20}{\\micro m.s^{-2}}$"},
        {2.5, 0, "V", "A = 2.5 (not rounded: its error is 0)", "A = 2.5 (not rounded: its error is 0)",
         "$A = \\num{2.5}$ (not rounded: its error is 0)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultForms::Line(Form::shown, "A", c.value, c.error, c.unit), c.shown) << c.shown;
        EXPECT_EQ(ResultForms::Line(Form::ascii, "A", c.value, c.error, c.unit), c.ascii) << c.shown;
        EXPECT_EQ(ResultForms::Line(Form::latex, "A", c.value, c.error, c.unit), c.latex) << c.shown;
        // As shown is as the rest of the program shows it.
        EXPECT_EQ(ResultForms::Line(Form::shown, "A", c.value, c.error, c.unit), Units::With(RoundedResult::Text("A", c.value, c.error), c.unit));
    }
    // "°C" has to be taken whole, not as a degree sign and a C. A space parts a macro from what
    // follows it.
    const std::pair<const char*, const char*> units[] = {{"Ω", "\\ohm"}, {"°C", "\\degreeCelsius"}, {"kΩ/°", "k\\ohm /\\degree"}, {"m³", "m^{3}"}, {"1/V", "1/V"}};
    for (const auto& [unit, latex] : units) EXPECT_EQ(ResultForms::LatexUnit(unit), latex) << unit;
    EXPECT_EQ(ResultForms::AsciiUnit("kΩ·°C⁻¹"), "kOhm*degC^-1");
}
