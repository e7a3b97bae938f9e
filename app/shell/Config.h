#pragma once
// The start-up hook: the host calls Setup once, after its menu bar exists and before its
// event loop runs.

namespace Config {

void Setup();

}  // namespace Config
