#pragma once
// The program's face of the document (Document.h): the record behind the Points dialog, the
// plot view and the switch for the fitted line, which the forms bind to by name, and the
// commands and notifiers the dialogs call. The face shows the document's current series; what
// the forms write into it goes into the document as a change, and every change of the document
// comes back into the face.

#include <cstdint>
#include <functional>
#include <memory>

#include "plot/VellPlot.h"

namespace Meta { class Registry; }

namespace VellMain {

// The record behind the Points dialog. a .. k and mn are read-only to the dialog.
class Out {
public:
    double x = 0;
    double y = 0;
    double s0 = 0;
    double s0percent = 0;  // S0 typed as a share of each point's |y| ("2 %"), s0 then 0
    double a = 0;
    double sa = 0;
    double b = 0;
    double sb = 0;
    double k = 0;
    std::int32_t n = 0;
    std::int32_t mn = 0;
};

extern bool drawVell;
extern Out out;
extern std::shared_ptr<VellPlot::View> view;

// Makes the plot view on the document's current series, refreshes, and opens both dialogs. Call
// once.
void Run();
// Notifier of the point-number field: moves to the typed point when it exists.
void Notifn(std::int32_t op, std::int32_t from, std::int32_t to);
// Notifier of every other field and check box: a changed point, S0 or title goes into the
// document as an undoable step; any other option of the plot only repaints it.
void Notif(std::int32_t op, std::int32_t from, std::int32_t to);
// 0: first point, 1: previous, 2: next, 3: last.
void Goto(std::int32_t n);
void AddPoint();
void DelPoint();
void RevalidateView();
void Print();

// Makes the point at `at` current (1 <= at <= mn), as the point-number field does.
void GoTo(std::int32_t at);
// Called at the end of every refresh.
void OnUpdate(std::function<void()> listener);

// Adds the names the forms bind to ("VellMain.out.x", "VellMain.view.xmin", "VellMain.Goto", ...).
void RegisterNames(Meta::Registry& names);

}  // namespace VellMain
