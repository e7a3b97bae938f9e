/*
 * Resolves a model's text to a formula, by catalogue key first and by parsing second.
 */
#include "data/formula/Catalogue.h"

#include <algorithm>
#include <cctype>

#include "data/formula/Formula.h"

namespace Catalogue {

std::optional<std::string> FormulaOf(std::string_view model) {
    if (const Model* named = Find(model)) return std::string(named->formula);
    Formula::Mistake mistake;
    const std::optional<Formula::Parsed> parsed = Formula::Parse(model, mistake);
    // "cubic" parses as a lone parameter, so a bare word must also use x: "x" passes, "cubic"
    // gives none.
    const bool word = std::all_of(model.begin(), model.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    if (!parsed || (word && !parsed->UsesX())) return std::nullopt;
    return std::string(model);
}

}  // namespace Catalogue
