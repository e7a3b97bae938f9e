#include "app/document/DocumentScene.h"

#include "app/results/ResultText.h"

namespace DocumentScene {

namespace {

// A series as drawn: its points in the coordinates it is fitted in, whose own errors carry S0
// there, and its quantities in the units of those coordinates.
VellPlot::Scene::Series seriesOf(const Document& document, std::size_t at) {
    const Document::Series& s = document.AllSeries()[at];
    const Document::Titles titles = document.FittedTitles(at);
    std::vector<std::string> quantities;
    for (const QString& line : ResultText::Quantities(s.quantities, s.fit, titles.x, titles.y, ResultForms::Form::shown, true)) quantities.push_back(line.toStdString());
    return {s.drawn, s.range, s.result, s.drawn != s.points ? 0.0 : s.request.s0, s.style, s.name, s.formula.empty() ? FitResult::Result{} : s.fit, std::move(quantities)};
}

}  // namespace

VellPlot::Scene Of(const Document& document) {
    VellPlot::Scene scene;
    const std::vector<Document::Series>& all = document.AllSeries();
    scene.current = seriesOf(document, document.CurrentIndex());
    // The current series is drawn shown or not; the others as they are shown.
    for (std::size_t s = 0; s < all.size(); ++s)
        if (s != document.CurrentIndex() && all[s].shown) scene.others.push_back(seriesOf(document, s));
    const Document::Titles& titles = document.GetTitles();
    scene.title = titles.title;
    scene.xTitle = titles.x;
    scene.yTitle = titles.y;
    // The axes are titled in the current series' coordinates where they are not the measured.
    if (document.Current().Transformed()) {
        const Document::Titles fitted = document.FittedTitles(document.CurrentIndex());
        scene.xAxis = fitted.x;
        scene.yAxis = fitted.y;
    }
    scene.look = document.GetLook();
    return scene;
}

}  // namespace DocumentScene
