#pragma once
// What reading a text found wrong, or changed on the way, as a code with its place and values:
// the words are made from it once, in English here (the command line's) and in the language
// the windows speak by the program (its reader's messages). A field's text is kept as a message
// shows it: control characters escaped ("\0"), long text cut with "...".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace PointsText {

struct Issue {
    enum class Code {
        // Errors of a line: the point is not taken.
        notANumber,     // field `field` "value" is not a number
        notFinite,      // ... is not a finite number
        outOfRange,     // ... is beyond the range of a double
        negativeError,  // ... is negative; an error is never below 0
        ambiguousNumber,  // ... may be thousands or a decimal fraction: the file does not say which
        fieldMissing,   // field `field` is missing
        oneField,       // only one field; a point needs x and y
        openQuote,      // a quoted field has no closing quote
        // Errors of a comment.
        s0NotANumber,   // s0 "value" is not a number
        s0Negative,     // s0 "value" is negative; an error is never below 0
        // Errors of the text as a whole (line 0).
        tooManyPoints,  // more than `count` points
        tooManySeries,  // more than `count` series
        noPoints,       // no points; with `count`, the line that was read as a header
        // Notes: what was left out or changed, the points taken all the same.
        notAStyle,      // `key` "value" is not report or classic; left out
        notASwitch,     // `key` "value" is not on or off; left out
        notAWidth,      // `key` "value" is not a width from 40 to 400 mm; left out
        notAPlace,      // `key` "value" is not a place for the legend; left out
        notPositions,   // `key` "value" is not a list of point positions such as 3,7-9; left out
        notARange,      // `key` "value" is not a range of x such as 1.5:10; left out
        notALaw,        // `key` "value" is not a law vell fits; left out
        notValues,      // `key` "value" is not a list of parameters' values; left out
        notAQuantity,   // `key` "value" is not a quantity such as g = 4*pi^2/A; left out
        notACoordinate, // `key` "value" is not a coordinate's formula such as y^2; left out
        lastLineCut,    // the last line is incomplete and was left out
        titleCut,       // the title was cut to its first `count` characters
        withoutX,       // `count` rows without x were left out
        withoutY,       // `count` rows without y were left out
        nulBytes,       // `count` NUL bytes were passed over
    };
    Code code = Code::notANumber;
    std::size_t line = 0;     // from 1; 0 for the text as a whole
    std::int32_t field = 0;   // from 1
    std::string value;        // the field's or setting's text, as shown
    std::string key;          // the setting's name
    std::size_t count = 0;

    // The words without the place: "field 2 "1.2.3" is not a number".
    std::string English() const;
    // With the place in the text named `name`: "data.csv:3: field 2 "1.2.3" is not a number".
    std::string English(std::string_view name) const;
};

// How each code is worded: a text with %1 and %2 for what the issue holds (Args), and another
// for one count (`special`: "1 row without x was left out", "no points"). The texts are English;
// the program's windows give each to the translations, the command line takes it as it is.
struct Wording {
    enum class Args { none, field, fieldValue, value, keyValue, count };
    Issue::Code code;
    Args args;
    const char* text;
    const char* specialText = nullptr;  // when the issue's count is `special`
    std::size_t special = 0;
};
// The wording of a code.
const Wording& WordingOf(Issue::Code code);
// The issue's wording and its %1 and %2 as text, `places` of them (0 to 2).
struct Filled {
    const char* text;
    std::string one, two;
    int places = 0;
};
Filled Fill(const Issue& issue);

// Every code, for those who word them.
inline constexpr Issue::Code kAllCodes[] = {
    Issue::Code::notANumber, Issue::Code::notFinite,  Issue::Code::outOfRange, Issue::Code::negativeError, Issue::Code::fieldMissing,
    Issue::Code::oneField,   Issue::Code::openQuote,  Issue::Code::s0NotANumber, Issue::Code::s0Negative, Issue::Code::tooManyPoints,
    Issue::Code::noPoints,   Issue::Code::notAStyle,  Issue::Code::notASwitch, Issue::Code::notAWidth, Issue::Code::lastLineCut,
    Issue::Code::titleCut,   Issue::Code::withoutX,   Issue::Code::withoutY,   Issue::Code::ambiguousNumber, Issue::Code::nulBytes,
    Issue::Code::notPositions, Issue::Code::notARange, Issue::Code::notALaw, Issue::Code::notAPlace, Issue::Code::notValues,
    Issue::Code::notAQuantity, Issue::Code::notACoordinate, Issue::Code::tooManySeries};

}  // namespace PointsText
