#pragma once
// What the host does before its event loop: the main window, the menu bar from the menu
// document, then the start-up hook.

class QMainWindow;

namespace Startup {

QMainWindow* BuildHost();

}  // namespace Startup
