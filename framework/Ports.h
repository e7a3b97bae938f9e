#pragma once
// Colours and the abstract drawing surface. Geometry is in universal units: 36000 per
// millimetre, origin at the top-left corner, y growing downwards.

#include <cstdint>
#include <span>
#include <string_view>

namespace Fonts { class Font; }

namespace Ports {

// 0x00BBGGRR
using Color = std::int32_t;
constexpr Color black = 0x000000, red = 0x0000FF, grey25 = 0xC0C0C0, white = 0xFFFFFF;

// A thickness that fills a rectangle instead of outlining it.
constexpr std::int32_t fill = -1;

constexpr std::int32_t mm = 36000;
constexpr std::int32_t point = 12700;

struct Point {
    std::int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

class Frame {
public:
    virtual ~Frame() = default;
    // A straight line of thickness s (0: one device pixel).
    virtual void DrawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t s,
                          Color col) = 0;
    // s == fill fills the rectangle; s >= 0 outlines it, s thick (0: one device pixel).
    virtual void DrawRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t s,
                          Color col) = 0;
    // Later painting shows only inside the rectangle, until Unclip.
    virtual void Clip(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) = 0;
    virtual void Unclip() = 0;
    // The polygon through the corners, closed and filled.
    virtual void FillPolygon(std::span<const Point> corners, Color col) = 0;
    // UTF-8 text with the left end of its baseline at (x, y).
    virtual void DrawString(std::int32_t x, std::int32_t y, Color col, std::string_view s, const Fonts::Font& font) = 0;
    // The same text turned a quarter turn to the left: it reads upwards from (x, y), its baseline
    // running up the page.
    virtual void DrawStringUp(std::int32_t x, std::int32_t y, Color col, std::string_view s, const Fonts::Font& font) = 0;
    // Universal units per device pixel: how fine the device draws (at least 1).
    virtual std::int32_t Unit() const = 0;
};

}  // namespace Ports
