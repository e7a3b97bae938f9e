#include "app/document/VellMain.h"

#include <QCoreApplication>
#include <cstdint>

#include "app/document/Document.h"
#include "app/document/DocumentScene.h"
#include "app/document/Undo.h"
#include "data/points/SameBits.h"
#include "framework/Dialog.h"
#include "framework/Host.h"
#include "framework/Meta.h"
#include "framework/StdCmds.h"
#include "framework/Strings.h"
#include "framework/Views.h"

namespace VellMain {

bool drawVell = true;
Out out;
std::shared_ptr<VellPlot::View> view;

namespace {

// The texts of the program's face, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(VellMain)
};


// Called in the order they were added. A listener must not call OnUpdate itself, since growing the
// vector would upset the loop in Update.
std::vector<std::function<void()>> updateListeners;

Document& document() { return Document::The(); }
VellData::Data& list() { return document().Points(); }

Document::Titles viewTitles() { return {view->title, view->xTitle, view->yTitle}; }


// Mirrors the current series, its cursor and its fit into the dialog record and the view, and
// has both redrawn.
void Update() {
    const Document::Series& series = document().Current();
    const VellData::Data& d = *series.points;
    out.x = d.p->x;
    out.y = d.p->y;
    out.n = d.n;
    out.mn = d.mn;
    out.s0 = series.request.s0;
    out.s0percent = series.s0percent;
    out.a = series.result.a;
    out.b = series.result.b;
    out.sa = series.result.sa;
    out.sb = series.result.sb;
    out.k = series.result.k;
    Dialog::Update(out);
    view->Show(DocumentScene::Of(document()));
    view->velldraw = drawVell;
    Dialog::Update(*view);
    Views::Update(*view, Views::keepFrames);
    for (const auto& listener : updateListeners) listener();
}

}  // namespace

void Run() {
    // Comes before OnChange, whose callback reaches Update and needs the view, and before the
    // dialogs, whose fields bind to its members.
    view = VellPlot::NewView(document().Current().points);
    // Plot Options shows the ranges and spacings the plot was painted with: the automatic ones
    // while Auto Scale is ticked.
    view->afterPaint = [](const VellPlot::Layout& lay) { view->CalculateView(lay); };
    // New points, from a file or a sheet, are shown whole.
    document().OnChange([](unsigned changes) {
        if (changes & Document::kReplaced) view->au = true;
        Update();
    });
    // A point just added comes into the fit when its X or Y is typed, even as the 0 it has.
    Dialog::OnTyped([](const void* variable) {
        // Typing 0 into X of a fresh point at (0, 0) leaves the value as it was, so Notif sees no
        // change and only this route records it.
        const VellData::Data& d = list();
        if ((variable == &out.x || variable == &out.y) && d.p->fresh) Undo::SetPoint(d.n, out.x, out.y);
    });
    Update();
    StdCmds::OpenAuxDialog("vell/Rsrc/vell.odc", "Points");
    StdCmds::OpenAuxDialog("vell/Rsrc/plot.odc", "Plot Options");
}

void Notifn(std::int32_t, std::int32_t, std::int32_t) { GoTo(out.n); }

void Notif(std::int32_t, std::int32_t, std::int32_t) {
    // The control that changed names its variable; what it changed goes into the document as an
    // undoable step, which refreshes everything. A notifier called by hand names none: the plot's
    // options changed.
    const void* changed = Dialog::Changing();
    const VellData::Data& d = list();
    if (changed == &out.x || changed == &out.y) {
        if (!VellData::SameBits(d.p->x, out.x) || !VellData::SameBits(d.p->y, out.y)) return Undo::SetPoint(d.n, out.x, out.y);
    } else if (changed == &out.s0) {
        // An error is never below 0: a minus typed before a number is refused, and S0 stays.
        const VellData::CommonError now = document().Current().S0(), typed{out.s0, out.s0percent};
        if (typed.s0 < 0 || typed.percent < 0) {
            const double shown = now.Share() ? now.percent : now.s0;
            Host::ShowStatus(Tr::tr("S0 is an error, never below 0: it stays %1").arg(QString::fromStdString(Strings::RealToStringForm(shown, 16, 0, 0, ' ')) + (now.Share() ? QStringLiteral(" %") : QString())));
        } else if (!VellData::SameBits(now.s0, typed.s0) || !VellData::SameBits(now.percent, typed.percent)) {
            return Undo::SetS0(typed);
        }
    } else if (changed == &view->title || changed == &view->xTitle || changed == &view->yTitle) {
        if (viewTitles() != document().GetTitles()) return Undo::SetTitles(document().GetTitles(), viewTitles());
    } else if (changed == &view->look.widthMm && (view->look.widthMm < PointsText::Look::kNarrowestMm || view->look.widthMm > PointsText::Look::kWidestMm)) {
        // A figure is 40 to 400 mm wide, as a file keeps it. A width on the way to one ("1" of
        // "120") waits in the field; the document keeps the last width that was one.
        Host::ShowStatus(Tr::tr("A figure is %1 to %2 mm wide; the plot stays %3 mm")
                             .arg(PointsText::Look::kNarrowestMm)
                             .arg(PointsText::Look::kWidestMm)
                             .arg(document().GetLook().widthMm));
        return;
    } else if (view->GetLook() != document().GetLook()) {
        // The plot's look goes into the document, but for a width the field is still on the way
        // to; the plot repaints unrefitted.
        PointsText::Look look = view->GetLook();
        if (look.widthMm < PointsText::Look::kNarrowestMm || look.widthMm > PointsText::Look::kWidestMm) look.widthMm = document().GetLook().widthMm;
        return Undo::SetLook(look);
    }
    Update();
}

void Goto(std::int32_t n) {
    const VellData::Data& d = list();
    // Starts as the current point, so a step past either end, or another n, stays put: at point 1
    // of 5, n = 1 stays at 1, n = 2 goes to 2 and n = 3 goes to 5.
    std::int32_t to = d.n;
    switch (n) {
        case 0: to = 1; break;
        case 1: if (d.n > 1) to = d.n - 1; break;
        case 2: if (d.n < d.mn) to = d.n + 1; break;
        case 3: to = d.mn; break;
        default: break;
    }
    GoTo(to);
}

// One row, x 0 and y 0, goes in right after the current point: at point 2 of 5 it becomes point 3
// of 6.
void AddPoint() { Undo::InsertPoints(list().n, VellData::Columns{{0}, {0}}); }

void DelPoint() {
    const VellData::Data& d = list();
    // The only point stays; the dialog is refreshed all the same.
    if (d.mn > 1) Undo::RemovePoints({d.n});
    else Update();
}

void GoTo(std::int32_t at) { document().GoTo(at); }

void OnUpdate(std::function<void()> listener) { updateListeners.push_back(std::move(listener)); }

void RevalidateView() { Views::RevalidateView(*view); }

void Print() { view->Print(); }

void RegisterNames(Meta::Registry& names) {
    auto outField = [&](const char* name, double Out::*field, bool readOnly) {
        names.Add(std::string("VellMain.out.") + name, Meta::Real([field] { return &(out.*field); }, readOnly));
    };
    outField("x", &Out::x, false);
    outField("y", &Out::y, false);
    names.Add("VellMain.out.s0", Meta::RealOrShare([] { return &out.s0; }, [] { return &out.s0percent; }));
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
    names.Add("VellMain.view.au", Meta::Bool([]() -> bool* { return view ? &view->au : nullptr; }));
    // The look's switches by the names its table gives them.
    auto lookSwitch = [&](const char* name, bool PointsText::Look::*member) {
        names.Add(std::string("VellMain.view.") + name, Meta::Bool([member]() -> bool* { return view ? &(view->look.*member) : nullptr; }));
    };
    lookSwitch("report", &PointsText::Look::report);
    for (const PointsText::LookSwitch& s : PointsText::kLookSwitches) lookSwitch(s.name, s.member);
    for (auto [name, field] : {std::pair{"title", &VellPlot::View::title}, {"xTitle", &VellPlot::View::xTitle},
                               {"yTitle", &VellPlot::View::yTitle}})
        names.Add(std::string("VellMain.view.") + name,
                  Meta::Text([field]() -> std::string* { return view ? &(view.get()->*field) : nullptr; },
                             static_cast<int>(PointsText::kLongestTitle)));
    names.Add("VellMain.drawVell", Meta::Bool([] { return &drawVell; }));
    names.Add("VellMain.view.widthMm", Meta::Int([]() -> std::int32_t* { return view ? &view->look.widthMm : nullptr; }));
    names.Add("VellMain.view.legendAt", Meta::Int([]() -> std::int32_t* { return view ? &view->legendAt : nullptr; }));

    names.Add("VellMain.Notifn", Meta::Notifier(Notifn));
    names.Add("VellMain.Notif", Meta::Notifier(Notif));
    names.Add("VellMain.Goto", Meta::IntCommand(Goto));
    names.Add("VellMain.AddPoint", Meta::Command(AddPoint));
    names.Add("VellMain.DelPoint", Meta::Command(DelPoint));
    names.Add("VellMain.RevalidateView", Meta::Command(RevalidateView));
    names.Add("VellMain.Print", Meta::Command(Print));
}

}  // namespace VellMain
