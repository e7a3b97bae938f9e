#pragma once
// The points as a document: New, Open, Save, Save As, Export Plot, the plot window's title
// with its mark of unsaved changes, the question before unsaved points are set aside, and
// points files dropped on any window.

#include <QString>
#include <functional>

#include "data/PointsText.h"

namespace Files {

// Adds the File menu's commands to the host's table; call before the menus are built.
void RegisterCommands();
// Titles the plot window and starts following changes; call once the program runs.
void Install();

void New();
void Open();
// False when nothing was saved (the user cancelled, or writing failed and was reported).
bool Save();
bool SaveAs();
void ExportPlot();

// A file that takes longer than this to read shows its progress, with Cancel.
extern int progressAfterMs;

// Opens the points file at path, after asking about unsaved changes; false when it did not
// open (the user cancelled, or the file could not be read and the errors were shown).
bool OpenPath(const QString& path);
// Saves to path; false, with the failure reported, when it could not be written.
bool SaveTo(const QString& path);
// Writes the plot as a PNG at 300 dpi, an SVG or a PDF, by the name's ending.
bool ExportTo(const QString& path);

// The points and S0 as they are now.
PointsText::Sheet CurrentSheet();
// Brings back points as unsaved changes to the file they came from (empty: none).
void Restore(const PointsText::Sheet& sheet, const QString& origin);

bool Modified();
QString Path();
// Called whenever the file or the mark of unsaved changes changes.
void OnStateChanged(std::function<void()> listener);

// Asks "Save changes to the points?" when there are unsaved changes; true when the points
// may be set aside (saved, discarded, or nothing to save).
bool MaySetAside();

}  // namespace Files
