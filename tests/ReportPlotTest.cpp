// The report look's paint, call by call: round numbers, the legend and its
// corner, the band, the residuals, and every text inside the picture and apart
// from every other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "data/fit/CommonFit.h"
#include "plot/VellPlot.h"
#include "tests/Lists.h"
#include "tests/RecordingFrame.h"

namespace {

using VellPlot::View;

constexpr Ports::Color kBandGrey = 0xE4E4E4;

std::shared_ptr<View> reportOf(const std::vector<std::pair<double, double>>& points, double s0 = 0.01) {
    auto v = std::make_shared<View>();
    v->data = listOf(points, 1);
    v->au = true;
    v->velldraw = true;
    v->look.report = true;
    v->s0 = s0;
    v->ShowFit(CommonFit::Of(fitOf(*v->data, s0), s0), s0);
    v->fit.chi2nu.reset();
    return v;
}

const std::vector<std::pair<double, double>> kOhm = {{0.5, 0.27}, {1.0, 0.51}, {1.5, 0.75}, {2.0, 1.01}, {2.5, 1.24},
                                                     {3.0, 1.50}, {3.5, 1.76}, {4.0, 1.99}, {4.5, 2.26}, {5.0, 2.49}};

// As the program has it: the layout written back into the view, then the paint.
RecordingFrame paint(View& v) {
    v.CalculateView();
    RecordingFrame f(true);
    v.Restore(f, 0, 0, 0, 0);
    return f;
}

// The texts on one baseline (upright texts: on one x), left to right.
std::vector<std::string> row(const RecordingFrame& f, Call::Op op, bool byBaseline, std::int32_t at) {
    std::vector<std::pair<std::int32_t, std::string>> found;
    for (const Call& c : f.calls)
        if (c.op == op && (byBaseline ? c.y0 : c.x0) == at) found.emplace_back(byBaseline ? c.x0 : -c.y0, c.text);
    std::sort(found.begin(), found.end());
    std::vector<std::string> texts;
    for (const auto& [where, text] : found) texts.push_back(text);
    return texts;
}

std::int32_t baselineOf(const RecordingFrame& f, const std::string& text) {
    for (const Call& c : f.calls)
        if (c.op == Call::String && c.text == text) return c.y0;
    return -1;
}

struct Box {
    std::int64_t l, t, r, b;
    bool Overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
    bool Inside(const Box& o) const { return l >= o.l && r <= o.r && t >= o.t && b <= o.b; }
};

// Where a text's ink lies: from 0.8 font sizes above its baseline to 0.25
// below.
Box inkOf(const Call& c, std::int32_t size) {
    const auto font = Fonts::dir.This(Fonts::defaultTypeface, size, Fonts::normal);
    const std::int64_t w = font->StringWidth(c.text), up = std::llround(0.8 * size), down = std::llround(0.25 * size);
    if (c.op == Call::StringUp) return {c.x0 - up, c.y0 - w, c.x0 + down, c.y0};
    return {c.x0, c.y0 - up, c.x0 + w, c.y0 + down};
}

}  // namespace

TEST(ReportPlot, OhmsLawInRoundNumbersWithTheRoundedLegend) {
    auto v = reportOf(kOhm);
    v->title = "Ohm's law";
    v->xTitle = "I, mA";
    v->yTitle = "U, V";
    v->fit.chi2nu = 0.8985;
    const RecordingFrame f = paint(*v);
    EXPECT_EQ(row(f, Call::String, true, baselineOf(f, "3")), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    std::vector<std::string> ys;
    for (const Call& c : f.calls)
        if (c.op == Call::String && c.text.size() == 3 && c.text[1] == '.') ys.push_back(c.text);
    EXPECT_EQ(ys, (std::vector<std::string>{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}));
    EXPECT_EQ(v->LegendLines(),
              (std::vector<std::string>{"y = A·x + B", "A = (0.4962 ± 0.0022) V/mA", "B = (0.013 ± 0.007) V", "χ²/ν = 0.90", "N = 10"}));
    // The view's own fields follow the ticks: Plot Options shows the range and
    // spacings used.
    EXPECT_EQ(v->xmin, 0);
    EXPECT_EQ(v->xmax, 6);
    EXPECT_EQ(v->xnd, 1);
    EXPECT_EQ(v->ymax, 3);
    EXPECT_EQ(v->ynd, 0.5);
    // The scatter's errors are marked as such.
    v->fit.shown.scatter = true;
    v->fit.chi2nu.reset();
    EXPECT_EQ(v->LegendLines()[1], "A = (0.4962 ± 0.0022) V/mA (scatter)");
    EXPECT_EQ(v->LegendLines().size(), 4u);
}

TEST(ReportPlot, AFactorOfTenGoesIntoTheTitleOrStandsAtTheAxisEnd) {
    auto v = reportOf({{1e-7, 1}, {2e-7, 2.1}, {3.1e-7, 2.9}});
    v->xTitle = "I, A";
    RecordingFrame f = paint(*v);
    EXPECT_GE(baselineOf(f, "I, A ·10⁻⁹"), 0);
    v->xTitle.clear();
    f = paint(*v);
    EXPECT_GE(baselineOf(f, "×10⁻⁹"), 0);
}

// The legend goes where it hides the fewest points, the line breaking a tie.
TEST(ReportPlot, TheLegendTakesTheEmptiestCorner) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        const char* corner;  // of the plot area
    };
    const Case cases[] = {
        {"a rising line leaves the top left", kOhm, "top left"},
        {"a falling line leaves the top right", {{0, 10}, {1, 8}, {2, 6.1}, {3, 4}, {4, 2}, {5, 0}}, "top right"},
        {"points in three corners leave the fourth",
         {{0, 10}, {0.5, 9.5}, {10, 10}, {9.5, 9.6}, {10, 0}, {9.6, 0.5}, {0.2, 0.1}, {5, 5}},
         "bottom left"},
    };
    const std::int32_t kept = VellPlot::denseAbove;
    for (const Case& c : cases)
        for (const std::int32_t denseAbove : {kept, 0}) {  // counted point by point, then on the pass of many points
            VellPlot::denseAbove = denseAbove;
            auto v = reportOf(c.points);
            v->look.line = false;
            const RecordingFrame f = paint(*v);
            VellPlot::denseAbove = kept;
            // The outlines: the plot area first, the legend's last.
            std::vector<Call> outlines;
            for (const Call& call : f.calls)
                if (call.op == Call::Rect && call.s == 0) outlines.push_back(call);
            ASSERT_GE(outlines.size(), 2u) << c.name;
            const Call& area = outlines.front();
            const Call& legend = outlines.back();
            const bool top = legend.y0 - area.y0 < area.y1 - legend.y1, left = legend.x0 - area.x0 < area.x1 - legend.x1;
            EXPECT_EQ(std::string(top ? "top " : "bottom ") + (left ? "left" : "right"), c.corner)
                << c.name << ", dense above " << denseAbove;
        }
}

// Where no corner is free of the data, marks and error bars counted, the legend stands outside
// the plot area, and the figure keeps its size; a place chosen is kept, hide what it may.
TEST(ReportPlot, TheLegendHidesNoMarkNorBar) {
    using At = PointsText::LegendAt;
    std::vector<std::pair<double, double>> everywhere;  // a 6 × 6 grid: every corner has points
    for (int i = 0; i < 36; ++i) everywhere.emplace_back(i % 6, i / 6);
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        double s0, sx;  // sx: every point's own x error, when not 0
        At at;
        const char* where;  // "inside", "right" or "below"; "top right" for a corner asked for
    };
    const Case cases[] = {
        {"Ohm's law, an 80 mm figure", {{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 8.0}, {5, 9.8}, {6, 12.1}, {7, 14.0}}, 0.3, 0, At::automatic, "inside"},
        {"points in every corner", everywhere, 0.01, 0, At::automatic, "outside"},
        {"the x bars reach the only corner without points",
         {{0, 0}, {1, 0.2}, {2, 5}, {3, 10}, {4, 10.1}, {0, 10}, {0.3, 9.7}},
         0.01, 3, At::automatic, "outside"},
        {"top right asked for", everywhere, 0.01, 0, At::topRight, "top right"},
        {"below asked for", kOhm, 0.01, 0, At::below, "below"},
        {"right asked for", kOhm, 0.01, 0, At::right, "right"},
    };
    for (const Case& c : cases) {
        auto v = reportOf(c.points, c.s0);
        if (c.sx > 0)
            for (VellData::Point* q = v->data->fp->next; q != nullptr; q = q->next) q->sx = c.sx;
        v->look.widthMm = 80;
        v->look.line = false;
        v->legendAt = static_cast<std::int32_t>(c.at);
        const Views::Size before = v->Extent();
        const RecordingFrame f = paint(*v);
        EXPECT_EQ(v->Extent().w, before.w) << c.name;
        EXPECT_EQ(v->Extent().h, before.h) << c.name;
        std::vector<Call> outlines, marks;
        for (const Call& call : f.calls) {
            if (call.op == Call::Rect && call.s == 0) outlines.push_back(call);
            const bool marker = call.op == Call::Rect && call.s == Ports::fill && call.col == Ports::black;
            const bool bar = call.op == Call::Line && call.s == View::kBarThickness;
            if (marker || bar) marks.push_back(call);
        }
        ASSERT_EQ(outlines.size(), 2u) << c.name;
        const Box area{outlines[0].x0, outlines[0].y0, outlines[0].x1, outlines[0].y1};
        const Box legend{outlines[1].x0, outlines[1].y0, outlines[1].x1, outlines[1].y1};
        EXPECT_TRUE(legend.Inside({0, 0, before.w, before.h})) << c.name;
        std::string where = legend.Inside(area) ? "inside" : legend.l >= area.r ? "right" : legend.t >= area.b ? "below" : "overlapping";
        if (c.at == At::automatic && where != "inside" && where != "overlapping") where = "outside";
        if (c.at == At::topRight && where == "inside")
            where = std::string(legend.t - area.t < area.b - legend.b ? "top " : "bottom ") + (legend.l - area.l < area.r - legend.r ? "left" : "right");
        EXPECT_EQ(where, c.where) << c.name;
        if (c.at != At::automatic) continue;
        for (const Call& m : marks) {
            const std::int32_t half = m.op == Call::Line ? m.s / 2 : 0;
            const Box ink{std::min(m.x0, m.x1) - half, std::min(m.y0, m.y1) - half, std::max(m.x0, m.x1) + half, std::max(m.y0, m.y1) + half};
            EXPECT_FALSE(ink.Overlaps(legend)) << c.name << ": " << m;
        }
    }
}

// The band: one polygon in light grey under the points, as far above the line
// as below it.
TEST(ReportPlot, TheBandLiesUnderThePointsEvenAboutTheLine) {
    auto v = reportOf(kOhm, 0.2);
    v->look.band = true;
    const RecordingFrame f = paint(*v);
    const auto band = std::find_if(f.calls.begin(), f.calls.end(), [](const Call& c) { return c.op == Call::Polygon; });
    ASSERT_NE(band, f.calls.end());
    EXPECT_EQ(band->col, kBandGrey);
    const auto firstMarker = std::find_if(f.calls.begin(), f.calls.end(),
                                          [](const Call& c) { return c.op == Call::Rect && c.s == Ports::fill && c.col == Ports::black; });
    EXPECT_LT(band - f.calls.begin(), firstMarker - f.calls.begin());
    const std::vector<Ports::Point>& corners = f.polygons[static_cast<std::size_t>(band->x0)];
    ASSERT_EQ(corners.size() % 2, 0u);
    std::int32_t narrowest = std::numeric_limits<std::int32_t>::max(), widest = 0;
    for (std::size_t i = 0; i < corners.size() / 2; ++i) {
        const Ports::Point upper = corners[i], lower = corners[corners.size() - 1 - i];
        EXPECT_EQ(upper.x, lower.x);
        const double x = v->xmin + (upper.x - v->xf) / v->xm;
        const double lineY = 3600000 - v->yf - (v->a * x + v->b - v->ymin) * v->ym;
        EXPECT_NEAR(lineY - upper.y, lower.y - lineY, 2.0) << i;
        narrowest = std::min(narrowest, lower.y - upper.y);
        widest = std::max(widest, lower.y - upper.y);
    }
    EXPECT_GT(widest,
              narrowest);  // narrowest near the middle of the data, as σ of A·x + B is
}

// The residuals: a strip under the plot on the same x, each point at y − (A·x +
// B), a zero line.
TEST(ReportPlot, ResidualsStandInAStripOfTheirOwn) {
    auto v = reportOf({{0, 0}, {1, 1.5}, {2, 1.5}, {3, 3}});  // residuals −0.15, 0.45, −0.45, 0.15
    v->look.residuals = true;
    const RecordingFrame f = paint(*v);
    std::vector<Call> outlines, markers;
    for (const Call& c : f.calls) {
        if (c.op == Call::Rect && c.s == 0) outlines.push_back(c);
        if (c.op == Call::Rect && c.s == Ports::fill && c.col == Ports::black) markers.push_back(c);
    }
    ASSERT_GE(outlines.size(), 2u);
    const Call& strip = outlines[0];
    const Call& main = outlines[1];
    EXPECT_GT(strip.y0, main.y1);  // under the plot
    EXPECT_EQ(strip.x0, main.x0);  // on the same x
    EXPECT_EQ(strip.x1, main.x1);
    ASSERT_EQ(markers.size(), 8u);  // four in the plot, four in the strip
    std::vector<std::int32_t> stripY;
    for (const Call& m : markers)
        if (m.y0 > strip.y0 && m.y1 < strip.y1) stripY.push_back((m.y0 + m.y1) / 2);
    ASSERT_EQ(stripY.size(), 4u);
    // Drawn from the last point to the first: 0.15, −0.45, 0.45, −0.15; up is
    // smaller y.
    EXPECT_LT(stripY[2], stripY[0]);
    EXPECT_LT(stripY[0], stripY[3]);
    EXPECT_LT(stripY[3], stripY[1]);
    EXPECT_NEAR(stripY[0] + stripY[3], stripY[2] + stripY[1],
                2);  // symmetric about the zero line
    const bool zeroLine = std::any_of(f.calls.begin(), f.calls.end(), [&](const Call& c) {
        return c.op == Call::Line && c.s == 0 && c.col == Ports::black && c.y0 == c.y1 && std::abs(2 * c.y0 - stripY[0] - stripY[3]) <= 2;
    });
    EXPECT_TRUE(zeroLine);
}

// A point out of the fit has no residual, few points or many; the legend counts the points fitted.
TEST(ReportPlot, PointsOutOfTheFitHaveNoResidual) {
    for (const int count : {4, 6000}) {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < count; ++i) points.push_back({i, i + (i % 2 ? 0.5 : -0.5)});
        auto v = reportOf(points);
        v->look.residuals = true;
        v->data->SetPos(count);  // the last point, by hand
        v->data->SetIn(false);
        v->fitRange = {-1, count - 1.5};
        v->ShowFit(CommonFit::Of(fitOf(*v->data, 0.01), 0.01), 0.01);
        v->fit.n = count - 1;
        const RecordingFrame f = paint(*v);
        std::vector<Call> outlines;
        std::int32_t stripRight = 0, greyRight = 0;
        for (const Call& c : f.calls)
            if (c.op == Call::Rect && c.s == 0) outlines.push_back(c);
        ASSERT_GE(outlines.size(), 2u);
        const Call& strip = outlines[0];
        for (const Call& c : f.calls) {
            if (c.op != Call::Rect || c.x1 - c.x0 > 100000) continue;  // markers, not areas
            if (c.col == Ports::black && c.s == Ports::fill && c.y0 > strip.y0) stripRight = std::max(stripRight, c.x1);
            if (c.col == View::kOutGrey) greyRight = std::max(greyRight, c.x1);
        }
        EXPECT_GT(greyRight, stripRight) << count << " points: the last has no residual";
        EXPECT_GT(greyRight, 0) << count;
        EXPECT_GT(baselineOf(f, "N = " + std::to_string(count - 1) + " of " + std::to_string(count)), 0) << count;
    }
}

// With a formula fitted, Log axes makes each axis logarithmic whose points all lie above 0: a
// decay's y from t = 0, a resonance's both.
TEST(ReportPlot, AFormulasLogAxesAreThoseAbove0) {
    for (const auto& [points, across, up] : {std::tuple{std::vector<std::pair<double, double>>{{0, 5}, {1, 3}, {2, 2}}, false, true},
                                             {std::vector<std::pair<double, double>>{{1, 1.2}, {30, 5.8}, {80, 0.4}}, true, true},
                                             {std::vector<std::pair<double, double>>{{1, -1}, {2, 3}}, true, false}}) {
        VellPlot::Scene scene;
        scene.current.data = listOf(points, 1);
        scene.current.formula.model = "A*exp(-x/tau)";
        scene.look.report = true;
        scene.look.logAxes = true;
        View v;
        v.Show(scene);
        EXPECT_EQ(v.LogAcross(), across) << points.front().first;
        EXPECT_EQ(v.LogUp(), up) << points.front().first;
        scene.look.logAxes = false;
        v.Show(scene);
        EXPECT_FALSE(v.LogAcross() || v.LogUp());
    }
}

// A zoom or a pan shows ranges of any ends; the ticks stay at round numbers with the digits
// they need, never 11.485801417.
TEST(ReportPlot, AZoomKeepsRoundTicks) {
    auto v = reportOf(kOhm);
    v->ShowRanges(1.485801417, 3.1, 0.8953486, 1.7);
    const RecordingFrame f = paint(*v);
    std::size_t numbers = 0;
    for (const Call& c : f.calls) {
        if (c.op != Call::String || c.text.empty() || c.text.find_first_not_of("0123456789.") != std::string::npos) continue;
        std::string digits = c.text;
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        digits.erase(0, digits.find_first_not_of('0'));
        EXPECT_LE(digits.size(), 2u) << c.text;
        ++numbers;
    }
    EXPECT_GE(numbers, 6u);
}

// At one column's width the residuals' strip has its numbers, either side of 0, and they are
// of the points in the fit alone: one far off and left out widens nothing.
TEST(ReportPlot, TheStripsNumbersAtOneColumn) {
    std::vector<std::pair<double, double>> points = kOhm;
    points.emplace_back(5.5, 40);
    auto v = reportOf(points);
    v->data->SetInAt({11}, {false});
    v->ShowFit(CommonFit::Of(fitOf(*v->data, 0.01), 0.01), 0.01);
    v->look.residuals = true;
    v->look.widthMm = 80;
    const RecordingFrame f = paint(*v);
    std::vector<Box> areas;
    for (const Call& c : f.calls)
        if (c.op == Call::Rect && c.s == 0 && areas.size() < 2) areas.push_back({c.x0, c.y0, c.x1, c.y1});
    ASSERT_EQ(areas.size(), 2u);
    // The strip is the lower of the two.
    const Box& strip = areas[0].b - areas[0].t < areas[1].b - areas[1].t ? areas[0] : areas[1];
    std::vector<double> numbers;
    for (const Call& c : f.calls)
        if (c.op == Call::String && c.x0 < strip.l && c.y0 > strip.t && c.y0 < strip.b + (strip.b - strip.t) / 4) {
            std::string text = c.text;
            if (text.rfind("−", 0) == 0) text.replace(0, std::string("−").size(), "-");
            numbers.push_back(std::stod(text));
        }
    ASSERT_GE(numbers.size(), 3u);
    EXPECT_LT(*std::max_element(numbers.begin(), numbers.end()), 1.0) << ::testing::PrintToString(numbers);
    EXPECT_LT(*std::min_element(numbers.begin(), numbers.end()), 0.0);
}

// Over random views at every width: each text inside the picture, no two texts
// overlapping, and a text either in the legend or clear of the plot areas.
TEST(ReportPlot, NoTextOverlapsAnotherOrLeavesThePicture) {
    const char* replay = std::getenv("VELL_SEED");
    const unsigned seed = replay != nullptr ? static_cast<unsigned>(std::stoul(replay)) : std::random_device{}();
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const std::string words[] = {"", "U, V", "Time (s)", "Сила тока I, мА", std::string(300, 'W')};
    for (int run = 0; run < 10000; ++run) {
        const std::string where = "seed " + std::to_string(seed) + ", view " + std::to_string(run);
        const double scale = std::pow(10, 40 * unit(random) - 20), offset = unit(random) < 0.3 ? std::pow(10, 12 * unit(random)) : 0;
        std::vector<std::pair<double, double>> points;
        const int n = 1 + static_cast<int>(unit(random) * 25);
        for (int i = 0; i < n; ++i) points.emplace_back(offset + scale * unit(random), scale * (i + unit(random)) - offset);
        auto v = reportOf(points, scale * unit(random) * 0.3);
        const std::int32_t widths[] = {80, 120, 150, 170, static_cast<std::int32_t>(40 + 360 * unit(random))};
        v->look.widthMm = widths[run % 5];
        v->title = words[random() % 5];
        v->xTitle = words[random() % 5];
        v->yTitle = words[random() % 5];
        v->look.band = unit(random) < 0.5;
        v->look.residuals = unit(random) < 0.5;
        v->look.legend = unit(random) < 0.8;
        v->legendAt = static_cast<std::int32_t>(random() % std::size(PointsText::kLegendAtWords));
        v->fit.chi2nu = unit(random) < 0.5 ? std::optional<double>(10 * unit(random)) : std::nullopt;
        if (unit(random) < 0.3) {
            v->au = false;
            v->xmin = scale * (unit(random) - 0.5), v->xmax = v->xmin + scale * unit(random);
            v->ymin = scale * (unit(random) - 0.5), v->ymax = v->ymin + scale * unit(random);
            v->xd = v->xnd = scale * unit(random) * 0.3;
            v->yd = v->ynd = scale * unit(random) * 0.3;
        }
        const RecordingFrame f = paint(*v);
        const Views::Size size = v->Extent();
        std::string all = where + " (width " + std::to_string(v->look.widthMm) + (v->au ? "" : ", typed ranges") + "):";
        for (const Call& c : f.calls)
            if (c.op == Call::String || c.op == Call::StringUp)
                all += " [" + c.text.substr(0, 20) + " @" + std::to_string(c.x0) + "," + std::to_string(c.y0) + "]";
        const Box picture{0, 0, size.w, size.h};
        std::vector<Box> areas, legends, texts;
        for (const Call& c : f.calls)
            if (c.op == Call::Rect && c.s == 0)
                (areas.size() < (v->look.residuals ? 2u : 1u) ? areas : legends).push_back({c.x0, c.y0, c.x1, c.y1});
        std::size_t text = 0;
        for (const Call& c : f.calls) {
            if (c.op != Call::String && c.op != Call::StringUp) continue;
            const Box ink = inkOf(c, f.fontSizes[text++]);
            if (c.col == Ports::red) continue;  // the line that says the range cannot be drawn
            ASSERT_TRUE(ink.Inside(picture)) << all << "\n\"" << c.text << "\"";
            for (const Box& other : texts) ASSERT_FALSE(ink.Overlaps(other)) << all << "\n\"" << c.text << "\"";
            const bool inLegend = std::any_of(legends.begin(), legends.end(), [&](const Box& l) { return ink.Inside(l); });
            for (const Box& l : legends) {
                ASSERT_TRUE(l.Inside(picture)) << all;
                for (const Box& area : areas) ASSERT_TRUE(l.Inside(area) || !l.Overlaps(area)) << all;  // in the plot area or clear of it
            }
            for (const Box& area : areas) ASSERT_FALSE(!inLegend && ink.Overlaps(area)) << all << "\n\"" << c.text << "\"";
            texts.push_back(ink);
        }
    }
}
