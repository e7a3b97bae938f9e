// Quantities from a fit: g from a pendulum's T² against L, τ from an exponential's rate, with
// their errors carried to first order through the covariance, checked against the same worked
// out by hand and against a Monte-Carlo draw; their units worked out from the axes'; their
// verdicts against a value; and how they are written.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "data/fit/ColumnPoints.h"
#include "data/fit/FormulaFit.h"
#include "data/fit/LineFit.h"
#include "data/fit/LineResult.h"
#include "data/fit/Quantity.h"
#include "data/formula/Formula.h"
#include "data/text/FormulaUnits.h"
#include "data/text/UnitPowers.h"
#include "data/text/Units.h"

namespace {

Quantity::Asked asked(const std::string& text) {
    std::string mistake;
    const std::optional<Quantity::Asked> q = Quantity::Read(text, mistake);
    EXPECT_TRUE(q.has_value()) << text << ": " << mistake;
    return q.value_or(Quantity::Asked{});
}

// The units the axes give the line's A and B, by name, as the windows pass them.
Quantity::Units lineUnits(const char* xTitle, const char* yTitle) {
    const Units::Line u = Units::OfTitles(xTitle, yTitle);
    return {{"A", u.a}, {"B", u.b}};
}

}  // namespace

// A pendulum: T measured with its error at five lengths, T² fitted against L through the origin,
// weighted by σ(T²) = 2·T·σT; g = 4π²/A and its error worked out apart, by the sums.
TEST(Quantity, ThePendulumsG) {
    const std::vector<double> length{0.2, 0.4, 0.6, 0.8, 1.0}, period{0.899, 1.270, 1.553, 1.797, 2.008}, sigmaT{0.005, 0.005, 0.006, 0.006, 0.007};
    VellData::Columns points;
    for (std::size_t i = 0; i < length.size(); ++i) {
        points.x.push_back(length[i]);
        points.y.push_back(period[i] * period[i]);
        points.sy.push_back(2 * period[i] * sigmaT[i]);
    }
    const FitResult::Result fit = LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(points), {LineFit::Model::origin, LineFit::Errors::fromPoints, 0}));
    ASSERT_TRUE(fit.ok());
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < length.size(); ++i) {
        const double w = 1 / (points.sy[i] * points.sy[i]);
        sxx += w * points.x[i] * points.x[i];
        sxy += w * points.x[i] * points.y[i];
    }
    const double a = sxy / sxx, sa = 1 / std::sqrt(sxx);
    const double g = 4 * std::numbers::pi * std::numbers::pi / a, sg = g * sa / a;

    const Quantity::Value v = Quantity::Of(asked("g = 4*pi^2/A vs 9.81 ± 0.01"), fit, lineUnits("L, m", "T², s²"));
    ASSERT_TRUE(v.ok());
    EXPECT_NEAR(v.value, g, 1e-12 * g);
    EXPECT_NEAR(v.error, sg, 1e-12 * sg);
    EXPECT_EQ(v.unit, "m/s²");
    EXPECT_FALSE(v.rough);
    ASSERT_TRUE(v.against.has_value());
    EXPECT_NEAR(v.against->z, (g - 9.81) / std::hypot(sg, 0.01), 1e-9);
}

// An exponential's rate is a constant of the law, carried from the line's A: τ = −1/k has the
// error σk/k², in the unit of x.
TEST(Quantity, ALawsConstant) {
    const VellData::Columns points{{0, 1, 2, 3, 4, 5}, {10.1, 6.0, 3.7, 2.2, 1.36, 0.81}};
    const FitResult::Result fit = LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(points), {LineFit::Model::exp, LineFit::Errors::fromPoints, 0.05}));
    ASSERT_TRUE(fit.ok());
    const FitResult::Parameter* k = fit.Find("k");
    const Quantity::Value v = Quantity::Of(asked("tau = -1/k"), fit, {{"k", "1/s"}});
    ASSERT_TRUE(v.ok());
    EXPECT_DOUBLE_EQ(v.value, -1 / k->value);
    EXPECT_NEAR(v.error, k->shown / (k->value * k->value), 1e-12 * v.error);
    EXPECT_EQ(v.unit, "s");
}

// With correlated parameters the first order's error is a Monte-Carlo draw's within 2 % where
// the formula is near-linear; where it bends within one σ (1/A, A near 0) the value says so.
TEST(Quantity, FirstOrderAgainstMonteCarlo) {
    VellData::Columns points;
    for (int i = 1; i <= 12; ++i) points.x.push_back(i), points.y.push_back(2.0 + 0.5 * i + (i % 3 - 1) * 0.05);
    const FitResult::Result fit = LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(points), {LineFit::Model::line, LineFit::Errors::fromPoints, 0.05}));
    ASSERT_TRUE(fit.ok());
    const double sa = std::sqrt(fit.ShownCovariance(0, 0)), sb = std::sqrt(fit.ShownCovariance(1, 1));
    const double rho = fit.ShownCovariance(0, 1) / (sa * sb);
    ASSERT_LT(rho, -0.5);  // A and B are strongly correlated: leaving it out would be far off
    const Quantity::Value v = Quantity::Of(asked("y5 = 5*A + B"), fit);
    ASSERT_TRUE(v.ok());
    std::mt19937_64 random(7);
    std::normal_distribution<double> normal;
    double sum = 0, sum2 = 0;
    const int draws = 200000;
    for (int t = 0; t < draws; ++t) {
        const double u = normal(random), w = normal(random);
        const double a = fit.Value("A") + sa * u, b = fit.Value("B") + sb * (rho * u + std::sqrt(1 - rho * rho) * w);
        const double q = 5 * a + b;
        sum += q, sum2 += q * q;
    }
    const double spread = std::sqrt(sum2 / draws - (sum / draws) * (sum / draws));
    EXPECT_NEAR(v.error, spread, 0.02 * spread);
    EXPECT_FALSE(v.rough);

    VellData::Columns flat{{1, 2, 3, 4}, {1.0, 1.03, 0.99, 1.01}};
    const FitResult::Result nearZero = LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(flat), {LineFit::Model::line, LineFit::Errors::fromPoints, 0.05}));
    const Quantity::Value r = Quantity::Of(asked("R = 1/A"), nearZero);
    EXPECT_TRUE(r.rough) << nearZero.Value("A") << " " << r.value << " ± " << r.error;
}

// What a quantity names that the fit has not, and texts that are no quantity, are said.
TEST(Quantity, MistakesAndTheirWords) {
    const FitResult::Result fit = LineResult::Of(LineFit::Of(FitPoints::ColumnPoints(VellData::Columns{{1, 2, 3}, {2, 4, 6.1}}), {}));
    EXPECT_EQ(Quantity::Of(asked("q = 2*b1"), fit).missing, "b1");
    const std::pair<const char*, const char*> wrong[] = {
        {"4*pi^2/A", "a quantity is written name = formula, as g = 4*pi^2/A"},
        {"2g = 1/A", "'2g' is not a name: a letter first, then letters, digits or _"},
        {"g = 4*pi^2/(A", "in g: a ')' is missing after position 9"},
        {"g = A*x", "in g: a quantity is of the fit's parameters, not of x"},
        {"g = 1/A vs ten", "the reference 'ten' is not a number"},
    };
    for (const auto& [text, said] : wrong) {
        std::string mistake;
        EXPECT_FALSE(Quantity::Read(text, mistake).has_value()) << text;
        EXPECT_EQ(mistake, said) << text;
    }
    std::string mistake;
    const std::optional<std::vector<Quantity::Asked>> list = Quantity::ReadList("g = 4*pi^2/A vs 9.81 +- 0.05;  tau = -1/k ; ", mistake);
    ASSERT_TRUE(list.has_value()) << mistake;
    EXPECT_EQ(Quantity::WriteList(*list), "g = 4*pi^2/A vs 9.81 ± 0.05; tau = -1/k");
}

// Units read as products of powers, and a formula's worked out from its parameters' where it
// can be: never where the formula adds different units or takes a function of one.
TEST(Quantity, UnitsOfAFormula) {
    const std::pair<const char*, const char*> read[] = {
        {"s²/m", "s²/m"}, {"m/s^2", "m/s²"}, {"kg m^2 / s^2", "kg·m²/s²"}, {"1/(V·s)", "1/(V·s)"}, {"mA/V", "mA/V"}, {"Ω", "Ω"}, {"", ""},
    };
    for (const auto& [text, written] : read) {
        const std::optional<UnitPowers::Powers> p = UnitPowers::Read(text);
        ASSERT_TRUE(p.has_value()) << text;
        EXPECT_EQ(UnitPowers::Write(*p), written) << text;
    }
    EXPECT_FALSE(UnitPowers::Read("m//s").has_value());
    EXPECT_FALSE(UnitPowers::Read("m⁵⁵⁵⁵⁵⁵⁵⁵⁵⁵⁵").has_value());  // no unit is raised so far
    // Volts over amperes are ohms, prefixes taken together.
    const std::pair<const char*, const char*> named[] = {{"V/mA", "kΩ"}, {"mA/V", "mS"}, {"V/A", "Ω"}, {"kV/nA", "kV/nA"}, {"V·s/A", "Ω·s"}, {"V/A·s", "Ω/s"}, {"V²/A", "V²/A"}};
    for (const auto& [text, written] : named) EXPECT_EQ(UnitPowers::Write(UnitPowers::Named(*UnitPowers::Read(text))), written) << text;
    struct Case {
        const char* formula;
        const char* unit;  // none: nullptr
    };
    const Case cases[] = {
        {"4*pi^2/A", "m/s²"}, {"A*B", "s²·V/m"}, {"sqrt(A^2*B^4)", "s²·V²/m"}, {"(B - 1)*A", "V·s²/m"}, {"A/A", ""},
        {"A + B", nullptr}, {"exp(A)", nullptr}, {"2*pi/sqrt(A)", nullptr}, {"((A^99)^99)^99", nullptr},
    };
    for (const Case& c : cases) {
        Formula::Mistake mistake;
        const std::optional<Formula::Parsed> f = Formula::Parse(c.formula, mistake);
        ASSERT_TRUE(f.has_value()) << c.formula;
        std::vector<std::optional<UnitPowers::Powers>> units;
        for (const std::string& name : f->Parameters()) units.push_back(UnitPowers::Read(name == "A" ? "s²/m" : "V"));
        const std::optional<UnitPowers::Powers> unit = FormulaUnits::OfValue(*f, units, std::nullopt);
        EXPECT_EQ(unit ? std::optional(UnitPowers::Write(*unit)) : std::nullopt, c.unit ? std::optional<std::string>(c.unit) : std::nullopt) << c.formula;
    }
}

// A formula's parameters take the units that make it hold in the units of x and y, where it fixes
// them: a number as written other than a whole one or π may hide a unit, and a parameter whose
// unit hangs on one has none; nothing has a unit where the units cannot agree.
TEST(Quantity, UnitsOfAFormulasParameters) {
    struct Case {
        const char *formula, *x, *y;
        std::vector<const char*> units;  // by the formula's parameters; nullptr: none
    };
    const Case cases[] = {
        {"A*exp(-x/tau)*cos(w*x + phi) + C", "s", "V", {"V", "s", "1/s", "", "V"}},
        {"F/sqrt((w0^2 - x^2)^2 + (g*x)^2)", "kHz", "V", {"V·kHz²", "kHz", "kHz"}},
        {"I0*(exp(x/(n*0.025852)) - 1)", "V", "mA", {"mA", nullptr}},
        {"A*x^n + C", "s", "V", {nullptr, "", "V"}},
        {"a + b*x + c*x^2", "s", "V", {"V", "V/s", "V/s²"}},
        {"A*exp(-(x-x0)^2/(2*s^2)) + B + C*x", "keV", "", {"", "keV", "keV", "", "1/keV"}},
        {"exp(x) + A", "s", "V", {nullptr}},
    };
    for (const Case& c : cases) {
        Formula::Mistake mistake;
        const std::optional<Formula::Parsed> f = Formula::Parse(c.formula, mistake);
        ASSERT_TRUE(f.has_value()) << c.formula;
        const std::vector<std::optional<UnitPowers::Powers>> units = FormulaUnits::OfParameters(*f, UnitPowers::Read(c.x), UnitPowers::Read(c.y));
        ASSERT_EQ(units.size(), c.units.size()) << c.formula;
        for (std::size_t j = 0; j < units.size(); ++j) {
            const std::optional<std::string> got = units[j] ? std::optional(UnitPowers::Write(*units[j])) : std::nullopt;
            const std::optional<std::string> want = c.units[j] ? std::optional<std::string>(c.units[j]) : std::nullopt;
            EXPECT_EQ(got, want) << c.formula << ": " << f->Parameters()[j];
        }
    }
}
