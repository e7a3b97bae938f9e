#pragma once
// Values of a formula's parameters as they are written: "A=1, tau=2.5E-3" (commas or semicolons
// between them, blanks anywhere), as --start and --hold take them and files keep them.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ParameterList {

using Values = std::vector<std::pair<std::string, double>>;

// The values, or nullopt with what is wrong in `mistake` ("'tau' has no value after '='").
std::optional<Values> Read(std::string_view text, std::string& mistake);
// "A=1; tau=2.5", each number the shortest that reads back.
std::string Write(const Values& values);

}  // namespace ParameterList
