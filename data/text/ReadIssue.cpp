/*
 * Words an issue in English from its code and the values kept with it. One switch picks the
 * sentence for the code and fills in the field, value, key or count it needs; the overload with a
 * name puts the place before that sentence. Nothing is changed or stored, so the same issue can be
 * worded again at will.
 */
#include "data/text/ReadIssue.h"

namespace PointsText {

// What `count` means hangs on the code: a limit of points, a line number, a length in characters,
// or a number of rows or bytes.
std::string Issue::English() const {
    const std::string quoted = "\"" + value + "\"", field = "field " + std::to_string(this->field);
    // Every code has its case and there is no default, so a compiler that warns of unhandled
    // enumerators points here when a code is added. The empty text after the switch is left for
    // values outside the enum.
    switch (code) {
        case Code::notANumber: return field + " " + quoted + " is not a number";
        case Code::notFinite: return field + " " + quoted + " is not a finite number";
        case Code::outOfRange: return field + " " + quoted + " is beyond the range of a double";
        case Code::negativeError: return field + " " + quoted + " is negative; an error is never below 0";
        case Code::ambiguousNumber: return field + " " + quoted + " may be thousands or a decimal fraction: its point or comma does not say which";
        case Code::fieldMissing: return field + " is missing";
        case Code::oneField: return "only one field; a point needs x and y";
        case Code::openQuote: return "a quoted field has no closing quote";
        case Code::s0NotANumber: return "s0 " + quoted + " is not a number";
        case Code::s0Negative: return "s0 " + quoted + " is negative; an error is never below 0";
        case Code::tooManyPoints: return "more than " + std::to_string(count) + " points";
        case Code::noPoints: return count == 0 ? "no points" : "no points (line " + std::to_string(count) + " was read as a header)";
        case Code::notAStyle: return key + " " + quoted + " is not report or classic; left out";
        case Code::notASwitch: return key + " " + quoted + " is not on or off; left out";
        // The limits are spelled out in the words, so they have to be changed along with the check
        // they describe.
        case Code::notAWidth: return key + " " + quoted + " is not a width from 40 to 400 mm; left out";
        case Code::notAPlace:
            return key + " " + quoted + " is not a place for the legend (auto, top left, top right, bottom right, bottom left, right, below); left out";
        case Code::notPositions: return key + " " + quoted + " is not a list of point positions such as 3,7-9; left out";
        case Code::notARange: return key + " " + quoted + " is not a range of x such as 1.5:10; left out";
        case Code::notALaw: return key + " " + quoted + " is not a law vell fits (line, origin, exp, power, log, inverse); left out";
        case Code::lastLineCut: return "the last line is incomplete and was left out";
        case Code::titleCut: return "the title was cut to its first " + std::to_string(count) + " characters";
        case Code::nulBytes: return count == 1 ? "1 NUL byte was passed over" : std::to_string(count) + " NUL bytes were passed over";
        case Code::withoutX:
        case Code::withoutY: {
            // The blanks at both ends join it to the number and the verb: a count of 2 gives "2
            // rows without y were left out".
            const char* what = code == Code::withoutX ? " without x " : " without y ";
            return count == 1 ? std::string("1 row") + what + "was left out" : std::to_string(count) + " rows" + what + "were left out";
        }
    }
    return {};
}

std::string Issue::English(std::string_view name) const {
    std::string said(name);
    if (line > 0) said.append(":").append(std::to_string(line));
    return said.append(": ").append(English());
}

}  // namespace PointsText
