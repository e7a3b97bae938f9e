// The fits of points with errors of their own, against references computed here: GMP's exact
// rationals for the weighted fit, York's iteration in 512-bit floating point for the fit with
// errors in both variables. And the fits' promises: the common fit again when every σy is S0,
// errors that scale with the σ's, and no result, with the reason, where none can be had.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "data/fit/ColumnPoints.h"
#include "data/fit/LineFit.h"
#include "data/fit/ListPoints.h"
#include "data/fit/VellVell.h"
#include "data/fit/WeightedFit.h"
#include "data/fit/YorkFit.h"
#include "data/points/SameBits.h"
#include "data/points/VellData.h"

namespace {

using VellData::kNoError;

using Points = VellData::Columns;

// A list holding the points, position i + 1 being point i.
std::unique_ptr<VellData::Data> listOf(const Points& p) {
    auto d = std::make_unique<VellData::Data>();
    d->Replace(p);
    return d;
}

LineFit::Result weighted(const VellData::Data& d, double s0) { return WeightedFit::Of(FitPoints::ListPoints(d), s0); }
LineFit::Result york(const VellData::Data& d, double s0) { return YorkFit::Of(FitPoints::ListPoints(d), s0); }
// The fit the points' own errors call for, through the one entry.
LineFit::Result ofErrors(const VellData::Data& d, double s0) {
    return LineFit::Of(FitPoints::ListPoints(d), {LineFit::Model::line, LineFit::Errors::fromPoints, s0});
}

// Pearson's data with York's weights (York et al. 2004, table I): ω(X) = 1/σx², ω(Y) = 1/σy².
Points pearsonYork() {
    const double x[] = {0.0, 0.9, 1.8, 2.6, 3.3, 4.4, 5.2, 6.1, 6.5, 7.4};
    const double y[] = {5.9, 5.4, 4.4, 4.6, 3.5, 3.7, 2.8, 2.8, 2.4, 1.5};
    const double wx[] = {1000, 1000, 500, 800, 200, 80, 60, 20, 1.8, 1};
    const double wy[] = {1, 1.8, 4, 8, 20, 20, 70, 70, 100, 500};
    Points p;
    for (int i = 0; i < 10; ++i) {
        p.x.push_back(x[i]);
        p.y.push_back(y[i]);
        p.sx.push_back(1 / std::sqrt(wx[i]));
        p.sy.push_back(1 / std::sqrt(wy[i]));
    }
    return p;
}

// The errors a fit gives point i: its own, S0 for a missing σy, none for a missing σx.
double sy(const Points& p, std::size_t i, double s0) { return i < p.sy.size() && VellData::Given(p.sy[i]) ? p.sy[i] : s0; }
double sx(const Points& p, std::size_t i) { return i < p.sx.size() && VellData::Given(p.sx[i]) ? p.sx[i] : 0; }

struct Reference {
    double a, b, sa, sb, chi2, cov;
};

// The weighted fit of the doubles given, exactly; only the square roots are taken in doubles.
Reference exactWeighted(const Points& p, double s0) {
    mpq_class s, sx_, sy_, sxx, sxy;
    for (std::size_t i = 0; i < p.x.size(); ++i) {
        const mpq_class e(sy(p, i, s0)), w = 1 / (e * e), X(p.x[i]), Y(p.y[i]);
        s += w;
        sx_ += w * X;
        sy_ += w * Y;
        sxx += w * X * X;
        sxy += w * X * Y;
    }
    const mpq_class delta = s * sxx - sx_ * sx_;
    const mpq_class a = (s * sxy - sx_ * sy_) / delta, b = (sxx * sy_ - sx_ * sxy) / delta;
    mpq_class chi2;
    for (std::size_t i = 0; i < p.x.size(); ++i) {
        const mpq_class e(sy(p, i, s0)), r = mpq_class(p.y[i]) - a * mpq_class(p.x[i]) - b;
        chi2 += r * r / (e * e);
    }
    return {a.get_d(), b.get_d(), std::sqrt(mpq_class(s / delta).get_d()), std::sqrt(mpq_class(sxx / delta).get_d()), chi2.get_d(),
            mpq_class(-sx_ / delta).get_d()};
}

// York's iteration as the paper gives it, in 512-bit floating point, to a change of 10⁻¹²⁰.
Reference preciseYork(const Points& p, double s0) {
    constexpr int kBits = 512;
    const std::size_t n = p.x.size();
    std::vector<mpf_class> X, Y, vy, vx;
    for (std::size_t i = 0; i < n; ++i) {
        X.emplace_back(p.x[i], kBits);
        Y.emplace_back(p.y[i], kBits);
        vy.emplace_back(mpf_class(sy(p, i, s0), kBits) * sy(p, i, s0));
        vx.emplace_back(mpf_class(sx(p, i), kBits) * sx(p, i));
    }
    mpf_class b(exactWeighted(p, s0).a, kBits), xm(0, kBits), ym(0, kBits), sw(0, kBits);
    std::vector<mpf_class> W(n, mpf_class(0, kBits)), beta(n, mpf_class(0, kBits));
    auto means = [&] {
        sw = 0, xm = 0, ym = 0;
        for (std::size_t i = 0; i < n; ++i) {
            W[i] = 1 / (vy[i] + b * b * vx[i]);
            sw += W[i];
            xm += W[i] * X[i];
            ym += W[i] * Y[i];
        }
        xm /= sw;
        ym /= sw;
        for (std::size_t i = 0; i < n; ++i) beta[i] = W[i] * ((X[i] - xm) * vy[i] + b * (Y[i] - ym) * vx[i]);
    };
    for (int k = 0; k < 100000; ++k) {
        means();
        mpf_class top(0, kBits), bottom(0, kBits);
        for (std::size_t i = 0; i < n; ++i) {
            top += W[i] * beta[i] * (Y[i] - ym);
            bottom += W[i] * beta[i] * (X[i] - xm);
        }
        const mpf_class next = top / bottom;
        const mpf_class change = abs(next - b);
        b = next;
        if (change < mpf_class("1e-120", kBits) * abs(b)) break;
    }
    means();
    const mpf_class a = ym - b * xm;
    mpf_class swb(0, kBits), S(0, kBits);
    for (std::size_t i = 0; i < n; ++i) {
        swb += W[i] * beta[i];
        const mpf_class r = Y[i] - b * X[i] - a;
        S += W[i] * r * r;
    }
    const mpf_class xAdjusted = xm + swb / sw;
    mpf_class swuu(0, kBits);
    for (std::size_t i = 0; i < n; ++i) {
        const mpf_class u = beta[i] - swb / sw;
        swuu += W[i] * u * u;
    }
    const mpf_class sb2 = 1 / swuu;
    const mpf_class sa2 = 1 / sw + xAdjusted * xAdjusted * sb2;
    return {b.get_d(), a.get_d(), mpf_class(sqrt(sb2), kBits).get_d(), mpf_class(sqrt(sa2), kBits).get_d(), S.get_d(),
            mpf_class(-xAdjusted * sb2, kBits).get_d()};
}

// Agreement to `digits` significant digits.
void expectDigits(double got, double want, int digits, const std::string& what) {
    EXPECT_LE(std::abs(got - want), std::pow(10.0, -digits) * std::abs(want)) << what << ": got " << got << ", want " << want;
}

void expectAgrees(const LineFit::Result& r, const Reference& want, int digits, const std::string& name) {
    ASSERT_TRUE(r.ok()) << name;
    expectDigits(r.a, want.a, digits, name + " A");
    expectDigits(r.b, want.b, digits, name + " B");
    expectDigits(r.sa, want.sa, digits, name + " SA");
    expectDigits(r.sb, want.sb, digits, name + " SB");
    ASSERT_TRUE(r.chi2) << name;
    expectDigits(*r.chi2, want.chi2, digits, name + " chi2");
    expectDigits(r.cov, want.cov, digits, name + " cov");
}

// x = offset + steps of 0.01, y on a line with noise, σy from 0.5 to 2 times a base; σx when asked.
Points offsetPoints(bool withSx, double offset = 1e6) {
    std::mt19937_64 random(11);
    std::normal_distribution<double> noise(0, 1);
    std::uniform_real_distribution<double> factor(0.5, 2);
    Points p;
    for (int i = 0; i < 200; ++i) {
        const double x = offset + 0.01 * i, e = 0.003 * factor(random);
        p.x.push_back(x);
        p.y.push_back(2.5 * (x - offset) + 7 + e * noise(random));
        p.sy.push_back(e);
        if (withSx) p.sx.push_back(0.001 * factor(random));
    }
    return p;
}

// Enough points that the fits' passes go by two threads; σy of a few powers of two keep the
// exact reference quick.
Points manyPoints(bool withSx, int count = 70000) {
    std::mt19937_64 random(29);
    std::uniform_int_distribution<int> power(-2, 1);
    std::normal_distribution<double> noise(0, 1);
    Points p;
    for (int i = 0; i < count; ++i) {
        const double x = 3 + 1e-3 * i, e = std::ldexp(1.0, power(random));
        p.x.push_back(x);
        p.y.push_back(-0.75 * x + 2 + e * noise(random));
        p.sy.push_back(e);
        if (withSx) p.sx.push_back(std::ldexp(1e-3, power(random)));
    }
    return p;
}

// Six points, one of them with a σy 10^9 times smaller than the others', at `at`: its weight
// is 10^18 times theirs.
Points oneTinyError(std::size_t at) {
    Points p;
    p.x = {0, 1, 2, 3, 4, 5};
    p.y = {1.1, 2.9, 5.2, 7.0, 9.1, 10.8};
    p.sy.assign(6, 0.1);
    p.sy[at] = 1e-10;
    return p;
}

}  // namespace

TEST(WeightedFit, AgreesWithExactRationals) {
    Points pearson = pearsonYork();
    pearson.sx.clear();
    Points some = pearson;  // half the points with S0 for their error
    for (std::size_t i = 0; i < some.sy.size(); i += 2) some.sy[i] = kNoError;
    const struct {
        const char* name;
        Points points;
        double s0;
    } cases[] = {{"Pearson, York's y weights", pearson, 0},
                 {"half of them with S0", some, 0.3},
                 {"x = 10^6 + steps of 0.01", offsetPoints(false), 0},
                 {"x = 10^9 + steps of 0.01", offsetPoints(false, 1e9), 0},
                 {"x = 10^12 + steps of 0.01", offsetPoints(false, 1e12), 0},
                 {"70000 points, by two threads", manyPoints(false), 0},
                 {"one σy of 1e-10 among 0.1, first", oneTinyError(0), 0},
                 {"one σy of 1e-10 among 0.1, fourth", oneTinyError(3), 0},
                 {"one σy of 1e-10 among 0.1, last", oneTinyError(5), 0}};
    for (const auto& c : cases) {
        const auto d = listOf(c.points);
        const LineFit::Result r = weighted(*d, c.s0);
        EXPECT_EQ(r.kind, LineFit::Kind::weighted);
        expectAgrees(r, exactWeighted(c.points, c.s0), 13, c.name);
        EXPECT_EQ(r.n, static_cast<std::int64_t>(c.points.x.size()));
        EXPECT_EQ(r.nu, r.n - 2);
        ASSERT_TRUE(r.chi2nu && r.saScaled && r.sbScaled);
        expectDigits(*r.saScaled, r.sa * std::sqrt(*r.chi2 / static_cast<double>(r.nu)), 15, c.name);
    }
}

TEST(YorkFit, PearsonWithYorksWeights) {
    const Points pearson = pearsonYork();
    const auto d = listOf(pearson);
    const LineFit::Result r = york(*d, 0);
    EXPECT_EQ(r.kind, LineFit::Kind::york);
    const Reference precise = preciseYork(pearson, 0);
    expectAgrees(r, precise, 12, "Pearson/York");
    // The figures York et al. print, to the digits they print.
    EXPECT_NEAR(precise.a, -0.4805334, 5e-8);
    EXPECT_NEAR(precise.b, 5.4799102, 5e-8);
    EXPECT_NEAR(precise.sa, 0.05799, 5e-6);
    EXPECT_NEAR(precise.sb, 0.29497, 5e-6);
    EXPECT_NEAR(precise.chi2 / 8, 1.48329, 5e-6);
    EXPECT_GT(r.iterations, 1);
    EXPECT_LE(r.iterations, YorkFit::kMostIterations);
}

TEST(YorkFit, AgreesWithThePreciseIterationAtAnOffset) {
    const Points p = offsetPoints(true);
    const auto d = listOf(p);
    expectAgrees(york(*d, 0), preciseYork(p, 0), 12, "x = 10^6 + steps of 0.01, with σx");
    for (const double offset : {1e9, 1e12}) {
        const Points far = offsetPoints(true, offset);
        expectAgrees(york(*listOf(far), 0), preciseYork(far, 0), 12, "x = " + std::to_string(offset) + " + steps of 0.01, with σx");
    }
}

// York's S with its best intercept in the direction (c, s), the slope s/c, in long double:
// Σw(v·c − u·s)² − (Σw(v·c − u·s))²/Σw with w = 1/(σy²·c² + σx²·s²).
long double yorkS(const Points& p, long double c, long double s) {
    long double sw = 0, swr = 0, swrr = 0;
    for (std::size_t i = 0; i < p.x.size(); ++i) {
        const long double vy = static_cast<long double>(p.sy[i]) * p.sy[i], vx = static_cast<long double>(p.sx[i]) * p.sx[i];
        const long double w = 1 / (vy * c * c + vx * s * s), r = p.y[i] * c - p.x[i] * s;
        sw += w, swr += w * r, swrr += w * r * r;
    }
    return swrr - swr * swr / sw;
}

// The least S over every slope, and how many minima S has: a scan of 20 000 directions, then
// golden sections about the lowest, all in long double.
struct Least {
    long double slope, s;
    int minima;
};
Least leastS(const Points& p) {
    constexpr int kAngles = 20000;
    const long double pi = 3.14159265358979323846264338327950288L, step = pi / kAngles;
    std::vector<long double> around(kAngles);
    for (int j = 0; j < kAngles; ++j) around[static_cast<std::size_t>(j)] = yorkS(p, std::cos(-pi / 2 + j * step), std::sin(-pi / 2 + j * step));
    int minima = 0, lowest = 0;
    for (int j = 0; j < kAngles; ++j) {
        const long double here = around[static_cast<std::size_t>(j)];
        if (here < around[static_cast<std::size_t>((j + kAngles - 1) % kAngles)] && here <= around[static_cast<std::size_t>((j + 1) % kAngles)]) ++minima;
        if (here < around[static_cast<std::size_t>(lowest)]) lowest = j;
    }
    long double lo = -pi / 2 + (lowest - 1) * step, hi = -pi / 2 + (lowest + 1) * step;
    auto S = [&](long double t) { return yorkS(p, std::cos(t), std::sin(t)); };
    while (hi - lo > 1e-15L) {
        const long double a = lo + (hi - lo) * 0.381966L, b = lo + (hi - lo) * 0.618034L;
        (S(a) <= S(b) ? hi : lo) = S(a) <= S(b) ? b : a;
    }
    const long double t = (lo + hi) / 2;
    return {std::tan(t), S(t), minima};
}

// Weakly correlated points with errors in x and y like their scatter, where York's slope
// equation has several roots: the fit lands on the least S of all slopes, the set of the
// report's example included (A = 1.29585, S = 0.4633, where the iteration alone gave −0.4842).
TEST(YorkFit, LandsOnTheLeastSOfAllSlopes) {
    const Points example{{-0.04846497331195606, -0.44563559253465396, 0.7607773386521612, -0.15837754305698445, 0.6482731877230243},
                         {0.6337379200475252, -0.7053829549141796, 0.20067202649692906, -0.7809036239644833, 0.039535173886717984},
                         {0.24433453709927094, 1.5114385742404204, 0.5688713850955373, 1.3265273689364754, 1.1889813188411793},
                         {1.563279929554888, 0.5391851409998207, 1.112707803895026, 1.0994572521311468, 0.6072084591634306}};
    const LineFit::Result r = york(*listOf(example), 0);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.a, 1.29585, 5e-6);
    EXPECT_NEAR(*r.chi2, 0.4633, 5e-5);

    std::mt19937_64 rng(2026);
    std::normal_distribution<double> scatter(0, 0.5);
    std::uniform_real_distribution<double> error(0.2, 1.6);
    int severalRoots = 0;
    for (int set = 0; set < 150; ++set) {
        Points p;
        for (int i = 0; i < 5; ++i) {
            p.x.push_back(scatter(rng));
            p.y.push_back(scatter(rng));
            p.sy.push_back(error(rng));
            p.sx.push_back(error(rng));
        }
        const Least least = leastS(p);
        if (least.minima > 1) ++severalRoots;
        const LineFit::Result fit = york(*listOf(p), 0);
        ASSERT_TRUE(fit.ok()) << "set " << set;
        // The S of the slope found is the least, and the slope is its slope.
        EXPECT_LE(yorkS(p, 1, fit.a), least.s * (1 + 1e-9L)) << "set " << set << ": A " << fit.a << ", the least S at " << static_cast<double>(least.slope);
        EXPECT_NEAR(fit.a, static_cast<double>(least.slope), 1e-6 * (1 + std::abs(fit.a))) << "set " << set;
        EXPECT_NEAR(*fit.chi2, static_cast<double>(least.s), 1e-9 * (1 + static_cast<double>(least.s))) << "set " << set;
    }
    EXPECT_GE(severalRoots, 20);
}

// Where every other slope has a larger S than the vertical line, there is no slope to give.
TEST(YorkFit, SaysWhenTheLeastSIsVertical) {
    // Points far apart in y, within a hair in x, with x errors far larger than that hair: the
    // vertical line through them has S = 4·10⁻⁶, the horizontal one 0.36.
    const Points p{{-1e-3, 1e-3, -1e-3, 1e-3, 0}, {-3, 3, 3, -3, 0}, {10, 10, 10, 10, 10}, {1, 1, 1, 1, 1}};
    const LineFit::Result r = york(*listOf(p), 0);
    EXPECT_EQ(r.why, LineFit::Why::vertical);
}

// Points far from 1 fit as well as points near it: errors of 10³⁰⁰ or 10⁻³⁰⁰ whose squares leave
// the double range, x about 10¹⁵⁰ with errors of 10¹⁴⁹. Equal errors give the common fit exactly;
// errors in both agree with the 512-bit iteration.
TEST(LineFit, PointsFarFromOneFitAsNearIt) {
    for (const double sigma : {1e300, 1e-300}) {
        Points p = offsetPoints(false, 0);
        p.sy.assign(p.x.size(), sigma);
        const LineFit::Result r = ofErrors(*listOf(p), 0);
        ASSERT_TRUE(r.ok()) << sigma << ": " << static_cast<int>(r.why);
        EXPECT_EQ(r.kind, LineFit::Kind::weighted);
        const VellVell::Fit common = VellVell::FitOf(FitPoints::ColumnPoints(VellData::Columns{p.x, p.y}), sigma);
        EXPECT_EQ(r.a, common.a) << sigma;
        EXPECT_EQ(r.b, common.b) << sigma;
        EXPECT_EQ(r.sa, common.sa) << sigma;
        EXPECT_EQ(r.sb, common.sb) << sigma;
    }
    Points far;
    std::mt19937_64 random(3);
    std::normal_distribution<double> noise(0, 1);
    for (int i = 0; i < 50; ++i) {
        const double x = 1e150 * (1 + 0.01 * i);
        far.x.push_back(x + 1e149 * noise(random));
        far.y.push_back(3 * x + 1e149 * noise(random));
        far.sy.push_back(1e149);
        far.sx.push_back(1e149);
    }
    const LineFit::Result york = ofErrors(*listOf(far), 0);
    EXPECT_EQ(york.kind, LineFit::Kind::york);
    expectAgrees(york, preciseYork(far, 0), 12, "x about 10^150, errors of 10^149");
}

TEST(YorkFit, ManyPointsByTwoThreadsAgree) {
    const Points p = manyPoints(true);
    const auto d = listOf(p);
    expectAgrees(york(*d, 0), preciseYork(p, 0), 12, "70000 points with σx");
}

TEST(YorkFit, WithoutXErrorsIsTheWeightedFit) {
    Points p = pearsonYork();
    std::fill(p.sx.begin(), p.sx.end(), 0.0);
    const auto d = listOf(p);
    const LineFit::Result r = york(*d, 0);
    EXPECT_EQ(r.kind, LineFit::Kind::york);
    expectAgrees(r, exactWeighted(p, 0), 13, "every σx 0");
    // Vanishing σx tend to it too.
    for (double& e : p.sx) e = 1e-9;
    const auto tiny = listOf(p);
    expectAgrees(york(*tiny, 0), exactWeighted(p, 0), 9, "every σx 1e-9");
}

// With every σy equal to S0 and no σx, the weighted fit is the common one.
TEST(WeightedFit, EqualErrorsGiveTheCommonFit) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> step(0.1, 1), noise(-0.2, 0.2);
    for (int round = 0; round < 50; ++round) {
        Points p;
        double x = round * 100.0;
        const double s0 = 0.01 * (round + 1);
        for (int i = 0; i < 3 + round * 7; ++i) {
            x += step(random);
            p.x.push_back(x);
            p.y.push_back(0.7 * x - 3 + noise(random));
            p.sy.push_back(s0);
        }
        const auto d = listOf(p);
        const LineFit::Result w = weighted(*d, s0);
        const VellVell::Fit common = VellVell::FitOf(FitPoints::ColumnPoints(p), s0);
        ASSERT_TRUE(w.ok());
        EXPECT_LE(std::abs(w.a - common.a), std::abs(std::nextafter(common.a, INFINITY) - common.a)) << round;
        EXPECT_LE(std::abs(w.b - common.b), 2 * std::abs(std::nextafter(common.b, INFINITY) - common.b)) << round;
        expectDigits(w.sa, common.sa, 14, "SA");
        expectDigits(w.sb, common.sb, 14, "SB");
        expectDigits(*w.chi2, common.ssr / (s0 * s0), 12, "chi2");
    }
}

// Scaling every σ by c scales SA and SB by c and χ² by 1/c²; A and B stay.
TEST(LineFit, ErrorsScaleWithTheSigmas) {
    for (const bool york : {false, true}) {
        Points p = pearsonYork();
        if (!york) p.sx.clear();
        const auto d = listOf(p);
        const LineFit::Result one = ofErrors(*d, 0);
        for (const double c : {1e-3, 0.5, 4.0, 1e5}) {
            Points scaled = p;
            for (double& e : scaled.sy) e *= c;
            for (double& e : scaled.sx) e *= c;
            const auto ds = listOf(scaled);
            const LineFit::Result r = ofErrors(*ds, 0);
            ASSERT_EQ(r.kind, york ? LineFit::Kind::york : LineFit::Kind::weighted);
            expectDigits(r.a, one.a, 13, "A");
            expectDigits(r.b, one.b, 13, "B");
            expectDigits(r.sa, c * one.sa, 13, "SA");
            expectDigits(r.sb, c * one.sb, 13, "SB");
            expectDigits(*r.chi2, *one.chi2 / (c * c), 12, "chi2");
            expectDigits(r.cov, c * c * one.cov, 13, "cov");
        }
    }
}

TEST(LineFit, NoResultSaysWhy) {
    const struct {
        const char* name;
        Points points;
        double s0;
        LineFit::Why why;
        std::int32_t zeroAt;
    } cases[] = {
        {"a σy of 0", {{1, 2, 3}, {1, 2, 4}, {0.1, 0, 0.1}, {}}, 0, LineFit::Why::zeroError, 2},
        {"S0 of 0 for a point without σy", {{1, 2, 3}, {1, 2, 4}, {0.1, 0.1, kNoError}, {}}, 0, LineFit::Why::zeroError, 3},
        {"all x equal", {{2, 2, 2}, {1, 2, 4}, {0.1, 0.1, 0.1}, {}}, 0, LineFit::Why::noSpread, 0},
        {"all x equal, with σx", {{2, 2, 2}, {1, 2, 4}, {0.1, 0.1, 0.1}, {0.1, 0.1, 0.1}}, 0, LineFit::Why::noSpread, 0},
        {"one point", {{2}, {1}, {0.1}, {}}, 0, LineFit::Why::fewPoints, 0},
        {"one point with σx", {{2}, {1}, {0.1}, {0.2}}, 0, LineFit::Why::fewPoints, 0},
        {"a σy of 0 with σx", {{1, 2, 3}, {1, 2, 4}, {0, 0.1, 0.1}, {0.1, 0.1, 0.1}}, 0, LineFit::Why::zeroError, 1},
        {"weights beyond the double range", {{1, 2, 3}, {1, 2, 4}, {1e-160, 0.1, 0.1}, {}}, 0, LineFit::Why::noSpread, 0},
    };
    for (const auto& c : cases) {
        const auto d = listOf(c.points);
        const LineFit::Result r = ofErrors(*d, c.s0);
        EXPECT_EQ(r.why, c.why) << c.name;
        EXPECT_EQ(r.zeroAt, c.zeroAt) << c.name;
        EXPECT_TRUE(std::isinf(r.a) && std::isinf(r.b) && std::isinf(r.sa) && std::isinf(r.sb)) << c.name;
        EXPECT_FALSE(r.chi2 || r.chi2nu || r.q || r.saScaled) << c.name;
        EXPECT_EQ(r.whyNoChi2, LineFit::Missing::noFit) << c.name;
    }
}

// Two points: a line through both, no degrees of freedom, no quality figures.
TEST(LineFit, TwoPointsHaveNoQuality) {
    const auto d = listOf({{0, 1}, {1, 3}, {0.1, 0.2}, {0.1, 0.1}});
    const LineFit::Result r = ofErrors(*d, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r.a, 2);
    EXPECT_DOUBLE_EQ(r.b, 1);
    EXPECT_EQ(r.nu, 0);
    EXPECT_FALSE(r.chi2nu || r.q || r.saScaled || r.sbScaled);
}

// One entry gives every kind of fit one result: the kind the points' errors call for unless the
// request names one, K of the points beside it, and the errors shown with the rounded results.
TEST(LineFit, OneEntryForEveryKind) {
    Points common = pearsonYork();
    common.sy.clear();
    common.sx.clear();
    Points weightedOnly = pearsonYork();
    weightedOnly.sx.clear();
    const Points both = pearsonYork();
    const double k = VellVell::FitOf(FitPoints::ColumnPoints(common), 0.1).k;
    const struct {
        const char* name;
        Points points;
        LineFit::Errors errors;
        LineFit::Kind kind;
    } cases[] = {
        {"no errors of their own", common, LineFit::Errors::fromPoints, LineFit::Kind::common},
        {"σy", weightedOnly, LineFit::Errors::fromPoints, LineFit::Kind::weighted},
        {"σy and σx", both, LineFit::Errors::fromPoints, LineFit::Kind::york},
        {"σy and σx, weighted asked for", both, LineFit::Errors::weighted, LineFit::Kind::weighted},
        {"σy, common asked for", weightedOnly, LineFit::Errors::common, LineFit::Kind::common},
    };
    for (const auto& c : cases) {
        const LineFit::Result r = LineFit::Of(FitPoints::ColumnPoints(c.points), {LineFit::Model::line, c.errors, 0.1});
        EXPECT_EQ(r.kind, c.kind) << c.name;
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.k, k) << c.name << ": K is the points' own, whatever the fit";
        ASSERT_TRUE(r.r2) << c.name;
        EXPECT_EQ(*r.r2, k * k) << c.name;
        EXPECT_EQ(r.n, 10) << c.name;
        EXPECT_EQ(r.nu, 8) << c.name;
        EXPECT_TRUE(std::isfinite(r.cov) && r.cov < 0) << c.name << ": the mean x is above 0";
        EXPECT_EQ(r.shown.sa, r.sa) << c.name;
        EXPECT_EQ(r.shown.cov, r.cov) << c.name;
        EXPECT_FALSE(r.shown.scatter) << c.name;
    }
    // The common fit through the entry is VellCalc's, to the bit, with its covariance −x̄·SA².
    auto d = listOf(common);
    double a, b, sa, sb, kk;
    VellVell::VellCalc(*d, a, b, sa, sb, kk, 0.1);
    const LineFit::Result r = ofErrors(*d, 0.1);
    EXPECT_EQ(r.a, a);
    EXPECT_EQ(r.b, b);
    EXPECT_EQ(r.sa, sa);
    EXPECT_EQ(r.sb, sb);
    EXPECT_EQ(r.k, kk);
    mpq_class mean;
    for (const double x : common.x) mean += mpq_class(x);
    mean /= static_cast<int>(common.x.size());
    expectDigits(r.cov, mpq_class(-mean).get_d() * sa * sa, 15, "common cov");
}

// A point left out of the fit is not among the points any fit takes.
TEST(LineFit, PointsLeftOutAreNotFitted) {
    Points all = pearsonYork();
    Points kept = all;
    all.x.push_back(3), all.y.push_back(100), all.sy.push_back(0.1), all.sx.push_back(0.1), all.in.assign(11, true);
    all.in[10] = false;
    for (const LineFit::Errors errors : {LineFit::Errors::common, LineFit::Errors::weighted, LineFit::Errors::york}) {
        const LineFit::Result left = LineFit::Of(FitPoints::ColumnPoints(all), {LineFit::Model::line, errors, 0.2});
        const LineFit::Result without = LineFit::Of(FitPoints::ColumnPoints(kept), {LineFit::Model::line, errors, 0.2});
        // A list is walked from its last point down: it is held to a list without the point.
        auto d = listOf(all), dWithout = listOf(kept);
        const LineFit::Result listed = LineFit::Of(FitPoints::ListPoints(*d), {LineFit::Model::line, errors, 0.2});
        const LineFit::Result listedWithout = LineFit::Of(FitPoints::ListPoints(*dWithout), {LineFit::Model::line, errors, 0.2});
        for (const auto& [r, want] : {std::pair{&left, &without}, {&listed, &listedWithout}}) {
            EXPECT_EQ(r->n, 10);
            EXPECT_EQ(r->a, want->a);
            EXPECT_EQ(r->b, want->b);
            EXPECT_EQ(r->sa, want->sa);
            EXPECT_EQ(r->k, want->k);
        }
    }
}

// Points left out by hand or outside the fit's x range give, bit for bit, the figures of the
// points without them, in every kind of fit, in a list or in columns, by one thread or two; and
// the kind of fit is chosen by the points fitted.
TEST(LineFit, PointsOutOfTheFitAreAsIfRemoved) {
    struct Case {
        const char* name;
        Points points;
    };
    Points small = pearsonYork();
    // Enough that the points fitted are walked by two threads.
    Points many = manyPoints(true, 140000);
    Points manyY = manyPoints(false, 140000);
    const Case cases[] = {{"Pearson", small}, {"140000 points", many}, {"140000 points with σy", manyY}};
    for (const Case& c : cases) {
        const std::size_t size = c.points.Size();
        // Out by hand: every third point, and the last, which alone would have a σx.
        Points flagged = c.points;
        flagged.x.push_back(c.points.x.back() + 1), flagged.y.push_back(0), flagged.sy.push_back(0.5);
        flagged.sx.resize(flagged.x.size() - 1, kNoError), flagged.sx.push_back(0.25);
        flagged.in.assign(flagged.x.size(), true);
        Points kept;
        for (std::size_t i = 0; i < size; ++i) {
            if (i % 3 == 1) {
                flagged.in[i] = false;
                continue;
            }
            kept.x.push_back(c.points.x[i]), kept.y.push_back(c.points.y[i]), kept.sy.push_back(c.points.Sy(i)), kept.sx.push_back(c.points.Sx(i));
        }
        flagged.in.back() = false;
        kept.Trim();
        // Outside a range: the first and last quarter of the x, or the first third.
        auto within = [&](double from, double to) {
            Points in;
            for (std::size_t i = 0; i < size; ++i)
                if (c.points.x[i] >= from && c.points.x[i] <= to)
                    in.x.push_back(c.points.x[i]), in.y.push_back(c.points.y[i]), in.sy.push_back(c.points.Sy(i)), in.sx.push_back(c.points.Sx(i));
            in.Trim();
            return in;
        };
        const VellData::FitRange middle{c.points.x[size / 4], c.points.x[3 * size / 4]}, upper{c.points.x[size / 3], VellData::FitRange::kOpen};
        const Points inMiddle = within(middle.from, middle.to), inUpper = within(upper.from, upper.to);
        for (const LineFit::Errors errors : {LineFit::Errors::fromPoints, LineFit::Errors::common, LineFit::Errors::weighted, LineFit::Errors::york}) {
            const LineFit::Request request{LineFit::Model::line, errors, 0.2};
            for (const auto& [all, range, without, what] : {std::tuple<const Points*, VellData::FitRange, const Points*, const char*>{&flagged, {}, &kept, "left out"},
                                                            {&c.points, middle, &inMiddle, "outside the middle"},
                                                            {&c.points, upper, &inUpper, "below the range"}}) {
                const auto d = listOf(*all), dWithout = listOf(*without);
                const LineFit::Result listed = LineFit::Of(FitPoints::ListPoints(*d, range), request);
                const LineFit::Result listedWithout = LineFit::Of(FitPoints::ListPoints(*dWithout), request);
                const LineFit::Result columns = LineFit::Of(FitPoints::ColumnPoints(*all, range), request);
                const LineFit::Result columnsWithout = LineFit::Of(FitPoints::ColumnPoints(*without), request);
                for (const auto& [r, want] : {std::pair{&listed, &listedWithout}, {&columns, &columnsWithout}}) {
                    const std::string row = std::string(c.name) + ", " + what + ", " + LineFit::Name(want->kind) + (r == &listed ? ", list" : ", columns");
                    EXPECT_EQ(r->n, static_cast<std::int64_t>(without->Size())) << row;
                    EXPECT_EQ(r->kind, want->kind) << row;
                    for (const auto& [got, wanted] : {std::pair{r->a, want->a}, {r->b, want->b}, {r->sa, want->sa}, {r->sb, want->sb}, {r->k, want->k}})
                        EXPECT_TRUE(VellData::SameBits(got, wanted)) << row << ": " << got << " against " << wanted;
                    EXPECT_EQ(r->chi2, want->chi2) << row;
                }
            }
        }
    }
}
