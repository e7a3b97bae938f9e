#pragma once
// Fit › Coordinates…: the coordinates the current series is fitted and drawn in, as formulas of
// the measured x and y (Coordinates.h): T² against L is Y = y^2. The measured points stay as
// typed; the axes are titled in the new coordinates. One undo step.

namespace CoordinatesDialog {

// Adds "Fit.Coordinates", with the check "Fit.IsCoordinates" that ticks it while the series is
// fitted in coordinates of its own; call before the menus are built.
void RegisterCommands();
// Asks for the coordinates and sets them.
void Ask();

}  // namespace CoordinatesDialog
