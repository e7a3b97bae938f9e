#pragma once
// A file's name as the system has it, bytes, and as the program carries it, text. A name is
// UTF-8 as a rule, but any bytes may name a file: a byte that is not part of UTF-8 is kept as a
// character of its own, U+DC80 to U+DCFF (as Python's "surrogateescape" does), so that a name
// given on the command line opens, and writes, the very file it names.

#include <QByteArray>
#include <QString>
#include <string_view>

namespace FileNames {

QString FromBytes(std::string_view bytes);
// The bytes FromBytes took, for the system's calls.
QByteArray ToBytes(const QString& name);

}  // namespace FileNames
