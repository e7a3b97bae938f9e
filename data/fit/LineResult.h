#pragma once
// A straight line's fit, or a law's (LineFit.h, FitLaw.h), as every fit's result gives it
// (FitResult.h): the line's A and B as parameters, a law's constants beside them.

#include "data/fit/FitResult.h"
#include "data/fit/LineFit.h"

namespace LineResult {

FitResult::Result Of(const LineFit::Result& r);

}  // namespace LineResult
