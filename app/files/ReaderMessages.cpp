#include "app/files/ReaderMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <iterator>
#include <vector>

#include "framework/Language.h"

namespace ReaderMessages {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ReaderMessages)
};

// A shape of message: what follows the place ("name:line: "), as a pattern with captures and
// the template they fill, in order.
struct Shape {
    const char* pattern;
    const char* text;
};

// QT_TRANSLATE_NOOP marks each template for the translations; Translated looks it up.
const Shape kShapes[] = {
    {R"re(field (\d+) "(.*)" is not a number)re", QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is not a number")},
    {R"re(field (\d+) "(.*)" is not a finite number)re", QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is not a finite number")},
    {R"re(field (\d+) "(.*)" is beyond the range of a double)re", QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is beyond the range of a double")},
    {R"re(field (\d+) "(.*)" is negative; an error is never below 0)re",
     QT_TRANSLATE_NOOP("ReaderMessages", "field %1 \"%2\" is negative; an error is never below 0")},
    {R"re(field (\d+) is missing)re", QT_TRANSLATE_NOOP("ReaderMessages", "field %1 is missing")},
    {R"re(only one field; a point needs x and y)re", QT_TRANSLATE_NOOP("ReaderMessages", "only one field; a point needs x and y")},
    {R"re(a quoted field has no closing quote)re", QT_TRANSLATE_NOOP("ReaderMessages", "a quoted field has no closing quote")},
    {R"re(s0 "(.*)" is not a number)re", QT_TRANSLATE_NOOP("ReaderMessages", "s0 \"%1\" is not a number")},
    {R"re(s0 "(.*)" is negative; an error is never below 0)re", QT_TRANSLATE_NOOP("ReaderMessages", "s0 \"%1\" is negative; an error is never below 0")},
    {R"re((\w+) "(.*)" is not report or classic; left out)re", QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not report or classic; left out")},
    {R"re((\w+) "(.*)" is not on or off; left out)re", QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not on or off; left out")},
    {R"re((\w+) "(.*)" is not a width from 40 to 400 mm; left out)re",
     QT_TRANSLATE_NOOP("ReaderMessages", "%1 \"%2\" is not a width from 40 to 400 mm; left out")},
    {R"re(the last line is incomplete and was left out)re", QT_TRANSLATE_NOOP("ReaderMessages", "the last line is incomplete and was left out")},
    {R"re(the title was cut to its first (\d+) characters)re", QT_TRANSLATE_NOOP("ReaderMessages", "the title was cut to its first %1 characters")},
    {R"re(more than (\d+) points)re", QT_TRANSLATE_NOOP("ReaderMessages", "more than %1 points")},
    {R"re(no points \(line (\d+) was read as a header\))re", QT_TRANSLATE_NOOP("ReaderMessages", "no points (line %1 was read as a header)")},
    {R"re(no points)re", QT_TRANSLATE_NOOP("ReaderMessages", "no points")},
};

// Each shape as a whole message: the place first ("name:line: " or "name: "), then the shape;
// made once.
const std::vector<QRegularExpression>& wholeMessages() {
    static const std::vector<QRegularExpression> whole = [] {
        std::vector<QRegularExpression> made;
        for (const Shape& shape : kShapes) made.emplace_back(QStringLiteral("^(.*?: )") + QString::fromUtf8(shape.pattern) + QStringLiteral("$"));
        return made;
    }();
    return whole;
}

}  // namespace

QString Translated(const std::string& message) {
    const QString text = QString::fromStdString(message);
    if (Language::Current().isEmpty()) return text;
    for (std::size_t i = 0; i < std::size(kShapes); ++i) {
        const QRegularExpressionMatch m = wholeMessages()[i].match(text);
        if (!m.hasMatch()) continue;
        const QString translated = Tr::tr(kShapes[i].text);
        // Both values at once, so that a value holding "%2" is not taken for a place to fill.
        const QString filled = m.lastCapturedIndex() >= 3 ? translated.arg(m.captured(2), m.captured(3))
                             : m.lastCapturedIndex() == 2 ? translated.arg(m.captured(2))
                                                          : translated;
        return m.captured(1) + filled;
    }
    return text;
}

QString Errors(const PointsText::Result& result) {
    QStringList lines;
    for (const std::string& e : result.errors) lines << Translated(e);
    if (result.errorCount > result.errors.size())
        lines << Tr::tr("... and %1 more errors").arg(result.errorCount - result.errors.size());
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ReaderMessages
