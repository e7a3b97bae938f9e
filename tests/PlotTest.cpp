// The plot's paint, call by call: layout and scaling, grid, numbers, legend, the points and
// the painting order, recorded through a frame that paints nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "data/fit/LineFit.h"
#include "data/fit/ListPoints.h"
#include "data/fit/RoundedResult.h"
#include "data/fit/VellVell.h"
#include "framework/PainterFrame.h"
#include "framework/Pictures.h"
#include "framework/Strings.h"
#include "plot/SeriesStyle.h"
#include "plot/VellPlot.h"
#include "tests/Lists.h"
#include "tests/RecordingFrame.h"

namespace {

using VellPlot::View;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::int32_t fontSize() { return VellPlot::font->size; }

// A view on a list holding the points at positions 1, 2, ..., cursor on position `cursor`.
std::shared_ptr<View> viewOf(const std::vector<std::pair<double, double>>& points, std::int32_t cursor = 1) {
    auto d = listOf(points, cursor);
    auto v = std::make_shared<View>();
    v->data = d;
    v->au = true;
    v->velldraw = true;
    VellVell::VellCalc(*d, v->a, v->b, v->sa, v->sb, v->k, v->s0);
    return v;
}

// A view with the automatic scaling off and the given ranges and spacings.
std::shared_ptr<View> manualView(double xmin, double xmax, double xd, double ymin, double ymax, double yd) {
    auto v = viewOf({{0, 0}});
    v->au = false;
    v->xmin = xmin, v->xmax = xmax, v->xd = xd, v->xnd = xd;
    v->ymin = ymin, v->ymax = ymax, v->yd = yd, v->ynd = yd;
    return v;
}

// As the program has it: the layout written back into the view, then the paint.
std::vector<Call> paint(View& v, bool printer = false) {
    v.CalculateView();
    RecordingFrame f(printer);
    v.Restore(f, 0, 0, 0, 0);
    return f.calls;
}

std::int32_t mapX(const View& v, double x) { return v.xf + static_cast<std::int32_t>(std::floor((x - v.xmin) * v.xm)); }
std::int32_t mapY(const View& v, double y) {
    return 3600000 - v.yf - static_cast<std::int32_t>(std::floor((y - v.ymin) * v.ym));
}

std::vector<std::string> strings(const std::vector<Call>& calls, std::int32_t baseline) {
    std::vector<std::string> out;
    for (const Call& c : calls)
        if (c.op == Call::String && c.y0 == baseline) out.push_back(c.text);
    return out;
}

TEST(PlotLayout, SizeAnswerIgnoresWhatIsProposed) {
    View v;
    for (std::int32_t proposed : {0, 100, 99999999}) {
        Properties::SizePref pref;
        pref.w = pref.h = proposed;
        v.HandlePropMsg(pref);
        EXPECT_EQ(pref.w, 5400000);
        EXPECT_EQ(pref.h, 3600000 + 4 * fontSize());
        EXPECT_FALSE(pref.fixedW);
    }
    EXPECT_EQ(fontSize(), 101600);
}

TEST(PlotLayout, AutomaticScaling) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        double xmin, xmax, xd, xnd, ymin, ymax, yd, ynd;
    };
    const Case cases[] = {
        {"one point", {{3, 4}}, 2, 4, 1, 0.5, 3, 5, 1, 0.5},
        {"two points", {{0, 0}, {10, 20}}, -1, 11, 1, 3, -2, 22, 2, 6},
        {"one x", {{5, 1}, {5, 3}}, 4, 6, 1, 0.5, 0.8, 3.2, 0.2, 0.6},
    };
    for (const auto& c : cases) {
        auto v = viewOf(c.points);
        v->CalculateView();
        EXPECT_DOUBLE_EQ(v->xmin, c.xmin) << c.name;
        EXPECT_DOUBLE_EQ(v->xmax, c.xmax) << c.name;
        EXPECT_DOUBLE_EQ(v->xd, c.xd) << c.name;
        EXPECT_DOUBLE_EQ(v->xnd, c.xnd) << c.name;
        EXPECT_DOUBLE_EQ(v->ymin, c.ymin) << c.name;
        EXPECT_DOUBLE_EQ(v->ymax, c.ymax) << c.name;
        EXPECT_DOUBLE_EQ(v->yd, c.yd) << c.name;
        EXPECT_DOUBLE_EQ(v->ynd, c.ynd) << c.name;
        // Margins first, then scales: xmax lands on the right edge, ymax on the top edge.
        EXPECT_NEAR(mapX(*v, v->xmax), 5328000, 1) << c.name;
        EXPECT_NEAR(mapY(*v, v->ymax), 72000, 1) << c.name;
        EXPECT_EQ(v->yf, fontSize() + 36000);
        const std::int32_t widest = std::max(VellPlot::font->StringWidth(Strings::RealToStringForm(v->ymin, 4, 0, 0, ' ')),
                                             VellPlot::font->StringWidth(Strings::RealToStringForm(v->ymax, 4, 0, 0, ' ')));
        EXPECT_EQ(v->xf, widest + 72000) << c.name;
    }
}

TEST(PlotLayout, LongNumbersWidenTheLeftMargin) {
    auto narrow = viewOf({{0, 1}, {1, 2}}), wide = viewOf({{0, 1.23456e-7}, {1, -9.87654e-7}});
    narrow->CalculateView();
    wide->CalculateView();
    EXPECT_GT(wide->xf, narrow->xf);
}

// Painting reads the view and writes nothing; the layout it paints with is the one the program
// writes back, and its maps give each point's place and, unmapped, a place's values.
TEST(PlotLayout, PaintingLeavesTheViewAsItIs) {
    for (const bool report : {false, true}) {
        auto v = viewOf({{0, 1}, {1, 3}, {2, 4.5}, {3, 7}}, 2);
        v->look.report = v->look.residuals = report;
        v->xmin = -7, v->xmax = 9, v->xf = 123, v->xm = 0.5;
        RecordingFrame f;
        v->Restore(f, 0, 0, 0, 0);
        EXPECT_EQ(v->xmin, -7) << report;
        EXPECT_EQ(v->xmax, 9) << report;
        EXPECT_EQ(v->xf, 123) << report;
        EXPECT_EQ(v->xm, 0.5) << report;
        // Written back, the view holds what was painted: the automatic ranges and the mapping.
        const VellPlot::Layout lay = v->LayOut();
        std::vector<VellPlot::Layout> painted;
        v->afterPaint = [&](const VellPlot::Layout& used) { painted.push_back(used); };
        RecordingFrame again;
        v->Restore(again, 0, 0, 0, 0);
        ASSERT_EQ(painted.size(), 1u) << report;
        EXPECT_EQ(again.calls, f.calls) << report;
        v->CalculateView(painted[0]);
        EXPECT_EQ(v->xmin, lay.ranges.xmin) << report;
        EXPECT_EQ(v->xmax, lay.ranges.xmax) << report;
        EXPECT_EQ(v->xf, lay.main.x.origin) << report;
        EXPECT_EQ(v->xm, lay.main.x.scale) << report;
        // The current point, painted on the screen in red, stands where the maps put it; its
        // place unmapped is its value, to a unit.
        const auto red = std::find_if(f.calls.begin(), f.calls.end(), [](const Call& c) { return c.op == Call::Rect && c.col == Ports::red; });
        ASSERT_NE(red, f.calls.end()) << report;
        const std::int32_t x = (red->x0 + red->x1) / 2, y = (red->y0 + red->y1) / 2;
        EXPECT_EQ(x, lay.main.x.Map(1)) << report;
        EXPECT_EQ(y, lay.main.y.Map(3)) << report;
        EXPECT_NEAR(lay.main.x.Unmap(x), 1, 1 / lay.main.x.scale) << report;
        EXPECT_NEAR(lay.main.y.Unmap(y), 3, 1 / lay.main.y.scale) << report;
        if (report) {
            // The residuals' strip shares the x map and has a y of its own, about 0.
            EXPECT_EQ(lay.Strip().x.Map(2), lay.main.x.Map(2));
            const std::int32_t zero = lay.Strip().y.Map(0);
            EXPECT_GT(zero, lay.report.strip.t);
            EXPECT_LT(zero, lay.report.strip.b);
        }
    }
}

TEST(PlotPaint, EmptyRangePaintsOnlyTheErrorLine) {
    const std::shared_ptr<View> views[] = {manualView(1, 1, 1, 0, 1, 1), manualView(0, 1, 1, 5, 5, 1),
                                           viewOf({{1e17, 0}, {1e17, 1}})};
    const Call error{Call::String, 36000, fontSize(), 0, 0, 0, Ports::red, " ERROR : xmin = xmax OR ymin = ymax "};
    for (const auto& v : views) EXPECT_EQ(paint(*v), std::vector<Call>{error}) << v->xmin << " " << v->ymin;
}

TEST(PlotGrid, FourteenVerticalLinesFromMinusSixToSeven) {
    auto v = manualView(-6, 6, 1, 0, 10, 100);  // yd: too sparse for any horizontal line but the first two
    v->CalculateView();
    RecordingFrame f;
    v->DrawGrid(f, v->LayOut());
    std::vector<Call> vertical;
    std::copy_if(f.calls.begin(), f.calls.end(), std::back_inserter(vertical),
                 [](const Call& c) { return c.op == Call::Line && c.x0 == c.x1 && c.col == Ports::grey25; });
    ASSERT_EQ(vertical.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(vertical[i].x0, mapX(*v, -6 + i)) << i;
        EXPECT_EQ(vertical[i].y0, mapY(*v, 10));
        EXPECT_EQ(vertical[i].y1, mapY(*v, 0));
        EXPECT_EQ(vertical[i].s, 0);
    }
    EXPECT_GT(vertical.back().x0, 5328000) << "the line at 7 lies right of the plot area";
    EXPECT_EQ(vertical.front().x0, v->xf) << "xmin is a multiple of xd";
}

TEST(PlotGrid, TooDenseOrWrongSignedSpacingFillsThePlotArea) {
    struct Case {
        const char* name;
        void (*set)(View&);  // sets xd (and the range) after the scales are computed
        bool fills;
    };
    const Case cases[] = {
        {"0.5 mm exactly", [](View& v) { v.xd = 18000 / v.xm; }, false},
        {"just under 0.5 mm", [](View& v) { v.xd = std::nextafter(18000 / v.xm, 0.0); }, true},
        {"zero", [](View& v) { v.xd = 0; }, true},
        {"negative", [](View& v) { v.xd = -1; }, true},
        {"reversed range", [](View& v) {
             std::swap(v.xmin, v.xmax);
             v.xm = -v.xm;
         }, true},
    };
    for (const auto& c : cases) {
        auto v = manualView(0, 10, 1, 0, 10, 1);
        v->CalculateView();
        c.set(*v);
        RecordingFrame f;
        v->DrawGrid(f, v->LayOut());
        const Call fill{Call::Rect, v->xf, 72000, 5328000, 3600000 - v->yf, -1, Ports::grey25, {}};
        EXPECT_EQ(!f.calls.empty() && f.calls.front() == fill, c.fills) << c.name;
        const bool verticalLines = std::any_of(f.calls.begin(), f.calls.end(),
                                               [](const Call& k) { return k.op == Call::Line && k.x0 == k.x1 && k.y0 != k.y1; });
        EXPECT_EQ(verticalLines, !c.fills) << c.name;
        EXPECT_TRUE(std::any_of(f.calls.begin(), f.calls.end(), [](const Call& k) { return k.op == Call::Line && k.y0 == k.y1; }))
            << c.name << ": horizontal lines follow their own test";
    }
}

TEST(PlotGrid, ZeroLinesOnlyWhereZeroIsInside) {
    struct Case { double xmin, xmax, ymin, ymax; bool vertical, horizontal; };
    const Case cases[] = {{-1, 1, 1, 2, true, false}, {0, 1, -1, 1, false, true}, {-1, 0, 0, 1, false, false}};
    for (const auto& c : cases) {
        auto v = manualView(c.xmin, c.xmax, 0.25, c.ymin, c.ymax, 0.25);
        v->CalculateView();
        RecordingFrame f;
        v->DrawGrid(f, v->LayOut());
        const Call vertical{Call::Line, mapX(*v, 0), mapY(*v, c.ymax), mapX(*v, 0), mapY(*v, c.ymin), 0, Ports::black, {}};
        const Call horizontal{Call::Line, mapX(*v, c.xmin), mapY(*v, 0), mapX(*v, c.xmax), mapY(*v, 0), 0, Ports::black, {}};
        EXPECT_EQ(std::count(f.calls.begin(), f.calls.end(), vertical), c.vertical ? 1 : 0) << c.xmin << ".." << c.xmax;
        EXPECT_EQ(std::count(f.calls.begin(), f.calls.end(), horizontal), c.horizontal ? 1 : 0) << c.ymin << ".." << c.ymax;
    }
}

TEST(PlotNumbers, SixNumbersForDataFromOneToTen) {
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 10; ++i) points.push_back({i, i});
    auto v = viewOf(points);
    const auto calls = paint(*v);
    EXPECT_EQ(strings(calls, 3582000), (std::vector<std::string>{"2.7", "5.4", "8.1", "10.8", "13.5", "16.2"}));
    for (const Call& c : calls) {
        if (c.op != Call::String || c.y0 != 3582000) continue;
        const double value = std::stod(c.text);
        const double shift = value - v->xmin;  // i * xnd + sdvig, up to rounding
        const std::int32_t expected = v->xf - VellPlot::font->StringWidth(c.text) / 2 + static_cast<std::int32_t>(std::floor(shift * v->xm));
        EXPECT_NEAR(c.x0, expected, 1) << c.text << " is centred on its tick";
    }
    // y numbers: from 0.1 to 10.9 as well, baselines half a font size below their ticks.
    std::vector<std::string> left;
    for (const Call& c : calls)
        if (c.op == Call::String && c.x0 == 18000) left.push_back(c.text);
    EXPECT_EQ(left, (std::vector<std::string>{"2.7", "5.4", "8.1", "10.8", "13.5", "16.2"}));
}

TEST(PlotNumbers, TooCloseOrWrongSignedSpacingDrawsNoNumbers) {
    for (double xnd : {0.0, -1.0, 0.01, kNaN, kInf}) {
        auto v = manualView(0, 10, 1, 0, 10, 1);
        v->xnd = xnd;
        const auto calls = paint(*v);
        EXPECT_TRUE(strings(calls, 3582000).empty()) << xnd;
        // The outlines are still drawn.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.op == Call::Rect && c.s == 0; }), 2) << xnd;
    }
}

TEST(PlotLegend, Lines) {
    struct Case {
        const char* name;
        double a, sa, b, sb, k;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fit", 2, std::sqrt(0.5), 1, std::sqrt(5.0 / 6), 1,
         {"VELL results :", "A = 2.0 error = 0.7071067811865476", "B = 1.0 error = 0.9128709291752769", "K = 1.0000"}},
        {"degenerate", kInf, kInf, kInf, kInf, kInf,
         {"VELL results :", "A = inf error = inf", "B = inf error = inf", "K = inf"}},
        {"tiny a", 1e-60, 1e-3, 1000, 1200, -0.00004,
         {"VELL results :", "A = 0.0 error = 0.001", "B = 1.0E+3 error = 1200.0", "K = 0.0000"}},
        {"negative k", 1, 1, 1, 1, -0.00006, {"VELL results :", "A = 1.0 error = 1.0", "B = 1.0 error = 1.0", "K = -0.0001"}},
    };
    for (const auto& c : cases) {
        auto v = viewOf({{0, 0}, {1, 1}});
        v->a = c.a, v->sa = c.sa, v->b = c.b, v->sb = c.sb, v->k = c.k;
        const auto calls = paint(*v);
        std::vector<std::string> lines;
        for (int i = 1; i <= 4; ++i) {
            const auto at = strings(calls, 3600000 + i * fontSize());
            lines.push_back(at.size() == 1 ? at[0] : "<" + std::to_string(at.size()) + " texts>");
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        if (std::string(c.name) == "tiny a") {
            EXPECT_EQ(v->a, 0.0) << "the view keeps the zero";
        }
    }
}

// The axes' titles give A and B their units in the report legend: "A = (1.97 ± 0.04) mA/V".
TEST(PlotLegend, UnitsFromTheAxisTitles) {
    auto v = viewOf({{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}});
    v->s0 = 0.1;
    v->ShowFit(LineFit::Of(FitPoints::ListPoints(*v->data), {LineFit::Model::line, LineFit::Errors::fromPoints, 0.1}), 0.1);
    v->look.report = true;
    v->xTitle = "U, V";
    v->yTitle = "I [mA]";
    const std::vector<std::string> lines = v->LegendLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "A = (" + RoundedResult::Text("A", v->a, v->fit.shown.sa).substr(4) + ") mA/V");
    EXPECT_EQ(lines[2], "B = (" + RoundedResult::Text("B", v->b, v->fit.shown.sb).substr(4) + ") mA");
    v->xTitle = "U";
    v->yTitle = "I";
    EXPECT_EQ(v->LegendLines()[1], RoundedResult::Text("A", v->a, v->fit.shown.sa)) << "titles without units: numbers alone";
}

TEST(PlotLegend, NoLegendWithoutTheFittedLine) {
    auto v = viewOf({{0, 0}, {1, 1}});
    v->velldraw = false;
    const auto calls = paint(*v);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(strings(calls, 3600000 + i * fontSize()).empty());
    const std::int32_t fitted = 18000;
    EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
        return c.op == Call::Line && c.s == fitted && c.x0 == v->xf && c.x1 == 5328000;
    })) << "no fitted line";
}

TEST(PlotData, PointsFittedLineAndCurrentPoint) {
    auto v = viewOf({{0, 1}, {1, 3}, {2, 5}}, 2);
    v->s0 = 0.5;
    for (bool printer : {false, true}) {
        const auto calls = paint(*v, printer);
        std::vector<Call> markers;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(markers), [](const Call& c) {
            return c.op == Call::Rect && c.s == -1 && c.x1 - c.x0 == 36000;
        });
        ASSERT_EQ(markers.size(), printer ? 3u : 4u);
        // From the last position down to the first, then the current point in red on the screen.
        EXPECT_EQ(markers[0].x0 + 18000, mapX(*v, 2));
        EXPECT_EQ(markers[2].x0 + 18000, mapX(*v, 0));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(markers[i].col, Ports::black);
        if (!printer) {
            EXPECT_EQ(markers[3].col, Ports::red);
            EXPECT_EQ(markers[3].x0 + 18000, mapX(*v, 1));
            EXPECT_EQ(markers[3].y0 + 18000, mapY(*v, 3));
        }
        const Call fitted{Call::Line, v->xf, mapY(*v, 2 * v->xmin + 1), mapX(*v, v->xmax), mapY(*v, 2 * v->xmax + 1),
                          18000, Ports::black, {}};
        EXPECT_EQ(std::count(calls.begin(), calls.end(), fitted), 1) << "printer " << printer;
        // Error bar and caps of the first point, 0.5 mm thick.
        const Call bar{Call::Line, mapX(*v, 2), mapY(*v, 4.5), mapX(*v, 2), mapY(*v, 5.5), 18000, Ports::black, {}};
        EXPECT_EQ(std::count(calls.begin(), calls.end(), bar), 1);
        EXPECT_EQ(v->data->n, 2) << "the cursor is where it was";
    }
}

// A point with its own σy has its own bar; one with σx a bar across with caps up and down;
// the others keep S0's bar and no bar across. On the screen and on paper alike.
TEST(PlotData, EachPointItsOwnBars) {
    auto v = viewOf({{0, 1}, {1, 3}, {2, 5}}, 1);
    v->s0 = 0.5;
    v->data->Replace({{0, 1, 2}, {1, 3, 5}, {VellData::kNoError, 0.25, VellData::kNoError}, {VellData::kNoError, VellData::kNoError, 0.1}});
    v->data->SetPos(1);
    v->fit.kind = LineFit::Kind::york;
    for (bool printer : {false, true}) {
        const auto calls = paint(*v, printer);
        auto count = [&](double x0, double y0, double x1, double y1) {
            const Call line{Call::Line, mapX(*v, x0), mapY(*v, y0), mapX(*v, x1), mapY(*v, y1), 18000, Ports::black, {}};
            return std::count(calls.begin(), calls.end(), line);
        };
        EXPECT_EQ(count(1, 2.75, 1, 3.25), 1) << "σy of point 2";
        EXPECT_EQ(count(2, 4.5, 2, 5.5), 1) << "S0 for point 3";
        EXPECT_EQ(count(1.9, 5, 2.1, 5), 1) << "σx of point 3";
        const double halfCapUp = 18000 / v->ym;
        EXPECT_EQ(count(1.9, 5 - halfCapUp, 1.9, 5 + halfCapUp), 1) << "its left cap";
        EXPECT_EQ(count(2.1, 5 - halfCapUp, 2.1, 5 + halfCapUp), 1) << "its right cap";
        const long across = std::count_if(calls.begin(), calls.end(), [&](const Call& c) {
            return c.op == Call::Line && c.s == 18000 && c.y0 == c.y1 && c.x1 - c.x0 > 36000 && c.x0 != v->xf;
        });
        EXPECT_EQ(across, 1) << "one bar across, printer " << printer;
        EXPECT_EQ(strings(calls, 3600000 + fontSize()), std::vector<std::string>{"VELL results (errors in x and y (York)) :"});
    }
    // Without errors of their own, the same view paints as before, call for call.
    auto plain = viewOf({{0, 1}, {1, 3}, {2, 5}}, 1);
    plain->s0 = 0.5;
    auto withNone = viewOf({{0, 1}, {1, 3}, {2, 5}}, 1);
    withNone->s0 = 0.5;
    withNone->data->Replace({{0, 1, 2}, {1, 3, 5}});
    withNone->data->SetPos(1);
    EXPECT_EQ(paint(*plain), paint(*withNone));
}

// A point out of the fit is hollow and grey with grey bars, crossed when left out by hand; the
// fit's range is a light shade between two brackets; the heading counts the points fitted. Many
// points paint those out of the fit in grey, those in it in black.
TEST(PlotData, PointsOutOfTheFit) {
    auto v = viewOf({{0, 1}, {1, 3}, {2, 5}, {3, 7}}, 1);
    v->s0 = 0.5;
    v->data->SetPos(2);
    v->data->SetIn(false);  // point 2, by hand
    v->data->SetPos(1);
    v->fitRange = {-1, 2.5};  // point 4 outside
    v->fit.n = 2;
    const auto calls = paint(*v, true);
    auto marker = [&](double x, double y) {
        const auto at = std::find_if(calls.begin(), calls.end(), [&](const Call& c) {
            return c.op == Call::Rect && c.x0 + 18000 == mapX(*v, x) && c.y0 + 18000 == mapY(*v, y) && c.x1 - c.x0 == 36000;
        });
        return at == calls.end() ? Call{} : *at;
    };
    EXPECT_EQ(marker(0, 1).s, Ports::fill);
    EXPECT_EQ(marker(0, 1).col, Ports::black);
    for (const auto& [x, y] : {std::pair{1.0, 3.0}, {3.0, 7.0}}) {
        EXPECT_NE(marker(x, y).s, Ports::fill) << "hollow at " << x;
        EXPECT_EQ(marker(x, y).col, View::kOutGrey) << x;
    }
    const Call bar{Call::Line, mapX(*v, 1), mapY(*v, 2.5), mapX(*v, 1), mapY(*v, 3.5), 18000, View::kOutGrey, {}};
    EXPECT_EQ(std::count(calls.begin(), calls.end(), bar), 1) << "a grey bar";
    auto crossed = [&](double x, double y) {
        const Call m = marker(x, y);
        return std::count(calls.begin(), calls.end(), Call{Call::Line, m.x0, m.y0, m.x1, m.y1, m.s, View::kOutGrey, {}}) == 1;
    };
    EXPECT_TRUE(crossed(1, 3)) << "left out by hand";
    EXPECT_FALSE(crossed(3, 7)) << "outside the range only";
    const auto shade = std::find_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == Call::Rect && c.s == Ports::fill && c.x0 == v->xf; });
    ASSERT_NE(shade, calls.end());
    EXPECT_EQ(shade->x1, mapX(*v, 2.5));
    EXPECT_LT(shade, std::find(calls.begin(), calls.end(), marker(0, 1))) << "under the points";
    const long brackets = std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == Call::Line && c.x0 == mapX(*v, 2.5) && c.x1 == c.x0; });
    EXPECT_EQ(brackets, 1) << "one end in view, the other open";
    EXPECT_EQ(strings(calls, 3600000 + fontSize()), std::vector<std::string>{"VELL results, N = 2 of 4 :"});

    // Many points: half outside the range, painted grey, the rest black, and nothing black
    // beyond the range's end.
    std::vector<std::pair<double, double>> many;
    for (int i = 0; i < 6000; ++i) many.push_back({i / 1000.0, i / 500.0});
    for (const bool errors : {false, true}) {
        auto dense = viewOf(many);
        if (errors) {
            dense->data->SetPos(1);
            dense->data->SetErrors(0.1, VellData::kNoError);
        }
        dense->fitRange = {-10, 3};
        const auto denseCalls = paint(*dense, true);
        std::int32_t blackRight = 0, greyLeft = std::numeric_limits<std::int32_t>::max();
        for (const Call& c : denseCalls) {
            if (c.op != Call::Rect || c.s != Ports::fill) continue;
            if (c.col == Ports::black) blackRight = std::max(blackRight, c.x1);
            if (c.col == View::kOutGrey) greyLeft = std::min(greyLeft, c.x0);
        }
        EXPECT_LE(blackRight, mapX(*dense, 3) + 2 * 18000) << "errors " << errors;
        EXPECT_GE(greyLeft, mapX(*dense, 3) - 2 * 18000) << "errors " << errors;
        EXPECT_LT(greyLeft, mapX(*dense, 5)) << "errors " << errors;
    }
}

// A law's residuals and band are those of its line in its own coordinates: each residual is
// ln y − (A·x + B) with the error σy / y carried there, the band runs round the curve; many
// points are painted there as the pixels they cover.
TEST(PlotData, ALawsBandAndResiduals) {
    const std::vector<std::pair<double, double>> few = {{0, 5.2}, {1, 2.4}, {2, 1.3}, {3, 0.6}};
    auto v = viewOf(few);
    v->s0 = 0.1;
    v->ShowFit(LineFit::Of(FitPoints::ListPoints(*v->data), {LineFit::Model::exp, LineFit::Errors::fromPoints, 0.1}), 0.1);
    v->look.report = v->look.band = v->look.residuals = true;
    const auto calls = paint(*v, true);
    const VellPlot::Layout lay = v->LayOut();
    const VellPlot::Mapping strip = lay.Strip();
    for (const auto& [x, y] : few) {
        const double residual = std::log(y) - (v->a * x + v->b), error = 0.1 / y;
        const std::int32_t cx = strip.x.Map(x), cy = strip.y.Map(residual);
        const bool marked = std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
            return c.op == Call::Rect && c.s == Ports::fill && c.x0 + 18000 == cx && c.y0 + 18000 == cy;
        });
        EXPECT_TRUE(marked) << "the residual of x = " << x;
        const Call bar{Call::Line, cx, strip.y.Map(residual - error), cx, strip.y.Map(residual + error), 18000, Ports::black, {}};
        EXPECT_EQ(std::count(calls.begin(), calls.end(), bar), 1) << "its bar, x = " << x;
    }
    // The strip is titled with what it shows.
    auto upright = [](const std::vector<Call>& painted, const std::string& text) {
        return std::any_of(painted.begin(), painted.end(), [&](const Call& c) { return c.op == Call::StringUp && c.text == text; });
    };
    EXPECT_TRUE(upright(calls, "Δ ln y"));
    const auto band = std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.op == Call::Polygon; });
    ASSERT_NE(band, calls.end());
    EXPECT_EQ(band->s, 2 * 65) << "round the whole curve";

    std::vector<std::pair<double, double>> many;
    for (int i = 0; i < 6000; ++i) many.push_back({i / 1000.0, 5 * std::exp(-i / 2000.0) * (i % 2 == 0 ? 1.01 : 0.99)});
    auto dense = viewOf(many);
    dense->ShowFit(LineFit::Of(FitPoints::ListPoints(*dense->data), {LineFit::Model::exp, LineFit::Errors::fromPoints, 0}), 0);
    dense->look.report = dense->look.residuals = true;
    const auto denseCalls = paint(*dense, true);
    const VellPlot::Area area = dense->StripArea(dense->LayOut());
    const std::int32_t zero = dense->LayOut().Strip().y.Map(0);
    std::int32_t above = 0, below = 0;
    for (const Call& c : denseCalls)
        if (c.op == Call::Rect && c.s == Ports::fill && c.col == Ports::black && c.y0 >= area.t && c.y1 <= area.b) {
            above += c.y1 < zero;
            below += c.y0 > zero;
        }
    EXPECT_GT(above, 0) << "the residuals of ln 1.01";
    EXPECT_GT(below, 0) << "and of ln 0.99";

    auto line = viewOf(few);
    line->look.report = line->look.residuals = true;
    EXPECT_TRUE(upright(paint(*line, true), "Δy")) << "a line's strip";
}

// Logarithmic axes where the law takes logarithms: on them an exponential is straight, a decade
// takes as much room as the next, the numbers are the powers of ten, and a point the law leaves
// out (y ≤ 0) lies nowhere. A law without logarithms, the line, keeps its linear axes.
TEST(PlotData, LogarithmicAxes) {
    const std::vector<std::pair<double, double>> points = {{0, 0.01}, {1, 0.1}, {2, 1}, {3, 10}, {1.5, -4}};
    for (const bool report : {false, true}) {
        auto v = viewOf(points);
        v->ShowFit(LineFit::Of(FitPoints::ListPoints(*v->data), {LineFit::Model::exp, LineFit::Errors::fromPoints, 0}), 0);
        v->look.report = report;
        v->look.logAxes = true;
        const auto calls = paint(*v, true);
        const VellPlot::Layout lay = v->LayOut();
        ASSERT_TRUE(lay.main.y.log && !lay.main.x.log) << report;
        std::vector<std::int32_t> marks;
        for (const Call& c : calls)
            if (c.op == Call::Rect && c.s == Ports::fill && c.col == Ports::black && c.x1 - c.x0 == 36000) marks.push_back(c.y0);
        ASSERT_EQ(marks.size(), 4u) << "the point at y = −4 lies nowhere; report " << report;
        std::sort(marks.begin(), marks.end());
        for (std::size_t i = 2; i < marks.size(); ++i) EXPECT_NEAR(marks[i] - marks[i - 1], marks[1] - marks[0], 1) << "equal decades, report " << report;
        std::vector<Call> chords;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(chords), [&](const Call& c) {
            return c.op == Call::Line && c.s == (report ? 12600 : 18000) && c.x0 != c.x1 && c.y0 != c.y1;
        });
        ASSERT_EQ(chords.size(), 256u) << report;
        const auto slope = [](const Call& c) { return static_cast<double>(c.y1 - c.y0) / (c.x1 - c.x0); };
        EXPECT_NEAR(slope(chords.front()), slope(chords.back()), 0.05 * std::fabs(slope(chords.front()))) << "straight, report " << report;
        // The x numbers' ticks stay 1 mm either side of the plot area's edge, whatever the y axis.
        for (const Call& c : calls) {
            if (report || c.op != Call::Line || c.s != 0 || c.col != Ports::black || c.x0 != c.x1 || c.x0 == lay.main.x.Map(0)) continue;
            EXPECT_LE(std::abs(c.y1 - c.y0), 2 * 36000 + 1) << "a tick at " << c.x0;
        }
        for (const char* power : {"0.01", "0.1", "1", "10"})
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.op == Call::String && c.text == power; })) << power << " report " << report;

        v->ShowFit(LineFit::Of(FitPoints::ListPoints(*v->data), {LineFit::Model::line, LineFit::Errors::fromPoints, 0}), 0);
        EXPECT_FALSE(v->LayOut().main.y.log) << report;
    }
}

// Grid (with its zero lines), data, white bands, outlines, numbers, legend.
// A law's curve: short chords along the law, cut to the plot area, the same in both looks; the
// legend names the law with its constants.
TEST(PlotData, ALawsCurve) {
    auto v = viewOf({{0, 5}, {1, 2.5}, {2, 1.25}, {3, 0.625}});
    const LineFit::Result r = LineFit::Of(FitPoints::ListPoints(*v->data), {LineFit::Model::exp, LineFit::Errors::fromPoints, 0.01});
    ASSERT_TRUE(r.ok());
    v->ShowFit(r, 0.01);
    for (const bool report : {false, true}) {
        v->look.report = report;
        v->look.band = v->look.residuals = report;
        const auto calls = paint(*v, true);
        const auto clip = std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.op == Call::Clip; });
        ASSERT_NE(clip, calls.end()) << report;
        std::vector<Call> chords;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(chords), [&](const Call& c) {
            return c.op == Call::Line && c.s == (report ? 12600 : 18000) && c.x0 != c.x1 && c.y0 != c.y1;
        });
        EXPECT_EQ(chords.size(), 256u) << report;
        // Each chord begins where the one before it ended, and its ends lie on the law.
        for (std::size_t i = 1; i < chords.size(); ++i) EXPECT_EQ(chords[i].x0, chords[i - 1].x1) << report << " " << i;
    }
    v->look.report = false;
    const auto calls = paint(*v, true);
    const std::vector<std::string> heading = strings(calls, 3600000 + fontSize());
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_NE(heading[0].find("y = C·e^(k·x), C = "), std::string::npos) << heading[0];
    EXPECT_NE(heading[0].find(", k = "), std::string::npos) << heading[0];
    v->look.report = true;
    // A law's A and B are of its own coordinates: the axes' units are not theirs.
    v->xTitle = "t, s";
    v->yTitle = "U, V";
    const std::vector<std::string> legend = v->LegendLines();
    for (const std::string& l : legend) EXPECT_EQ(l.find(" V"), std::string::npos) << l;
    ASSERT_GE(legend.size(), 5u);
    EXPECT_EQ(legend[0].rfind("y = C·e^(k·x)", 0), 0u) << legend[0];
    EXPECT_EQ(legend[1].rfind("C = ", 0), 0u) << legend[1];
    EXPECT_EQ(legend[2].rfind("k = ", 0), 0u) << legend[2];
    EXPECT_EQ(legend[3].rfind("A = ", 0), 0u) << legend[3];
}

TEST(PlotPaint, PaintingOrder) {
    auto v = viewOf({{0, 1}, {1, 3}, {2, 5}});
    const auto calls = paint(*v);
    bool dataSeen = false;
    auto stage = [&](const Call& c) {
        if (c.col == Ports::grey25) return 0;
        if (c.op == Call::Line && c.s == 0 && !dataSeen) return 0;  // a zero line
        if (c.op == Call::Rect && c.col == Ports::white) return 2;
        if (c.op == Call::Rect && c.s == 0) return 3;
        if (c.op == Call::String && c.y0 > 3600000) return 5;
        if (c.op == Call::String || (c.op == Call::Line && c.s == 0)) return 4;
        dataSeen = true;
        return 1;  // points, bars, the fitted line
    };
    std::vector<int> stages;
    for (const Call& c : calls) {
        const int s = stage(c);
        if (stages.empty() || stages.back() != s) stages.push_back(s);
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_GE(calls.size(), 4u);
    const std::int32_t bottom = 3600000 - v->yf;
    const auto white = std::find(calls.begin(), calls.end(), Call{Call::Rect, 0, 0, 5400000, 72000, -1, Ports::white, {}});
    ASSERT_NE(white, calls.end());
    EXPECT_EQ(*(white + 1), (Call{Call::Rect, 0, bottom, 5400000, 3600000 + 4 * fontSize(), -1, Ports::white, {}}));
    EXPECT_EQ(*(white + 2), (Call{Call::Rect, 0, 0, 5400000, 3600000, 0, Ports::black, {}}));
    EXPECT_EQ(*(white + 3), (Call{Call::Rect, v->xf, 72000, 5328000, bottom, 0, Ports::black, {}}));
}

TEST(PlotObject, CopyIsASnapshot) {
    auto v = viewOf({{1, 10}, {2, 20}, {3, 30}});
    v->CalculateView();
    auto copy = std::dynamic_pointer_cast<View>(Views::CopyOf(*v));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->data, v->data);
    v->data->p->x = 99;
    v->a = 42;
    v->xmin = -5;
    EXPECT_EQ(copy->data->mn, 3);
    EXPECT_EQ(copy->xmax, v->xmax);
    EXPECT_NE(copy->a, 42);
    EXPECT_NE(copy->xmin, -5);
    std::vector<double> xs;
    for (const VellData::Point* q = copy->data->fp->next; q != nullptr; q = q->next) xs.push_back(q->x);
    EXPECT_EQ(xs, (std::vector<double>{1, 2, 3})) << "the copy holds the points in reverse position order";
}

// Random views, extreme values included: no fault, a bounded number of calls, the cursor kept.
TEST(PlotPaint, RandomViewsPaintWithinBounds) {
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    auto pick = [&](std::initializer_list<double> special) {
        std::uniform_real_distribution<double> unit(-1, 1);
        switch (rng() % 4) {
            case 0: return *(special.begin() + rng() % special.size());
            case 1: return unit(rng) * std::pow(10.0, static_cast<int>(rng() % 600) - 300);
            default: return unit(rng) * 100;
        }
    };
    const auto extremes = {0.0, 1e308, -1e308, 1e-308, 5e-324, 1e17, 1.0, -1.0};
    const auto spacings = {0.0, -1.0, 1e-300, 1e300, kInf, -kInf, kNaN, 1.0, 0.5};
    // Small lists, painted point by point, and now and then a large one, painted by coverage.
    for (int round = 0; round < 3030; ++round) {
        const bool large = round >= 3000;
        std::vector<std::pair<double, double>> points(large ? VellPlot::denseAbove + 1 + rng() % 8000 : 1 + rng() % 6);
        for (auto& p : points) p = {pick(extremes), pick(extremes)};
        const std::int32_t cursor = 1 + static_cast<std::int32_t>(rng() % points.size());
        auto v = viewOf(points, cursor);
        v->s0 = pick(extremes);
        v->au = rng() % 2 == 0;
        if (!v->au) {
            v->xmin = pick(extremes), v->xmax = pick(extremes), v->ymin = pick(extremes), v->ymax = pick(extremes);
            v->xd = pick(spacings), v->yd = pick(spacings), v->xnd = pick(spacings), v->ynd = pick(spacings);
        }
        const VellData::Point* before = v->data->p;
        const auto calls = paint(*v, rng() % 2 == 0);
        const std::size_t pointCalls = 4 * (points.size() + 1);
        ASSERT_LE(calls.size(), 298u + 198u + pointCalls + 2 * (28 + 19) + 16) << "round " << round;
        ASSERT_EQ(v->data->n, cursor);
        ASSERT_EQ(v->data->p, before);
    }
}

}  // namespace

namespace {

// The x numbers of a paint: their texts and where they start.
std::vector<Call> xNumbers(const std::vector<Call>& calls) {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.op == Call::String && c.y0 == 3582000) out.push_back(c);
    return out;
}

TEST(PlotNumbers, TheZeroTickReadsZero) {
    // Automatic scaling over x from 0 to 9 puts a number at -0.9 + 0.9, a hair from zero.
    auto v = viewOf({{0, 0}, {9, 3}, {4, 1}});
    std::vector<std::string> texts;
    for (const Call& c : xNumbers(paint(*v))) texts.push_back(c.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0.0"), texts.end());
    for (const std::string& t : texts) EXPECT_EQ(t.find("E-1"), std::string::npos) << t;
}

TEST(PlotNumbers, NeighbouringNumbersStayApart) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        std::vector<std::string> expected;  // the first numbers; empty: only "all different"
    };
    const Case cases[] = {
        {"today's four digits", {{0, 0}, {10, 20}}, {"0.0", "3.0", "6.0", "9.0"}},
        {"a large offset", {{1000001, 1}, {1000002, 2}, {1000003, 4}, {1000004, 3}, {1000005, 5}, {1000006, 6}}, {}},
    };
    for (const auto& c : cases) {
        auto v = viewOf(c.points);
        const auto numbers = xNumbers(paint(*v));
        ASSERT_GE(numbers.size(), 4u) << c.name;
        for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_NE(numbers[i].text, numbers[i - 1].text) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(numbers[i].text, c.expected[i]) << c.name;
    }
}

TEST(PlotNumbers, NumbersOfThePlotAreaStayInsideTheView) {
    for (const double wide : {1234567.25, 0.000123456789, 98765.4321}) {
        auto v = viewOf({{0, 0}, {wide, 1}, {wide / 3, 0.5}});
        paint(*v);
        for (const Call& c : xNumbers(paint(*v))) {
            const std::int32_t tick = c.x0 + VellPlot::font->StringWidth(c.text) / 2;
            if (tick > 5328000 + 1) continue;  // a number beyond the plot area is clipped as before
            EXPECT_GE(c.x0, 0) << c.text;
            EXPECT_LE(c.x0 + VellPlot::font->StringWidth(c.text), 5400000) << c.text;
        }
    }
}

TEST(PlotPaint, ARangeTooWideToDrawPaintsTheErrorLine) {
    auto v = manualView(-1e308, 1e308, 1, 0, 1, 1);
    const auto calls = paint(*v);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (Call{Call::String, 36000, fontSize(), 0, 0, 0, Ports::red, " ERROR : the range is too wide to draw "}));
}

}  // namespace

namespace {

int redPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return red;
}

TEST(PlotPictures, PicturesForOtherPeopleShowNoCurrentPoint) {
    // Point 6 current, as when a user copies the plot while editing it.
    auto v = viewOf({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 6);
    QImage screen(600, 450, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    PainterFrame::PaintView(painter, *v, false);
    painter.end();
    EXPECT_GT(redPixels(screen), 0) << "the screen shows the current point in red";
    const auto copy = Views::CopyOf(*v);
    EXPECT_EQ(redPixels(Pictures::Image(*copy, 96)), 0);
    EXPECT_EQ(redPixels(Pictures::Image(*v, 96)), 0);
}

}  // namespace

namespace {

TEST(PlotTitles, EmptyTitlesPaintAsBefore) {
    auto plain = viewOf({{0, 1}, {1, 3}, {2, 4}});
    auto titled = viewOf({{0, 1}, {1, 3}, {2, 4}});
    titled->title = titled->xTitle = titled->yTitle = "";
    EXPECT_EQ(paint(*plain), paint(*titled));
}

TEST(PlotTitles, TitlesTakeTheirPlaces) {
    auto v = viewOf({{0, 1}, {1, 3}, {2, 4}});
    const auto plainCalls = paint(*v);
    const std::int32_t plainXf = v->xf, plainYf = v->yf;
    v->title = "Ohm's law";
    v->xTitle = "I, mA";
    v->yTitle = "U, В";
    const auto calls = paint(*v);
    const std::int32_t band = fontSize() + 36000, plotTop = v->LayOut().plotTop;
    EXPECT_EQ(plotTop, 72000 + band);
    EXPECT_EQ(v->yf, plainYf + band);
    EXPECT_EQ(v->xf, plainXf + band);
    auto find = [&](Call::Op op, const std::string& text) {
        return std::find_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op && c.text == text; });
    };
    const auto title = find(Call::String, "Ohm's law");
    ASSERT_NE(title, calls.end());
    EXPECT_LT(title->y0, plotTop);  // above the plot area
    const std::int32_t centre = (v->xf + 5328000) / 2;
    EXPECT_NEAR(title->x0 + VellPlot::font->StringWidth("Ohm's law") / 2, centre, 2);
    const auto x = find(Call::String, "I, mA");
    ASSERT_NE(x, calls.end());
    EXPECT_EQ(x->y0, 3582000);  // under the x numbers, which moved up a band
    EXPECT_EQ(xNumbers(calls).size(), 1u);  // only the title stands on the numbers' old line
    const auto y = find(Call::StringUp, "U, В");
    ASSERT_NE(y, calls.end());
    EXPECT_LT(y->x0, v->xf);
    EXPECT_GT(y->y0, plotTop);
    EXPECT_LE(y->y0, 3600000 - v->yf);
    EXPECT_GT(calls.size(), plainCalls.size());
}

TEST(PlotTitles, ALongTitleIsCutWithAnEllipsis) {
    auto v = viewOf({{0, 1}, {1, 3}});
    v->title = std::string(40, 'W') + " Заголовок " + std::string(200, 'W');
    const auto calls = paint(*v);
    const auto title = std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.text.rfind("WWW", 0) == 0; });
    ASSERT_NE(title, calls.end());
    EXPECT_EQ(title->text.substr(title->text.size() - 3), "…");
    EXPECT_GE(title->x0, 0);
    EXPECT_LE(title->x0 + VellPlot::font->StringWidth(title->text), 5400000);
}

}  // namespace

// Another series shown with the current one: taken into the automatic ranges, its markers and
// line in its own colour and shape under the current series', and named in the report legend
// with its results in its colour.
TEST(PlotSeries, AnotherSeriesInItsColour) {
    auto v = viewOf({{1, 2.1}, {2, 3.9}, {3, 6.2}});
    v->s0 = 0.1;
    v->ShowFit(LineFit::Of(FitPoints::ListPoints(*v->data), {LineFit::Model::line, LineFit::Errors::common, 0.1}), 0.1);
    v->name = "cold";
    auto other = listOf({{1, 5}, {2, 9}, {8, 20}});
    const LineFit::Result otherFit = LineFit::Of(FitPoints::ListPoints(*other), {LineFit::Model::line, LineFit::Errors::common, 0.2});
    v->others.push_back({other, {}, otherFit, 0.2, 1, "hot"});
    const Ports::Color blue = SeriesStyle::Colour(1);
    for (const bool report : {false, true}) {
        v->look.report = report;
        const std::vector<Call> calls = paint(*v, true);
        EXPECT_GE(v->xmax, 8) << report;
        EXPECT_GE(v->ymax, 20) << report;
        // Three filled circles, each a polygon; the line; the bars.
        const auto circles = std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == Call::Polygon && c.col == blue && c.s == 12; });
        EXPECT_EQ(circles, 3) << report;
        const auto lines = std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == Call::Line && c.col == blue; });
        EXPECT_GE(lines, 3 * 3 + 1) << report;
        // Drawn under the current series: every blue call before the first black marker.
        const auto firstBlack = std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.op == Call::Rect && c.s == Ports::fill && c.col == Ports::black; });
        const auto lastBlue = std::find_if(calls.rbegin(), calls.rend(), [&](const Call& c) { return c.col == blue && c.op != Call::String; });
        EXPECT_LE(std::distance(calls.begin(), lastBlue.base()), std::distance(calls.begin(), firstBlack)) << report;
        if (!report) continue;
        std::vector<std::string> blueTexts, blackTexts;
        for (const Call& c : calls)
            if (c.op == Call::String) (c.col == blue ? blueTexts : blackTexts).push_back(c.text);
        ASSERT_EQ(blueTexts.size(), 3u);
        EXPECT_EQ(blueTexts[0], "hot, N = 3");
        EXPECT_EQ(blueTexts[1].substr(0, 4), "A = ");
        EXPECT_NE(std::find(blackTexts.begin(), blackTexts.end(), "cold, N = 3"), blackTexts.end());
    }
}

// Other series of many points are marked two at a time on the two cores: each is painted as it
// is when shown alone, with the same calls in its colour.
TEST(PlotSeries, ManyPointsOfSeveralSeriesPaintAsAlone) {
    auto v = manualView(0, 10, 1, 0, 10, 1);
    auto many = [](double lean) {
        auto d = VellData::NewData();
        for (int i = 0; i < 3 * VellPlot::denseAbove; ++i) {
            if (i > 0) d->AddPoint();
            d->p->x = 10.0 * i / (3 * VellPlot::denseAbove);
            d->p->y = lean * d->p->x + 0.3 * std::sin(i);
        }
        return d;
    };
    const View::Series first{many(0.3), {}, {}, 0.1, 1, "one"}, second{many(0.7), {}, {}, 0.1, 2, "two"}, third{many(0.9), {}, {}, 0.1, 3, "three"};
    auto callsIn = [](const std::vector<Call>& calls, Ports::Color colour) {
        std::vector<Call> in;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(in), [colour](const Call& c) { return c.col == colour; });
        return in;
    };
    v->others = {first, second, third};
    const std::vector<Call> together = paint(*v, true);
    for (const View::Series& alone : {first, second, third}) {
        v->others = {alone};
        const Ports::Color colour = SeriesStyle::Colour(alone.style);
        const std::vector<Call> aloneCalls = callsIn(paint(*v, true), colour);
        EXPECT_FALSE(aloneCalls.empty()) << alone.name;
        EXPECT_EQ(callsIn(together, colour), aloneCalls) << alone.name;
    }
}

// The residuals' strip shows the current series' residuals, or with the switch every series',
// each in its colour, the strip's range taking them in.
TEST(PlotSeries, EverySeriesResidualsOnTheStrip) {
    auto v = viewOf({{1, 2.1}, {2, 3.9}, {3, 6.2}});
    v->ShowFit(LineFit::Of(FitPoints::ListPoints(*v->data), {LineFit::Model::line, LineFit::Errors::common, 0.1}), 0.1);
    auto other = listOf({{1, 5}, {2, 9.5}, {3, 12}});
    v->others.push_back({other, {}, LineFit::Of(FitPoints::ListPoints(*other), {LineFit::Model::line, LineFit::Errors::common, 0.2}), 0.2, 1, "hot"});
    v->look.report = v->look.residuals = true;
    const Ports::Color blue = SeriesStyle::Colour(1);
    // Blue lines wholly inside an area: the bars and caps drawn there.
    auto markersIn = [&](const std::vector<Call>& calls, const VellPlot::Area& area) {
        std::int64_t n = 0;
        for (const Call& c : calls) {
            if (c.op != Call::Line || c.col != blue) continue;
            if (std::min(c.y0, c.y1) >= area.t && std::max(c.y0, c.y1) <= area.b) ++n;
        }
        return n;
    };
    const std::vector<Call> alone = paint(*v, true);
    const VellPlot::Area strip = v->StripArea(v->LayOut());
    EXPECT_EQ(markersIn(alone, strip), 0);
    v->look.allResiduals = true;
    const std::vector<Call> all = paint(*v, true);
    // Each of the three residuals: its bar and two caps.
    EXPECT_GE(markersIn(all, v->StripArea(v->LayOut())), 3 * 3);
    EXPECT_EQ(v->GetLook().allResiduals, true);
}
