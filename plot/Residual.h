#pragma once
// What the residuals' strip shows of a point: how far it lies from the fitted line in the
// coordinates the line was fitted in, a law's own (FitLaw.h), its y error carried there, so that
// the strip shows what the fit weighed.

#include <cmath>
#include <functional>

#include "data/fit/FitLaw.h"
#include "data/points/VellData.h"

namespace VellPlot {

struct Residual {
    LineFit::Model model = LineFit::Model::line;
    double a = 0, b = 0;
    // A formula's curve in place of the line, where the series fits one.
    std::function<double(double)> curve;

    // The residual of (x, y), whose y error is sy, and that error in the fit's coordinates;
    // false where the law has no coordinates for the point.
    bool Of(double x, double y, double sy, double& r, double& sr) const {
        if (curve) {
            r = y - curve(x);
            sr = sy;
            return std::isfinite(r);
        }
        if (!FitLaw::Linearised(model)) {
            r = y - (a * x + b);
            sr = sy;
            return true;
        }
        double X = 0, Y = 0, sX = 0;
        if (!FitLaw::Carried(model, x, y, sy, VellData::kNoError, X, Y, sr, sX)) return false;
        r = Y - (a * X + b);
        return true;
    }
};

}  // namespace VellPlot
