#pragma once
// The program's texts are UTF-8; the toolkit's are QString.

#include <QString>
#include <string_view>

#include "framework/Strings.h"

inline QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The shortest text that reads back to v (Strings::ShortestText).
inline QString shortestText(double v) { return QString::fromStdString(Strings::ShortestText(v)); }
