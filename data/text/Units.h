#pragma once
// The units an axis title names, and the units they give the fitted line's A and B:
//
//   x "U, V", y "I, mA"   →   A = (2.01 ± 0.03) mA/V,  B = (0.05 ± 0.09) mA
//
// A title names its unit after a comma ("U, V"), in brackets ("I (mA)", "I [mA]") or after a
// slash between spaces ("I / mA"); a title without one gives numbers alone.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Units {

// The unit the title names, empty for none.
std::string Of(std::string_view title);
// The title without the unit it names: "T" of "T, s"; the whole title where it names none.
std::string NameOf(std::string_view title);

// The units of A and B of y = A·x + B for these units of x and y: y's over x's, and y's; empty
// where the numbers have none (A of the same units, or of no units at all).
struct Line {
    std::string a, b;
    // A formula's parameters' units by name, where the formula fixes them (UnitPowers.h).
    std::vector<std::pair<std::string, std::string>> named = {};
};
Line OfLine(std::string_view xUnit, std::string_view yUnit);
// The same for the titles of the axes.
inline Line OfTitles(std::string_view xTitle, std::string_view yTitle) { return OfLine(Of(xTitle), Of(yTitle)); }
// The units the titles give the A and B of a fit of the model named ("line", "exp"): those of the
// straight line, with or without B; none for a law fitted in coordinates of its own, whose A and
// B are of logarithms or reciprocals. A model that is a formula of one's own gives its
// parameters the units that make it hold in the titles' units of x and y, where it fixes them.
Line OfModel(std::string_view model, std::string_view xTitle, std::string_view yTitle);
// The unit of the parameter of that name: a formula's, else A's or B's; none for any other.
const std::string& OfParameter(const Line& units, std::string_view name);

// A rounded result ("A = 1.97 ± 0.04", "A = (2.38 ± 0.04)·10⁻⁵") with its unit after it, the
// value and error in brackets where they have none: "A = (1.97 ± 0.04) mA/V". A result that was
// not rounded to an error stays as it is.
std::string With(const std::string& rounded, const std::string& unit);

}  // namespace Units
