// The report look's layout: rows and columns for the texts, then ticks that fit
// the room left.

#include "plot/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "data/points/ChainHalves.h"
#include "plot/VellPlot.h"

namespace VellPlot {

namespace {

constexpr std::int32_t kPad = Ports::mm;      // around the whole picture
constexpr std::int32_t kGap = Ports::mm / 2;  // between a text and what it labels
constexpr std::int32_t kMostTicks = 8;
constexpr std::int32_t kMostStripTicks = 5;
// The strip is titled after y ("ΔI, mA") where y's title is at most this many bytes.
constexpr std::size_t kLongestStripTitle = 16;
constexpr double kPitch = 1.6;                  // y numbers at least this many font sizes apart
constexpr std::int32_t kClearance = Ports::mm;  // between the data and the frame

struct Reach {
    double lo = std::numeric_limits<double>::infinity(), hi = -std::numeric_limits<double>::infinity();
    // A NaN is passed over.
    void Take(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    void Join(const Reach& other) {
        lo = std::min(lo, other.lo);
        hi = std::max(hi, other.hi);
    }
};

// The data's reach widened by a marker and a little more at each end, on an
// axis `length` units long: a point at the end of the data never touches the
// frame.
Reach padded(const Reach& data, std::int32_t length) {
    const double by = (data.hi - data.lo) * kClearance / std::max(length, kClearance + 1);
    return {data.lo - by, data.hi + by};
}

std::int32_t widest(const RoundTicks::Axis& a, const Fonts::Font& font) {
    std::int32_t w = 0;
    for (std::int32_t i = 0; i < a.count; ++i) w = std::max(w, font.StringWidth(a.Label(i)));
    return w;
}

// A title with its axis's note ("I, mA ·10⁻³"), or the note alone ("×10⁻³").
std::string withNote(const std::string& title, const std::string& note) {
    if (note.empty()) return title;
    if (title.empty()) return note.rfind("·", 0) == 0 ? "×" + note.substr(std::string("·").size()) : note;
    return title + " " + note;
}

// Ticks along the axis s: round ones around the data (taken along it) when scaling
// is automatic, else the typed spacing in the typed range; on a logarithmic axis,
// powers of ten. `ends` is the range the axis is to show: the automatic one
// reaches to round ticks, its first and last.
RoundTicks::Axis ticks(const ScaleMap& s, bool automatic, const Reach& data, double lo, double hi, double spacing, std::int32_t most,
                       std::pair<double, double>& ends) {
    ends = {lo, hi};
    if (s.log) {
        if (automatic) {
            ends = std::isfinite(data.lo) && std::isfinite(data.hi) ? std::pair{s.Value(data.lo), s.Value(data.hi)} : std::pair{1.0, 10.0};
            RoundTicks::WidenLogarithmic(ends.first, ends.second);
        }
        return RoundTicks::Logarithmic(ends.first, ends.second, most);
    }
    const RoundTicks::Axis a = automatic ? RoundTicks::Widened(data.lo, data.hi, most) : RoundTicks::Spaced(lo, hi, spacing, most);
    if (automatic && a.count > 0) ends = {a.At(0), a.At(a.count - 1)};
    return a;
}

// The least distance between neighbouring ticks along the axis s.
double narrowest(const RoundTicks::Axis& a, const ScaleMap& s) {
    if (!s.log) return a.step;
    double least = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 1; i < a.count; ++i) least = std::min(least, s.Along(a.At(i)) - s.Along(a.At(i - 1)));
    return least;
}

// Grid lines at every number, or at the halves between them when there are
// fewer than five; on a logarithmic axis at 1, 2 and 5 × 10ⁿ.
RoundTicks::Axis grid(const ScaleMap& s, const RoundTicks::Axis& numbers, double lo, double hi) {
    if (s.log) return RoundTicks::LogGrid(numbers, lo, hi, 4 * kMostTicks);
    if (numbers.count == 0 || numbers.count >= 5) return numbers;
    return RoundTicks::Spaced(lo, hi, numbers.step / 2, 2 * kMostTicks + 1);
}

}  // namespace

void View::LayOutReport(Layout& lay, const Fonts::Font& in, const Views::Size size) const {
    ReportLayout& out = lay.report;
    Ranges& range = lay.ranges;
    const std::int32_t fs = in.size;
    const std::int32_t row = static_cast<std::int32_t>((kAscent + kDescent) * fs);
    const std::int32_t halfNumber = static_cast<std::int32_t>((kAscent + kDescent) / 2 * fs) + 1;
    const bool fitted = Own().HasFit();

    // The data with their bars along the axes, and the residuals with theirs; a long
    // list by two threads. An error not given is NaN, which the reach passes over;
    // without errors of their own the points' bars are all S0 on a linear axis,
    // added once at the end.
    struct Reaches {
        Reach xs, ys, rs;
    };
    const ScaleMap across{.log = LogAcross()}, up{.upwards = true, .log = LogUp()};
    const bool fitResiduals = look.residuals && fitted;
    // The reaches of a series' points; of the residuals for this one alone, which the strip shows.
    auto reachesOf = [&](const SeriesItem& series, bool withResiduals) {
        const VellData::Data& data = series.Data();
        const bool barEach = data.AnyErrors() || up.log;
        const Residual residual = series.Residuals();
        const double s0 = series.Of().s0;
        // Whether any point is out of the fit, which then has no residual on the strip: asked of
        // each point only where some are.
        const bool apart = series.Apart();
        auto walk = [&](const VellData::Point* from, const VellData::Point* to) {
            Reaches r;
            for (const VellData::Point* q = from; q != to; q = q->next) {
                const double x = across.Along(q->x), y = up.Along(q->y);
                r.xs.Take(x);
                r.ys.Take(y);
                if (!withResiduals && !barEach) continue;
                const double error = VellData::Given(q->sy) ? q->sy : s0;
                if (double at = 0, atError = 0; withResiduals && (!apart || series.Fitted(*q)) && residual.Of(q->x, q->y, error, at, atError))
                    r.rs.Take(std::fabs(at) + std::fabs(atError));
                if (!barEach) continue;
                const double sx = across.Reach(q->x, q->sx), sy = up.Reach(q->y, error);
                r.xs.Take(x - sx);
                r.xs.Take(x + sx);
                r.ys.Take(y - sy);
                r.ys.Take(y + sy);
            }
            return r;
        };
        const std::array<Reaches, 2> halves = ChainHalves::Halves(data.fp->next, ChainHalves::SplitAt(data), walk);
        Reaches all = halves[0];
        all.xs.Join(halves[1].xs);
        all.ys.Join(halves[1].ys);
        all.rs.Join(halves[1].rs);
        if (!barEach) all.ys.Join({all.ys.lo - std::fabs(s0), all.ys.hi + std::fabs(s0)});
        return all;
    };
    // Typed ranges without residuals need no pass at all.
    Reaches all = au || fitResiduals ? reachesOf(Own(), fitResiduals) : Reaches{};
    // The other series' points, and with every series' residuals on the strip, theirs.
    const bool otherResiduals = fitResiduals && look.allResiduals;
    if (au || otherResiduals)
        for (const Series& other : others) {
            const SeriesItem series = Other(other);
            const Reaches more = reachesOf(series, otherResiduals && series.HasFit());
            if (au) all.xs.Join(more.xs), all.ys.Join(more.ys);
            all.rs.Join(more.rs);
        }
    Reach xs = all.xs, ys = all.ys, rs = all.rs;
    const double reach = rs.hi > 0 && std::isfinite(rs.hi) ? rs.hi : 1;
    const Reach residualReach{-reach, reach};

    // The rows and columns depend on the notes, the notes on the ticks: twice
    // round settles it.
    std::string xNote, yNote, rNote;
    std::pair<double, double> xEnds, yEnds;
    for (int pass = 0; pass < 3; ++pass) {
        out.titleText = title;
        out.xTitleText = withNote(XAxis(), xNote);
        out.yTitleText = withNote(YAxis(), yNote);
        // The strip's title: how far each point lies from the line, in the fit's y.
        // Named after y where its title is short enough to stand beside the strip: "ΔI, mA".
        const std::string yTitle = YAxis();
        const std::string strip = FitLaw::LogY(fit.model) ? "Δ ln y" : !yTitle.empty() && yTitle.size() <= kLongestStripTitle ? "Δ" + yTitle : "Δy";
        out.stripTitleText = look.residuals ? withNote(strip, rNote) : std::string();
        const std::int32_t top = kPad + (title.empty() ? 0 : row + kGap) + halfNumber;
        out.titleBaseline = kPad + static_cast<std::int32_t>(kAscent * fs);
        out.xTitleBaseline = size.h - kPad - static_cast<std::int32_t>(kDescent * fs);
        out.xNumbersBaseline = out.xTitleBaseline - (out.xTitleText.empty() ? 0 : row + kGap);
        const std::int32_t bottom = out.xNumbersBaseline - static_cast<std::int32_t>(kAscent * fs) - kGap - halfNumber;
        const std::int32_t room = bottom - top;
        std::int32_t mainBottom = bottom;
        if (look.residuals) {
            const std::int32_t strip = room / 4;
            mainBottom = bottom - strip - 2 * halfNumber - kGap;
            out.strip = {0, bottom - strip, 0, bottom};
        }
        out.main = {0, top, 0, mainBottom};
        if (out.main.Height() < 2 * fs || (look.residuals && out.strip.Height() < fs)) return;

        // Numbers up the side, then as many across as fit side by side.
        const std::int32_t spaces = static_cast<std::int32_t>(out.main.Height() / (kPitch * fs));
        out.y = ticks(up, au, padded(ys, out.main.Height()), range.ymin, range.ymax, range.ynd, std::min(kMostTicks, au ? spaces + 1 : spaces), yEnds);
        // The residuals lie either side of 0: their numbers are −a, 0 and a at the fewest, which
        // a narrow figure's strip takes a number's height apart where it is two rows high.
        const std::int32_t fewest = out.strip.Height() >= 2 * row ? 3 : 2;
        out.r = look.residuals
                    ? RoundTicks::Widened(residualReach.lo, residualReach.hi,
                                          std::clamp(static_cast<std::int32_t>(out.strip.Height() / (kPitch * fs)) + 1, fewest, kMostStripTicks))
                    : RoundTicks::Axis{};
        const std::int32_t left = kPad + (out.yTitleText.empty() && out.stripTitleText.empty() ? 0 : row + kGap);
        out.yTitleBaseline = kPad + static_cast<std::int32_t>(kAscent * fs);
        const std::int32_t numbersWidth = std::max(widest(out.y, in), widest(out.r, in));
        out.xNumbers = false;
        for (std::int32_t most = kMostTicks; most >= 2; --most) {
            out.x = ticks(across, au, padded(xs, size.w - left - numbersWidth - 2 * kPad), range.xmin, range.xmax, range.xnd, most, xEnds);
            const std::int32_t w = widest(out.x, in);
            out.main.l = std::max(left + numbersWidth + kGap, kPad + w / 2);
            out.main.r = size.w - kPad - w / 2;
            const double pitch = narrowest(out.x, across) * out.main.Width() / std::fabs(across.Along(xEnds.second) - across.Along(xEnds.first));
            if (out.x.count > 0 && pitch >= w + 2 * kGap) {
                out.xNumbers = true;
                break;
            }
        }
        out.strip.l = out.main.l;
        out.strip.r = out.main.r;
        if (out.x.count == 0 && au) return;  // no round numbers for this range at all
        const std::string newX = out.xNumbers ? out.x.Note() : "", newY = out.y.Note(), newR = out.r.Note();
        if (newX == xNote && newY == yNote && newR == rNote) break;
        xNote = newX;
        yNote = newY;
        rNote = newR;
    }
    if (out.main.Width() < 2 * fs) return;

    if (au) {
        if (out.y.count < 2 && !up.log) return;
        std::tie(range.xmin, range.xmax) = xEnds;
        std::tie(range.ymin, range.ymax) = yEnds;
        range.xnd = out.x.step;
        range.ynd = out.y.step;
    }
    out.rmin = out.r.count > 1 ? out.r.At(0) : -reach;
    out.rmax = out.r.count > 1 ? out.r.At(out.r.count - 1) : reach;
    out.xGrid = grid(across, out.x, range.xmin, range.xmax);
    out.yGrid = grid(up, out.y, range.ymin, range.ymax);
    out.rGrid = grid({}, out.r, out.rmin, out.rmax);
    if (au) {
        range.xd = out.xGrid.step;
        range.yd = out.yGrid.step;
    }
    // The classic mapping, aimed at the report's plot area; the strip's y has its own.
    lay.xf = out.main.l;
    lay.xm = out.main.Width() / (across.Along(range.xmax) - across.Along(range.xmin));
    lay.yf = kChartBottom - out.main.b;
    lay.ym = out.main.Height() / (up.Along(range.ymax) - up.Along(range.ymin));
    lay.main = {{across.Along(range.xmin), lay.xm, lay.xf, false, across.log}, {up.Along(range.ymin), lay.ym, out.main.b, true, up.log}};
    lay.residualY = {out.rmin, out.strip.Height() / (out.rmax - out.rmin), out.strip.b, true};
    out.drawable = std::isfinite(lay.xm) && std::isfinite(lay.ym) && lay.xm != 0 && lay.ym != 0;
}

}  // namespace VellPlot
