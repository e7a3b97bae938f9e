#pragma once
// The application's state: the one point list, the record behind the Points dialog, the one
// plot view and the switch for the fitted line; and the commands and notifiers the dialogs call.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fit/LineFit.h"
#include "data/points/VellData.h"
#include "data/text/PointsText.h"
#include "plot/VellPlot.h"

namespace Meta { class Registry; }

namespace VellMain {

// The record behind the Points dialog. a .. k and mn are read-only to the dialog.
class Out {
public:
    double x = 0;
    double y = 0;
    double s0 = 0;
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

// Creates the list and the plot view, fits, refreshes, and opens both dialogs. Call once.
void Run();
// Notifier of the point-number field: moves to the typed point when it exists.
void Notifn(std::int32_t op, std::int32_t from, std::int32_t to);
// Notifier of every other field and check box: stores x and y in the current point and refits.
void Notif(std::int32_t op, std::int32_t from, std::int32_t to);
// 0: first point, 1: previous, 2: next, 3: last.
void Goto(std::int32_t n);
void AddPoint();
void DelPoint();
void RevalidateView();
void Print();

// Beyond the dialogs: the whole list at once, and who hears of what happened.

// Replaces every point by those of the columns, point 1 current; takes s0 when given; switches
// automatic scaling on, refits and refreshes.
void LoadPoints(const VellData::Columns& points, std::optional<double> s0);
// The sheet's points, S0 (when it has one) and titles become the program's, as LoadPoints does.
void ApplySheet(const PointsText::Sheet& sheet);
// The same, the sheet emptied as soon as the list holds its points: a large file's points are
// then never in memory three times over (the sheet, the list and the table's index of it).
void TakeSheet(PointsText::Sheet&& sheet);
// The points, S0 and titles as they are now.
PointsText::Sheet CurrentSheet();
// The same into `into`, whose vectors are reused where they have room.
void CopySheet(PointsText::Sheet& into);
// The points by position: point i of the columns is point i + 1.
void CurrentPoints(VellData::Columns& points);
// The points at the given positions (ascending), with their errors when any of them has one.
void PointsAt(const std::vector<std::int32_t>& positions, PointsText::Sheet& rows);
// The list, to be read (the point table indexes it).
const VellData::Data& List();
// The last fit, the one the points' own errors call for (the common fit when they have none),
// and a count of fits so far: what follows the fit need not be worked out again while the
// count stays.
const LineFit::Result& Result();
std::uint64_t FitCount();
// Makes the point at `at` current (1 <= at <= mn), as the point-number field does.
void GoTo(std::int32_t at);
// Called at the end of every refresh.
void OnUpdate(std::function<void()> listener);

// The changes behind the undoable steps; each refits and refreshes.
void ApplyPoint(std::int32_t at, double x, double y);  // and makes it current
void ApplyS0(double s0);
void ApplyErrors(std::int32_t at, double sy, double sx);  // and makes the point current
void ApplyInsert(std::int32_t after, const PointsText::Sheet& rows);
void ApplyInsertAt(const std::vector<std::int32_t>& positions, const PointsText::Sheet& rows);
void ApplyRemove(const std::vector<std::int32_t>& positions, std::int32_t current);

// The plot's title and axis titles, which the points file keeps with the points.
struct Titles {
    std::string title, x, y;
    bool operator==(const Titles&) const = default;
};
void ApplyTitles(const Titles& titles);

// Adds the names the forms bind to ("VellMain.out.x", "VellMain.view.xmin", "VellMain.Goto", ...).
void RegisterNames(Meta::Registry& names);

}  // namespace VellMain
