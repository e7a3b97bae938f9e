#include "app/document/PlotFit.h"

#include <QCoreApplication>
#include <cmath>

#include "data/fit/FitQuality.h"

namespace PlotFit {

void Show(VellPlot::View& view, const VellVell::Fit& common, const std::optional<LineFit::Result>& errors, double s0, std::int64_t n) {
    view.s0 = s0;
    view.k = common.k;
    // The fit's name in the language the windows speak (the quality panel names it alike).
    view.fit = errors ? QCoreApplication::translate("FitQualityPanel", LineFit::Name(errors->kind)).toStdString() : "";
    VellPlot::View::Summary& s = view.summary;
    s = {};
    s.n = n;
    if (errors) {
        view.a = errors->a;
        view.b = errors->b;
        view.sa = s.sa = errors->sa;
        view.sb = s.sb = errors->sb;
        s.cov = errors->cov;
        s.chi2nu = errors->chi2nu.value_or(std::nan(""));
        return;
    }
    view.a = common.a;
    view.b = common.b;
    view.sa = common.sa;
    view.sb = common.sb;
    const FitQuality::Quality q = FitQuality::Of(common, s0);
    const FitQuality::Shown shown = FitQuality::ErrorsShown(q, common.sa, common.sb, s0);
    s.scatter = shown.scatter;
    s.sa = shown.sa;
    s.sb = shown.sb;
    s.cov = -common.meanX * s.sa * s.sa;  // of the common fit's A and B
    s.chi2nu = q.chi2nu.value_or(std::nan(""));
}

}  // namespace PlotFit
