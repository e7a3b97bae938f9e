/*
 * Turns what the reader found into sentences for the user. Words picks a translatable sentence by
 * the issue's code and fills in its field, key, value or count; Text puts the name and the line
 * before it, and Errors and Notes run Text over the two lists of a result. No state is kept
 * between calls, so the same issue reads the same until the language changes.
 */
#include "app/files/ReaderMessages.h"

#include <QCoreApplication>

namespace ReaderMessages {

namespace {

// Gives tr() with the context "ReaderMessages" to free functions, which have no QObject to take it
// from.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ReaderMessages)
};

using Code = PointsText::Issue::Code;

}  // namespace

// The values go in at once, so that a value holding "%2" is not taken for a place to fill.
QString Words(const PointsText::Issue& issue) {
    const QString field = QString::number(issue.field), value = QString::fromStdString(issue.value), key = QString::fromStdString(issue.key);
    // What count means depends on the code: the limit for tooManyPoints, a line number for
    // noPoints, the length kept for titleCut, and an amount for nulBytes, withoutX and withoutY.
    const QString count = QString::number(issue.count);
    // There is no default, so that a compiler that checks switches over enums can point out a code
    // added without a sentence.
    switch (issue.code) {
        case Code::notANumber: return Tr::tr("field %1 \"%2\" is not a number").arg(field, value);
        case Code::notFinite: return Tr::tr("field %1 \"%2\" is not a finite number").arg(field, value);
        case Code::outOfRange: return Tr::tr("field %1 \"%2\" is beyond the range of a double").arg(field, value);
        case Code::negativeError: return Tr::tr("field %1 \"%2\" is negative; an error is never below 0").arg(field, value);
        case Code::ambiguousNumber:
            return Tr::tr("field %1 \"%2\" may be thousands or a decimal fraction: its point or comma does not say which").arg(field, value);
        case Code::fieldMissing: return Tr::tr("field %1 is missing").arg(field);
        case Code::oneField: return Tr::tr("only one field; a point needs x and y");
        case Code::openQuote: return Tr::tr("a quoted field has no closing quote");
        case Code::s0NotANumber: return Tr::tr("s0 \"%1\" is not a number").arg(value);
        case Code::s0Negative: return Tr::tr("s0 \"%1\" is negative; an error is never below 0").arg(value);
        case Code::tooManyPoints: return Tr::tr("more than %1 points").arg(count);
        case Code::noPoints: return issue.count == 0 ? Tr::tr("no points") : Tr::tr("no points (line %1 was read as a header)").arg(count);
        // From here to notALaw the issue concerns a named setting, so the key stands where the
        // field number stood above.
        case Code::notAStyle: return Tr::tr("%1 \"%2\" is not report or classic; left out").arg(key, value);
        case Code::notASwitch: return Tr::tr("%1 \"%2\" is not on or off; left out").arg(key, value);
        case Code::notAWidth: return Tr::tr("%1 \"%2\" is not a width from 40 to 400 mm; left out").arg(key, value);
        case Code::notAPlace:
            return Tr::tr("%1 \"%2\" is not a place for the legend (auto, top left, top right, bottom right, bottom left, right, below); left out")
                .arg(key, value);
        case Code::notPositions: return Tr::tr("%1 \"%2\" is not a list of point positions such as 3,7-9; left out").arg(key, value);
        case Code::notARange: return Tr::tr("%1 \"%2\" is not a range of x such as 1.5:10; left out").arg(key, value);
        case Code::notALaw: return Tr::tr("%1 \"%2\" is not a law vell fits (line, origin, exp, power, log, inverse); left out").arg(key, value);
        case Code::lastLineCut: return Tr::tr("the last line is incomplete and was left out");
        case Code::titleCut: return Tr::tr("the title was cut to its first %1 characters").arg(count);
        // One and many are separate sentences, as tr() is given no number here by which to choose
        // a plural form.
        case Code::nulBytes: return issue.count == 1 ? Tr::tr("1 NUL byte was passed over") : Tr::tr("%1 NUL bytes were passed over").arg(count);
        case Code::withoutX: return issue.count == 1 ? Tr::tr("1 row without x was left out") : Tr::tr("%1 rows without x were left out").arg(count);
        case Code::withoutY: return issue.count == 1 ? Tr::tr("1 row without y was left out") : Tr::tr("%1 rows without y were left out").arg(count);
    }
    // Reached only by a code outside the cases above; Text would then show the place with nothing
    // after it.
    return {};
}

// A line of 0 or less means the issue has no line of its own: "data.csv:3: ..." becomes "data.csv:
// ...".
QString Text(const PointsText::Issue& issue, const std::string& name) {
    const QString place = QString::fromStdString(name) + (issue.line > 0 ? QStringLiteral(":%1").arg(issue.line) : QString());
    return place + QStringLiteral(": ") + Words(issue);
}

QString Errors(const PointsText::Result& result) {
    QStringList lines;
    for (const PointsText::Issue& e : result.errors) lines << Text(e, result.name);
    // errorCount may be larger than the list: with 20 errors listed of 25 counted, the last line
    // says 5 more. The test also keeps the subtraction from going below zero.
    if (result.errorCount > result.errors.size())
        lines << Tr::tr("... and %1 more errors").arg(result.errorCount - result.errors.size());
    return lines.join(QLatin1Char('\n'));
}

// Kept as a list, unlike Errors, so that the caller decides how to set the notes out.
QStringList Notes(const PointsText::Result& result) {
    QStringList notes;
    for (const PointsText::Issue& note : result.notes) notes << Text(note, result.name);
    return notes;
}

}  // namespace ReaderMessages
