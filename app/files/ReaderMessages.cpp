#include "app/files/ReaderMessages.h"

#include <QCoreApplication>

namespace ReaderMessages {

namespace {

// Gives tr() with the context "ReaderMessages" to free functions, which have no QObject to take it
// from.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ReaderMessages)
};

}  // namespace

// Each code as the reader words it (ReadIssue.h), through the translations; the values go in at
// once, so that a value holding "%2" is not taken for a place to fill.
QString Words(const PointsText::Issue& issue) {
    const PointsText::Filled filled = PointsText::Fill(issue);
    const QString text = Tr::tr(filled.text), one = QString::fromStdString(filled.one);
    return filled.places == 0 ? text : filled.places == 1 ? text.arg(one) : text.arg(one, QString::fromStdString(filled.two));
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
