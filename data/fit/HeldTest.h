#pragma once
// Whether the points allow a parameter held at a value (a book's g, a theory's exponent): the
// fit held there against the same fit with it free. Held right, χ² rises by about one for each
// parameter held; a rise far beyond says the data are against the value.

#include <cstdint>

#include "data/fit/FitResult.h"

namespace HeldTest {

// The cost of holding `held` parameters in the fit `fit` against `free`, the same fit with them
// free; none where either fit has no result or no figure to compare.
std::optional<FitResult::Freed> Of(const FitResult::Result& fit, const FitResult::Result& free, std::int32_t held);

}  // namespace HeldTest
