#pragma once
// The law the current series is fitted with, chosen in the Fit menu: one item per law, ticked
// while it is fitted, each choice one undo step (Undo.h).

namespace LawChoice {

// Adds "Fit.Line", "Fit.Origin", "Fit.Exp", "Fit.Power", "Fit.Log" and "Fit.Inverse" to the
// host's commands, with the checks "Fit.IsLine", … that tick them; call before the menus are
// built.
void RegisterCommands();

}  // namespace LawChoice
