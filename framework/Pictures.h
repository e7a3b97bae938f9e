#pragma once
// A view painted into pictures for other people: an offscreen image at a chosen resolution,
// PNG, SVG and a PDF page of the view's own size. Pictures are painted as on paper, so marks
// that only the screen shows (such as the plot's current point) stay out of them.

#include <QByteArray>
#include <QImage>

#include "framework/Views.h"

namespace Pictures {

constexpr double kCopyDpi = 300;

// The whole view on white, at dpi dots per inch.
QImage Image(Views::View& v, double dpi);
QByteArray Png(Views::View& v, double dpi);
QByteArray Svg(Views::View& v);
// One page exactly the view's size.
QByteArray Pdf(Views::View& v, const QString& title);

}  // namespace Pictures
