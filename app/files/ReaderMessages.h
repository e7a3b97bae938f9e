#pragma once
// The file reader's messages in the language the windows speak. The reader is free of the
// toolkit and writes its messages in English ("data.csv:3: field 2 "1.2.3" is not a number");
// each known shape is matched here and written again from its translation, the place, field
// and value kept. Without a language, or for a shape not known, the message stays as it is.

#include <QString>
#include <string>

#include "data/text/PointsText.h"

namespace ReaderMessages {

// One error or note.
QString Translated(const std::string& message);
// A result's errors, one a line, with the count of those not listed (as Result::Message).
QString Errors(const PointsText::Result& result);

}  // namespace ReaderMessages
