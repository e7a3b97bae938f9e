// Formulas of one's own fitted by nonlinear least squares: the parser's grammar and mistakes, the
// exact derivatives, and the fit against NIST's 25 certified nonlinear problems from both sets of
// start values and from none.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "data/fit/ColumnPoints.h"
#include "data/fit/FormulaFit.h"
#include "data/fit/LineFit.h"
#include "data/formula/Formula.h"
#include "tests/NistNonlinear.h"
#include "tests/Norris.h"

namespace {

FormulaFit::Points pointsOf(const std::vector<double>& x, const std::vector<double>& y) {
    FormulaFit::Points p;
    p.x = x, p.y = y;
    for (std::size_t i = 0; i < x.size(); ++i) p.position.push_back(static_cast<std::int32_t>(i + 1));
    return p;
}

// NIST's labels of the same minimum: a model whose terms may be swapped (Lanczos's three
// exponentials, Gauss's two peaks, MGH17's two decays, ENSO's two cycles) or whose parameters may
// change sign together (a width that is squared, Eckerle4's b1/b2, ENSO's period with its sine)
// is fitted as well by any of them. Each relabelling names, for certified b1, b2, ..., the
// fitted parameter (from 0) and its sign.
struct Relabel {
    std::vector<std::size_t> from;
    std::vector<double> sign;
};
std::vector<Relabel> relabellings(const std::string& name, std::size_t count) {
    Relabel same;
    for (std::size_t j = 0; j < count; ++j) same.from.push_back(j), same.sign.push_back(1);
    std::vector<Relabel> all{same};
    // Every relabelling so far, also with the groups `a` and `b` (from 0) swapped, or with the
    // parameters `flip` changed in sign.
    auto swapped = [&](const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
        const std::size_t before = all.size();
        for (std::size_t k = 0; k < before; ++k) {
            Relabel r = all[k];
            for (std::size_t i = 0; i < a.size(); ++i) std::swap(r.from[a[i]], r.from[b[i]]), std::swap(r.sign[a[i]], r.sign[b[i]]);
            all.push_back(r);
        }
    };
    auto flipped = [&](const std::vector<std::size_t>& flip) {
        const std::size_t before = all.size();
        for (std::size_t k = 0; k < before; ++k) {
            Relabel r = all[k];
            for (const std::size_t j : flip) r.sign[j] = -r.sign[j];
            all.push_back(r);
        }
    };
    if (name.rfind("Lanczos", 0) == 0) swapped({0, 1}, {2, 3}), swapped({0, 1}, {4, 5}), swapped({2, 3}, {4, 5});
    if (name.rfind("Gauss", 0) == 0) swapped({2, 3, 4}, {5, 6, 7}), flipped({4}), flipped({7});
    if (name == "MGH17") swapped({1, 3}, {2, 4});
    if (name == "ENSO") swapped({3, 4, 5}, {6, 7, 8}), flipped({3, 5}), flipped({6, 8});
    if (name == "Eckerle4") flipped({0, 1});
    return all;
}

struct Outcome {
    bool fitted = false;
    double worstValue = 15, worstDeviation = 15;
};

Outcome fitNist(const NistProblem& problem, const std::vector<double>* start) {
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> f = Formula::Parse(problem.model, mistake);
    EXPECT_TRUE(f.has_value()) << problem.name << ": " << mistake.English();
    if (!f) return {};
    // NIST's b1, b2, ... by name: a formula numbers its parameters as they first appear.
    FormulaFit::Request request;
    request.start.resize(f->Parameters().size());
    std::vector<std::size_t> index;
    for (std::size_t j = 0; j < problem.certified.size(); ++j) {
        const std::int32_t at = f->IndexOf("b" + std::to_string(j + 1));
        EXPECT_GE(at, 0) << problem.name << " b" << j + 1;
        if (at < 0) return {};
        index.push_back(static_cast<std::size_t>(at));
        if (start) request.start[index.back()] = (*start)[j];
    }
    const FitResult::Result r = FormulaFit::Fit(*f, pointsOf(problem.x, problem.y), request);
    Outcome out;
    out.fitted = r.ok();
    if (!r.ok()) return out;
    // The best of the labels of the minimum found.
    out.worstValue = out.worstDeviation = 0;
    for (const Relabel& label : relabellings(problem.name, problem.certified.size())) {
        double value = 15, deviation = 15;
        for (std::size_t j = 0; j < problem.certified.size(); ++j) {
            const FitResult::Parameter& got = r.parameters[index[label.from[j]]];
            value = std::min(value, Digits(label.sign[j] * got.value, problem.certified[j]));
            deviation = std::min(deviation, Digits(got.scatter.value_or(0), problem.deviation[j]));
        }
        if (value > out.worstValue) out.worstValue = value, out.worstDeviation = deviation;
    }
    return out;
}

TEST(Formula, ValuesOfTheGrammar) {
    struct Case {
        const char* text;
        double x;
        std::vector<double> p;
        double value;
    };
    const Case cases[] = {
        {"2.5E3", 0, {}, 2500},         {"1e-3*x", 2, {}, 0.002},          {".5 + x", 1, {}, 1.5},
        {"-x^2", 3, {}, -9},            {"2^3^2", 0, {}, 512},             {"2**-1", 0, {}, 0.5},
        {"y = A*x + B", 2, {3, 1}, 7},  {"A·x − B", 2, {3, 1}, 5},         {"(x+1)*(x-1)", 3, {}, 8},
        {"exp(ln(x))", 7, {}, 7},       {"log10(x)", 1000, {}, 3},         {"sqrt(abs(x))", -16, {}, 4},
        {"sin(pi/2) + cos(0)", 0, {}, 2}, {"tan(0)+asin(1)*2-pi", 0, {}, 0}, {"atan(1)*4", 0, {}, M_PI},
        {"sinh(0)+cosh(0)+tanh(0)", 0, {}, 1}, {"acos(1)", 0, {}, 0},      {"e", 0, {}, M_E},
        {"τ*ω + φ", 0, {2, 3, 1}, 7},    {"A*exp(-x/tau) + C", 0, {2, 5, 1}, 3}, {"x/0", 1, {}, INFINITY},
    };
    for (const Case& c : cases) {
        Formula::Mistake mistake;
        const std::optional<Formula::Parsed> f = Formula::Parse(c.text, mistake);
        ASSERT_TRUE(f.has_value()) << c.text << ": " << mistake.English();
        ASSERT_EQ(f->Parameters().size(), c.p.size()) << c.text;
        const double got = f->Value(c.x, c.p.data());
        if (std::isinf(c.value)) EXPECT_EQ(got, c.value) << c.text;
        else EXPECT_NEAR(got, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << c.text;
    }
}

TEST(Formula, MistakesNamedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "the formula is empty"},
        {"exp(-x", "a ')' is missing after position 6"},
        {"sinn(x)", "unknown function 'sinn'"},
        {"sin x", "the function 'sin' at position 1 takes its argument in brackets: sin(x)"},
        {"2 x", "an operator is missing before 'x' at position 3"},
        {"a*", "a number, a name or '(' is missing after position 2"},
        {"a+*b", "a number, a name or '(' is missing before '*' at position 3"},
        {"x)", "the ')' at position 2 has no '(' before it"},
        {"x # 2", "an operator is missing before '#' at position 3"},
        {"1.2.3", "'1.2.3' at position 1 is not a number"},
        {"$", "'$' at position 1 cannot stand in a formula"},
    };
    for (const auto& [text, said] : cases) {
        Formula::Mistake mistake;
        EXPECT_FALSE(Formula::Parse(text, mistake).has_value()) << text;
        EXPECT_EQ(mistake.English(), said) << text;
    }
}

// The derivatives are exact: against the derivatives worked out by hand.
TEST(Formula, ExactDerivatives) {
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> f = Formula::Parse("A*exp(-x/tau)*cos(w*x + phi) + C*x^2 + sqrt(x)^B", mistake);
    ASSERT_TRUE(f.has_value()) << mistake.English();
    const double A = 2, tau = 3, w = 1.5, phi = 0.3, C = -0.7, B = 1.3, x = 0.8;
    std::vector<double> p(6);
    p[f->IndexOf("A")] = A, p[f->IndexOf("tau")] = tau, p[f->IndexOf("w")] = w, p[f->IndexOf("phi")] = phi, p[f->IndexOf("C")] = C, p[f->IndexOf("B")] = B;
    std::vector<double> dp(6);
    double dx = 0;
    const double value = f->Derivatives(x, p.data(), dp.data(), dx);
    const double d = std::exp(-x / tau), c = std::cos(w * x + phi), s = std::sin(w * x + phi), r = std::pow(std::sqrt(x), B);
    EXPECT_NEAR(value, A * d * c + C * x * x + r, 1e-14);
    EXPECT_NEAR(dp[f->IndexOf("A")], d * c, 1e-14);
    EXPECT_NEAR(dp[f->IndexOf("tau")], A * d * c * x / (tau * tau), 1e-14);
    EXPECT_NEAR(dp[f->IndexOf("w")], -A * d * s * x, 1e-14);
    EXPECT_NEAR(dp[f->IndexOf("phi")], -A * d * s, 1e-14);
    EXPECT_NEAR(dp[f->IndexOf("C")], x * x, 1e-14);
    EXPECT_NEAR(dp[f->IndexOf("B")], r * std::log(std::sqrt(x)), 1e-14);
    EXPECT_NEAR(dx, -A * d * c / tau - A * d * s * w + 2 * C * x + B * r / (2 * x), 1e-13);
    // And those of f′(x) by each parameter, for errors in x.
    std::vector<double> dxp(6), dp2(6);
    double dx2 = 0;
    EXPECT_NEAR(f->MixedDerivatives(x, p.data(), dp2.data(), dx2, dxp.data()), value, 1e-14);
    EXPECT_NEAR(dx2, dx, 1e-13);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(dp2[k], dp[k], 1e-14) << k;
    const double lnRoot = std::log(std::sqrt(x));
    EXPECT_NEAR(dxp[f->IndexOf("A")], -d * c / tau - d * s * w, 1e-13);
    EXPECT_NEAR(dxp[f->IndexOf("C")], 2 * x, 1e-13);
    EXPECT_NEAR(dxp[f->IndexOf("w")], A * d * s * x / tau - A * d * (c * x * w + s), 1e-13);
    EXPECT_NEAR(dxp[f->IndexOf("phi")], A * d * s / tau - A * d * c * w, 1e-13);
    EXPECT_NEAR(dxp[f->IndexOf("tau")], -A * c * d * x / std::pow(tau, 3) + A * d * c / (tau * tau) - A * s * w * d * x / (tau * tau), 1e-13);
    EXPECT_NEAR(dxp[f->IndexOf("B")], r / (2 * x) + B * r * lnRoot / (2 * x), 1e-13);
    EXPECT_TRUE(f->AffineIn(1u << f->IndexOf("A") | 1u << f->IndexOf("C")));
    EXPECT_FALSE(f->AffineIn(1u << f->IndexOf("tau")));
}

// A straight line typed as a formula: the common fit, and with errors in x and y York's.
TEST(FormulaFit, ALineAsAFormulaIsTheLine) {
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> line = Formula::Parse("A*x + B", mistake);
    ASSERT_TRUE(line.has_value());
    const std::size_t a = static_cast<std::size_t>(line->IndexOf("A")), b = static_cast<std::size_t>(line->IndexOf("B"));
    VellData::Columns norris;
    for (const auto& [x, y] : norrisPoints()) norris.x.push_back(x), norris.y.push_back(y);
    const double s0 = 0.1;
    const LineFit::Result common = LineFit::Of(FitPoints::ColumnPoints(norris), {LineFit::Model::line, LineFit::Errors::fromPoints, s0});
    FormulaFit::Request request;
    request.s0 = s0;
    const FitResult::Result r = FormulaFit::Fit(*line, pointsOf(norris.x, norris.y), request);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.parameters[a].value, common.a, 1e-10 * std::fabs(common.a));
    EXPECT_NEAR(r.parameters[b].value, common.b, 1e-10 * std::fabs(common.b));
    EXPECT_NEAR(r.parameters[a].error, common.sa, 1e-10 * common.sa);
    EXPECT_NEAR(r.parameters[b].error, common.sb, 1e-10 * common.sb);
    EXPECT_NEAR(*r.parameters[a].scatter, *common.saScatter, 1e-10 * *common.saScatter);
    EXPECT_NEAR(*r.chi2, *common.chi2, 1e-10 * *common.chi2);
    // The curve's error is the line's band: √(SA²·x² + 2·cov·x + SB²).
    for (const double x : {0.0, 300.0, 900.0}) {
        const double band = std::sqrt(common.sa * common.sa * x * x + 2 * common.cov * x + common.sb * common.sb);
        EXPECT_NEAR(r.curveError(x), band, 1e-9 * band) << x;
    }

    // Pearson's data with York's weights (York et al. 2004).
    const double x[] = {0.0, 0.9, 1.8, 2.6, 3.3, 4.4, 5.2, 6.1, 6.5, 7.4};
    const double y[] = {5.9, 5.4, 4.4, 4.6, 3.5, 3.7, 2.8, 2.8, 2.4, 1.5};
    const double wx[] = {1000, 1000, 500, 800, 200, 80, 60, 20, 1.8, 1};
    const double wy[] = {1, 1.8, 4, 8, 20, 20, 70, 70, 100, 500};
    VellData::Columns pearson;
    for (int i = 0; i < 10; ++i) pearson.x.push_back(x[i]), pearson.y.push_back(y[i]), pearson.sx.push_back(1 / std::sqrt(wx[i])), pearson.sy.push_back(1 / std::sqrt(wy[i]));
    const LineFit::Result york = LineFit::Of(FitPoints::ColumnPoints(pearson), {LineFit::Model::line, LineFit::Errors::fromPoints, 0});
    FormulaFit::Points points = pointsOf(pearson.x, pearson.y);
    points.sx = pearson.sx, points.sy = pearson.sy;
    const FitResult::Result both = FormulaFit::Fit(*line, points, {});
    ASSERT_TRUE(both.ok());
    EXPECT_EQ(both.weights, FitResult::Weights::york);
    EXPECT_NEAR(both.parameters[a].value, york.a, 1e-9 * std::fabs(york.a));
    EXPECT_NEAR(both.parameters[b].value, york.b, 1e-9 * std::fabs(york.b));
    EXPECT_NEAR(both.parameters[a].error, york.sa, 1e-6 * york.sa);
}

// Holding a parameter costs χ²: for a line, held one of its own errors away from the free
// value, exactly 1, whose chance is P(χ²₁ > 1) = erfc(1/√2); with no errors stated, measured in
// the free fit's scatter, an F test's P(F(1, ν) > 1), the two-sided t test's at t = 1. Held at
// the free value it costs nothing; nothing held, nothing is said.
TEST(FormulaFit, HoldingAParameterCostsChi2) {
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> line = Formula::Parse("A*x + B", mistake);
    ASSERT_TRUE(line.has_value());
    const std::size_t b = static_cast<std::size_t>(line->IndexOf("B"));
    const FormulaFit::Points points = pointsOf({1, 2, 3, 4, 5, 6}, {2.1, 3.9, 6.2, 7.8, 10.1, 12.2});
    for (const double s0 : {0.2, 0.0}) {
        FormulaFit::Request request;
        request.s0 = s0;
        const FitResult::Result free = FormulaFit::Fit(*line, points, request);
        ASSERT_TRUE(free.ok());
        EXPECT_FALSE(free.freed.has_value());
        const double bHat = free.parameters[b].value, sb = s0 > 0 ? free.parameters[b].error : *free.parameters[b].scatter;
        request.hold.assign(2, std::nullopt);
        request.hold[b] = bHat + sb;
        const FitResult::Result held = FormulaFit::Fit(*line, points, request);
        ASSERT_TRUE(held.ok() && held.freed.has_value()) << s0;
        EXPECT_EQ(held.freed->held, 1);
        EXPECT_NEAR(held.freed->rise, 1.0, 1e-9) << s0;
        ASSERT_TRUE(held.freed->p.has_value());
        // With ν = 4, Student's T(t) = ½ + (u/2)·(1 + (1 − u²)/2), u = t/√(t² + 4): 2·(1 − T(1)).
        EXPECT_NEAR(*held.freed->p, s0 > 0 ? std::erfc(1 / std::sqrt(2.0)) : 0.37390096630005898, 1e-12) << s0;
        request.hold[b] = bHat;
        const FitResult::Result atFree = FormulaFit::Fit(*line, points, request);
        ASSERT_TRUE(atFree.freed.has_value());
        EXPECT_NEAR(atFree.freed->rise, 0.0, 1e-9);
    }
}

// A polynomial is linear in its parameters: solved as a linear least-squares problem is, with no
// start given, to the last digits.
TEST(FormulaFit, APolynomialIsSolvedExactly) {
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> cubic = Formula::Parse("a + b*x + c*x^2 + d*x^3", mistake);
    ASSERT_TRUE(cubic.has_value());
    std::vector<double> x, y;
    for (int i = 0; i < 20; ++i) x.push_back(i * 0.5), y.push_back(1 - 2 * x.back() + 0.5 * x.back() * x.back() - 0.25 * std::pow(x.back(), 3));
    const FitResult::Result r = FormulaFit::Fit(*cubic, pointsOf(x, y), {});
    ASSERT_TRUE(r.ok());
    for (const auto& [name, want] : {std::pair{"a", 1.0}, {"b", -2.0}, {"c", 0.5}, {"d", -0.25}})
        EXPECT_NEAR(r.Value(name), want, 1e-12) << name;
    EXPECT_LE(r.iterations, 3);
}

// What a fit cannot do it says: a model with no value at a point, parameters the points leave
// open, points with an error of 0, more parameters than points.
TEST(FormulaFit, SaysWhyThereIsNoResult) {
    struct Case {
        const char* formula;
        std::vector<double> x, y;
        double s0;
        FitResult::Why why;
    };
    const Case cases[] = {
        {"A/x", {0, 1, 2}, {1, 2, 3}, 0, FitResult::Why::notDefined},
        {"A*B*x", {1, 2, 3}, {2, 4, 6.1}, 0, FitResult::Why::undetermined},
        {"A*x", {1, 2}, {1, 2}, -1, FitResult::Why::zeroError},
        {"A + B*x + C*x^2", {1, 2}, {1, 2}, 0, FitResult::Why::fewPoints},
    };
    for (const Case& c : cases) {
        Formula::Mistake mistake;
        const std::optional<Formula::Parsed> f = Formula::Parse(c.formula, mistake);
        ASSERT_TRUE(f.has_value());
        FormulaFit::Points points = pointsOf(c.x, c.y);
        if (c.s0 < 0) points.sy.assign(c.x.size(), 0.0);
        FormulaFit::Request request;
        request.start.assign(f->Parameters().size(), 1.0);
        const FitResult::Result r = FormulaFit::Fit(*f, points, request);
        EXPECT_EQ(r.why, c.why) << c.formula;
    }
}

// Points taken at even steps are passed through as well by an oscillation of ω as by its aliases
// ω + 2πk/Δx; without start values the fit finds the one that runs smoothly between the points,
// whether ω is near 1 or far from it, and counts the steps taken to it.
TEST(FormulaFit, AnOscillationIsNotItsAlias) {
    struct Case {
        const char* formula;
        double w, step;
        int n;
    };
    const Case cases[] = {
        {"A*exp(-x/tau)*cos(w*x + phi) + C", 4.1, 0.1, 60},
        {"A*sin(w*x + phi) + C", 0.05, 1, 100},
        {"A*sin(w*x + phi) + C", 2.2e5, 1e-6, 80},
    };
    for (const Case& c : cases) {
        Formula::Mistake mistake;
        const std::optional<Formula::Parsed> f = Formula::Parse(c.formula, mistake);
        ASSERT_TRUE(f.has_value());
        std::vector<double> x, y;
        for (int i = 0; i < c.n; ++i) {
            x.push_back(i * c.step);
            // A damping of a third of the span, and a noise of a few per cent that repeats nowhere.
            const double decay = std::string(c.formula).find("exp") != std::string::npos ? std::exp(-x.back() / (c.n * c.step / 3)) : 1;
            y.push_back(2 * decay * std::cos(c.w * x.back() + 0.3) + 0.5 + 0.03 * std::sin(i * i * 0.7));
        }
        const FitResult::Result r = FormulaFit::Fit(*f, pointsOf(x, y), {});
        ASSERT_TRUE(r.ok()) << c.formula;
        EXPECT_NEAR(std::fabs(r.Value("w")), c.w, 0.01 * c.w) << c.formula;
        EXPECT_GT(r.iterations, 0) << c.formula;
    }
}

// A parameter the model is even in is as good either sign, and is given positive: a peak's
// width found from a start below 0.
TEST(FormulaFit, AnEvenParameterIsPositive) {
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> f = Formula::Parse("A*exp(-(x-x0)^2/(2*s^2))", mistake);
    ASSERT_TRUE(f.has_value());
    std::vector<double> x, y;
    for (int i = 0; i < 40; ++i) x.push_back(i * 0.25), y.push_back(3 * std::exp(-std::pow(x.back() - 5, 2) / (2 * 0.8 * 0.8)) + 0.01 * std::sin(0.7 * i * i));
    FormulaFit::Request request;
    request.start = {3.0, 5.0, -1.0};
    const FitResult::Result r = FormulaFit::Fit(*f, pointsOf(x, y), request);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.Value("s"), 0.8, 0.01);
}

// A list's points in the fit are taken as its columns' are, in the order of their positions.
TEST(FormulaFit, AListsPointsAreItsColumns) {
    VellData::Columns c{{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {0.1, VellData::kNoError, 0.3, 0.4, 0.5}, {}, {true, false, true, true, true}};
    VellData::Data list;
    list.Replace(c);
    const VellData::FitRange range{1.5, 4.5};
    const FormulaFit::Points fromList = FormulaFit::Of(list, range), fromColumns = FormulaFit::Of(c, range);
    EXPECT_EQ(fromList.x, fromColumns.x);
    EXPECT_EQ(fromList.y, fromColumns.y);
    EXPECT_EQ(fromList.position, fromColumns.position);
    EXPECT_EQ(fromList.position, (std::vector<std::int32_t>{3, 4}));
    ASSERT_EQ(fromList.sy.size(), 2u);
    EXPECT_EQ(fromList.sy, fromColumns.sy);
}

TEST(FormulaFit, NistFromBothStarts) {
    const std::vector<NistProblem> problems = NistProblems();
    if (problems.empty()) GTEST_SKIP() << "NIST's nonlinear problems are not beside the project (" << kNistNonlinearFolder << ")";
    for (const NistProblem& p : problems)
        for (const int set : {1, 2}) {
            const Outcome o = fitNist(p, set == 1 ? &p.start1 : &p.start2);
            std::printf("%-10s start %d: %s, values %.1f digits, deviations %.1f\n", p.name.c_str(), set, o.fitted ? "fitted" : "no fit", o.worstValue, o.worstDeviation);
            EXPECT_TRUE(o.fitted) << p.name << " start " << set;
            EXPECT_GE(o.worstValue, 6) << p.name << " start " << set;
            // Lanczos1's points lie 10⁻¹³ of their values from its curve: the data's own rounding
            // to doubles moves those residuals by a tenth of a per cent, and with them the
            // scatter that the deviations scale (NIST's come from the decimal data): 3.4 digits.
            EXPECT_GE(o.worstDeviation, p.name == "Lanczos1" ? 3 : 4) << p.name << " start " << set;
        }
}

TEST(FormulaFit, NistWithoutStarts) {
    const std::vector<NistProblem> problems = NistProblems();
    if (problems.empty()) GTEST_SKIP() << "NIST's nonlinear problems are not beside the project (" << kNistNonlinearFolder << ")";
    int good = 0;
    for (const NistProblem& p : problems) {
        const Outcome o = fitNist(p, nullptr);
        std::printf("%-10s no start: %s, values %.1f digits, deviations %.1f\n", p.name.c_str(), o.fitted ? "fitted" : "no fit", o.worstValue, o.worstDeviation);
        good += o.fitted && o.worstValue >= 6;
        // A fit it reports is never a wrong one.
        if (o.fitted) {
            EXPECT_GE(o.worstValue, 4) << p.name;
        }
    }
    EXPECT_GE(good, 20);
}

}  // namespace
