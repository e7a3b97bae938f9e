#include "app/document/DocumentScene.h"

#include "app/results/ResultText.h"

namespace DocumentScene {

namespace {

VellPlot::Scene::Series seriesOf(const Document::Series& s, const Document::Titles& titles) {
    std::vector<std::string> quantities;
    for (const QString& line : ResultText::Quantities(s.quantities, s.fit, titles.x, titles.y)) quantities.push_back(line.toStdString());
    return {s.points, s.range, s.result, s.request.s0, s.style, s.name, s.formula.empty() ? FitResult::Result{} : s.fit, std::move(quantities)};
}

}  // namespace

VellPlot::Scene Of(const Document& document) {
    VellPlot::Scene scene;
    const std::vector<Document::Series>& all = document.AllSeries();
    const Document::Titles& titles = document.GetTitles();
    scene.current = seriesOf(document.Current(), titles);
    // The current series is drawn shown or not; the others as they are shown.
    for (std::size_t s = 0; s < all.size(); ++s)
        if (s != document.CurrentIndex() && all[s].shown) scene.others.push_back(seriesOf(all[s], titles));
    scene.title = titles.title;
    scene.xTitle = titles.x;
    scene.yTitle = titles.y;
    scene.look = document.GetLook();
    return scene;
}

}  // namespace DocumentScene
