#pragma once
// Least-squares fit of the straight line y = a*x + b through every point of a list.

#include "data/fit/ExactSums.h"
#include "data/fit/FitPoints.h"
#include "data/points/VellData.h"

namespace VellVell {

// Fits y = a*x + b over all points of d that are in the fit; the cursor ends where it was. a and b are the exact least-squares results of the points' values, rounded
// once to the nearest double. sa and sb are the standard errors of a and b for independent y errors all
// equal to s0 (s0 enters as a plain factor); k is the correlation coefficient.
//
// When the x values do not spread (one point, all x the same double) all five results are
// +infinity; sums beyond the double range (x about 10²⁰⁰) still give the line where it is a
// double. When the x values spread but every y is the same double, a = 0 and b is that y
// exactly, and only k is +infinity.
// The list is never changed.
void VellCalc(VellData::Data& d, double& a, double& b, double& sa, double& sb, double& k, double s0);

// A fit with the sums it came from, for the figures of its quality.
struct Fit {
    double a = 0, b = 0, sa = 0, sb = 0, k = 0;  // as VellCalc gives them
    double N = 0;     // the number of points
    double meanX = 0; // the mean of x
    double xx = 0;    // sum of x^2
    double dxdx = 0;  // sum of (x - mean x)^2
    double ssr = 0;   // sum of (y - a*x - b)^2 for the exact line
    // sa and sb for an error of 1: √(1 / Σ(x − x̄)²) and √(Σx² / (N·Σ(x − x̄)²)), had also where
    // those sums leave the double range.
    double saUnit = 0, sbUnit = 0;
    double rootSsr = 0;  // √ssr, had also where ssr leaves the double range
    bool beyond = false;  // the x differ, but A or B is beyond the double range: no fit
};

// VellCalc with the sums kept, of any points (FitPoints.h): the same bits for the same points,
// whatever holds them.
template <class Points>
Fit FitOf(const Points& points, double s0);

// The exact sums of the points (FitPoints.h) in the fit.
template <class Points>
ExactSums::Sums SumsOf(const Points& points);

// The same fit of points summed as they came (ExactSums.h), the first of them having the y
// `firstY`: for points that are never held together.
Fit FitOf(const ExactSums::Sums& sums, double firstY, double s0);

}  // namespace VellVell
