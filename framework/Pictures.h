#pragma once
// A view painted into pictures: an offscreen image at a chosen resolution, PNG and SVG.

#include <QByteArray>
#include <QImage>

#include "framework/Views.h"

namespace Pictures {

constexpr double kCopyDpi = 300;

// The whole view on white, at dpi dots per inch, painted as on the screen.
QImage Image(Views::View& v, double dpi);
QByteArray Png(Views::View& v, double dpi);
QByteArray Svg(Views::View& v);

}  // namespace Pictures
