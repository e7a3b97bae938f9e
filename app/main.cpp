#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "app/Config.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vell"));
    QMainWindow* main = Host::CreateMainWindow();
    HostMenus::Build(*main->menuBar(), "System/Rsrc/Menus.odc");
    Config::Setup();
    return QApplication::exec();
}
