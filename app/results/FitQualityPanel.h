#pragma once
// The panel at the bottom of the point table: how good the fit is, each figure with a label a
// student understands and a tooltip with its formula, or empty with the reason it is missing;
// SA and SB from the scatter beside the Points dialog's SA and SB from S0; "Use s as S0"; and A
// and B rounded to their errors, as a lab report writes them, with "Copy Results".

#include <QString>

#include "data/fit/LineFit.h"

class QWidget;

namespace FitQualityPanel {

// Adds "Edit.CopyResults" to the host's commands; call before the menus are built.
void RegisterCommands();
// The panel, kept up to date at every refresh.
QWidget* Create(QWidget* parent);
// Puts the rounded results, N, S0 and the scatter figures on the clipboard, as text and as a
// small HTML table.
void CopyResults();
// Why a fit of the points' own errors has no result, in a sentence.
QString WhyNoResult(const LineFit::Result& r);

}  // namespace FitQualityPanel
