#pragma once
// Number text: the one rule by which every number is shown, and the one conversion by
// which every typed number is read. Free of any toolkit.

#include <cstdint>
#include <string>
#include <string_view>

namespace Strings {

// The text of x, rounded from its exact binary value, halves away from zero.
//
// expW >= 0: x is rounded to `precision` significant digits (1 to 17); with L the number of
// digits left after dropping trailing zeros and e the exponent of the first one, fixed-point
// notation is used when -3 <= e <= L + 1 and exponent notation ("1.2E-4") otherwise.
// expW < 0: fixed-point with exactly -expW fraction digits, rounded at that decimal place
// unless the precision-th significant digit lies left of it; a negative value whose digits
// all round to 0 shows no sign.
// Infinities and NaN give "inf", "-inf" and "nan"; -0 shows as 0. The text is padded on the
// left with fillCh up to minW characters.
std::string RealToStringForm(double x, std::int32_t precision, std::int32_t minW, std::int32_t expW,
                             char fillCh);

// The shortest text that reads back to x, in the same notation: "9.21" (not
// "9.210000000000001"), "3.0", "1.0E-7", "2.5E+20"; "inf", "-inf", "nan"; -0 shows as 0.
std::string ShortestText(double x);

// Optional leading blanks, an optional sign, digits with an optional "." (at least one
// digit in all), an optional capital "E" or "D" with an optional sign and digits, and nothing
// after. Correctly rounded; a value beyond the double range does not convert.
// On failure x is left untouched.
bool StringToReal(std::string_view s, double& x);

// StringToReal, with a comma read as the decimal point in a text that has no point: what a
// numeric keypad types in Russian, German and French layouts ("5,6" is 5.6; "1,2,3" and
// "1.5,6" stay refused).
bool TypedToReal(std::string_view s, double& x);

// Optional leading blanks, an optional sign and decimal digits that fit 32 bits.
bool StringToInt(std::string_view s, std::int32_t& x);

}  // namespace Strings
