#pragma once
// The texts of the program's form and menu documents and its tool windows' titles, as the
// translations know them.

#include <string>
#include <string_view>
#include <vector>

namespace DocumentTexts {

// The texts listed for a translation context: "Forms", "Menus" or "Windows".
std::vector<std::string> Listed(std::string_view context);

}  // namespace DocumentTexts
