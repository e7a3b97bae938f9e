#pragma once
// The import preview: a file that is neither vell's own nor a plain table of two columns is
// shown as the sniffer sees it before any point is taken: its first lines as a table with the
// data block marked and the lines around it greyed, what was detected (encoding, separator,
// decimal mark, where the data stand), and two choosers, X and Y, for the columns. Every choice
// reads the file again and shows the count of points and the bad lines at once; with bad lines
// the dialog offers only to skip them. Further columns of y may be ticked, each to be a series
// of its own against the same x.

#include <QString>
#include <optional>

#include "data/text/PointsText.h"

class QWidget;

namespace ImportPreview {

// The points read with the columns the user chose, bad lines left out, and those of each further
// column of y ticked as a series in the sheet's `more`; nullopt when the user
// cancelled, the first reading too. The text is read once, told to `progress`: the choices take
// their columns from what that reading kept.
std::optional<PointsText::Result> Ask(const QString& file, const TextEncoding::Decoded& text, const TextTable::Format& format,
                                      const PointsText::Progress& progress, QWidget* parent);

}  // namespace ImportPreview
