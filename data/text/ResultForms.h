#pragma once
// A rounded result written for where it is pasted: as the program shows it, in plain ASCII for
// programs that take no other characters, or for LaTeX with the siunitx package:
//
//   A = (1.234 ± 0.012)·10⁻³ V/K
//   A = (1.234 +/- 0.012)e-3 V/K
//   $A = \qty{1.234 \pm 0.012 e-3}{V/K}$
//
// A value that cannot be rounded (an error of 0 or infinity) keeps its 16 digits and the note
// that says why, in each form.

#include <string>
#include <string_view>

#include "data/fit/RoundedResult.h"

namespace ResultForms {

enum class Form { shown, ascii, latex };

// "name = value ± error" with its unit (empty for none), in the form asked for (UTF-8).
std::string Line(Form form, std::string_view name, double value, double error, std::string_view unit, const RoundedResult::Notes& notes = {});

// A unit as ASCII ("µm/s²" → "um/s^2") and as siunitx reads it ("µm/s²" → "\micro m/s^{2}").
std::string AsciiUnit(std::string_view unit);
std::string LatexUnit(std::string_view unit);

}  // namespace ResultForms
