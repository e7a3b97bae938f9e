// Every double, in every argument set the program uses: the text has its bounded length and
// reads back to within the rounding of its digits.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double x = 0;
    std::memcpy(&x, data, sizeof x);

    struct Args { std::int32_t precision, minW, expW; std::size_t maxLength; };
    const Args sets[] = {{4, 0, 0, 11}, {16, 1, 0, 23}, {16, 0, 0, 23}, {16, 1, -4, 400}};
    for (const Args& a : sets) {
        const std::string s = Strings::RealToStringForm(x, a.precision, a.minW, a.expW, ' ');
        if (s.size() > a.maxLength || s.empty() || s[0] == ' ') std::abort();
        if (a.expW < 0 && std::fabs(x) <= 1 && s.size() > 7) std::abort();
    }

    const std::string s = Strings::RealToStringForm(x, 16, 0, 0, ' ');
    if (!std::isfinite(x)) return 0;
    double back = 0;
    if (!Strings::StringToReal(s, back)) {
        // Only the largest doubles round to 16 digits beyond the double range.
        if (std::fabs(x) < 1.797693134862315e308) std::abort();
        return 0;
    }
    // Sixteen significant digits are within half a unit of the 16th digit.
    if (std::fabs(back - x) > std::fabs(x) * 7e-16 + 5e-324) std::abort();
    return 0;
}
