#pragma once
// A result written as a physicist writes it: rounded to the digits its error justifies, by the
// rule of the Particle Data Group. Take the error's three leading digits: from 100 to 354 the
// error keeps two significant digits, from 355 to 949 one, and from 950 to 999 it is rounded up
// to 1000 and keeps two. The value is rounded to the same decimal place. When the value is below
// 10⁻³ or above 10⁴ in size, a common power of ten is written once:
//
//   A = 1.991 ± 0.024      B = 0.05 ± 0.09      A = (2.38 ± 0.04)·10⁻⁵
//
// An error of 0 or infinity gives nothing to round to: the value keeps 16 significant digits
// and the text says why.

#include <optional>
#include <string>
#include <string_view>

namespace RoundedResult {

// What a value that cannot be rounded says, in the language of whoever shows it (UTF-8).
struct Notes {
    std::string noFit = " (no fit)";
    std::string errorZero = " (not rounded: its error is 0)";
    std::string errorInfinite = " (not rounded: its error is infinite)";
};

// A result rounded by the rule above, in parts: "(1.234 ± 0.012)·10⁻³" is the value "1.234",
// the error "0.012" and the power −3; a power of 0 is written as none.
struct Parts {
    std::string value, error;
    int power = 0;
};
// None for a value that is not finite or an error of 0 or infinity, which give nothing to round to.
std::optional<Parts> Round(double value, double error);

// "name = value ± error", by the rule above (UTF-8).
std::string Text(std::string_view name, double value, double error, const Notes& notes = {});

}  // namespace RoundedResult
