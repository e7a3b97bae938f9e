#pragma once
// A fit as the plot shows it: A, B, SA, SB and K for the classic legend, and
// for the report look the errors it shows (the scatter's when S0 is 0), their
// covariance for the band, χ²/ν and N. The same for the program's view and for
// a figure made from the command line.

#include <cstdint>
#include <optional>

#include "data/fit/LineFit.h"
#include "data/fit/VellVell.h"
#include "plot/VellPlot.h"

namespace PlotFit {

// `common` is the fit with S0 for every point; `errors`, when there is one, the
// fit of the points' own errors, which then stands for it (K stays the common
// fit's).
void Show(VellPlot::View& view, const VellVell::Fit& common, const std::optional<LineFit::Result>& errors, double s0, std::int64_t n);

}  // namespace PlotFit
