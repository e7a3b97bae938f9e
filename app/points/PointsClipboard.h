#pragma once
// Points through the clipboard: the selected rows of the point table go out as text that a
// spreadsheet pastes as two columns; text with points comes in after the current point, read by
// the points reader (so spreadsheet columns with decimal commas work). A text with any bad line
// inserts nothing and says which line is bad.

#include <QString>
#include <optional>

#include "data/text/Sheet.h"

namespace PointsClipboard {

// Adds "Edit.CopyPoints", "Edit.CopyPointsFitted" and "Edit.PastePoints" to the host's commands
// and lets the Points dialog's X and Y fields take points pasted into them; call before the menus
// are built.
void RegisterCommands();

void Copy();
// The selected rows with every column the point table shows (the fit's value, the residuals),
// each number whole, for a spreadsheet.
void CopyWithFit();
void Paste();
// Inserts the points of `text` after the current point, and says in the status bar how many,
// and how many lines were no points; false, with the errors shown, when any line is bad.
bool PasteText(const QString& text);
// The points of `text`, or of the clipboard's, with their errors, and where asked the count of
// lines passed over as no points; nullopt, with the errors shown, when any line is bad.
std::optional<PointsText::Sheet> ReadText(const QString& text, std::size_t* passedOver = nullptr);
std::optional<PointsText::Sheet> Read();

}  // namespace PointsClipboard
