#include "app/shell/Config.h"

#include "app/document/VellMain.h"
#include "framework/Meta.h"

namespace Config {

void Setup() {
    // Makes the program's names known to the forms; this host keeps no converters or
    // clipboard formats of its own to register.
    VellMain::RegisterNames(Meta::Global());
    VellMain::Run();
}

}  // namespace Config
