#pragma once
// The program's own message boxes, and the window they stand over.

#include <QString>

class QMessageBox;
class QWidget;

namespace Messages {

// The window a dialog of the program stands over: the active one, else the main window.
QWidget* Parent();
// A warning with an OK button: what happened, and what more there is to say of it.
void Warn(const QString& title, const QString& text, const QString& details = {});
// Gives the box's Save, Discard and Cancel buttons keys (Alt+S, Alt+D, Alt+C in English), which
// the toolkit's own texts lack.
void GiveKeys(QMessageBox& box);

}  // namespace Messages
