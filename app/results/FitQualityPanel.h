#pragma once
// The panel at the bottom of the point table: how good the fit is, each figure with a label a
// student understands and a tooltip with its formula, or empty with the reason it is missing;
// SA and SB from the scatter beside the Points dialog's SA and SB from S0; "Use s as S0"; and A
// and B rounded to their errors, as a lab report writes them, with "Copy Results".

#include <QString>

#include "data/fit/LineFit.h"

class QWidget;

namespace FitQualityPanel {

// The panel, kept up to date at every refresh.
QWidget* Create(QWidget* parent);

}  // namespace FitQualityPanel
