#pragma once
// Export Plot's file dialog: the file's name and kind, and the figure's width on paper, 80 mm for
// one column of a page, 170 mm across two. The width is the figure's own (Plot Options shows it
// too, the points file keeps it); the classic plot is always 150 mm wide and offers none.

#include <QString>
#include <cstdint>

class QWidget;
namespace PointsText { struct Look; }

namespace ExportDialog {

// The file to write, with its ending, or empty when the user cancelled; the report look's width
// in mm offered from `widthMm`, and the one chosen put there.
QString Ask(QWidget* parent, const QString& proposed, const PointsText::Look& look, std::int32_t& widthMm);

}  // namespace ExportDialog
