/*
 * Turns mouse and key events on the plot into changes of the view or of the fit. For each event
 * handle lays the plot out and passes it on: press decides which drag begins, move carries it on
 * and release ends it, with `state` keeping the drag between the calls. While a drag lasts only
 * the view changes. The document is changed through Undo, when a drag or click ends or when a
 * double click or Escape clears the range, so that one gesture makes one undo step.
 */
#include "app/points/PlotInput.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "framework/Dialog.h"
#include "framework/QtText.h"
#include "framework/Views.h"

namespace PlotInput {

namespace {

// The texts of these windows, in the language they speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PlotInput)
};

using Views::Input;
using Views::Reply;

constexpr std::int32_t kReach = 4 * Ports::mm / 3;  // a point within 1.3 mm is under the pointer
constexpr std::int32_t kMoved = Ports::mm;          // a press that moves less is a click
constexpr double kWheelZoom = 1.25;                 // each notch of the wheel

// A left press starts as click, since it may still become either: release toggles the point, while
// moving kMoved or more turns it into zoom.
enum class Drag { none, click, range, bracketFrom, bracketTo, zoom, pan };

// The position, the anchor and the ranges are set by press and mean something only while a drag
// lasts.
struct State {
    Drag drag = Drag::none;
    std::int32_t x0 = 0, y0 = 0;  // where the press was
    double anchor = 0;            // the range's x where the drag began
    VellPlot::Ranges startRanges; // the view's ranges when a pan began
    bool spaceHeld = false;
} state;

VellPlot::View& view() { return *VellMain::view; }

// A reply that took the input, and one that only shows the pointer (and a tip).
Reply took(Reply::Pointer pointer = Reply::arrow) {
    Reply r;
    r.taken = true;
    r.pointer = pointer;
    return r;
}
Reply shows(Reply::Pointer pointer, std::string tip = {}) {
    Reply r;
    r.tip = std::move(tip);
    r.pointer = pointer;
    return r;
}

bool inside(const VellPlot::Area& a, std::int32_t x, std::int32_t y) { return x >= a.l && x <= a.r && y >= a.t && y <= a.b; }

void repaint() {
    Dialog::Update(view());
    Views::Update(view(), Views::keepFrames);
}

// The range's end under the pointer: -1 its start, 1 its end, 0 neither.
int bracketAt(const VellPlot::Layout& lay, std::int32_t x, std::int32_t y) {
    const VellData::FitRange& r = view().fitRange;
    if (r.Whole() || !inside(view().PlotArea(lay), x, y)) return 0;
    // An open end has no place on the axis, so it is ruled out before it is mapped and cannot be
    // dragged.
    auto near = [&](double end) { return std::isfinite(end) && std::abs(lay.main.x.Map(end) - x) <= Ports::mm; };
    // When both ends are within reach, the start is taken.
    return near(r.from) ? -1 : near(r.to) ? 1 : 0;
}

// "Point 7: x = 3.5, y = 7.1, σy = 0.1 (left out)", in the windows' language.
std::string describe(std::int32_t position) {
    // Only one position is asked for, so its values stand at index 0 of the columns.
    VellData::Columns c;
    Document::The().PointsAt(Document::The().CurrentIndex(), {position}, c);
    QString text = Tr::tr("Point %1: x = %2, y = %3").arg(position).arg(shortestText(c.x[0]), shortestText(c.y[0]));
    if (VellData::Given(c.Sy(0))) text += QStringLiteral(", σy = ") + shortestText(c.Sy(0));
    if (VellData::Given(c.Sx(0))) text += QStringLiteral(", σx = ") + shortestText(c.Sx(0));
    const VellData::FitRange& range = Document::The().Current().range;
    if (!c.In(0)) text += Tr::tr(" (left out of the fit)");
    else if (!range.Holds(c.x[0])) text += Tr::tr(" (outside the fit's range)");
    return text.toStdString();
}

// The words for the point at `at`, made again only when the pointer comes to another point or
// the points changed: a move over one point need not walk the list once more each time.
std::string tipFor(std::int32_t at) {
    // 0 is no point's number, so the first call makes the words.
    static std::int32_t shownAt = 0;
    static std::uint64_t shownFit = 0;
    static std::string tip;
    if (at != shownAt || Document::The().FitCount() != shownFit) {
        tip = describe(at);
        shownAt = at;
        shownFit = Document::The().FitCount();
    }
    return tip;
}

// The view zoomed by `factor` (above 1: closer) about the data point (cx, cy), along each axis
// as it runs (a logarithmic one by its logarithms).
void zoom(const VellPlot::Layout& lay, double factor, double cx, double cy) {
    const VellPlot::Ranges& r = lay.ranges;
    // Each end keeps 1/factor of its distance from the centre. On a linear axis from 0 to 10,
    // zooming by 1.25 about 4 gives 4 - 4/1.25 = 0.8 and 4 + 6/1.25 = 8.8, and 4 still lies two
    // fifths of the way along.
    auto toward = [&](const VellPlot::ScaleMap& s, double centre, double end) { return s.Value(s.Along(centre) - (s.Along(centre) - s.Along(end)) / factor); };
    const VellPlot::Mapping& m = lay.main;
    view().ShowRanges(toward(m.x, cx, r.xmin), toward(m.x, cx, r.xmax), toward(m.y, cy, r.ymin), toward(m.y, cy, r.ymax));
    repaint();
}

// Takes its ends in either order, so an end dragged past the other swaps with it and the range
// never runs backwards.
VellData::FitRange between(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

Reply press(const Input& in, const VellPlot::Layout& lay) {
    state.x0 = in.x, state.y0 = in.y;
    const VellPlot::Area area = view().PlotArea(lay);
    const bool onPlot = inside(area, in.x, in.y) || inside(view().StripArea(lay), in.x, in.y);
    if (!onPlot) return {};
    // Panning is tested first, so Space held wins over Shift and over a bracket under the pointer.
    if (in.button == Input::middle || (in.button == Input::left && state.spaceHeld)) {
        state.drag = Drag::pan;
        state.startRanges = lay.ranges;
    } else if (in.button == Input::right || (in.button == Input::left && in.shift)) {
        state.drag = Drag::range;
        state.anchor = lay.main.x.Unmap(in.x);
    } else if (in.button == Input::left) {
        // bracketAt looks only within the plot area, so a left press on the strip starts as a
        // click.
        const int bracket = bracketAt(lay, in.x, in.y);
        state.drag = bracket < 0 ? Drag::bracketFrom : bracket > 0 ? Drag::bracketTo : Drag::click;
    }
    return state.drag != Drag::none ? took() : Reply{};
}

Reply move(const Input& in, const VellPlot::Layout& lay) {
    const double x = lay.main.x.Unmap(in.x);
    switch (state.drag) {
        case Drag::none: {
            // Brackets come before points, as in press, so the pointer shows what a left press
            // here would take.
            if (const int bracket = bracketAt(lay, in.x, in.y); bracket != 0) return shows(Reply::across);
            const std::int32_t at = view().PointAt(lay, in.x, in.y, kReach);
            if (at != 0) return shows(Reply::hand, tipFor(at));
            return shows(inside(view().PlotArea(lay), in.x, in.y) ? Reply::cross : Reply::arrow);
        }
        case Drag::click:
            // Once either distance reaches kMoved the drag is a zoom and stays one, even if the
            // pointer comes back to where it started.
            if (std::abs(in.x - state.x0) < kMoved && std::abs(in.y - state.y0) < kMoved) return took();
            state.drag = Drag::zoom;
            [[fallthrough]];
        case Drag::zoom:
            view().rubber = VellPlot::Area{std::min(state.x0, in.x), std::min(state.y0, in.y), std::max(state.x0, in.x), std::max(state.y0, in.y)};
            Views::Update(view(), Views::keepFrames);
            return took(Reply::cross);
        case Drag::range:
            // Only the view's copy follows the pointer; the document's range stays as it was until
            // release.
            view().fitRange = between(state.anchor, x);
            break;
        case Drag::bracketFrom:
        case Drag::bracketTo: {
            // The other end comes from the document, which the drag leaves alone. With a range
            // from 2 to 8, pulling the start to 9 shows 8 to 9, and pulling it back to 3 shows 3
            // to 8.
            const VellData::FitRange& now = Document::The().Current().range;
            view().fitRange = state.drag == Drag::bracketFrom ? between(x, now.to) : between(now.from, x);
            break;
        }
        case Drag::pan: {
            const VellPlot::Ranges& r = state.startRanges;
            const VellPlot::ScaleMap &mx = lay.main.x, &my = lay.main.y;
            // Measured from the press and applied to the ranges of that moment, so that rounding
            // does not add up over many moves. The signs differ because y grows downwards on the
            // screen: 30 right and 30 down give dx = -30 and dy = 30.
            const double dx = state.x0 - in.x, dy = in.y - state.y0;
            view().ShowRanges(mx.Moved(r.xmin, dx), mx.Moved(r.xmax, dx), my.Moved(r.ymin, dy), my.Moved(r.ymax, dy));
            repaint();
            return took();
        }
    }
    // Only the drags that change the range come this far; the other cases have returned.
    Views::Update(view(), Views::keepFrames);
    return took(Reply::across);
}

Reply release(const Input& in, const VellPlot::Layout& lay) {
    // Cleared before anything else is done. A release after Escape finds no drag and changes
    // nothing.
    const Drag drag = std::exchange(state.drag, Drag::none);
    switch (drag) {
        case Drag::click:
            if (const std::int32_t at = view().PointAt(lay, in.x, in.y, kReach); at != 0) Undo::ToggleIn({at});
            break;
        case Drag::zoom: {
            // A drag becomes a zoom only in move, which sets the rubber rectangle in the same
            // call, so there is one to take here.
            const VellPlot::Area box = *std::exchange(view().rubber, std::nullopt);
            const VellPlot::Mapping& m = lay.main;
            // The bottom of the box gives the smaller y, as the screen's y grows downwards.
            view().ShowRanges(m.x.Unmap(box.l), m.x.Unmap(box.r), m.y.Unmap(box.b), m.y.Unmap(box.t));
            repaint();
            break;
        }
        case Drag::range:
        case Drag::bracketFrom:
        case Drag::bracketTo: {
            // The test below looks only at the distance across, so a range drag straight up or
            // down sets nothing either.
            const VellData::FitRange chosen = view().fitRange;
            // A right click that did not drag sets nothing.
            if (drag == Drag::range && std::abs(in.x - state.x0) < kMoved) view().fitRange = Document::The().Current().range;
            else Undo::SetRange(chosen);
            repaint();
            break;
        }
        case Drag::pan:
        case Drag::none: break;
    }
    return drag != Drag::none ? took() : Reply{};
}

Reply key(const Input& in, const VellPlot::Layout& lay) {
    if (in.keyPressed == Input::space) {
        // This must come before releases are turned away, or Space would count as held after it
        // was let go.
        state.spaceHeld = !in.released;
        return took();
    }
    if (in.released) return {};
    const VellPlot::Ranges& r = lay.ranges;
    switch (in.keyPressed) {
        case Input::escape:
            // A drag is let go of first; then the range goes.
            if (state.drag != Drag::none) {
                state.drag = Drag::none;
                view().rubber.reset();
                // The drag had not reached the document, so its range is still the one to go back
                // to.
                view().fitRange = Document::The().Current().range;
                repaint();
            } else if (!Document::The().Current().range.Whole()) {
                Undo::SetRange({});
            } else {
                return {};
            }
            return took();
        case Input::home:
            view().au = true;
            repaint();
            return took();
        case Input::zoomIn:
        case Input::zoomOut:
            // Zooming out uses the factor 0.8: on a linear axis 0 to 10 becomes -1.25 to 11.25,
            // and zooming in again gives 0 to 10 back.
            zoom(lay, in.keyPressed == Input::zoomIn ? kWheelZoom : 1 / kWheelZoom, (r.xmin + r.xmax) / 2, (r.ymin + r.ymax) / 2);
            return took();
        default: return {};
    }
}

Reply handle(const Input& in) {
    const VellPlot::Layout lay = view().LayOut();
    switch (in.kind) {
        case Input::press: return press(in, lay);
        case Input::move: return move(in, lay);
        case Input::release: return release(in, lay);
        case Input::doubleClick: {
            const VellData::FitRange& range = Document::The().Current().range;
            // Left alone unless the left button was used, a range is set and the x under the
            // pointer lies within it.
            if (in.button != Input::left || range.Whole() || !inside(view().PlotArea(lay), in.x, in.y) || !range.Holds(lay.main.x.Unmap(in.x))) return {};
            // A release that comes after this finds no drag, so it does not toggle a point as
            // well.
            state.drag = Drag::none;
            Undo::SetRange({});
            return took();
        }
        case Input::wheel:
            if (!inside(view().PlotArea(lay), in.x, in.y) || in.steps == 0) return {};
            // Each step multiplies: two steps zoom by 1.5625, and one step back, -1, by 0.8. The
            // point under the pointer stays where it is.
            zoom(lay, std::pow(kWheelZoom, in.steps), lay.main.x.Unmap(in.x), lay.main.y.Unmap(in.y));
            return took();
        case Input::leave: return {};
        case Input::key: return key(in, lay);
    }
    return {};
}

}  // namespace

// view() follows VellMain::view without testing it, so the plot must exist before this is called.
void Install() { Views::OnInput(view(), handle); }

}  // namespace PlotInput
