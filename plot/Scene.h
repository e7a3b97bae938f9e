#pragma once
// What a picture of the plot shows, as one plain record: every series with its points, fit, fit
// range, style and name, the current one first; the titles; and the look. The window and the
// command line's export fill one from the document the same way (DocumentScene.h), and the view
// shows it (View::Show); the ranges stay the view's, which Plot Options edits.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/fit/FitResult.h"
#include "data/fit/LineFit.h"
#include "data/points/FitRange.h"
#include "data/points/VellData.h"
#include "data/text/PointsText.h"

namespace VellPlot {

struct Scene {
    struct Series {
        std::shared_ptr<VellData::Data> data;  // shared with the document
        VellData::FitRange fitRange;
        LineFit::Result fit;
        double s0 = 0;            // the y error of a point without one of its own
        std::int32_t style = 0;   // its colour and marker (SeriesStyle.h)
        std::string name;
        // A formula's fit, where the series fits one in place of the law: its curve is drawn.
        FitResult::Result formula = {};
        // The quantities worked out from the fit, a line each as the legend shows them.
        std::vector<std::string> quantities = {};
    };
    Series current;
    std::vector<Series> others;  // the other series shown, drawn under the current one
    std::string title, xTitle, yTitle;
    // The axes' titles as drawn where the points are drawn in coordinates of their own ("T², s²"
    // for T² against L); empty: xTitle and yTitle.
    std::string xAxis, yAxis;
    PointsText::Look look;
};

}  // namespace VellPlot
