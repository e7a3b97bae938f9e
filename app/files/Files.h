#pragma once
// The points as a document in files: New, Open, Import, Save, Save As, the plot window's title
// with its mark of unsaved changes, and the question before unsaved points are set aside.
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

// Opens the points file at path, after asking about unsaved changes; false when it did not
// open (the user cancelled, or the file could not be read and the errors were shown).
bool OpenPath(const QString& path);
// The same through the import preview.
bool ImportPath(const QString& path);
// Saves to path; false, with the failure reported, when it could not be written.
bool SaveTo(const QString& path);
// Writes the bytes to the file whole, or leaves it as it was and says why; `what` names the
// command in the message ("Save").
bool Write(const QString& file, const QByteArray& bytes, const QString& what);
// The folder of the last file opened or saved, else the home folder.
QString Folder();
// A points file the user chooses in a dialog titled `title`; empty when none.
QString ChooseFile(const QString& title);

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
