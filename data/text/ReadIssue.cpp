/*
 * Turns an issue's code and values into words, with one table as the source of every text.
 * WordingOf finds the code's row, Fill picks that row's ordinary or special text and makes its
 * values into strings, and the two English methods put these into the text and set the place in
 * front. Nothing here changes the issue or keeps state between calls.
 */
#include "data/text/ReadIssue.h"

#include <algorithm>

// The texts are marked for the translation tool, which reads them here for the program's windows
// (ReaderMessages); the data layer itself has no translations and takes them as they are.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace PointsText {

namespace {

using Code = Issue::Code;
using Args = Wording::Args;

// Each code has one row, and a new code needs its own, since the lookup has no fallback. Args must
// agree with the placeholders in the text: for keyValue %1 is the key and %2 the value, while for
// value alone %1 is the value. The last two entries, where given, are the special text and the
// count that selects it.
constexpr Wording kWordings[] = {
    {Code::notANumber, Args::fieldValue, QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is not a number")},
    {Code::notFinite, Args::fieldValue, QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is not a finite number")},
    {Code::outOfRange, Args::fieldValue, QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is beyond the range of a double")},
    {Code::negativeError, Args::fieldValue, QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is negative; an error is never below 0")},
    {Code::ambiguousNumber, Args::fieldValue,
     QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" may be thousands or a decimal fraction: its point or comma does not say which")},
    {Code::fieldMissing, Args::field, QT_TRANSLATE_NOOP("ReaderMessages", "field %1 is missing")},
    {Code::oneField, Args::none, QT_TRANSLATE_NOOP("ReaderMessages", "only one field; a point needs x and y")},
    {Code::openQuote, Args::none, QT_TRANSLATE_NOOP("ReaderMessages", "a quoted field has no closing quote")},
    {Code::s0NotANumber, Args::value, QT_TRANSLATE_NOOP("ReaderMessages", "s0 \"%1\" is not a number")},
    {Code::s0Negative, Args::value, QT_TRANSLATE_NOOP("ReaderMessages", "s0 \"%1\" is negative; an error is never below 0")},
    {Code::tooManyPoints, Args::count, QT_TRANSLATE_NOOP("ReaderMessages", "more than %1 points")},
    {Code::tooManySeries, Args::count, QT_TRANSLATE_NOOP("ReaderMessages", "more than %1 series; a document holds no more")},
    {Code::noPoints, Args::count, QT_TRANSLATE_NOOP("ReaderMessages", "no points (line %1 was read as a header)"), QT_TRANSLATE_NOOP("ReaderMessages", "no points"), 0},
    {Code::notAStyle, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not report or classic; left out")},
    {Code::notASwitch, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not on or off; left out")},
    {Code::notAWidth, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a width from 40 to 400 mm; left out")},
    {Code::notAPlace, Args::keyValue,
     QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a place for the legend (auto, top left, top right, bottom right, bottom left, right, below); left out")},
    {Code::notPositions, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a list of point positions such as 3,7-9; left out")},
    {Code::notARange, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a range of x such as 1.5:10; left out")},
    {Code::notALaw, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a law vell fits (line, origin, exp, power, log, inverse); left out")},
    {Code::notValues, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a list of parameters' values such as A=1; tau=2; left out")},
    {Code::notACoordinate, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a coordinate's formula of x and y such as y^2; left out")},
    {Code::notAQuantity, Args::keyValue, QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a quantity such as g = 4*pi^2/A; left out")},
    {Code::lastLineCut, Args::none, QT_TRANSLATE_NOOP("ReaderMessages", "the last line is incomplete and was left out")},
    {Code::titleCut, Args::count, QT_TRANSLATE_NOOP("ReaderMessages", "the title was cut to its first %1 characters")},
    {Code::nulBytes, Args::count, QT_TRANSLATE_NOOP("ReaderMessages", "%1 NUL bytes were passed over"), QT_TRANSLATE_NOOP("ReaderMessages", "1 NUL byte was passed over"), 1},
    {Code::withoutX, Args::count, QT_TRANSLATE_NOOP("ReaderMessages", "%1 rows without x were left out"), QT_TRANSLATE_NOOP("ReaderMessages", "1 row without x was left out"), 1},
    {Code::withoutY, Args::count, QT_TRANSLATE_NOOP("ReaderMessages", "%1 rows without y were left out"), QT_TRANSLATE_NOOP("ReaderMessages", "1 row without y was left out"), 1},
};

}  // namespace

// The reference is into the constant table, so it stays valid for the whole run.
const Wording& WordingOf(Code code) {
    // The result is dereferenced without a check for the end, which holds only while each code
    // passed in has a row.
    return *std::find_if(std::begin(kWordings), std::end(kWordings), [code](const Wording& w) { return w.code == code; });
}

// The text returned points at a literal of the table, while the values are copies, so the result
// may outlive the issue.
Filled Fill(const Issue& issue) {
    const Wording& w = WordingOf(issue.code);
    const bool special = w.specialText != nullptr && issue.count == w.special;
    Filled filled{special ? w.specialText : w.text, {}, {}};
    switch (w.args) {
        case Args::field: filled.one = std::to_string(issue.field); break;
        case Args::fieldValue: filled.one = std::to_string(issue.field), filled.two = issue.value; break;
        case Args::value: filled.one = issue.value; break;
        case Args::keyValue: filled.one = issue.key, filled.two = issue.value; break;
        case Args::count: filled.one = std::to_string(issue.count); break;
        case Args::none: break;
    }
    // A special text has its count written out or leaves it out, so it has no places even though
    // `one` was filled above. One row without x gives 0 places, three rows give 1.
    filled.places = w.args == Args::none || (special && w.args == Args::count) ? 0 : w.args == Args::fieldValue || w.args == Args::keyValue ? 2 : 1;
    return filled;
}

std::string Issue::English() const {
    // %1 and %2 filled in one pass, so that a value holding "%2" stays as it is.
    const Filled filled = Fill(*this);
    std::string out;
    for (const char* c = filled.text; *c != '\0'; ++c) {
        // Looking one character ahead is within bounds even for a "%" at the very end, where it
        // meets the closing NUL. A "%" before anything but 1 or 2 is copied as it is.
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2')) {
            out += c[1] == '1' ? filled.one : filled.two;
            // Steps over the digit; the loop's own step then passes the "%".
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

std::string Issue::English(std::string_view name) const {
    std::string said(name);
    if (line > 0) said.append(":").append(std::to_string(line));
    return said.append(": ").append(English());
}

}  // namespace PointsText
