#pragma once
// Fit › Formula…: the current series fitted by a formula of one's own. The window holds the
// formula, typed or chosen from the catalogue of models a lab fits often; a table of its
// parameters, each with a start value (none: found from the data), whether it is held at that
// value, and its value with its error rounded; the fit's state in a line ("converged in 7
// steps, χ²/ν = 1.04, Q = 0.41"); and how the parameters' errors are correlated. Every change
// is fitted at once, and is a step that Undo takes back. A fit that runs aside while it
// searches is said to be running, and Escape stops it.

class QWidget;

namespace FormulaWindow {

// Adds "Fit.Formula", which opens the window, with the check "Fit.IsFormula" that ticks it
// while the current series fits a formula; call before the menus are built.
void RegisterCommands();
// Opens the one "Formula" window, or brings it to the front.
void Open();
// The window (nullptr before Open).
QWidget* Window();

}  // namespace FormulaWindow
