#pragma once
// Edit › Copy Results: the results in words onto the clipboard, as text and as a small HTML table;
// and A and B alone, a line each, in the form where they are to be pasted.

#include <QStringList>

#include "data/text/ResultForms.h"

namespace CopyResults {

// Adds "Edit.CopyResults" and the commands that copy A and B in each form to the host's
// commands; call before the menus are built.
void RegisterCommands();
// The rounded results, N, S0, the quality figures and the quantities of the current series, a
// line each, as Copy puts them on the clipboard.
QStringList Lines();
// Puts those lines on the clipboard, with how the series compare where there are several.
void Copy();
// Puts the current series' A and B, then its law's constants, on the clipboard as lines to paste:
// as the quality panel shows them, in ASCII, or for LaTeX (ResultForms.h).
void CopyLines(ResultForms::Form form);

}  // namespace CopyResults
