#pragma once
// The points as a document: New, Open, Import, Save, Save As, Export Plot, the plot window's
// title with its mark of unsaved changes, the question before unsaved points are set aside,
// and points files dropped on any window.
//
// vell's own files and plain tables of two columns open at once. Any other file (more columns,
// lines passed over, a guessed decimal mark or code page) opens through the import preview,
// and its points come in as one step that can be undone, unsaved. A file vell's writer cannot
// write back whole (other columns, a header, comments, another separator) is never written over
// silently: Save offers a new name beside it, and choosing the old name asks first.

#include <QString>
#include <QStringList>
#include <functional>

#include "data/text/PointsText.h"
#include "framework/Views.h"

namespace Files {

// Adds the File menu's commands to the host's table; call before the menus are built.
void RegisterCommands();
// Titles the plot window and starts following changes; call once the program runs.
void Install();

void New();
void Open();
// Opens a file through the import preview, whatever it holds.
void Import();
// False when nothing was saved (the user cancelled, or writing failed and was reported).
bool Save();
bool SaveAs();
void ExportPlot();

// A file that takes longer than this to read shows its progress, with Cancel.
extern int progressAfterMs;

// Opens the points file at path, after asking about unsaved changes; false when it did not
// open (the user cancelled, or the file could not be read and the errors were shown).
bool OpenPath(const QString& path);
// The same through the import preview.
bool ImportPath(const QString& path);
// Saves to path; false, with the failure reported, when it could not be written.
bool SaveTo(const QString& path);
// Writes the plot as a PNG at 300 dpi, an SVG or a PDF, by the name's ending.
bool ExportTo(const QString& path);
// Whether `path` ends in a kind of picture Export Plot writes (.png, .svg, .pdf); else `why`.
bool PictureEnding(const QString& path, QString& why);
// The picture of `view` that ExportTo writes to `path`; null, with `why`, for an ending that
// names no kind of picture.
QByteArray Picture(Views::View& view, const QString& path, QString& why);

// Brings back points as unsaved changes to the file they came from (empty: none).
void Restore(const PointsText::Sheet& sheet, const QString& origin);

bool Modified();
QString Path();
// What writing the points over Path() would lose ("its other 17 columns", "its header");
// empty when vell's writer keeps that file whole.
QStringList Losses();
// Called whenever the file or the mark of unsaved changes changes.
void OnStateChanged(std::function<void()> listener);

// Asks "Save changes to data.tsv?" when there are unsaved changes; true when the points
// may be set aside (saved, discarded, or nothing to save).
bool MaySetAside();

}  // namespace Files
