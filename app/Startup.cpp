/*
 * Builds the main window, then its menu bar, and runs the configuration last, when both are there.
 */
#include "app/Startup.h"

#include <QMainWindow>
#include <QMenuBar>

#include "app/Config.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace Startup {

QMainWindow* BuildHost() {
    QMainWindow* main = Host::CreateMainWindow();
    HostMenus::Build(*main->menuBar(), "System/Rsrc/Menus.odc");
    Config::Setup();
    return main;
}

}  // namespace Startup
