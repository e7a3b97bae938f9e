#pragma once
// The host application's windows: the main window with its menu bar and document area,
// document windows inside it, and tool windows floating above it. Without a main window
// (in tests) every window is a top-level window of its own.

#include <QString>
#include <functional>

class QMainWindow;
class QWidget;

namespace Host {

// Creates the main window; call once after the application object exists.
QMainWindow* CreateMainWindow();
QMainWindow* MainWindow();

// Shows content in a new document window titled `title` and returns that window.
QWidget* OpenDocumentWindow(QWidget* content, const QString& title);
// Shows content as a non-modal tool window titled `title` and returns it. A window reopened
// comes back where it was last; one opened for the first time goes where the program's placer
// puts it, or else down the right of the main window; either way wholly on the screen.
QWidget* OpenToolWindow(QWidget* content, const QString& title);
// A tool window kept for the whole run: opened as above the first time (`first`), closing it
// then only hides it; later it is shown again where it was, and raised.
void OpenKeptToolWindow(QWidget* content, const QString& title, bool first);
// Places a tool window that opens for the first time, before it is shown; false leaves it to
// the host.
void SetPlacer(std::function<bool(QWidget* window, const QString& title)> placer);
// The open window with this title, document or tool window, or nullptr.
QWidget* FindWindow(const QString& title);
// Brings a window found by FindWindow to the front and gives it the focus.
void Raise(QWidget* window);

// The title the host gives an unnamed document: "Untitled 1", "Untitled 2", ...
QString NextUntitled();

// Titles the document window that shows content; "[*]" in title stands where the mark of
// unsaved changes shows while `modified` is set. Windows are found by their titles without it.
void SetDocumentTitle(QWidget* content, const QString& title, bool modified);

// Shows a message in the main window's status bar, for `milliseconds` or until the next one.
void ShowStatus(const QString& text, int milliseconds = 0);

// Asked before the main window closes or the application quits; false keeps both open (the
// program may ask the user first).
void SetCloseGuard(std::function<bool()> mayClose);
// Closes every window and ends the event loop, unless the close guard says no.
void Quit();

}  // namespace Host
