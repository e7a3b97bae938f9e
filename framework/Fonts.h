#pragma once
// Fonts measured in universal units. The toolkit font behind a Font is resolved on first
// use, so module-level fonts can exist before the application object does.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QFont;

namespace Fonts {

constexpr std::int32_t normal = 400;
constexpr std::int32_t bold = 700;
constexpr std::string_view defaultTypeface = "*";

class Font {
public:
    Font(std::string typeface, std::int32_t size, std::int32_t weight);

    const std::string typeface;
    const std::int32_t size;  // universal units
    const std::int32_t weight;

    // Width of the UTF-8 text s in universal units, the same on every device.
    std::int32_t StringWidth(std::string_view s) const;
    // The toolkit font at this font's size in points.
    const QFont& Toolkit() const;

private:
    mutable std::shared_ptr<QFont> toolkit_;
};

class Directory {
public:
    // A font of the given typeface ("*" for the default), size in universal units and weight.
    std::shared_ptr<const Font> This(std::string_view typeface, std::int32_t size, std::int32_t weight) const;
};

inline constexpr Directory dir{};

}  // namespace Fonts
