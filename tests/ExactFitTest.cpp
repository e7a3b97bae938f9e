// The fit against exact rational arithmetic (GMP): A and B are the exact least-squares line of
// the doubles given, rounded once; the square roots and the fit's quality stay within a few
// units in the last place. And the integer quotient the fit rounds with, on its hard cases.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "data/fit/ExactInteger.h"
#include "data/fit/ExactSums.h"
#include "data/fit/CommonFit.h"
#include "data/fit/FitQuality.h"
#include "data/fit/VellVell.h"
#include "tests/Lists.h"
#include "tests/Norris.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// The units in the last place between a double and an exact value v ≠ 0, at v's own binade.
double ulpsFrom(double got, const mpq_class& v) {
    int exponent = 0;
    std::frexp(v.get_d(), &exponent);
    exponent = std::max(exponent, -1021);
    const mpq_class ulp = mpq_class(std::ldexp(1.0, exponent - 53));
    return mpq_class(abs(mpq_class(got) - v) / ulp).get_d();
}

// The same for got against the exact √v, from got² − v: first order in the error, which is
// all a bound of a few units needs.
double ulpsFromRoot(double got, const mpq_class& v) {
    if (v == 0) return got == 0 ? 0 : std::numeric_limits<double>::infinity();
    const mpq_class g(got);
    const double relative = mpq_class(abs(g * g - v) / v).get_d() / 2;
    int exponent = 0;
    std::frexp(got, &exponent);
    // A unit of the last place is no smaller than a subnormal's; a root that came out 0 where
    // it is not is as far off as it can be.
    if (got == 0) return std::numeric_limits<double>::infinity();
    exponent = std::max(exponent, -1021);
    return relative * std::fabs(got) / std::ldexp(1.0, exponent - 53);
}

struct Worst {
    double a = 0, b = 0, sa = 0, sb = 0, k = 0, s = 0, chi2 = 0;
    int cases = 0;
};

// Checks one list's fit against the exact one, whose x values must spread.
void checkAgainstExact(const Points& points, double s0, const std::string& name, Worst& worst) {
    mpq_class n(static_cast<long>(points.size())), sx, sy, sxx, sxy, syy;
    for (auto [x, y] : points) {
        const mpq_class X(x), Y(y);
        sx += X;
        sy += Y;
        sxx += X * X;
        sxy += X * Y;
        syy += Y * Y;
    }
    const mpq_class D = n * sxx - sx * sx, E = n * sxy - sx * sy, F = n * syy - sy * sy;
    ASSERT_GT(D, 0) << name;
    auto d = listOf(points);
    const VellVell::Fit fit = fitOf(*d, s0);
    ASSERT_TRUE(std::isfinite(fit.a) && std::isfinite(fit.b)) << name;
    const mpq_class A = E / D, B = (sxx * sy - sx * sxy) / D, S0(s0);
    const double ulpsA = A == 0 ? (fit.a == 0 ? 0 : 1e9) : ulpsFrom(fit.a, A);
    const double ulpsB = B == 0 ? (fit.b == 0 ? 0 : 1e9) : ulpsFrom(fit.b, B);
    EXPECT_LE(ulpsA, 0.5) << name << ": A " << fit.a;
    EXPECT_LE(ulpsB, 0.5) << name << ": B " << fit.b;
    const double ulpsSa = ulpsFromRoot(fit.sa, S0 * S0 * n / D), ulpsSb = ulpsFromRoot(fit.sb, S0 * S0 * sxx / D);
    EXPECT_LE(ulpsSa, 2) << name;
    EXPECT_LE(ulpsSb, 2) << name;
    worst.a = std::max(worst.a, ulpsA);
    worst.b = std::max(worst.b, ulpsB);
    worst.sa = std::max(worst.sa, ulpsSa);
    worst.sb = std::max(worst.sb, ulpsSb);
    // K is left out (+infinity) only where every y is the same: however small or large the
    // spreads, the exact sums give it.
    if (F == 0) {
        EXPECT_EQ(fit.k, std::numeric_limits<double>::infinity()) << name;
    } else if (E != 0) {
        const double ulpsK = ulpsFromRoot(fit.k, E * E / (D * F));
        EXPECT_LE(ulpsK, 2) << name << ": K " << fit.k;
        EXPECT_EQ(fit.k < 0, E < 0) << name;
        worst.k = std::max(worst.k, ulpsK);
    }
    const mpq_class ssr = (F * D - E * E) / (n * D);
    const auto q = CommonFit::Of(fit, s0);
    if (points.size() > 2 && s0 != 0) {
        ASSERT_TRUE(q.s && q.chi2) << name;
        const double ulpsS = ulpsFromRoot(*q.s, ssr / (n - 2));
        const double ulpsChi2 = ssr == 0 ? (*q.chi2 == 0 ? 0 : 1e9) : ulpsFrom(*q.chi2, ssr / (S0 * S0));
        EXPECT_LE(ulpsS, 4) << name << ": s " << *q.s;
        EXPECT_LE(ulpsChi2, 4) << name << ": chi2 " << *q.chi2;
        worst.s = std::max(worst.s, ulpsS);
        worst.chi2 = std::max(worst.chi2, ulpsChi2);
    }
    ++worst.cases;
}

void report(const char* what, const Worst& w) {
    std::cout << what << ": " << w.cases << " lists, worst ulps A " << w.a << ", B " << w.b << ", SA " << w.sa << ", SB "
              << w.sb << ", K " << w.k << ", s " << w.s << ", chi2 " << w.chi2 << "\n";
}

TEST(ExactFit, RandomListsWithOffsetsAndSmallSteps) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> unit(0, 1);
    Worst worst;
    for (int trial = 0; trial < 600; ++trial) {
        const int n = 3 + static_cast<int>(unit(random) * 298);
        const double offsetX = std::pow(10.0, 2 + 7 * unit(random)) * (unit(random) < 0.2 ? -1 : 1);
        const double offsetY = std::pow(10.0, 2 + 7 * unit(random)) * (unit(random) < 0.5 ? -1 : 1);
        const double step = std::pow(10.0, -3 + 3 * unit(random));
        const double slope = (unit(random) - 0.5) * std::pow(10.0, 4 * unit(random) - 2);
        const double noise = step * std::pow(10.0, 3 * unit(random) - 3);
        const bool shuffled = trial % 3 == 0;
        Points points;
        for (int i = 0; i < n; ++i) {
            const double x = offsetX + step * i;
            points.push_back({x, offsetY + slope * (x - offsetX) + noise * (unit(random) - 0.5)});
        }
        if (shuffled) std::shuffle(points.begin(), points.end(), random);
        checkAgainstExact(points, 0.01 + unit(random), "trial " + std::to_string(trial), worst);
    }
    report("random", worst);
}

// Values far apart in magnitude, negative and subnormal: the wide path of the sums.
TEST(ExactFit, ValuesSpanningTheDoubleRange) {
    const std::vector<std::pair<const char*, Points>> cases = {
        {"tiny next to large", {{1e-200, 3}, {1, 1e-250}, {1e5, -7.5}, {2.5, 1e100}}},
        {"subnormal y", {{1, 1e-310}, {2, -2e-315}, {3, 4e-309}, {4.5, 5e-324}}},
        {"milli and kilo", {{0.001, 0.1}, {1000, 0.3}, {0.25, 0.7}, {10.1, 12.3}, {333.3, -0.001}}},
        {"near the top", {{1e150, 1e-150}, {-1e150, 2e-150}, {3e149, 5e-151}}},
    };
    Worst worst;
    for (const auto& [name, points] : cases) checkAgainstExact(points, 0.5, name, worst);
    // A list long enough to be summed in two halves at once, each half with values of its own
    // binary orders and signs, a few subnormal: the halves' sums join exactly.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    Points halves;
    for (int i = 0; i < 70000; ++i) {
        const double x = i < 35000 ? 0.5 + unit(random) / 2 : -std::ldexp(1 + unit(random), static_cast<int>(unit(random) * 11));
        halves.push_back({x, i % 997 == 0 ? 1e-310 * unit(random) : 2 * x - 1 + 0.01 * (unit(random) - 0.5)});
    }
    checkAgainstExact(halves, 0.5, "two halves of other orders", worst);
    report("wide", worst);
}

// Sums with some points taken away are those of the rest, as exact: the fit of them is the rest's
// bit for bit, whatever orders the points taken away had.
TEST(ExactFit, SumsWithoutSomePointsAreTheRests) {
    const Points all = {{1e-200, 3}, {1, 1e-250}, {1e5, -7.5}, {2.5, 1e100}, {0.001, 0.1}, {1000, 0.3}, {3, 4e-309}, {4.5, 5e-324}, {7, 7.25}};
    auto sumsOf = [](const Points& points) { return ExactSums::Of([&](auto&& f) { for (const auto& [x, y] : points) f(x, y); }); };
    for (std::size_t from = 0; from < all.size(); ++from)
        for (std::size_t count = 1; from + count <= all.size() && count + 2 <= all.size(); ++count) {
            const Points some(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(from + count));
            Points rest(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(from));
            rest.insert(rest.end(), all.begin() + static_cast<std::ptrdiff_t>(from + count), all.end());
            const VellVell::Fit got = VellVell::FitOf(ExactSums::Without(sumsOf(all), sumsOf(some)), rest[0].second, 0.5);
            const VellVell::Fit want = VellVell::FitOf(sumsOf(rest), rest[0].second, 0.5);
            const std::string name = "without points " + std::to_string(from + 1) + " to " + std::to_string(from + count);
            for (const auto& [g, w] : {std::pair{got.a, want.a}, {got.b, want.b}, {got.sa, want.sa}, {got.sb, want.sb}, {got.k, want.k}})
                EXPECT_EQ(std::bit_cast<std::uint64_t>(g), std::bit_cast<std::uint64_t>(w)) << name;
        }
}

// More points than the wide sums' buckets take between folds, on a line known exactly.
TEST(ExactFit, MillionsOfWideValuesOnAnExactLine) {
    std::mt19937_64 random(7);
    std::vector<double> x, y;
    for (int i = 0; i < (1 << 20) + 1000; ++i) {
        const double mantissa = 1 + static_cast<double>(random() >> 12) * 0x1p-52;  // all 53 bits in use
        x.push_back(std::ldexp(mantissa, i % 2 == 0 ? -20 : 50));
        y.push_back(-2 * x.back());
    }
    const VellVell::Fit f = fitOf(x, y, 1);
    EXPECT_EQ(f.a, -2.0);
    EXPECT_EQ(f.b, 0.0);
    EXPECT_EQ(f.k, -1.0);
    EXPECT_EQ(f.ssr, 0.0);
}

TEST(ExactFit, NamedDataSets) {
    const double ax[] = {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5};
    const double ay1[] = {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};
    const double ay2[] = {9.14, 8.14, 8.74, 8.77, 9.26, 8.10, 6.13, 3.10, 9.13, 7.26, 4.74};
    const double ay3[] = {7.46, 6.77, 12.74, 7.11, 7.81, 8.84, 6.08, 5.39, 8.15, 6.42, 5.73};
    const double ax4[] = {8, 8, 8, 8, 8, 8, 8, 19, 8, 8, 8};
    const double ay4[] = {6.58, 5.76, 7.71, 8.84, 8.47, 7.04, 5.25, 12.50, 5.56, 7.91, 6.89};
    auto zip = [](const double* x, const double* y) {
        Points p;
        for (int i = 0; i < 11; ++i) p.push_back({x[i], y[i]});
        return p;
    };
    Points offset9, offset15;
    for (int i = 0; i < 50; ++i) {
        offset9.push_back({1e9 + 1e-3 * i, 2e9 + 2e-3 * i + (i % 7) * 1e-4});
        offset15.push_back({1e15 + 2 * i, -3e14 + 0.5 * i + (i % 3)});
    }
    const std::vector<std::pair<const char*, Points>> cases = {
        {"Norris", norrisPoints()},
        {"Anscombe I", zip(ax, ay1)},
        {"Anscombe II", zip(ax, ay2)},
        {"Anscombe III", zip(ax, ay3)},
        {"Anscombe IV", zip(ax4, ay4)},
        {"x = 1E9 + steps of 1E-3", offset9},
        {"x = 1E15 + steps of 2", offset15},
        {"a line whose slope is no double", {{0, 0}, {3, 1}, {6, 2}, {9, 3}}},
    };
    ASSERT_EQ(cases[0].second.size(), 36u) << "missing reference data";
    Worst worst;
    for (const auto& [name, points] : cases) checkAgainstExact(points, 0.25, name, worst);
    report("named", worst);
}

// Digits against the certified Norris values: limited now by the inputs alone.
TEST(ExactFit, NorrisToTheDigitsItsDoublesAllow) {
    auto d = listOf(norrisPoints());
    const VellVell::Fit f = fitOf(*d, 1);
    auto digits = [](double got, double certified) { return -std::log10(std::fabs(got - certified) / std::fabs(certified)); };
    EXPECT_GE(digits(f.b, -0.262323073774029), 14.0);
    EXPECT_GE(digits(f.a, 1.00211681802045), 14.0);
    std::cout << "Norris digits: A " << digits(f.a, 1.00211681802045) << ", B " << digits(f.b, -0.262323073774029) << "\n";
}

TEST(ExactFit, QuotientRoundsOnceToNearestEven) {
    using ExactInteger::Integer;
    const auto I = [](std::int64_t v) { return Integer::Of(v); };
    const std::int64_t two53 = std::int64_t{1} << 53;
    const double minSub = std::numeric_limits<double>::denorm_min();
    struct Case {
        const char* name;
        Integer p, q;
        std::int64_t e;
        double want;
    };
    const Case cases[] = {
        {"one third", I(1), I(3), 0, 1.0 / 3},
        {"minus two thirds", I(-2), I(3), 0, -2.0 / 3},
        {"over a negative", I(2), I(-3), 0, -2.0 / 3},
        {"tie goes down to even", I(two53 + 1), I(1), 0, 9007199254740992.0},
        {"tie goes up to even", I(two53 + 3), I(1), 0, 9007199254740996.0},
        {"just above a tie", I(2 * two53 + 3), I(2), 0, 9007199254740994.0},
        {"exact power", I(6), I(3), 10, 2048.0},
        {"half the smallest subnormal is a tie", I(1), I(1), -1075, 0.0},
        {"three quarters of it rounds up", I(3), I(1), -1076, minSub},
        {"a subnormal", I(5), I(1), -1074, 5 * minSub},
        {"past the range", I(1), I(1), 1024, std::numeric_limits<double>::infinity()},
        {"the largest double", I(two53 - 1), I(1), 971, std::numeric_limits<double>::max()},
        {"zero", I(0), I(7), 0, 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ExactInteger::Ratio(c.p, c.q, c.e), c.want) << c.name;
    // Wide operands: (10^40 + 1) / 10^40 is 1 plus less than half an ulp.
    Integer ten40 = I(1);
    for (int i = 0; i < 40; ++i) ten40 = ten40 * I(10);
    EXPECT_EQ(ExactInteger::Ratio(ten40 + I(1), ten40), 1.0);
    EXPECT_EQ(ExactInteger::Ratio(ten40 * ten40 - I(1), ten40 * ten40 * I(3)), 1.0 / 3);
}

}  // namespace
