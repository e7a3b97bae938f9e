#pragma once
// The document's series at a glance: a small window listing each series with whether it is
// shown, its marker and colour, its name (edited in place), N, A ± SA and B ± SB, and under the
// list how every two series' lines compare. Selecting a row makes that series current; the
// Points dialog, the table and the plot follow. Points › New Series adds one and Points ›
// Remove Series removes the current one, each an undoable step.

class QTableWidget;
class QWidget;

namespace SeriesList {

// Adds "Points.NewSeries", "Points.RemoveSeries" and "Points.SeriesList"; call before the
// menus are built.
void RegisterCommands();
// Opens the one "Series" window, or brings it to the front.
void Open();
// The window and its list (nullptr before Open).
QWidget* Window();
QTableWidget* List();

}  // namespace SeriesList
