// The painting order, the grid with its zero lines, the axis numbers and the legend.

#include <algorithm>
#include <string>
#include <vector>
#include <cmath>
#include <string>

#include <QtGlobal>

#include "data/fit/RoundedResult.h"
#include "data/text/NumberText.h"
#include "framework/Language.h"
#include "framework/Strings.h"
#include "plot/classic/AxisNumbers.h"
#include "plot/FramePosition.h"
#include "plot/VellPlot.h"

namespace VellPlot {

namespace {

constexpr std::int32_t kMinGridSpacing = 18000;  // 0.5 mm
constexpr double kTiny = 1e-50;

std::string resultText(double v) { return Strings::RealToStringForm(v, 16, 1, 0, ' '); }

// A painted text in the language the windows speak.
std::string said(const char* text) { return Language::Text("Plot", text); }

void zeroIfTiny(double& v) {
    if (std::fabs(v) < kTiny) v = 0;
}

double zeroedIfTiny(double v) {
    zeroIfTiny(v);
    return v;
}

}  // namespace

void View::Restore(Views::Frame& f, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    const Layout lay = LayOut();
    Paint(f, lay);
    if (rubber && !Views::IsPrinterFrame(f)) f.DrawRect(rubber->l, rubber->t, rubber->r, rubber->b, 0, Ports::red);
    if (afterPaint) afterPaint(lay);
}

void View::Paint(Views::Frame& f, const Layout& lay) {
    if (look.report) {
        PaintReport(f, lay);
        return;
    }
    const Ranges& r = lay.ranges;
    if (r.xmin == r.xmax || r.ymin == r.ymax) {
        f.DrawString(Ports::mm, font->size, Ports::red, said(QT_TRANSLATE_NOOP("Plot", " ERROR : xmin = xmax OR ymin = ymax ")), *font);
    } else if ((lay.main.x.log && !(r.xmin > 0 && r.xmax > 0)) || (lay.main.y.log && !(r.ymin > 0 && r.ymax > 0))) {
        f.DrawString(Ports::mm, font->size, Ports::red, said(QT_TRANSLATE_NOOP("Plot", " ERROR : a logarithmic axis needs a range above 0 ")), *font);
    } else if (!std::isfinite(lay.xm) || !std::isfinite(lay.ym) || lay.xm == 0 || lay.ym == 0) {
        // A range too wide for a double (xmin -1E308, xmax 1E308) has no scale to draw with.
        f.DrawString(Ports::mm, font->size, Ports::red, said(QT_TRANSLATE_NOOP("Plot", " ERROR : the range is too wide to draw ")), *font);
    } else {
        DrawFitRange(f, lay.main, r);
        DrawGrid(f, lay);
        DrawData(f, lay);
        DrawNums(f, lay);
        // The legend showed results below 1e-50 as 0, and the view keeps them so.
        if (velldraw)
            for (double* v : {&a, &sa, &b, &sb, &k}) zeroIfTiny(*v);
    }
}

void View::DrawGrid(Views::Frame& f, const Layout& lay) const {
    // Lines at the multiples of the spacing; lines closer than 0.5 mm, or a spacing of the
    // wrong sign, give a grey plot area instead.
    auto lines = [&](double lo, double hi, double step, double scale, auto lineAt) {
        if (step * scale < kMinGridSpacing) {
            f.DrawRect(lay.xf, lay.plotTop, kPlotRight, kChartBottom - lay.yf, Ports::fill, Ports::grey25);
            return;
        }
        const Multiples m = multiplesOf(lo, hi, step, scale);
        if (!m.drawable) return;
        for (std::int32_t i = 0; i <= m.last; ++i) lineAt((lo + m.sdvig) + i * step);
    };
    // A logarithmic axis has its lines at 1, 2 and 5 × 10ⁿ, fewer where they would crowd.
    auto logLines = [&](double lo, double hi, std::int32_t length, auto lineAt) {
        const RoundTicks::Axis grid = RoundTicks::LogGrid(LogNumbers(lo, hi, length), lo, hi, length / kMinGridSpacing);
        for (std::int32_t i = 0; i < grid.count; ++i) lineAt(grid.At(i));
    };
    const Ranges& r = lay.ranges;
    const Mapping& m = lay.main;
    auto vertical = [&](double x) { DrawLine(f, m, x, r.ymax, x, r.ymin, Ports::grey25, 0); };
    auto horizontal = [&](double y) { DrawLine(f, m, r.xmin, y, r.xmax, y, Ports::grey25, 0); };
    if (m.x.log) logLines(r.xmin, r.xmax, kPlotRight - lay.xf, vertical);
    else lines(r.xmin, r.xmax, r.xd, lay.xm, vertical);
    if (m.y.log) logLines(r.ymin, r.ymax, kChartBottom - lay.yf - lay.plotTop, horizontal);
    else lines(r.ymin, r.ymax, r.yd, lay.ym, horizontal);
    if (r.xmax * r.xmin < 0) DrawLine(f, m, 0, r.ymax, 0, r.ymin, Ports::black, 0);
    if (r.ymax * r.ymin < 0) DrawLine(f, m, r.xmin, 0, r.xmax, 0, Ports::black, 0);
}

// The text cut to `room` with an ellipsis where it is longer, at a character's boundary: the
// longest prefix that fits, found by halving. No character is narrower than an eighth of the
// font's size, so only as many as could fit are measured, however long the text.
std::string View::Fitted(const std::string& text, std::int32_t room, const Fonts::Font& in) const {
    const std::size_t most = 8 * static_cast<std::size_t>(std::max(room, 0)) / static_cast<std::size_t>(std::max(in.size, 1)) + 1;
    std::vector<std::size_t> ends;  // where each character of the UTF-8 text ends, up to one past `most`
    for (std::size_t i = 1; i <= text.size() && ends.size() <= most; ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    if (ends.size() <= most && in.StringWidth(text) <= room) return text;
    std::size_t fits = 0, tooLong = ends.size();
    while (tooLong - fits > 1) {
        const std::size_t mid = (fits + tooLong) / 2;
        if (in.StringWidth(text.substr(0, ends[mid - 1]) + "…") <= room) fits = mid;
        else tooLong = mid;
    }
    return (fits == 0 ? std::string() : text.substr(0, ends[fits - 1])) + "…";
}

void View::DrawTitles(Views::Frame& f, const Layout& lay) const {
    const std::int32_t bottom = kChartBottom - lay.yf, plotTop = lay.plotTop;
    // Centred over the plot area, kept within the view.
    auto across = [&](const std::string& given, std::int32_t baseline) {
        if (given.empty()) return;
        const std::string text = Fitted(given, kWidth - 2 * Ports::mm, *font);
        const std::int32_t width = font->StringWidth(text);
        const std::int32_t left = std::clamp((lay.xf + kPlotRight) / 2 - width / 2, Ports::mm, kWidth - Ports::mm - width);
        f.DrawString(left, baseline, Ports::black, text, *font);
    };
    across(title, kPlotTop / 2 + font->size);
    across(XAxis(), kChartBottom - 18000);
    if (!YAxis().empty()) {
        const std::int32_t height = bottom - plotTop;
        const std::string text = Fitted(YAxis(), height, *font);
        const std::int32_t width = font->StringWidth(text);
        f.DrawStringUp(18000 + font->size, bottom - (height - width) / 2, Ports::black, text, *font);
    }
}

void View::DrawNums(Views::Frame& f, const Layout& lay) const {
    const Ranges& r = lay.ranges;
    const Mapping& m = lay.main;
    const std::int32_t bottom = kChartBottom - lay.yf, xf = lay.xf;
    const double xm = lay.xm, ym = lay.ym;
    const std::int32_t size = font->size;
    f.DrawRect(0, 0, kWidth, lay.plotTop, Ports::fill, Ports::white);
    f.DrawRect(0, bottom, kWidth, kChartBottom + 4 * size, Ports::fill, Ports::white);
    f.DrawRect(0, 0, kWidth, kChartBottom, 0, Ports::black);
    f.DrawRect(xf, lay.plotTop, kPlotRight, bottom, 0, Ports::black);

    // Numbers at least two font sizes apart, with their ticks, centred on the ticks.
    // With an x title the x numbers stand a band higher, and the title below them.
    const std::int32_t numbersBaseline = kChartBottom - 18000 - (XAxis().empty() ? 0 : TitleBand());
    // A number under its tick across, beside it up the side.
    auto numberAcross = [&](double tick, const std::string& out) {
        const std::int32_t width = font->StringWidth(out);
        double left = tick - width / 2;
        // A number of the plot area that would stand past the view's edge moves inside it.
        if (tick >= xf && tick <= kPlotRight) left = std::max(0.0, std::min(left, static_cast<double>(kWidth - width)));
        f.DrawString(clampToFrame(left), numbersBaseline, Ports::black, out, *font);
    };
    auto numberUp = [&](double tick, const std::string& out) {
        f.DrawString(18000 + (YAxis().empty() ? 0 : TitleBand()), clampToFrame(tick + size / 2), Ports::black, out, *font);
    };
    // A logarithmic axis numbers its powers of ten, or 1, 2 and 5 × 10ⁿ.
    auto logNumbers = [&](const ScaleMap& s, double lo, double hi, std::int32_t length, auto tickAt, auto number) {
        const RoundTicks::Axis numbers = LogNumbers(lo, hi, length);
        for (std::int32_t i = 0; i < numbers.count; ++i) {
            const std::int32_t at = s.Map(numbers.At(i));
            tickAt(at);
            number(at, numbers.Label(i));
        }
    };
    const Multiples across = multiplesOf(r.xmin, r.xmax, r.xnd, xm);
    if (m.x.log) {
        logNumbers(m.x, r.xmin, r.xmax, kPlotRight - xf, [&](std::int32_t at) { f.DrawLine(at, bottom - Ports::mm, at, bottom + Ports::mm, 0, Ports::black); }, numberAcross);
    } else if (r.xnd * xm >= 2 * size && across.drawable) {
        const std::int32_t digits = AxisPrecision(r.xmin, r.xmax, r.xnd);
        for (std::int32_t i = 0; i <= across.last; ++i) {
            const double x = (r.xmin + across.sdvig) + i * r.xnd;
            DrawLine(f, m, x, m.y.Moved(r.ymin, Ports::mm), x, m.y.Moved(r.ymin, -Ports::mm), Ports::black, 0);
            numberAcross(static_cast<double>(xf) + std::floor((i * r.xnd + across.sdvig) * xm), AxisText(AxisValue(r.xmin, across, i, r.xnd), digits));
        }
    }
    const Multiples down = multiplesOf(r.ymin, r.ymax, r.ynd, ym);
    if (m.y.log) {
        logNumbers(m.y, r.ymin, r.ymax, bottom - lay.plotTop, [&](std::int32_t at) { f.DrawLine(xf - 18000, at, xf + 18000, at, 0, Ports::black); }, numberUp);
    } else if (r.ynd * ym >= 2 * size && down.drawable) {
        for (std::int32_t i = 0; i <= down.last; ++i) {
            const double y = (r.ymin + down.sdvig) + i * r.ynd;
            DrawLine(f, m, m.x.Moved(r.xmin, 18000), y, m.x.Moved(r.xmin, -18000), y, Ports::black, 0);
            numberUp(static_cast<double>(bottom) - std::floor((i * r.ynd + down.sdvig) * ym), AxisText(AxisValue(r.ymin, down, i, r.ynd), lay.yDigits));
        }
    }

    DrawTitles(f, lay);

    if (!velldraw) return;
    const std::string results = said(QT_TRANSLATE_NOOP("Plot", "VELL results"));
    const std::string name = FitName();
    // Points out of the fit are counted in the heading, which is as it always was without them.
    // A law other than the line is named, with its constants rounded to their errors to leave
    // the heading room: the four lines below keep the line of its coordinates.
    std::string heading = name.empty() ? results : results + " (" + name + ")";
    if (const FitResult::Result result = Result(); result.model != FitLaw::Key(LineFit::Model::line)) {
        heading += ", " + result.equation;
        if (result.ok())
            for (const FitResult::Parameter& c : result.constants) heading += ", " + RoundedResult::Text(c.name, c.value, c.shown);
    }
    if (const SeriesItem own = Own(); own.SomeOut()) heading += ", " + own.PointCount();
    f.DrawString(Ports::mm, kChartBottom + size, Ports::black, heading + " :", *font);
    // A formula's parameters, rounded, fill the lines the line's A and B take, and its R² K's.
    if (const FitResult::Result result = Result(); !FitLaw::FromKey(result.model)) {
        std::string lines[3];
        if (!result.ok()) lines[0] = said(QT_TRANSLATE_NOOP("Plot", "no fit"));
        const std::size_t half = (result.parameters.size() + 1) / 2;
        for (std::size_t j = 0; result.ok() && j < result.parameters.size(); ++j) {
            const FitResult::Parameter& p = result.parameters[j];
            std::string& line = lines[j < half ? 0 : 1];
            line += (line.empty() ? "" : ",  ") + (p.held ? p.name + " = " + NumberText::Significant(p.value, 6) + said(QT_TRANSLATE_NOOP("Plot", " (held)")) : RoundedLine(result, p, {}));
        }
        if (result.ok() && result.r2) lines[2] = "R² = " + NumberText::Significant(*result.r2, 6);
        for (int i = 0; i < 3; ++i) f.DrawString(Ports::mm, kChartBottom + (i + 2) * size, Ports::black, lines[i], *font);
        return;
    }
    // Results below 1e-50 show as 0.
    const std::string error = said(QT_TRANSLATE_NOOP("Plot", " error = "));
    f.DrawString(Ports::mm, kChartBottom + 2 * size, Ports::black, "A = " + resultText(zeroedIfTiny(a)) + error + resultText(zeroedIfTiny(sa)), *font);
    f.DrawString(Ports::mm, kChartBottom + 3 * size, Ports::black, "B = " + resultText(zeroedIfTiny(b)) + error + resultText(zeroedIfTiny(sb)), *font);
    f.DrawString(Ports::mm, kChartBottom + 4 * size, Ports::black, "K = " + Strings::RealToStringForm(zeroedIfTiny(k), 16, 1, -4, ' '), *font);
}

}  // namespace VellPlot
