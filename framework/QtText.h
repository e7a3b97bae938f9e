#pragma once
// The program's texts are UTF-8; the toolkit's are QString.

#include <QFontMetrics>
#include <QString>
#include <cstdint>
#include <string_view>

#include "framework/Strings.h"

inline QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The shortest text that reads back to v (Strings::ShortestText).
inline QString shortestText(double v) { return QString::fromStdString(Strings::ShortestText(v)); }

// The text of v that fits `room` pixels: `text` where it does, else v with fewer significant
// digits, "#" where not even one fits. A number is never cut: "3.…" would read as another one.
inline QString fittingNumber(double v, const QString& text, const QFontMetrics& metrics, int room) {
    QString fitting = text;
    for (std::int32_t digits = 15; digits >= 1 && metrics.horizontalAdvance(fitting) > room; --digits)
        fitting = QString::fromStdString(Strings::RealToStringForm(v, digits, 0, 0, ' '));
    return metrics.horizontalAdvance(fitting) > room ? QStringLiteral("#") : fitting;
}
