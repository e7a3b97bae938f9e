#include "app/document/VellMain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/document/Undo.h"
#include "data/fit/ListPoints.h"
#include "framework/Dialog.h"
#include "framework/Meta.h"
#include "framework/StdCmds.h"
#include "framework/Views.h"

namespace VellMain {

bool drawVell = true;
Out out;
std::shared_ptr<VellPlot::View> view;

namespace {

std::shared_ptr<VellData::Data> d;
std::vector<std::function<void()>> updateListeners;
// S0 as of the last refit, to tell a change of S0 from a repaint of the plot options.
double fittedS0 = 0;
LineFit::Result result;
std::uint64_t fits = 0;
// The titles as last applied, to tell a title typed in Plot Options from a repaint.
Titles appliedTitles;

Titles viewTitles() { return {view->title, view->xTitle, view->yTitle}; }

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The fit the points' own errors call for: VellCalc's when they have none.
void Fit() {
    result = LineFit::Of(FitPoints::ListPoints(*d), {LineFit::Model::line, LineFit::Errors::fromPoints, out.s0});
    ++fits;
    out.a = result.a;
    out.b = result.b;
    out.sa = result.sa;
    out.sb = result.sb;
    out.k = result.k;
    fittedS0 = out.s0;
}

// Mirrors the cursor and the results into the dialog record and the view, and has both redrawn.
void Update() {
    out.x = d->p->x;
    out.y = d->p->y;
    out.n = d->n;
    out.mn = d->mn;
    Dialog::Update(out);
    view->ShowFit(result, out.s0);
    view->velldraw = drawVell;
    Views::Update(*view, Views::keepFrames);
    for (const auto& listener : updateListeners) listener();
}

}  // namespace

void Run() {
    d = VellData::NewData();
    Fit();
    view = VellPlot::NewView(d);
    Update();
    StdCmds::OpenAuxDialog("vell/Rsrc/vell.odc", "Points");
    StdCmds::OpenAuxDialog("vell/Rsrc/plot.odc", "Plot Options");
}

void Notifn(std::int32_t, std::int32_t, std::int32_t) {
    if (out.n >= 1 && out.n <= d->mn) d->SetPos(out.n);
    Update();
}

// A change of the point, of S0 or of a title becomes an undoable step, which writes it, refits
// and refreshes; the other plot options change none of them and only refit and refresh.
void Notif(std::int32_t, std::int32_t, std::int32_t) {
    const bool pointChanged = !sameBits(d->p->x, out.x) || !sameBits(d->p->y, out.y);
    const bool s0Changed = !sameBits(fittedS0, out.s0);
    const bool titlesChanged = viewTitles() != appliedTitles;
    if (pointChanged) Undo::SetPoint(d->n, out.x, out.y);
    if (s0Changed) Undo::SetS0(out.s0);
    if (titlesChanged) Undo::SetTitles(appliedTitles, viewTitles());
    if (pointChanged || s0Changed || titlesChanged) return;
    d->p->x = out.x;
    d->p->y = out.y;
    Fit();
    Update();
}

void Goto(std::int32_t n) {
    switch (n) {
        case 0: d->SetPos(1); break;
        case 1: if (d->n > 1) d->SetPos(d->n - 1); break;
        case 2: if (d->n < d->mn) d->SetPos(d->n + 1); break;
        case 3: d->SetPos(d->mn); break;
        default: break;
    }
    Update();
}

void AddPoint() {
    PointsText::Sheet origin;
    origin.x = origin.y = {0};
    Undo::InsertPoints(d->n, std::move(origin));
}

void DelPoint() {
    if (d->mn > 1) {
        Undo::RemovePoints({d->n});
        return;
    }
    Fit();
    Update();
}

namespace {

// What follows new points in the list: S0 when given, automatic scaling, a fit and a refresh.
void loaded(std::optional<double> s0) {
    if (s0) out.s0 = *s0;
    appliedTitles = viewTitles();
    view->au = true;
    Fit();
    Update();
}

// The titles, and the look when the sheet gives one (without, the plot keeps its look).
void applyTitles(const PointsText::Sheet& sheet) {
    view->title = sheet.title;
    view->xTitle = sheet.xTitle;
    view->yTitle = sheet.yTitle;
    if (sheet.look) view->SetLook(*sheet.look);
}

}  // namespace

void LoadPoints(const VellData::Columns& points, std::optional<double> s0) {
    d->Replace(points);
    loaded(s0);
}

void ApplySheet(const PointsText::Sheet& sheet) {
    applyTitles(sheet);
    LoadPoints(sheet, sheet.s0);
}

void TakeSheet(PointsText::Sheet&& sheet) {
    applyTitles(sheet);
    d->Replace(sheet);
    const std::optional<double> s0 = sheet.s0;
    sheet = {};
    loaded(s0);
}

PointsText::Sheet CurrentSheet() {
    PointsText::Sheet sheet;
    CopySheet(sheet);
    return sheet;
}

void CopySheet(PointsText::Sheet& into) {
    d->Values(into);
    into.s0 = out.s0;
    into.title = view->title;
    into.xTitle = view->xTitle;
    into.yTitle = view->yTitle;
    into.look = view->GetLook();
}

void CurrentPoints(VellData::Columns& points) { d->Values(points); }

void PointsAt(const std::vector<std::int32_t>& positions, PointsText::Sheet& rows) { d->ValuesAt(positions, rows); }

const VellData::Data& List() { return *d; }

const LineFit::Result& Result() { return result; }

std::uint64_t FitCount() { return fits; }

void GoTo(std::int32_t at) {
    if (at >= 1 && at <= d->mn) d->SetPos(at);
    Update();
}

void ApplyPoint(std::int32_t at, double x, double y) {
    d->SetPos(at);
    d->p->x = x;
    d->p->y = y;
    Fit();
    Update();
}

void ApplyErrors(std::int32_t at, double sy, double sx) {
    d->SetPos(at);
    d->SetErrors(sy, sx);
    Fit();
    Update();
}

void ApplyTitles(const Titles& titles) {
    view->title = titles.title;
    view->xTitle = titles.x;
    view->yTitle = titles.y;
    appliedTitles = titles;
    Update();
}

void ApplyS0(double s0) {
    out.s0 = s0;
    Fit();
    Update();
}

void ApplyInsert(std::int32_t after, const PointsText::Sheet& rows) {
    const std::vector<double>&x = rows.x, &y = rows.y;
    // One new point (0, 0) after the current one is the list's own AddPoint.
    if (x.size() == 1 && after == d->n && x[0] == 0 && y[0] == 0 && !std::signbit(x[0]) && !std::signbit(y[0]) && rows.sy.empty() &&
        rows.sx.empty() && rows.in.empty()) {
        d->AddPoint();
    } else {
        d->InsertAfter(after, rows);
    }
    Fit();
    Update();
}

void ApplyInsertAt(const std::vector<std::int32_t>& positions, const PointsText::Sheet& rows) {
    d->InsertAt(positions, rows);
    Fit();
    Update();
}

void ApplyRemove(const std::vector<std::int32_t>& positions, std::int32_t current) {
    // The current point alone is the list's own DelPoint.
    if (positions.size() == 1 && positions[0] == d->n) {
        d->DelPoint();
    } else {
        d->RemoveAt(positions);
        d->SetPos(current);
    }
    Fit();
    Update();
}

void OnUpdate(std::function<void()> listener) { updateListeners.push_back(std::move(listener)); }

void RevalidateView() { Views::RevalidateView(*view); }

void Print() { view->Print(); }

void RegisterNames(Meta::Registry& names) {
    auto outField = [&](const char* name, double Out::*field, bool readOnly) {
        names.Add(std::string("VellMain.out.") + name, Meta::Real([field] { return &(out.*field); }, readOnly));
    };
    outField("x", &Out::x, false);
    outField("y", &Out::y, false);
    outField("s0", &Out::s0, false);
    outField("a", &Out::a, true);
    outField("sa", &Out::sa, true);
    outField("b", &Out::b, true);
    outField("sb", &Out::sb, true);
    outField("k", &Out::k, true);
    names.Add("VellMain.out.n", Meta::Int([] { return &out.n; }));
    names.Add("VellMain.out.mn", Meta::Int([] { return &out.mn; }, true));

    // The view exists only once Run has made it; a form bound to it before then fails to open.
    auto viewField = [&](const char* name, double VellPlot::View::*field) {
        names.Add(std::string("VellMain.view.") + name,
                  Meta::Real([field]() -> double* { return view ? &(view.get()->*field) : nullptr; }));
    };
    for (auto [name, field] : {std::pair{"xmin", &VellPlot::View::xmin}, {"xmax", &VellPlot::View::xmax},
                               {"xd", &VellPlot::View::xd}, {"xnd", &VellPlot::View::xnd},
                               {"ymin", &VellPlot::View::ymin}, {"ymax", &VellPlot::View::ymax},
                               {"yd", &VellPlot::View::yd}, {"ynd", &VellPlot::View::ynd}})
        viewField(name, field);
    for (auto [name, field] : {std::pair{"au", &VellPlot::View::au}, {"report", &VellPlot::View::report}, {"line", &VellPlot::View::line},
                               {"legend", &VellPlot::View::legend}, {"band", &VellPlot::View::band}, {"residuals", &VellPlot::View::residuals}})
        names.Add(std::string("VellMain.view.") + name, Meta::Bool([field]() -> bool* { return view ? &(view.get()->*field) : nullptr; }));
    for (auto [name, field] : {std::pair{"title", &VellPlot::View::title}, {"xTitle", &VellPlot::View::xTitle},
                               {"yTitle", &VellPlot::View::yTitle}})
        names.Add(std::string("VellMain.view.") + name,
                  Meta::Text([field]() -> std::string* { return view ? &(view.get()->*field) : nullptr; },
                             static_cast<int>(PointsText::kLongestTitle)));
    names.Add("VellMain.drawVell", Meta::Bool([] { return &drawVell; }));
    names.Add("VellMain.view.widthMm", Meta::Int([]() -> std::int32_t* { return view ? &view->widthMm : nullptr; }));

    names.Add("VellMain.Notifn", Meta::Notifier(Notifn));
    names.Add("VellMain.Notif", Meta::Notifier(Notif));
    names.Add("VellMain.Goto", Meta::IntCommand(Goto));
    names.Add("VellMain.AddPoint", Meta::Command(AddPoint));
    names.Add("VellMain.DelPoint", Meta::Command(DelPoint));
    names.Add("VellMain.RevalidateView", Meta::Command(RevalidateView));
    names.Add("VellMain.Print", Meta::Command(Print));
}

}  // namespace VellMain
