#pragma once
// The straight line through points with errors in both x and y: York, Evensen, Mahon, Malmberg
// and Reed, "Unified equations for the slope, intercept, and standard errors of the best
// straight line", Am. J. Phys. 72 (2004) 367, with uncorrelated errors. A point without σy has
// S0 for it, a point without σx has none.
//
// For a slope b each point weighs Wᵢ = 1/(σyᵢ² + b²·σxᵢ²); with the W-weighted means X̄, Ȳ,
// Uᵢ = xᵢ − X̄, Vᵢ = yᵢ − Ȳ and βᵢ = Wᵢ(Uᵢ·σyᵢ² + b·Vᵢ·σxᵢ²), the next slope is
// ΣWβV / ΣWβU. Starting from the weighted fit (its first pass), the slope is iterated until it stays put to a
// relative 10⁻¹⁵ (or as far as rounding lets it: the change stops shrinking), in at most 100
// passes; secant steps on b − next(b) take it there in a few. The slope A is b, the intercept
// B = Ȳ − b·X̄ (York's a); with the adjusted points' mean x̄ = X̄ + ΣWβ/ΣW and uᵢ = βᵢ − ΣWβ/ΣW:
// σb² = 1/ΣWu², σa² = 1/ΣW + x̄²·σb², cov = −x̄·σb², S = ΣW(y − b·x − a)².
//
// Through the origin the line's centre is the origin itself: the same passes with X̄ = Ȳ = 0,
// x̄ = 0, B = 0, started from the weighted fit through the origin (OriginFit.h).
//
// The slope is the least S over every slope, not only the root the iteration meets first:
// with errors like the scatter the slope equation has several roots (YorkFit.cpp says how the
// others are found). When the least S is the vertical line's, there is no result, and Why says so.

#include "data/fit/FitPoints.h"
#include "data/fit/LineFit.h"

namespace YorkFit {

constexpr std::int32_t kMostIterations = 100;

// Made for the points of FitPoints.h.
template <class Points>
LineFit::Result Of(const Points& points, double s0, bool throughOrigin = false);

}  // namespace YorkFit
