#pragma once
// The document's series at a glance: a small window listing each series with whether it is
// shown, its marker and colour, its name (edited in place), N, A ± SA and B ± SB, and under the
// list how every two series' lines compare. Selecting a row makes that series current; the
// Points dialog, the table and the plot follow. Points › New Series adds one and Points ›
// Remove Series removes the current one, each an undoable step.

#include "data/text/Sheet.h"

class QTableWidget;
class QWidget;

namespace SeriesList {

// Adds "Points.NewSeries", "Points.RemoveSeries", "Points.SeriesList", "Points.PasteSeries",
// "Points.ImportSeries" and "Points.AllResiduals" (every series' residuals on the strip, which
// the report style shows); call before the menus are built.
void RegisterCommands();
// Adds the sheet's points as a new series, current, as one undoable step, and its `more` after
// it: named "Series 3" where it has no name, with the current series' S0 where it gives none.
// False, nothing added, when the document holds as many series as it can.
bool Add(PointsText::Sheet series);
// Opens the one "Series" window, or brings it to the front.
void Open();
// The window and its list (nullptr before Open).
QWidget* Window();
QTableWidget* List();

}  // namespace SeriesList
