/*
 * Paints a view into memory as a raster image, PNG, SVG or one-page PDF. Each route takes the
 * view's size in universal units, sets up a Qt paint device to match and hands the painter to
 * PainterFrame::PaintView with the printer flag set. Png encodes what Image paints, while Svg
 * rewrites the generator's text afterwards, because the generator takes only whole pixels.
 */
#include "framework/Pictures.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QString>
#include <QSvgGenerator>
#include <cmath>

#include "framework/PainterFrame.h"

namespace Pictures {

namespace {

constexpr double kUnitsPerInch = 25.4 * Ports::mm;

// Rounds up and adds one pixel: 80 mm at 90 dpi is 283.46, so 284, then 285.
int pixels(std::int32_t units, double dpi) { return static_cast<int>(std::ceil(units * dpi / kUnitsPerInch)) + 1; }

// The generator's SVG made the view's own size, not the whole pixels it rounds up to (an 80 mm
// figure came out 80.43 mm), with its fonts falling back on any sans-serif one: a reader that
// lacks "Sans Serif" may otherwise take a serif font for it.
QByteArray exactSvg(const QByteArray& svg, const Views::Size& size, double dpi) {
    QString text = QString::fromUtf8(svg);
    auto number = [](double v) { return QString::number(v, 'g', 8); };
    static const QRegularExpression head(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"(\\s*)viewBox=\"[^\"]*\""));
    // The size goes in as millimetres and the viewBox as the same size in unrounded dots, so the
    // scale stays true: 80 mm at 90 dpi gives a viewBox width of 283.46457. Without a match the
    // text stays as it was.
    text.replace(head, QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"\\1viewBox=\"0 0 %3 %4\"")
                           .arg(number(static_cast<double>(size.w) / Ports::mm), number(static_cast<double>(size.h) / Ports::mm),
                                number(size.w * dpi / kUnitsPerInch), number(size.h * dpi / kUnitsPerInch)));
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"']*)\""));
    // Sans Serif becomes 'Sans Serif', sans-serif; a value that already holds a quote does not
    // match and is left alone.
    text.replace(family, QStringLiteral("font-family=\"'\\1', sans-serif\""));
    return text.toUtf8();
}

}  // namespace

QImage Image(Views::View& v, double dpi) {
    const Views::Size size = Views::SizeOf(v);
    QImage image(pixels(size.w, dpi), pixels(size.h, dpi), QImage::Format_RGB32);
    // Qt stores the resolution per metre, with 0.0254 m to the inch: 300 dpi becomes 11811.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterFrame::PaintView(painter, v, true);
    return image;
}

QByteArray Png(Views::View& v, double dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image(v, dpi).save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(Views::View& v) {
    constexpr int kSvgDpi = 90;
    const Views::Size size = Views::SizeOf(v);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kSvgDpi);
    generator.setSize(QSize(pixels(size.w, kSvgDpi), pixels(size.h, kSvgDpi)));
    generator.setViewBox(QRect(QPoint(0, 0), generator.size()));
    QPainter painter(&generator);
    painter.fillRect(QRect(QPoint(0, 0), generator.size()), Qt::white);
    PainterFrame::PaintView(painter, v, true);
    // The generator finishes the document when painting ends, so bytes is complete only after
    // this.
    painter.end();
    return exactSvg(bytes, size, kSvgDpi);
}

QByteArray Pdf(Views::View& v, const QString& title) {
    const Views::Size size = Views::SizeOf(v);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("vell"));
    writer.setPageSize(QPageSize(QSizeF(static_cast<double>(size.w) / Ports::mm, static_cast<double>(size.h) / Ports::mm),
                                 QPageSize::Millimeter));
    // With margins the painter's origin would move in from the page corner.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    PainterFrame::PaintView(painter, v, true);
    painter.end();
    return bytes;
}

}  // namespace Pictures
