/*
 * Keeps the series and refits them as they change: a setter writes into a Series, Refitted fits it
 * again and counts the fit, and Changed tells the listeners. A refit first puts the measured
 * points into the fitted coordinates, then fits a law or a formula to them. A formula fit that
 * must search for starts may go to the thread pool; its answer returns through the event loop to
 * Finished, which finds its series by the address of a shared Aside. The list of series never goes
 * empty.
 */
#include "app/document/Document.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <utility>

#include "data/fit/FitLaw.h"
#include "data/fit/FormulaFit.h"
#include "data/fit/LineResult.h"
#include "data/fit/ListPoints.h"

// Coordinates that do not read count as the measured ones; the message is dropped here. With
// neither a transform nor a share S0, drawn is the very same list as points, and other methods
// test drawn != points to learn whether a separate one was made.
void Document::Series::Transform() {
    std::string mistake;
    transform_ = coordinates.Any() ? Coordinates::Transform::Of(coordinates, mistake) : std::nullopt;
    if (!transform_ && !S0().Share()) {
        drawn = points;
        return;
    }
    // List reads points while it fills drawn, so the two must differ here, or the measured values
    // would be overwritten. A separate list from an earlier call is filled again.
    if (drawn == points) drawn = VellData::NewData();
    (transform_ ? *transform_ : Coordinates::Transform::Measured()).List(*points, S0(), *drawn);
}

LineFit::Request Document::Series::Fitted() const {
    LineFit::Request fitted = request;
    // Holds only after Transform: the errors in a separate list already contain S0, and passing it
    // on as well would count it twice.
    if (drawn != points) fitted.s0 = 0;
    return fitted;
}

void Document::Series::Refit() {
    Transform();
    if (!formula.empty()) return RefitFormula();
    if (FitLaw::Linearised(request.model)) {
        result = lawRows_.Fit(*drawn, range, Fitted());
    } else {
        lawRows_.Clear();
        result = LineFit::Of(FitPoints::ListPoints(*drawn, range), Fitted());
    }
    fit = LineResult::Of(result);
}

void Document::Series::RefitFormula() {
    lawRows_.Clear();
    // The parse is kept while the text stays the same; a new text also drops the last answer,
    // which belongs to the old formula's parameters.
    if (!parsed_ || parsed_->Text() != formula) {
        Formula::Mistake mistake;
        std::optional<Formula::Parsed> f = Formula::Parse(formula, mistake);
        parsed_ = f ? std::make_shared<const Formula::Parsed>(std::move(*f)) : nullptr;
        answer_.clear();
    }
    // The line's face shows no line: the formula's parameters are in its own result.
    result = LineFit::Result{};
    result.why = LineFit::Why::noConvergence;
    // A search for this formula's starts running aside goes on: points that keep coming (a live
    // run) would stop each search before it ended. Its answer is where the fit of the points as
    // they are then starts.
    if (aside_ && !aside_->stop) {
        again_ = true;
        return;
    }
    aside_.reset();
    refitting = false;
    if (!parsed_) {
        fit = FitResult::Result{};
        fit.model = formula;
        fit.why = FitResult::Why::noMinimum;
        return;
    }
    FormulaFit::Request r;
    r.s0 = Fitted().s0;
    r.hold = FormulaFit::ValuesByParameter(*parsed_, hold);
    // From the last answer where there is one, else from the starts given.
    r.start = FormulaFit::ValuesByParameter(*parsed_, start);
    // The sizes differ when there is no last answer, as after a failed fit, and the given starts
    // then stand. With two parameters and a last answer of 1.5 and 0.2, both starts are replaced,
    // given or not.
    if (answer_.size() == r.start.size())
        for (std::size_t j = 0; j < answer_.size(); ++j) r.start[j] = answer_[j];
    FormulaFit::Points taken = FormulaFit::Of(*drawn, range);
    // A parameter with no start is searched for: that may take long enough to run aside.
    bool searching = false;
    // Of three parameters, one with a start, one held and one with neither, the third alone makes
    // it a search. A last answer fills every start, so refits after a good fit need none.
    for (std::size_t j = 0; j < r.start.size(); ++j) searching = searching || (!r.start[j] && !r.hold[j]);
    // This aside_ is the document's flag that permits threads, not the series' pointer of the same
    // name.
    if (searching && Document::The().aside_) {
        refitting = true;
        aside_ = std::make_shared<Aside>();
        Document::The().RunAside(aside_, parsed_, std::move(taken), std::move(r));
        return;
    }
    fit = FormulaFit::Fit(*parsed_, taken, r);
    answer_.clear();
    if (fit.ok())
        for (const FitResult::Parameter& p : fit.parameters) answer_.push_back(p.value);
}

// The comparisons need the old values, so the assignments come last. Changed held values stop a
// running search but keep the last answer; a changed text clears it later, when RefitFormula
// parses anew.
void Document::Series::SetFormula(const std::string& text, const ParameterList::Values& starts, const ParameterList::Values& held) {
    if (starts != start) answer_.clear();
    // A search for another formula, or from other starts, is of no use.
    if (aside_ && (text != formula || starts != start || held != hold)) {
        aside_->stop = true, aside_.reset();
        refitting = again_ = false;
    }
    formula = text;
    start = starts;
    hold = held;
}

void Document::Series::Forget() {
    answer_.clear();
    if (aside_) aside_->stop = true, aside_.reset();
    refitting = again_ = false;
}

void Document::FitAside() {
    aside_ = true;
    // The program ends with no fit left running: each is stopped and waited for.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] {
        // Stopping comes first, or the wait would last until each search had run its full course.
        StopFits();
        QThreadPool::globalInstance()->waitForDone();
    });
}

void Document::StopFits() {
    for (Series& s : series_) {
        // aside_ stays, so Finished still takes the stopped fit's result and clears refitting;
        // with again_ cleared, no new fit follows.
        if (s.aside_) s.aside_->stop = true;
        s.again_ = false;
    }
}

bool Document::Refitting() const {
    return std::any_of(series_.begin(), series_.end(), [](const Series& s) { return s.refitting; });
}

void Document::RunAside(std::shared_ptr<Series::Aside> aside, std::shared_ptr<const Formula::Parsed> formula, FormulaFit::Points points,
                        FormulaFit::Request request) {
    // The task's own share of the Aside keeps this address valid for as long as the fit runs.
    request.stop = &aside->stop;
    QThreadPool::globalInstance()->start([aside = std::move(aside), formula = std::move(formula), points = std::move(points), request = std::move(request)] {
        FitResult::Result fit = FormulaFit::Fit(*formula, points, request);
        // Queued to the application object, so the worker itself never touches the document. The
        // call holds the Aside too, so no newer one can get the same address before Finished has
        // compared it.
        QMetaObject::invokeMethod(qApp, [aside, fit = std::move(fit)]() mutable { Document::The().Finished(aside.get(), std::move(fit)); }, Qt::QueuedConnection);
    });
}

void Document::Finished(const Series::Aside* aside, FitResult::Result fit) {
    // A fit of points, or of a series, that has changed since is dropped: its own is on its way.
    const auto s = std::find_if(series_.begin(), series_.end(), [aside](const Series& one) { return one.aside_.get() == aside; });
    if (s == series_.end()) return;
    // Cleared before the Refit below, which would otherwise take the search for still running and
    // only set again_. The answer is stored before it too, so that refit has its starts.
    s->aside_.reset();
    s->refitting = false;
    s->answer_.clear();
    if (fit.ok())
        for (const FitResult::Parameter& p : fit.parameters) s->answer_.push_back(p.value);
    // The points changed while it ran: they are fitted from its answer.
    if (std::exchange(s->again_, false) && fit.ok()) s->Refit();
    else s->fit = std::move(fit);
    ++fits_;
    Changed(kPoints);
}

// The short way is only for a linearised law fitted to the measured list itself. It hands over
// just the current point and its position, so the changed point must be the current one.
void Document::Series::RefitPoint() {
    if (!formula.empty() || !FitLaw::Linearised(request.model) || drawn != points) return Refit();
    result = lawRows_.Refit(*points, range, request, *points->p, points->n);
    fit = LineResult::Of(result);
}

// This Refit has an empty formula and so never reaches The(), which would enter the construction
// of the same static again. fits_ starts at 1 to count it.
Document::Document() : series_(1), fits_(1) { series_[0].Refit(); }

Document& Document::The() {
    static Document document;
    return document;
}

QString Document::Name() const { return path.isEmpty() ? untitled : QFileInfo(path).fileName(); }

void Document::OnChange(std::function<void(unsigned)> listener) { listeners_.push_back(std::move(listener)); }

// Listeners run at once, in the order they were added. None may call OnChange from within, since
// growing the vector would invalidate this loop.
void Document::Changed(unsigned changes) {
    for (const auto& listener : listeners_) listener(changes);
}

void Document::Refitted(std::size_t s, unsigned changes, bool onePoint) {
    if (onePoint) At(s).RefitPoint();
    else At(s).Refit();
    ++fits_;
    Changed(changes | kPoints);
}

// SetUp and Loaded are the way back: a new setting of a series has to be added in all three. The
// style is left out, being chosen anew when a series comes in.
void Document::CopySeries(const Series& series, PointsText::Sheet& into) const {
    series.points->Values(into);
    into.s0 = series.request.s0;
    into.s0percent = series.s0percent;
    into.range = series.range;
    into.model = series.request.model;
    into.formula = series.formula;
    into.start = series.start;
    into.hold = series.hold;
    into.quantities = series.quantities;
    into.xas = series.coordinates.x;
    into.yas = series.coordinates.y;
    into.name = series.name;
    into.hidden = !series.shown;
}

void Document::CopySheet(PointsText::Sheet& into) const {
    CopySeries(series_[0], into);
    into.more.resize(series_.size() - 1);
    for (std::size_t s = 1; s < series_.size(); ++s) CopySeries(series_[s], into.more[s - 1]);
    into.title = titles_.title;
    into.xTitle = titles_.x;
    into.yTitle = titles_.y;
    into.look = look_;
}

PointsText::Sheet Document::Sheet() const {
    PointsText::Sheet sheet;
    CopySheet(sheet);
    return sheet;
}

PointsText::Sheet Document::SeriesSheet(std::size_t s) const {
    PointsText::Sheet sheet;
    CopySeries(series_[s], sheet);
    return sheet;
}

QString Document::SeriesName(std::size_t s) const {
    const std::string& name = series_[s].name;
    return name.empty() ? QCoreApplication::translate("Series", "Series %1").arg(s + 1) : QString::fromStdString(name);
}

// Styles 0, 1 and 3 in use give 2. Ask before the new series joins the list, or its default style
// 0 would count as taken.
std::int32_t Document::FreeStyle() const {
    for (std::int32_t style = 0;; ++style)
        if (std::none_of(series_.begin(), series_.end(), [style](const Series& s) { return s.style == style; })) return style;
}

// A sheet without S0 gives 0 here, where Loaded keeps the S0 the first series has. The caller
// still has to refit.
void Document::SetUp(Series& series, const PointsText::Sheet& sheet) {
    series.points->Replace(sheet);
    series.request.s0 = sheet.s0.value_or(0);
    series.s0percent = sheet.s0percent;
    series.range = sheet.range;
    series.request.model = sheet.model;
    series.formula = sheet.formula;
    series.start = sheet.start;
    series.hold = sheet.hold;
    series.quantities = sheet.quantities;
    series.coordinates = {sheet.xas, sheet.yas};
    series.name = sheet.name;
    series.shown = !sheet.hidden;
}

void Document::SetCurrent(std::size_t s) {
    if (s >= series_.size() || s == current_) return;
    current_ = s;
    // The fit shown is another: what follows the current fit is worked out again.
    ++fits_;
    Changed(kSeries | kCursor);
}

void Document::InsertSeries(std::size_t at, const PointsText::Sheet& sheet) {
    Series series;
    SetUp(series, sheet);
    series.style = FreeStyle();
    series.Refit();
    ++fits_;
    // A place past the end means the end: 5 with two series goes in at index 2, and current_
    // becomes min(5, 2) = 2.
    series_.insert(series_.begin() + static_cast<std::ptrdiff_t>(std::min(at, series_.size())), std::move(series));
    current_ = std::min(at, series_.size() - 1);
    Changed(kSeries | kPoints);
}

void Document::RemoveSeries(std::size_t s) {
    if (series_.size() <= 1 || s >= series_.size()) return;
    series_.erase(series_.begin() + static_cast<std::ptrdiff_t>(s));
    // Of four series with index 2 current, removing index 0 moves current_ to 1, still the same
    // series; removing index 2 leaves it at 2, now the next one. With index 3 current and removed,
    // it falls to 2.
    if (current_ > s || current_ >= series_.size()) current_ = current_ > 0 ? current_ - 1 : 0;
    ++fits_;
    Changed(kSeries | kPoints);
}

void Document::SetName(std::size_t s, const std::string& name) {
    At(s).name = name;
    Changed(kSeries);
}

void Document::SetShown(std::size_t s, bool shown) {
    At(s).shown = shown;
    Changed(kSeries);
}

void Document::PointsAt(std::size_t s, const std::vector<std::int32_t>& positions, VellData::Columns& rows) const {
    series_[s].points->ValuesAt(positions, rows);
}

void Document::SetPoint(std::size_t s, std::int32_t at, double x, double y, bool fresh) {
    VellData::Data& d = *At(s).points;
    // Comes first because p is the current point, and the one-point refit below relies on that as
    // well.
    d.SetPos(at);
    d.p->x = x;
    d.p->y = y;
    if (fresh) d.SetFresh();
    else if (d.p->fresh) d.SetIn(true);
    Refitted(s, kPoints, true);
}

void Document::SetErrors(std::size_t s, std::int32_t at, double sy, double sx) {
    VellData::Data& d = *At(s).points;
    d.SetPos(at);
    d.SetErrors(sy, sx);
    Refitted(s, kPoints);
}

void Document::SetS0(std::size_t s, const VellData::CommonError& s0) {
    At(s).request.s0 = s0.s0;
    At(s).s0percent = s0.percent;
    Refitted(s, kPoints);
}

void Document::SetIn(std::size_t s, const std::vector<std::int32_t>& positions, const std::vector<bool>& in) {
    At(s).points->SetInAt(positions, in);
    Refitted(s, kPoints);
}

void Document::SetRange(std::size_t s, const VellData::FitRange& range) {
    At(s).range = range;
    Refitted(s, kPoints);
}

void Document::SetModel(std::size_t s, LineFit::Model model, const std::string& formula) {
    At(s).request.model = model;
    At(s).formula = formula;
    Refitted(s, kPoints);
}

void Document::SetCoordinates(std::size_t s, const Coordinates::Asked& coordinates) {
    At(s).coordinates = coordinates;
    // The last answer belongs to the old coordinates, and a running search would otherwise go on
    // with points no longer drawn.
    At(s).Forget();
    Refitted(s, kPoints);
}

Document::Titles Document::FittedTitles(std::size_t s) const {
    const Coordinates::Asked& c = series_[s].coordinates;
    return {titles_.title, Coordinates::Title(c, false, titles_.x, titles_.y), Coordinates::Title(c, true, titles_.x, titles_.y)};
}

void Document::SetQuantities(std::size_t s, const std::vector<Quantity::Asked>& quantities) {
    At(s).quantities = quantities;
    // Nothing is refitted: the quantities are worked out from the fit as it is, anew.
    ++fits_;
    Changed(kPoints);
}

void Document::SetFormula(std::size_t s, const std::string& formula, const ParameterList::Values& start, const ParameterList::Values& hold) {
    At(s).SetFormula(formula, start, hold);
    Refitted(s, kPoints);
}

void Document::Insert(std::size_t s, std::int32_t after, const VellData::Columns& rows) {
    VellData::Data& d = *At(s).points;
    const std::vector<double>&x = rows.x, &y = rows.y;
    // One new point (0, 0) after the current one is the list's own AddPoint.
    if (x.size() == 1 && after == d.n && x[0] == 0 && y[0] == 0 && !std::signbit(x[0]) && !std::signbit(y[0]) && rows.sy.empty() &&
        rows.sx.empty() && rows.in.empty()) {
        d.AddPoint();
        d.SetFresh();
    } else {
        d.InsertAfter(after, rows);
    }
    Refitted(s, kPoints);
}

void Document::Append(std::size_t s, const VellData::Columns& rows) {
    VellData::Data& d = *At(s).points;
    d.InsertAfter(d.mn, rows);
    Refitted(s, kPoints);
}

void Document::InsertAt(std::size_t s, const std::vector<std::int32_t>& positions, const VellData::Columns& rows) {
    At(s).points->InsertAt(positions, rows);
    Refitted(s, kPoints);
}

void Document::Remove(std::size_t s, const std::vector<std::int32_t>& positions, std::int32_t current) {
    VellData::Data& d = *At(s).points;
    // The current point alone is the list's own DelPoint.
    if (positions.size() == 1 && positions[0] == d.n) {
        d.DelPoint();
    } else {
        d.RemoveAt(positions);
        // Here current counts in the list as it is after the removal; the branch above leaves the
        // cursor to DelPoint.
        d.SetPos(current);
    }
    Refitted(s, kPoints);
}

void Document::GoTo(std::int32_t at) {
    VellData::Data& d = Points();
    if (at >= 1 && at <= d.mn) d.SetPos(at);
    Changed(kCursor);
}

void Document::SetTitles(const Titles& titles) {
    titles_ = titles;
    Changed(kTitles);
}

void Document::SetLook(const PointsText::Look& look) {
    look_ = look;
    Changed(kLook);
}

// The caller fills the first series' list beforehand and refits that series afterwards; only the
// added ones are refitted here.
void Document::Loaded(const PointsText::Sheet& sheet) {
    // The first series keeps its list, which the windows hold; the others are made anew.
    series_.resize(1);
    current_ = 0;
    Series& first = series_[0];
    first.Forget();
    if (sheet.s0) first.request.s0 = *sheet.s0, first.s0percent = sheet.s0percent;
    first.range = sheet.range;
    first.request.model = sheet.model;
    first.formula = sheet.formula;
    first.start = sheet.start;
    first.hold = sheet.hold;
    first.quantities = sheet.quantities;
    first.coordinates = {sheet.xas, sheet.yas};
    first.name = sheet.name;
    first.shown = !sheet.hidden;
    // Set before the loop, so FreeStyle gives the added series 1, 2 and so on.
    first.style = 0;
    for (const PointsText::Sheet& more : sheet.more) {
        Series series;
        SetUp(series, more);
        series.style = FreeStyle();
        series.Refit();
        series_.push_back(std::move(series));
    }
    titles_ = {sheet.title, sheet.xTitle, sheet.yTitle};
    // A sheet that says nothing of the look keeps the plot's, but for log axes, which are for
    // points of the right sign: the next document's may have none.
    if (sheet.look) look_ = *sheet.look;
    else look_.logAxes = false;
}

void Document::Replace(const PointsText::Sheet& sheet) {
    series_[0].points->Replace(sheet);
    Loaded(sheet);
    Refitted(0, kTitles | kLook | kReplaced | kSeries);
}

void Document::Take(PointsText::Sheet&& sheet) {
    // Only the column part of the sheet is handed over and emptied; Loaded then reads the
    // settings, which stay.
    series_[0].points->Replace(std::move(static_cast<VellData::Columns&>(sheet)));
    static_cast<VellData::Columns&>(sheet) = {};
    Loaded(sheet);
    Refitted(0, kTitles | kLook | kReplaced | kSeries);
}

// The current series keeps its law, formula and coordinates, and the other series stay as they
// are. A given S0 is absolute, so the share is cleared; the old range is dropped with the old
// points.
void Document::Load(const VellData::Columns& points, std::optional<double> s0) {
    Points().Replace(points);
    if (s0) series_[current_].request.s0 = *s0, series_[current_].s0percent = 0;
    series_[current_].range = {};
    Refitted(current_, kReplaced);
}
