// The laws beside the straight line: the line through the origin against NIST's certified
// NoInt1 and NoInt2 and against exact ratios, and the laws fitted in their own coordinates
// against references computed with 50-digit arithmetic on the same double inputs (mpmath: the
// logarithms, the weighted sums and York's iteration all at 50 digits).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "data/fit/ColumnPoints.h"
#include "data/fit/FitLaw.h"
#include "data/fit/LawRows.h"
#include "data/fit/LineFit.h"
#include "data/fit/ListPoints.h"
#include "data/points/SameBits.h"
#include "data/points/VellData.h"

namespace {

using LineFit::Model;
using VellData::kNoError;

LineFit::Result fit(const VellData::Columns& points, Model model, double s0) {
    return LineFit::Of(FitPoints::ColumnPoints(points), {model, LineFit::Errors::fromPoints, s0});
}

// v as NIST prints its certified values: 15 significant digits.
std::string printed(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", v);
    return text;
}

// A figure to 12 significant digits at least.
void expectDigits(double got, double want, const std::string& what, double digits = 12) {
    EXPECT_LE(std::fabs(got - want), std::fabs(want) * std::pow(10.0, -digits)) << what << ": " << got << " against " << want;
}

TEST(OriginFit, NistNoInt1AndNoInt2) {
    struct Case {
        const char* name;
        VellData::Columns points;
        double a, sa, residualSd, r2;  // certified
    };
    VellData::Columns noInt1;
    for (int x = 60; x <= 70; ++x) noInt1.x.push_back(x), noInt1.y.push_back(x + 70);
    const Case cases[] = {
        {"NoInt1", noInt1, 2.07438016528926, 1.65289256198347E-02, 3.56753034006338, 0.999365492298663},
        {"NoInt2", {{4, 5, 6}, {3, 4, 4}}, 0.727272727272727, 4.20827318078432E-02, 0.369274472937998, 0.993348115299335},
    };
    for (const Case& c : cases) {
        const LineFit::Result r = fit(c.points, Model::origin, 0);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.nu, r.n - 1) << c.name;
        EXPECT_EQ(printed(r.a), printed(c.a)) << c.name;
        EXPECT_EQ(printed(*r.saScatter), printed(c.sa)) << c.name;
        EXPECT_EQ(printed(*r.s), printed(c.residualSd)) << c.name;
        EXPECT_EQ(printed(*r.r2), printed(c.r2)) << c.name;
        EXPECT_EQ(r.b, 0) << c.name;
        EXPECT_EQ(r.shown.sa, *r.saScatter) << c.name << ": S0 = 0 shows the scatter's error";
    }
    // The slope is one rounding of the exact ratio Σxy / Σx²: 251/121 and 8/11, whose quotients
    // of doubles are correctly rounded.
    EXPECT_EQ(fit(noInt1, Model::origin, 1).a, 251.0 / 121.0);
    EXPECT_EQ(fit({{4, 5, 6}, {3, 4, 4}}, Model::origin, 1).a, 8.0 / 11.0);
    // Far from 1 and with an offset the ratio stays exact: 3·x through the origin.
    VellData::Columns far{{1e150, 2e150, 3e150}, {3e150, 6e150, 9e150}};
    EXPECT_EQ(fit(far, Model::origin, 1).a, 3.0);
}

TEST(OriginFit, NoResultWhereNoneCanBeHad) {
    const LineFit::Result zeroX = fit({{0, 0}, {1, 2}}, Model::origin, 1);
    EXPECT_EQ(zeroX.why, LineFit::Why::noSpread);
    const LineFit::Result none = fit({{1}, {2}, {}, {}, {false}}, Model::origin, 1);
    EXPECT_EQ(none.why, LineFit::Why::fewPoints);
    // One point gives the line through it, with no degrees of freedom left.
    const LineFit::Result one = fit({{2}, {3}}, Model::origin, 0.5);
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one.a, 1.5);
    EXPECT_EQ(one.sa, 0.25);
    EXPECT_EQ(one.nu, 0);
    EXPECT_FALSE(one.chi2);
}

VellData::Columns rcDischarge(bool ownErrors) {
    VellData::Columns p;
    p.y = {5.0, 4.3253, 3.7295, 3.2002, 2.7349, 2.334, 1.996, 1.7147, 1.4801, 1.2808, 1.1074, 0.9538};
    for (std::size_t i = 0; i < p.y.size(); ++i) {
        p.x.push_back(0.5 * static_cast<double>(i));
        if (ownErrors) p.sy.push_back(0.01 + 0.005 * static_cast<double>(i % 3));
    }
    return p;
}

VellData::Columns pendulum(bool sx) {
    VellData::Columns p{{0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}, {0.9007, 1.1, 1.2645, 1.4142, 1.5564, 1.6851, 1.7954, 1.8962, 2.0007}};
    p.sy.assign(p.x.size(), 0.01);
    if (sx) p.sx.assign(p.x.size(), 0.002);
    return p;
}

VellData::Columns logarithmic() {
    return {{0.5, 1.25, 2.0, 2.75, 3.5, 4.25, 5.0, 5.75, 6.5, 7.25},
            {-1.079, 1.676, 3.065, 4.055, 4.731, 5.373, 5.791, 6.289, 6.57, 6.991},
            {0.05, 0.060000000000000005, 0.07, 0.08, 0.05, 0.060000000000000005, 0.07, 0.08, 0.05, 0.060000000000000005}};
}

// Hooke's law: extension against force, both with errors.
VellData::Columns hooke(bool sx) {
    VellData::Columns p{{0.49, 0.98, 1.47, 1.96, 2.45, 2.94, 3.43},
                        {0.0102, 0.0197, 0.0301, 0.0398, 0.0503, 0.0597, 0.0702},
                        {0.0005, 0.0005, 0.0006, 0.0006, 0.0007, 0.0007, 0.0008}};
    if (sx) p.sx.assign(p.x.size(), 0.01);
    return p;
}

TEST(LawFit, AgainstFiftyDigitReferences) {
    struct Case {
        const char* name;
        VellData::Columns points;
        Model model;
        double s0;
        LineFit::Kind kind;
        double a, b, sa, sb, chi2;  // chi2: York's S for York; NaN where there is none
        double c, sc;               // NaN for a law without C
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"exp, own σy", rcDischarge(true), Model::exp, 0, LineFit::Kind::weighted, -0.30372173024051929096, 1.6124076099481168322,
         0.0010085293478478866418, 0.0016716426040370207562, 16.383966405976155381, 5.0148705571696649431, 0.0083830712770956838755},
        {"exp, S0 = 0.02", rcDischarge(false), Model::exp, 0.02, LineFit::Kind::weighted, -0.30425373590795396906, 1.6140278737855793118,
         0.0015887507127069291213, 0.0028616449508594799938, 6.8506198901600945006, 5.0230025567964154289, 0.014374049904810720596},
        {"power, σy", pendulum(false), Model::power, 0, LineFit::Kind::weighted, 0.49771728652986921936, 0.69461321812699918101,
         0.0052330060008842734227, 0.003045780098455768311, 1.5245479182337071313, 2.0029342254509424529, 0.0061004972023943995473},
        {"power, σy and σx", pendulum(true), Model::power, 0, LineFit::Kind::york, 0.49772397363289537446, 0.69461578011574456738,
         0.0055305858150417213278, 0.0031323347599620979497, 1.4293864383318651376, 2.0029393569524592292, 0.0062738765698783202029},
        {"log", logarithmic(), Model::log, 0, LineFit::Kind::weighted, 2.9991585865832233765, 0.99880324803470219822,
         0.021602095757314104877, 0.029602218741092478715, 2.7081427840104823625, none, none},
        {"inverse", logarithmic(), Model::inverse, 0, LineFit::Kind::weighted, -4.0034666646431437921, 6.366011178475807534,
         0.030475338934613857899, 0.025479866631509870642, 2020.8726674210287981, none, none},
        {"origin, σy", hooke(false), Model::origin, 0, LineFit::Kind::weighted, 0.020398232114587075491, 0, 0.00011973835521942085829, 0,
         1.0818567126670077442, none, none},
        {"origin, σy and σx", hooke(true), Model::origin, 0, LineFit::Kind::york, 0.020399597931277986671, 0, 0.00012513099722220800665, 0,
         0.96279309787349305771, none, none},
    };
    for (const Case& c : cases) {
        const LineFit::Result r = fit(c.points, c.model, c.s0);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(r.model, c.model) << c.name;
        EXPECT_EQ(r.kind, c.kind) << c.name;
        // Weighted through the origin to 13 digits; the rest to 12.
        const double digits = c.model == Model::origin && c.kind == LineFit::Kind::weighted ? 13 : 12;
        expectDigits(r.a, c.a, std::string(c.name) + ", A", digits);
        expectDigits(r.b, c.b, std::string(c.name) + ", B", digits);
        expectDigits(r.sa, c.sa, std::string(c.name) + ", SA", digits);
        expectDigits(r.sb, c.sb, std::string(c.name) + ", SB", digits);
        expectDigits(*r.chi2, c.chi2, std::string(c.name) + ", χ²", 11);
        EXPECT_EQ(r.nu, static_cast<std::int64_t>(c.points.Size()) - LineFit::Parameters(c.model)) << c.name;
        if (std::isnan(c.c)) {
            EXPECT_FALSE(std::isfinite(r.c)) << c.name;
            continue;
        }
        expectDigits(r.c, c.c, std::string(c.name) + ", C");
        expectDigits(r.sc, c.sc, std::string(c.name) + ", σC");
    }
}

// With S0 = 0 and no σy, the points weigh as errors equal in y make them, and the errors are
// the scatter's: the weighted fit with σy = 1, its errors scaled by √(χ²/ν).
TEST(LawFit, ErrorsEqualInYTakeTheScatters) {
    const LineFit::Result r = fit(rcDischarge(false), Model::exp, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.kind, LineFit::Kind::common);
    expectDigits(r.a, -0.30425373590795396906, "A");
    expectDigits(r.b, 1.6140278737855793118, "B");
    expectDigits(*r.s, 0.016553694318985227396, "s");
    expectDigits(*r.saScatter, 0.0013149846823610211588, "SA from the scatter");
    expectDigits(*r.sbScatter, 0.0023685397882997666604, "SB from the scatter");
    EXPECT_TRUE(r.shown.scatter);
    EXPECT_EQ(r.shown.sa, *r.saScatter);
    expectDigits(*r.covScatter, -2.154642480408970338e-6, "cov(A, B) from the scatter");
    EXPECT_EQ(r.shown.cov, *r.covScatter);
    EXPECT_EQ(r.sa, 0) << "the error S0 = 0 gives";
    EXPECT_FALSE(r.chi2);
    EXPECT_EQ(r.whyNoChi2, LineFit::Missing::noS0);
}

// A point where the law's coordinates are not defined is left out and counted: the fit is
// that of the other points, bit for bit, in a list as in columns.
TEST(LawFit, PointsWithoutCoordinatesAreLeftOutAndCounted) {
    struct Case {
        Model model;
        double x, y;  // the point without coordinates
    };
    const Case cases[] = {{Model::exp, 2.2, 0}, {Model::exp, 2.2, -1}, {Model::power, -0.5, 1}, {Model::power, 0.5, -1},
                          {Model::log, 0, 3}, {Model::inverse, 0, 3}};
    for (const Case& c : cases) {
        const VellData::Columns clean = pendulum(false);
        VellData::Columns with = clean;
        with.x.insert(with.x.begin() + 3, c.x);
        with.y.insert(with.y.begin() + 3, c.y);
        with.sy.insert(with.sy.begin() + 3, 0.01);
        const std::string name = std::string(FitLaw::Key(c.model)) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
        // Columns against columns, a list against a list: each is walked in an order of its own.
        auto ofList = [&](const VellData::Columns& points) {
            auto list = VellData::NewData();
            list->Replace(points);
            return LineFit::Of(FitPoints::ListPoints(*list), {c.model, LineFit::Errors::fromPoints, 0});
        };
        const std::pair<LineFit::Result, LineFit::Result> pairs[] = {{fit(with, c.model, 0), fit(clean, c.model, 0)}, {ofList(with), ofList(clean)}};
        for (const auto& [got, without] : pairs) {
            EXPECT_EQ(got.undefined, 1) << name;
            EXPECT_EQ(got.n, without.n) << name;
            EXPECT_TRUE(VellData::SameBits(got.a, without.a)) << name;
            EXPECT_TRUE(VellData::SameBits(got.b, without.b)) << name;
            EXPECT_TRUE(VellData::SameBits(got.sa, without.sa)) << name;
        }
    }
    // A long list, walked in two halves, with points without coordinates in both.
    VellData::Columns clean, with;
    for (int i = 0; i < 140000; ++i) {
        const double x = 1e-4 * i, y = std::exp(-0.3 * x) * (1 + 0.01 * std::sin(i));
        clean.x.push_back(x), clean.y.push_back(y);
        with.x.push_back(x), with.y.push_back(y);
        if (i % 9000 == 17) with.x.push_back(x), with.y.push_back(-y);
    }
    auto listFit = [](const VellData::Columns& points) {
        auto list = VellData::NewData();
        list->Replace(points);
        return LineFit::Of(FitPoints::ListPoints(*list), {Model::exp, LineFit::Errors::fromPoints, 0.01});
    };
    const LineFit::Result longWith = listFit(with), longClean = fit(clean, Model::exp, 0.01);
    EXPECT_EQ(longWith.undefined, 16);
    EXPECT_EQ(longWith.n, longClean.n);
    expectDigits(longWith.a, longClean.a, "a long list's A", 13);
    // B is near 0 here: to a millionth of its error.
    EXPECT_NEAR(longWith.b, longClean.b, 1e-6 * longClean.sb);

    // Every point without coordinates: no result, each one counted.
    const LineFit::Result nothing = fit({{1, 2}, {-1, -2}}, Model::exp, 0.1);
    EXPECT_EQ(nothing.why, LineFit::Why::fewPoints);
    EXPECT_EQ(nothing.undefined, 2);
}

// A law's rows kept from fit to fit and mended one point at a time give bit for bit the fit of
// the list made anew, through edits that take points out of the fit and bring them back, out of
// the law's coordinates and into them, short lists and lists walked in halves.
TEST(LawFit, KeptRowsMendedPointByPointFitAsMadeAnew) {
    auto same = [](const LineFit::Result& got, const LineFit::Result& want) {
        for (const auto& [g, w] : {std::pair{got.a, want.a}, {got.b, want.b}, {got.sa, want.sa}, {got.sb, want.sb}, {got.k, want.k}, {got.c, want.c},
                                   {got.sc, want.sc}, {got.shown.sa, want.shown.sa}, {got.chi2nu.value_or(-1), want.chi2nu.value_or(-1)}})
            if (!VellData::SameBits(g, w)) return false;
        return got.n == want.n && got.undefined == want.undefined && got.why == want.why && got.kind == want.kind;
    };
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    struct Case {
        Model model;
        std::int32_t size;
        double s0;
        bool errors;  // every point with a σy and a σx of its own
        VellData::FitRange range;
    };
    const Case cases[] = {{Model::exp, 40, 0.1, false, {}},        {Model::power, 40, 0, true, {}},       {Model::log, 40, 0, false, {0.2, 30}},
                          {Model::inverse, 40, 0.3, false, {}},    {Model::exp, 40, 0, false, {}},        {Model::exp, 70000, 0.1, false, {}},
                          {Model::power, 70001, 0.1, true, {1, 1e9}}};
    for (const Case& c : cases) {
        VellData::Columns points;
        for (std::int32_t i = 0; i < c.size; ++i) {
            const double x = 0.5 + 30 * unit(random);
            points.x.push_back(unit(random) < 0.05 ? -x : x);
            points.y.push_back(std::exp(0.1 * x) * (1 + 0.05 * unit(random)) * (unit(random) < 0.05 ? -1 : 1));
            if (c.errors) points.sy.push_back(0.1 + unit(random)), points.sx.push_back(0.01 + 0.1 * unit(random));
        }
        auto d = VellData::NewData();
        d->Replace(points);
        const LineFit::Request request{c.model, LineFit::Errors::fromPoints, c.s0};
        LawRows::Kept kept;
        const std::string name = std::string(FitLaw::Key(c.model)) + ", " + std::to_string(c.size) + " points";
        ASSERT_TRUE(same(kept.Fit(*d, c.range, request), LineFit::Of(FitPoints::ListPoints(*d, c.range), request))) << name;
        for (int edit = 0; edit < 60; ++edit) {
            const auto at = static_cast<std::int32_t>(1 + random() % static_cast<std::uint64_t>(c.size));
            d->SetPos(at);
            const double pick = unit(random);
            if (pick < 0.1) d->SetIn(!d->p->in);                 // left out, or brought back
            else if (pick < 0.2) d->p->y = -d->p->y;              // out of the law's coordinates, or back in
            else if (pick < 0.3) d->p->x = 100 * unit(random);    // out of the range, perhaps
            else d->p->y *= 1 + 0.1 * (unit(random) - 0.5);
            ASSERT_TRUE(same(kept.Refit(*d, c.range, request, *d->p, at), LineFit::Of(FitPoints::ListPoints(*d, c.range), request)))
                << name << ", edit " << edit;
        }
    }

    // A point whose error is 0 is named by its position.
    auto d = VellData::NewData();
    d->Replace({{1, 2, 3, 4, 5}, {2, 4, 8, 16, 32}, {0.1, 0.1, 0.1, 0, 0.1}});
    LawRows::Kept kept;
    const LineFit::Result zero = kept.Fit(*d, {}, {Model::exp, LineFit::Errors::fromPoints, 0});
    EXPECT_EQ(zero.why, LineFit::Why::zeroError);
    EXPECT_EQ(zero.zeroAt, 4);
}

TEST(LawFit, TheLawsValuesAndNames) {
    struct Case {
        Model model;
        const char* key;
        double a, b, x, y;  // y = law(x) of the line a, b in its coordinates
    };
    const Case cases[] = {{Model::line, "line", 2, 1, 3, 7},           {Model::origin, "origin", 2, 0, 3, 6},
                          {Model::exp, "exp", std::log(2.0), 0, 3, 8}, {Model::power, "power", 2, std::log(3.0), 2, 12},
                          {Model::log, "log", 2, 1, std::exp(1.0), 3}, {Model::inverse, "inverse", 4, 1, 2, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(FitLaw::Key(c.model), std::string(c.key));
        EXPECT_EQ(FitLaw::FromKey(c.key), c.model) << c.key;
        EXPECT_NEAR(FitLaw::At(c.model, c.a, c.b, c.x), c.y, 1e-12) << c.key;
    }
    EXPECT_FALSE(FitLaw::FromKey("Exp"));
    EXPECT_TRUE(std::isnan(FitLaw::At(Model::power, 2, 0, -1)));
    EXPECT_TRUE(std::isnan(FitLaw::At(Model::inverse, 2, 0, 0)));
}

}  // namespace
