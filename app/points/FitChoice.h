#pragma once
// What the fit takes, chosen from the keyboard: Edit › Leave Out and Bring Back act on the
// points selected in the table (the current point when none is), Edit › Fit Range… asks for the
// ends of the x range. Each is one undo step (Undo.h).

#include <optional>

#include "data/points/FitRange.h"

class QWidget;

namespace FitChoice {

// Adds "Edit.LeaveOut", "Edit.BringBack" and "Edit.FitRange" to the host's commands; call before
// the menus are built.
void RegisterCommands();
void LeaveOut();
void BringBack();
// Asks for the fit's x range, starting from `current`; nullopt when cancelled. Each end may be
// left empty for an open one; "Every X" gives the whole range.
std::optional<VellData::FitRange> AskRange(QWidget* parent, const VellData::FitRange& current);

}  // namespace FitChoice
