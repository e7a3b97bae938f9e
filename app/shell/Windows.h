#pragma once
// The program's windows as a whole: the plot window that closing only hides, and the places the
// windows take at start-up. The main window with the plot stands at the top left with Plot
// Options below it; the Points dialog stands to the right with the table below it, so that on a
// 1280×800 screen none hides another. On a smaller screen every window still opens wholly on it.

namespace Windows {

// Adds "Windows.Plot" (reopen or raise the plot window) to the host's commands; call before the
// menus are built.
void RegisterCommands();
// Places the main window and each tool window as it first opens; call before the program runs.
void Install();
// Keeps the plot window for the whole run; call once it is open.
void KeepPlot();
// Shows the plot window again, or brings it to the front.
void ShowPlot();

}  // namespace Windows
