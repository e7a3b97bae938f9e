#pragma once
// The file reader's messages in the language the windows speak: each issue the reader found
// (data/text/ReadIssue.h) worded through the translations, its place, field and value kept.
// Without a language they read as the reader's own English.

#include <QString>
#include <QStringList>
#include <string>

#include "data/text/ReadResult.h"

namespace ReaderMessages {

// One issue of the text named `name`, at its place ("data.csv:3: ...").
QString Text(const PointsText::Issue& issue, const std::string& name);
// The same without the place.
QString Words(const PointsText::Issue& issue);
// A result's errors, one a line, with the count of those not listed.
QString Errors(const PointsText::Result& result);
// A result's notes.
QStringList Notes(const PointsText::Result& result);

}  // namespace ReaderMessages
