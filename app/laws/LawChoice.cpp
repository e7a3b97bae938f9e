/*
 * Registers six pairs of menu commands and checks from one table of names and models. A command
 * sets the model through Undo, and its check reads the current series afresh whenever the host
 * asks.
 */
#include "app/laws/LawChoice.h"

#include <string>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "framework/HostMenus.h"

namespace LawChoice {

void RegisterCommands() {
    // The first half is the tail of the command's name: "Exp" gives "Fit.Exp" and "Fit.IsExp".
    static constexpr std::pair<const char*, LineFit::Model> kLaws[] = {{"Line", LineFit::Model::line},  {"Origin", LineFit::Model::origin},
                                                                     {"Exp", LineFit::Model::exp},    {"Power", LineFit::Model::power},
                                                                     {"Log", LineFit::Model::log},    {"Inverse", LineFit::Model::inverse}};
    for (const auto& [name, model] : kLaws) {
        HostMenus::AddCommand(std::string("Fit.") + name, [model] { Undo::SetModel(model); });
        // A law is ticked while it is fitted, not while a formula is fitted in its place.
        HostMenus::AddCheck(std::string("Fit.Is") + name, [model] {
            const Document::Series& s = Document::The().Current();
            return s.request.model == model && s.formula.empty();
        });
    }
}

}  // namespace LawChoice
