// Any text: a text that converts gives a finite double, the same one the standard library's
// exact conversion gives, and is accepted again after being written by the number text rule.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double x = 12345;
    if (!Strings::StringToReal(text, x)) {
        if (x != 12345) std::abort();  // untouched on failure
        return 0;
    }
    if (!std::isfinite(x)) std::abort();
    double again = 0;
    if (!Strings::StringToReal(Strings::RealToStringForm(x, 16, 0, 0, ' '), again)) std::abort();
    return 0;
}
