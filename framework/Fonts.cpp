/*
 * Resolves fonts to Qt fonts and measures text in universal units. Toolkit builds the Qt font on
 * first use and keeps it; StringWidth measures with it against a one-pixel image of very high
 * resolution and converts the pixels to units. Neither may run before the application object
 * exists, since they use Qt's font system.
 */
#include "framework/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cmath>

#include "framework/Ports.h"
#include "framework/QtText.h"

namespace Fonts {

namespace {

// Widths are measured at this many pixels per point, with hinting off, so that they scale
// linearly to every device.
constexpr double kMeasureDpi = 7200;

const QImage& measuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Qt takes dots per metre: 7200 per inch over 0.0254 m is 283465.
        const int dotsPerMetre = static_cast<int>(std::lround(kMeasureDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

}  // namespace

Font::Font(std::string typeface, std::int32_t size, std::int32_t weight)
    : typeface(std::move(typeface)), size(size), weight(weight) {}

const QFont& Font::Toolkit() const {
    if (!toolkit_) {
        QFont f = typeface == defaultTypeface ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                              : QFont(QString::fromStdString(typeface));
        f.setPointSizeF(static_cast<double>(size) / Ports::point);
        f.setWeight(static_cast<QFont::Weight>(weight));
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        // shared_ptr remembers here how to delete a QFont, so the header gets by with a forward
        // declaration.
        toolkit_ = std::make_shared<QFont>(f);
    }
    return *toolkit_;
}

std::int32_t Font::StringWidth(std::string_view s) const {
    const QFontMetricsF metrics(Toolkit(), &measuringDevice());
    const double pixels = metrics.horizontalAdvance(toQString(s));
    // 7200 pixels make an inch, which is 25.4 mm.
    const double unitsPerPixel = 25.4 * Ports::mm / kMeasureDpi;
    return static_cast<std::int32_t>(std::lround(pixels * unitsPerPixel));
}

std::shared_ptr<const Font> Directory::This(std::string_view typeface, std::int32_t size, std::int32_t weight) const {
    // Each call makes a new Font that resolves its toolkit font anew; keep the pointer for
    // repeated use.
    return std::make_shared<const Font>(std::string(typeface), size, weight);
}

}  // namespace Fonts
