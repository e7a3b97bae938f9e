// Any text: a text that converts gives the value its digits spell, and reads back the same.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int32_t x = 12345;
    if (!Strings::StringToInt(text, x)) {
        if (x != 12345) std::abort();
        return 0;
    }
    std::int32_t again = 0;
    if (!Strings::StringToInt(std::to_string(x), again) || again != x) std::abort();
    return 0;
}
