#pragma once
// One series on a paint: its points with their error bars (those out of the fit hollow and
// grey), its fitted line or curve and its residuals, drawn under a mapping of the paint in the
// series' colour and marker. The current series and every other one are drawn alike; an item
// reads its series and writes nothing.

#include <cstdint>
#include <string>

#include "framework/Views.h"
#include "plot/Layout.h"
#include "plot/Residual.h"
#include "plot/Scene.h"
#include "plot/ScaleMap.h"
#include "plot/items/Marks.h"

namespace VellPlot {

// Lists of more points than this are painted as the pixels they cover, one call for many points;
// smaller ones point by point.
extern std::int32_t denseAbove;

class SeriesItem {
public:
    // The series on a picture of `extent`, the whole view's size.
    SeriesItem(Scene::Series series, Views::Size extent) : s_(std::move(series)), extent_(extent) {}

    const Scene::Series& Of() const { return s_; }
    const VellData::Data& Data() const { return *s_.data; }
    Views::Size Extent() const { return extent_; }
    // Whether there is a line or curve to draw.
    bool HasFit() const { return Formula() ? s_.formula.ok() : std::isfinite(s_.fit.a) && std::isfinite(s_.fit.b); }
    // Whether the series fits a formula of its own, whose curve is drawn in place of the line.
    bool Formula() const { return static_cast<bool>(s_.formula.curve) || !s_.formula.model.empty(); }

    // Its fit's result: the formula's, else the line's or the law's.
    FitResult::Result Result() const;
    // The ranges its curve and band are drawn across: a formula's only over the x its fitted
    // points span, since beyond them it may run anywhere; the line's and a law's the plot's.
    Ranges CurveRanges(const Ranges& r) const;
    // The colour of its points and line.
    Ports::Color Ink() const;
    // Whether the point is in the fit.
    bool Fitted(const VellData::Point& q) const { return q.in && s_.fitRange.Holds(q.x); }
    // Which points a pass over many of them paints: every one, those in the fit, those out of it.
    enum class Which { all, fitted, out };
    bool Takes(Which which, const VellData::Point& q) const { return which == Which::all || Fitted(q) == (which == Which::fitted); }
    // Whether points out of the fit are to be painted apart from those in it.
    bool Apart() const { return s_.data->LeftOut() > 0 || !s_.fitRange.Whole(); }
    // Whether the points' bars are all alike under m, as S0 makes them on linear axes: many
    // points are then painted by the cells of a grid, else one by one as the pixels they cover.
    bool Alike(const Mapping& m) const { return !s_.data->AnyErrors() && !m.x.log && !m.y.log; }
    // What the residuals' strip takes off each point: the fitted line, in the fit's coordinates.
    Residual Residuals() const { return {s_.fit.model, s_.fit.a, s_.fit.b, s_.formula.curve}; }
    // The number of points fitted.
    std::int64_t Fitted() const { return Formula() ? s_.formula.n : s_.fit.n; }
    // Whether some point is out of the fit: "N = 18 of 20".
    bool SomeOut() const { return Apart() && Fitted() < s_.data->mn; }
    // "N = 20", or "N = 18 of 20" with points out of the fit, in the windows' language.
    std::string PointCount() const;

    // A point's marker (the series' own: filled in the fit, else hollow), its y bar (its own σy,
    // else S0) and its x bar where it has a σx, in `col`.
    void DrawPoint(Views::Frame& f, const Mapping& m, const VellData::Point& q, Ports::Color col) const;
    // The points under m: one by one when few, else as the pixels they cover; `counted`, when
    // given, counts them under the legend's places.
    void DrawPoints(Views::Frame& f, const Mapping& m, CornerCount* counted = nullptr) const;
    // The points' markers, bars and caps as the device pixels they cover (many points).
    void DrawDense(Views::Frame& f, const Mapping& m, Which which = Which::all, CornerCount* counted = nullptr) const;
    // The points out of the fit, in grey: one by one when they are few, else as the pixels they
    // cover; `counted`, when given, counts them under the legend's places.
    void DrawOut(Views::Frame& f, const Mapping& m, CornerCount* counted) const;
    // The same for points with errors of their own, whose bars differ from point to point.
    // With `less`, each point stands at its residual, with its y error carried to the fit's
    // coordinates; `corners`, when given, counts the points under the legend's places on the way.
    void DrawDenseErrors(Views::Frame& f, const Mapping& m, const Residual* less = nullptr, CornerCount* corners = nullptr, Which which = Which::all,
                         Ports::Color col = Ports::black) const;
    // The fitted line over the x range of r, or the law's curve (FitLaw.h), which the caller cuts
    // to the plot area.
    void DrawFitted(Views::Frame& f, const Mapping& m, const Ranges& r, std::int32_t thickness) const;
    // The same cut to `area`, the plot area; the line as it always was, uncut.
    void DrawFittedIn(Views::Frame& f, const Mapping& m, const Ranges& r, const Area& area, std::int32_t thickness) const;
    // The residuals of the points in the fit under the strip's mapping m.
    void DrawResiduals(Views::Frame& f, const Mapping& m) const;
    // Counts, for each place, the points whose marker or bars reach into it under m.
    void CountReaching(const Mapping& m, const std::array<Area, 4>& places, std::array<std::int64_t, 4>& counts) const;

    // The i-th of `steps` even steps across the x range of r along the axis s.
    static double Along(const ScaleMap& s, const Ranges& r, std::int32_t i, std::int32_t steps);

private:
    Scene::Series s_;
    Views::Size extent_;
};

// A segment between two points given in data units, mapped by m; the colour before the
// thickness, the reverse of the frame's own line operation.
inline void DrawSegment(Views::Frame& f, const Mapping& m, double x1, double y1, double x2, double y2, Ports::Color col, std::int32_t s) {
    f.DrawLine(m.x.Map(x1), m.y.Map(y1), m.x.Map(x2), m.y.Map(y2), s, col);
}

}  // namespace VellPlot
