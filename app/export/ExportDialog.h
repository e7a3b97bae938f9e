#pragma once
// Export Plot's file dialog: the file's name and kind, and the figure's width on paper, 80 mm for
// one column of a page, 170 mm across two. The width is the figure's own (Plot Options shows it
// too, the points file keeps it); the classic plot is always 150 mm wide and offers none.

#include <QString>

class QWidget;
namespace VellPlot { class View; }

namespace ExportDialog {

// The file to write, with its ending, or empty when the user cancelled; the width chosen is set
// on `view`.
QString Ask(QWidget* parent, const QString& proposed, VellPlot::View& view);

}  // namespace ExportDialog
