#pragma once
// The point table: every point at a glance, in step with the Points dialog and the plot. Rows
// are the points in number order with X, Y, the line's value A·X+B, the residual and the
// residual in units of S0; X and Y cells are edited in place, Delete removes the selected rows
// (never the last point), Insert adds a point after the current one. The table reads the list
// through an index of its points, rebuilt only when points are added or removed.

#include <QStringList>
#include <cstdint>
#include <vector>

class QTableView;
class QWidget;

namespace PointTable {

// Adds "PointTable.Open" to the host's commands; call before the menus are built.
void RegisterCommands();
// Opens the one "Point Table" window, or brings it to the front; it is built once and only
// hidden when closed.
void Open();
// The window and its table (nullptr before Open).
QWidget* Window();
QTableView* Table();
// Commits a cell being edited, as Enter would; false, with the beep and the editor marked,
// when its text is not a number. Called before anything reads the points as a whole.
bool CommitEdit();
// The positions of the selected rows, ascending; the current point's when none is selected.
std::vector<std::int32_t> SelectedPositions();

// The table of the current series as it shows it, for a page: the headings of the columns it
// shows (errors only where a point has one), and each point's row of texts, "✓" for in the fit.
// For a spreadsheet, `whole`: every number whole, and 1 or 0 for in the fit.
struct Texts {
    QStringList headings;
    std::vector<QStringList> rows;
};
Texts AllTexts(bool whole = false);

}  // namespace PointTable
