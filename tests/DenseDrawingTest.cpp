// Large lists painted as the pixels they cover: the coverage's rectangles, the picture against
// the point-by-point paint, views in every state, and the calls a large list costs.

#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "data/fit/VellVell.h"
#include "framework/Pictures.h"
#include "plot/dense/Coverage.h"
#include "plot/VellPlot.h"
#include "tests/Lists.h"
#include "tests/RecordingFrame.h"

namespace {

using VellPlot::View;

// Sets the size above which lists are painted by coverage, for one scope.
struct DenseAbove {
    explicit DenseAbove(std::int32_t n) : before(VellPlot::denseAbove) { VellPlot::denseAbove = n; }
    ~DenseAbove() { VellPlot::denseAbove = before; }
    std::int32_t before;
};

std::shared_ptr<View> viewOn(const std::vector<std::pair<double, double>>& points, double s0) {
    auto d = listOf(points);
    auto v = std::make_shared<View>();
    v->data = d;
    v->au = v->velldraw = true;
    v->s0 = s0;
    VellVell::VellCalc(*d, v->a, v->b, v->sa, v->sb, v->k, s0);
    return v;
}

TEST(Coverage, RectanglesCoverExactlyTheCoveredPixelsOnce) {
    std::mt19937 random(3);
    for (int trial = 0; trial < 20; ++trial) {
        VellPlot::Coverage cover(150 + trial * 7, 90);
        std::uniform_int_distribution<int> x(-20, 200), y(-10, 100), size(0, 40);
        for (int i = 0; i < 60; ++i) {
            const int l = x(random), t = y(random);
            cover.Fill(l, t, l + size(random), t + size(random) / 4);
        }
        std::vector<int> painted(static_cast<std::size_t>(cover.Width() * cover.Height()), 0);
        cover.Rectangles([&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
            for (auto yy = t; yy < b; ++yy)
                for (auto xx = l; xx < r; ++xx) ++painted[static_cast<std::size_t>(yy * cover.Width() + xx)];
        });
        for (std::int64_t yy = 0; yy < cover.Height(); ++yy)
            for (std::int64_t xx = 0; xx < cover.Width(); ++xx)
                ASSERT_EQ(painted[static_cast<std::size_t>(yy * cover.Width() + xx)], cover.Covered(xx, yy) ? 1 : 0)
                    << "trial " << trial << " at " << xx << ", " << yy;
        // AllCovered against pixel by pixel, on rectangles that straddle words and edges.
        for (int i = 0; i < 200; ++i) {
            const int l = x(random), t = y(random), r = l + size(random) * 2, b = t + size(random) / 8;
            bool all = true;
            for (int yy = std::max(t, 0); yy < std::min<std::int64_t>(b, cover.Height()); ++yy)
                for (int xx = std::max(l, 0); xx < std::min<std::int64_t>(r, cover.Width()); ++xx) all = all && cover.Covered(xx, yy);
            ASSERT_EQ(cover.AllCovered(l, t, r, b), all) << "trial " << trial << ": " << l << ", " << t << ", " << r << ", " << b;
        }
    }
}

// The share of the plot area's pixels that differ visibly (by more than a quarter of the way
// from white to black) between two pictures of the same view; in the report look, of the whole
// picture.
double differing(const QImage& a, const QImage& b, const View& v) {
    const double perUnit = 96 / (25.4 * Ports::mm);
    const VellPlot::Layout lay = v.LayOut();
    int left = static_cast<int>(lay.xf * perUnit), right = static_cast<int>(View::kPlotRight * perUnit);
    int top = static_cast<int>(lay.plotTop * perUnit), bottom = static_cast<int>((View::kChartBottom - lay.yf) * perUnit);
    if (v.look.report) left = top = 0, right = a.width(), bottom = a.height();
    long differ = 0, all = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++all)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++differ;
    return static_cast<double>(differ) / static_cast<double>(all);
}

// The share of pixels the dense paint of v changes against the point-by-point one.
double denseAgainstFull(View& v) {
    QImage full, dense;
    {
        DenseAbove never(INT_MAX);
        full = Pictures::Image(v, 96);
    }
    {
        DenseAbove always(0);
        dense = Pictures::Image(v, 96);
    }
    return differing(full, dense, v);
}

TEST(DenseDrawing, LooksLikeThePointByPointPaint) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 10; ++trial) {
        const int n = static_cast<int>(std::pow(10.0, 3 + 2 * unit(random)));
        const double slope = (unit(random) - 0.5) * 10, noise = std::pow(10.0, 2 * unit(random) - 1);
        const bool cloud = trial % 4 == 3;
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < n; ++i) {
            const double x = cloud ? unit(random) * 100 : i * 100.0 / n;
            points.push_back({x, slope * x + noise * (unit(random) - 0.5) * (cloud ? 100 : 1)});
        }
        auto v = viewOn(points, noise * unit(random));
        const double share = denseAgainstFull(*v);
        EXPECT_LE(share, 0.005) << "trial " << trial << ", " << n << " points";
        RecordProperty("trial" + std::to_string(trial), std::to_string(share));
        // The report look marks the plot area and the residuals' strip on one walk over the
        // points, and chooses the legend's place on the way.
        v->look.report = v->look.band = v->look.residuals = true;
        v->fit.n = n;
        v->fit.shown = {v->sa, v->sb, 0, false};
        v->fit.chi2nu = 1.0;
        const double reportShare = denseAgainstFull(*v);
        EXPECT_LE(reportShare, 0.005) << "report, trial " << trial << ", " << n << " points";
        RecordProperty("report" + std::to_string(trial), std::to_string(reportShare));
    }
}

// Points with errors of their own, x bars among them: the coverage paints what point by point
// paints, in a few hundred rectangles.
TEST(DenseDrawing, OwnErrorsLookLikeThePointByPointPaint) {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 6; ++trial) {
        const int n = static_cast<int>(std::pow(10.0, 3 + 1.5 * unit(random)));
        std::vector<double> x, y, sy, sx;
        for (int i = 0; i < n; ++i) {
            x.push_back(i * 100.0 / n);
            y.push_back(0.5 * x.back() + (unit(random) - 0.5) * 4);
            sy.push_back(unit(random) < 0.3 ? VellData::kNoError : unit(random) * 3);
            sx.push_back(trial % 2 == 0 || unit(random) < 0.5 ? VellData::kNoError : unit(random) * 2);
        }
        auto v = viewOn({{0, 0}}, 0.5);
        v->data->Replace({x, y, sy, sx});
        const double share = denseAgainstFull(*v);
        EXPECT_LE(share, 0.01) << "trial " << trial << ", " << n << " points";
        RecordProperty("errors" + std::to_string(trial), std::to_string(share));
        RecordingFrame f;
        {
            DenseAbove always(0);
            v->Restore(f, 0, 0, View::kWidth, View::kChartBottom);
        }
        EXPECT_LT(f.calls.size(), 20000u) << "trial " << trial;
    }
}

TEST(DenseDrawing, AFewHundredCallsForAHundredThousandPoints) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 100000; ++i) points.push_back({i * 1e-3, 2.5 * i * 1e-3 + 1 + std::sin(i) * 0.05});
    auto v = viewOn(points, 0.05);
    v->data->SetPos(500);
    RecordingFrame f;
    v->Restore(f, 0, 0, View::kWidth, View::kChartBottom);
    long rects = 0, black = 0;
    for (const Call& c : f.calls) {
        rects += c.op == Call::Rect && c.col == Ports::black;
        black += c.col == Ports::black;
    }
    EXPECT_GT(rects, 10);
    EXPECT_LT(black, 5000);
    // The current point stays a red marker of its own, with its bar and caps.
    const long red = std::count_if(f.calls.begin(), f.calls.end(), [](const Call& c) { return c.col == Ports::red; });
    EXPECT_EQ(red, 4);
}

// Views in any state: ranges that leave most points outside, bars of any length, values that
// are not numbers. Nothing may fail, and every call stays within the 32-bit frame.
TEST(DenseDrawing, AnyViewPaintsWithoutFault) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> unit(0, 1);
    const double values[] = {0, 1e-300, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), 1e9, -7};
    for (int trial = 0; trial < 30; ++trial) {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 6000; ++i) {
            const bool odd = unit(random) < 0.01;
            points.push_back({odd ? values[i % 8] : unit(random) * 10, odd ? values[(i / 8) % 8] : unit(random) * 10});
        }
        auto v = viewOn(points, trial % 3 == 0 ? 1e12 : unit(random));
        v->look.report = v->look.residuals = trial % 4 >= 2;
        if (trial % 2 == 1) {
            v->au = false;
            v->xmin = unit(random) * 5;
            v->xmax = v->xmin + std::pow(10.0, 4 * unit(random) - 2);
            v->ymin = unit(random) * 5;
            v->ymax = v->ymin + std::pow(10.0, 4 * unit(random) - 2);
            v->xd = v->yd = v->xnd = v->ynd = 1;
        }
        RecordingFrame f;
        f.unit = trial % 5 == 0 ? 1 : 762;  // finer than any device, and a 1200-dpi one
        v->Restore(f, 0, 0, View::kWidth, View::kChartBottom);
        QImage image = Pictures::Image(*v, 96);
        EXPECT_FALSE(image.isNull());
    }
}

}  // namespace
