#pragma once
// Reports a fault or a broken resource in a window of its own, and on standard error.

#include <string>

namespace Trap {

void Report(const std::string& message);
// The last message reported, for tests.
const std::string& Last();

}  // namespace Trap
