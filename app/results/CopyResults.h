#pragma once
// Edit › Copy Results: the results in words onto the clipboard, as text and as a small HTML table.

namespace CopyResults {

// Adds "Edit.CopyResults" to the host's commands; call before the menus are built.
void RegisterCommands();
// Puts the rounded results, N, S0 and the quality figures of the current series on the clipboard.
void Copy();

}  // namespace CopyResults
