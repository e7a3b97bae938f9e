#include "app/shell/Config.h"

#include "app/document/VellMain.h"
#include "app/points/PlotInput.h"
#include "framework/Meta.h"

namespace Config {

void Setup() {
    // Makes the program's names known to the forms; this host keeps no converters or
    // clipboard formats of its own to register.
    VellMain::RegisterNames(Meta::Global());
    VellMain::Run();
    PlotInput::Install();
}

}  // namespace Config
