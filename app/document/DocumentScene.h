#pragma once
// The picture of the document (Scene.h): its current series first, the others it shows under it,
// its titles and its look. The plot window and `vell --export` both draw this.

#include "app/document/Document.h"
#include "plot/Scene.h"

namespace DocumentScene {

VellPlot::Scene Of(const Document& document);

}  // namespace DocumentScene
