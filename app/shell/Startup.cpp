#include "app/shell/Startup.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

#include "app/shell/Config.h"
#include "app/export/LabReport.h"
#include "app/export/PlotExport.h"
#include "app/files/Files.h"
#include "app/results/CopyResults.h"
#include "app/coordinates/CoordinatesDialog.h"
#include "app/formula/FormulaWindow.h"
#include "app/live/LiveWindow.h"
#include "app/laws/LawChoice.h"
#include "app/series/SeriesList.h"
#include "app/points/FitChoice.h"
#include "app/points/PointTable.h"
#include "app/points/PointsClipboard.h"
#include "app/files/Recovery.h"
#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/shell/Windows.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace Startup {

namespace {
// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};
}  // namespace

QMainWindow* BuildHost() {
    QMainWindow* main = Host::CreateMainWindow();
    Files::RegisterCommands();
    PlotExport::RegisterCommands();
    LabReport::RegisterCommands();
    Undo::RegisterCommands();
    PointTable::RegisterCommands();
    PointsClipboard::RegisterCommands();
    Windows::RegisterCommands();
    CopyResults::RegisterCommands();
    FitChoice::RegisterCommands();
    LawChoice::RegisterCommands();
    FormulaWindow::RegisterCommands();
    LiveWindow::RegisterCommands();
    CoordinatesDialog::RegisterCommands();
    SeriesList::RegisterCommands();
    HostMenus::Build(*main->menuBar(), "System/Rsrc/Menus.odc");
    Windows::Install();
    Config::Setup();
    PointTable::Open();
    Windows::KeepPlot();
    Files::Install();
    // Where to begin: the caret in the Points dialog's X, and a line saying what to do.
    if (QWidget* points = Host::FindWindow(QStringLiteral("Points"))) {
        if (auto* x = points->findChild<QLineEdit*>(QStringLiteral("VellMain.out.x"))) {
            points->activateWindow();
            x->setFocus(Qt::OtherFocusReason);
            x->selectAll();
        }
    }
    Host::ShowStatus(Tr::tr("Type x and y; Enter adds a point; File › Open reads a file"));
    Recovery::Start();
    // The windows never wait for a fit that searches for its start values.
    Document::The().FitAside();
    return main;
}

}  // namespace Startup
