// The report look's legend: its lines, and where it stands. In a corner of the plot area it
// takes the one that hides nothing of the data, marks and error bars counted, the fitted line
// breaking a tie; where every corner would hide some, it stands outside, beside the plot area
// or under it, which narrows or lowers the plot area while the figure keeps its size. A
// document of many points is counted as it is painted instead, and its legend takes the corner
// that hides the fewest.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QtGlobal>

#include "data/fit/FitLaw.h"
#include "data/fit/LineResult.h"
#include "data/fit/RoundedResult.h"
#include "data/text/NumberText.h"
#include "data/text/Units.h"
#include "framework/Language.h"
#include "plot/Layout.h"
#include "plot/VellPlot.h"

namespace VellPlot {

namespace {

constexpr std::int32_t kInset = Ports::mm;         // the legend from the plot area's frame
constexpr std::int32_t kMargin = 1.5 * Ports::mm;  // the legend's text from its frame
constexpr std::int32_t kApart = Ports::mm;         // a legend outside from the edge of the picture
// A legend outside takes at most this share of the figure's width beside the plot area, or of
// its height under it.
constexpr std::int32_t kOutsideShare = 5;  // fifths
constexpr std::int32_t kOutsideMost = 2;

// The legend's lines stand this far apart.
std::int32_t legendLineHeight(const Fonts::Font& in) { return static_cast<std::int32_t>(1.2 * in.size); }

// The width is widened to 64 bits before the product, since areas are in fine units: at 36000
// units to the millimetre a square of 100 mm has about 1.3e13 of them, far beyond 32 bits.
std::int64_t sizeOf(const Area& a) { return static_cast<std::int64_t>(a.Width()) * a.Height(); }

// A figure's minus as type sets it, "A = −1.97", as the axis numbers have it; a hyphen in a word
// or a date ("R-2", "2019-12-03") stays.
std::string typeset(const std::string& line) {
    std::string out;
    // The line is walked byte by byte. That leaves UTF-8 letters such as χ intact, because a
    // hyphen's byte does not occur inside a longer character. The hyphen of "1e-5" stays too, as
    // it follows a letter.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool minus = line[i] == '-' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9' &&
                           (i == 0 || line[i - 1] == ' ' || line[i - 1] == '(' || line[i - 1] == '=');
        out += minus ? std::string("\u2212") : std::string(1, line[i]);
    }
    return out;
}

}  // namespace

// The order of the lines matters to PlanLegend: the law stands first and is kept on a row of its
// own when the others are joined. A failed fit gives just two lines, the law with its note and the
// point count.
std::vector<std::string> View::LegendLines() const {
    const FitResult::Result result = Result();
    const std::string name = FitName();
    const std::string& law = result.equation;
    std::vector<std::string> lines{name.empty() ? law : law + ", " + name};
    const std::string n = Own().PointCount();
    if (!result.ok()) return {lines[0] + Language::Text("Plot", QT_TRANSLATE_NOOP("Plot", ": no fit")), n};
    for (const FitResult::Parameter& c : result.constants) lines.push_back(RoundedLine(result, c, {}));
    const Units::Line units = Units::OfModel(result.model, XAxis(), YAxis());
    for (const FitResult::Parameter& p : result.parameters) lines.push_back(RoundedLine(result, p, Units::OfParameter(units, p.name)));
    if (look.quantities) lines.insert(lines.end(), quantities.begin(), quantities.end());
    // A missing or non-finite value gives no line. From 10 up it is rounded to a whole number
    // first, so 12.6 reads 13; below 10 two significant digits are asked for.
    if (result.chi2nu && std::isfinite(*result.chi2nu))
        lines.push_back("χ²/ν = " + (*result.chi2nu >= 10 ? NumberText::Significant(std::round(*result.chi2nu), 15) : NumberText::Significant(*result.chi2nu, 2, true)));
    lines.push_back(n);
    // Done last, so that the quantities and the fit's name get the same minus as the numbers
    // written here.
    for (std::string& line : lines) line = typeset(line);
    return lines;
}

std::string View::RoundedLine(const FitResult::Result& result, const FitResult::Parameter& p, const std::string& unit) {
    // Without a usable error there is nothing to round the value by, so it gets six significant
    // digits and no unit. The negated comparison also catches a NaN, which `p.shown <= 0` would
    // let through.
    if (!(p.shown > 0) || !std::isfinite(p.shown)) return p.name + " = " + NumberText::Significant(p.value, 6);
    return Units::With(RoundedResult::Text(p.name, p.value, p.shown), unit) + (result.scatterShown ? Language::Text("Plot", QT_TRANSLATE_NOOP("Plot", " (scatter)")) : "");
}

// With several series each line carries its series' ink, which ties it to the points. A series
// gives a heading and its parameters only; constants, quantities and χ²/ν are left to the legend
// of a single series.
std::vector<std::pair<std::string, Ports::Color>> View::SeriesLegendLines() const {
    std::vector<std::pair<std::string, Ports::Color>> lines;
    auto add = [&](const SeriesItem& v) {
        const FitResult::Result result = v.Result();
        const std::string heading = (v.Of().name.empty() ? result.equation : v.Of().name) + ", " + v.PointCount();
        lines.emplace_back(heading, v.Ink());
        if (!result.ok()) {
            lines.emplace_back(Language::Text("Plot", QT_TRANSLATE_NOOP("Plot", "no fit")), v.Ink());
            return;
        }
        const Units::Line units = Units::OfModel(result.model, XAxis(), YAxis());
        for (const FitResult::Parameter& p : result.parameters) lines.emplace_back(RoundedLine(result, p, Units::OfParameter(units, p.name)), v.Ink());
    };
    add(Own());
    for (const Series& other : others) add(Other(other));
    for (auto& [line, ink] : lines) line = typeset(line);
    return lines;
}

// `across` and `down` are the room for the text alone; callers take the margins off first, and w
// and h have them added back. A plan without lines means that there is no room, and callers test
// for that before placing or drawing.
View::LegendPlan View::PlanLegend(const Fonts::Font& in, std::int32_t across, std::int32_t down, bool rows) const {
    LegendPlan plan;
    const std::int32_t lineHeight = legendLineHeight(in);
    if (across < in.size || down < lineHeight) return plan;
    if (others.empty()) {
        plan.lines = LegendLines();
        // Under a narrow figure the legend is wide and low: after the fit's own line, the
        // figures side by side as far as the width goes ("A = …, B = …", "χ²/ν = 0.57, N = 8").
        if (rows && plan.lines.size() > 2) {
            std::vector<std::string> joined{plan.lines.front(), plan.lines[1]};
            // Each figure joins the last row while the row still fits, else it starts a new one.
            // If "A = 2, B = 1" fits but not with χ²/ν added, χ²/ν opens the next row and N is
            // tried there.
            for (std::size_t i = 2; i < plan.lines.size(); ++i) {
                const std::string both = joined.back() + ", " + plan.lines[i];
                if (joined.size() > 1 && in.StringWidth(both) <= across) joined.back() = both;
                else joined.push_back(plan.lines[i]);
            }
            plan.lines = std::move(joined);
        }
        plan.colours.assign(plan.lines.size(), Ports::black);
    } else {
        for (auto& [text, colour] : SeriesLegendLines()) {
            plan.lines.push_back(std::move(text));
            plan.colours.push_back(colour);
        }
    }
    const std::size_t all = plan.lines.size();
    // Lines that do not fit are dropped from the end: room for 2.5 line heights keeps two. The
    // check above ensures at least one. The colours keep their full length, which does no harm as
    // they are read by the index of a line.
    plan.lines.resize(std::min(all, static_cast<std::size_t>(down / lineHeight)));
    plan.whole = plan.lines.size() == all;
    std::int32_t widest = 0;
    for (std::string& l : plan.lines) {
        std::string fitted = Fitted(l, across, in);
        // One dropped or shortened line is enough to make the plan not whole, which PlaceLegend
        // weighs before the size of the plot area.
        plan.whole = plan.whole && fitted == l;
        l = std::move(fitted);
        widest = std::max(widest, in.StringWidth(l));
    }
    plan.w = widest + 2 * kMargin;
    plan.h = static_cast<std::int32_t>(plan.lines.size()) * lineHeight + 2 * kMargin;
    return plan;
}

View::LegendPlan View::PlanInside(const Fonts::Font& in, const Area& area) const {
    LegendPlan plan = PlanLegend(in, area.Width() - 2 * kInset - 2 * kMargin, area.Height() - 2 * kInset - 2 * kMargin);
    const std::int32_t w = plan.w, h = plan.h;
    const std::int32_t left = area.l + kInset, right = area.r - kInset, top = area.t + kInset, bottom = area.b - kInset;
    // The order is that of legendCorner and of the bits in CornerCount: top left, top right,
    // bottom right, bottom left. In an area from 10 to 110 mm across, a box 30 mm wide takes 11 to
    // 41 or 79 to 109.
    plan.places = {Area{left, top, left + w, top + h}, Area{right - w, top, right, top + h}, Area{right - w, bottom - h, right, bottom},
                   Area{left, bottom - h, left + w, bottom}};
    // Filled by position, in the order of CornerCount's fields. All the bounds are doubles, so
    // reordering the fields there would still compile and would count under the wrong boxes. The
    // last braces start the counts at zero.
    plan.under = {static_cast<double>(left - kHalfMarker),
                  static_cast<double>(left + w + kHalfMarker),
                  static_cast<double>(right - w - kHalfMarker),
                  static_cast<double>(right + kHalfMarker),
                  static_cast<double>(top - kHalfMarker),
                  static_cast<double>(top + h + kHalfMarker),
                  static_cast<double>(bottom - h - kHalfMarker),
                  static_cast<double>(bottom + kHalfMarker),
                  {}};
    return plan;
}

// Plans again at painting what PlaceLegend settled, from the box kept in the layout. A box
// starting at or below the plot area's bottom is the one under it, so its rows are joined as they
// were then; the box is as wide as its widest row, which leads to the same joins.
View::LegendPlan View::PlanFor(const Fonts::Font& in, const Layout& layout) const {
    const Area& outside = layout.report.legendOutside;
    if (outside.Width() <= 0) return PlanInside(in, layout.report.main);
    LegendPlan plan = PlanLegend(in, outside.Width() - 2 * kMargin, outside.Height() - 2 * kMargin, outside.t >= layout.report.main.b);
    // All four places are the same box, so whichever index DrawLegend uses gives it.
    plan.places.fill({outside.l, outside.t, outside.l + plan.w, outside.t + plan.h});
    return plan;
}

// One series with too many points is enough to put the choice of the corner off until the points
// are painted.
bool View::PointByPoint() const {
    return data->mn <= denseAbove && std::all_of(others.begin(), others.end(), [](const Series& s) { return s.data->mn <= denseAbove; });
}

std::size_t View::Emptiest(const std::array<std::int64_t, 4>& counts, const LegendPlan& plan, const Layout& layout) const {
    std::array<std::int64_t, 4> hidden{};
    const ScaleMap &mx = layout.main.x, &my = layout.main.y;
    const double y0 = my.origin;
    for (std::size_t c = 0; c < plan.places.size(); ++c) {
        // Points count double and the line adds one, so the line decides only between equal
        // counts. Counts of 1, 0, 0, 2 with the line through the top right give 2, 1, 0, 4, and
        // the bottom right wins.
        hidden[c] = 2 * counts[c];
        if (!look.line || !std::isfinite(a) || !std::isfinite(b)) continue;
        // The height of the line in the frame, where y grows downwards, at a frame x taken back to
        // the data. It stays a double, as the line may run far outside the frame.
        auto lineAt = [&](std::int32_t frameX) { return y0 - (my.Along(FitLaw::At(fit.model, a, b, mx.Unmap(frameX))) - my.from) * my.scale; };
        const double left = lineAt(plan.places[c].l), right = lineAt(plan.places[c].r);
        // The line is looked at only at the box's two sides, and counts when the span between
        // those heights meets the box. With the box from 10 to 40, heights of 60 and 30 do.
        hidden[c] += std::max(left, right) >= plan.places[c].t && std::min(left, right) <= plan.places[c].b;
    }
    // Among equals the first is taken, so an empty plot gets its legend at the top left.
    return static_cast<std::size_t>(std::min_element(hidden.begin(), hidden.end()) - hidden.begin());
}

void View::PlaceLegend(Layout& lay, const Ranges& given, const Fonts::Font& in) const {
    ReportLayout& out = lay.report;
    const auto at = static_cast<PointsText::LegendAt>(legendAt);
    if (at >= PointsText::LegendAt::topLeft && at <= PointsText::LegendAt::bottomLeft) {
        // This needs the four corner values of LegendAt to follow one another in the order of the
        // corner numbers.
        out.legendCorner = legendAt - static_cast<std::int32_t>(PointsText::LegendAt::topLeft);
        return;
    }
    if (at != PointsText::LegendAt::right && at != PointsText::LegendAt::below) {
        // Corner and outside box stay unset here, which tells ReportPaint to count the points
        // under the places and DrawLegend to choose among them.
        if (!PointByPoint()) return;
        const LegendPlan plan = PlanInside(in, out.main);
        if (plan.lines.empty()) return;
        std::array<std::int64_t, 4> reaching{};
        Own().CountReaching(lay.main, plan.places, reaching);
        for (const Series& other : others) Other(other).CountReaching(lay.main, plan.places, reaching);
        const std::size_t corner = Emptiest(reaching, plan, lay);
        // Kept even when points are hidden: if no place outside works out below, the legend falls
        // back on this corner. The line alone does not send it outside, as only the points are
        // tested next.
        out.legendCorner = static_cast<std::int32_t>(corner);
        if (reaching[corner] == 0) return;
    }
    // Beside the plot area or under it; left to the program, where every line shows in full,
    // and of those where it leaves the plot area larger.
    const Views::Size whole = Extent();
    std::optional<Layout> best;
    bool bestWhole = false;
    for (const bool beside : {true, false}) {
        if (at == (beside ? PointsText::LegendAt::below : PointsText::LegendAt::right)) continue;
        // Beside a figure 200 mm wide the box may take 80 mm, which leaves 77 mm for the text
        // after the margins.
        const std::int32_t across = beside ? whole.w * kOutsideMost / kOutsideShare : whole.w - out.main.l - kApart;
        const std::int32_t down = beside ? out.main.Height() : whole.h * kOutsideMost / kOutsideShare;
        const LegendPlan plan = PlanLegend(in, across - 2 * kMargin, down - 2 * kMargin, !beside);
        if (plan.lines.empty()) continue;
        Layout tried;
        tried.ranges = given;
        // The report is laid out anew in what the box leaves of the picture, so ticks, numbers and
        // titles suit the smaller plot area. The ranges are those given at first.
        LayOutReport(tried, in, beside ? Views::Size{whole.w - plan.w - kApart, whole.h} : Views::Size{whole.w, whole.h - plan.h - kApart});
        if (!tried.report.drawable) continue;
        const Area& main = tried.report.main;
        if (beside) {
            tried.report.legendOutside = {whole.w - kApart - plan.w, main.t, whole.w - kApart, main.t + std::min(plan.h, main.Height())};
        } else {
            // The box lines up with the plot area's left edge, but moves left where it would pass
            // the right margin. The room was measured from the first layout, and the new one may
            // start further right.
            const std::int32_t left = std::max(kApart, std::min(main.l, whole.w - kApart - plan.w));
            tried.report.legendOutside = {left, whole.h - kApart - plan.h, left + plan.w, whole.h - kApart};
        }
        // Pairs compare by their first part, so a whole legend beats a cut one however much plot
        // area it costs. On a full tie the place beside stays, being tried first.
        if (!best || std::pair(plan.whole, sizeOf(main)) > std::pair(bestWhole, sizeOf(best->report.main))) {
            best = std::move(tried);
            bestWhole = plan.whole;
        }
    }
    if (best) lay = std::move(*best);
}

// To be called after the points are painted: without a settled place the corner comes from the
// counts gathered on the way, and the white box has to cover what lies under it.
void View::DrawLegend(Views::Frame& f, const Fonts::Font& in, const LegendPlan& plan, const Layout& layout) const {
    const ReportLayout& lay = layout.report;
    const std::size_t corner = lay.legendOutside.Width() > 0 ? 0
                               : lay.legendCorner >= 0   ? static_cast<std::size_t>(lay.legendCorner)
                                                         : Emptiest(plan.under.counts, plan, layout);
    const Area& box = plan.places[corner];
    f.DrawRect(box.l, box.t, box.r, box.b, Ports::fill, Ports::white);
    f.DrawRect(box.l, box.t, box.r, box.b, 0, Ports::black);
    const std::int32_t lineHeight = legendLineHeight(in);
    // Baselines lie one ascent below each row's top: with a font size of 10, at 8, 20 and 32 below
    // the margin.
    for (std::size_t i = 0; i < plan.lines.size(); ++i)
        f.DrawString(box.l + kMargin,
                     box.t + kMargin + static_cast<std::int32_t>(i) * lineHeight + static_cast<std::int32_t>(kAscent * in.size),
                     plan.colours[i], plan.lines[i], in);
}

}  // namespace VellPlot
