#include "framework/Pictures.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "framework/PainterFrame.h"

namespace Pictures {

namespace {

constexpr double kUnitsPerInch = 25.4 * Ports::mm;

int pixels(std::int32_t units, double dpi) { return static_cast<int>(std::ceil(units * dpi / kUnitsPerInch)) + 1; }

}  // namespace

QImage Image(Views::View& v, double dpi) {
    const Views::Size size = Views::SizeOf(v);
    QImage image(pixels(size.w, dpi), pixels(size.h, dpi), QImage::Format_RGB32);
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
    painter.end();
    return bytes;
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
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    PainterFrame::PaintView(painter, v, true);
    painter.end();
    return bytes;
}

}  // namespace Pictures
