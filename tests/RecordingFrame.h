/*
 * Keeps each drawing call as a Call in one list, in the order of painting, so that a test can
 * compare a paint with the calls it expects. What does not fit into a Call goes into lists beside
 * it: the corners of polygons, found by an index in the Call, and the font size of each text. The
 * frame never empties these lists itself, so a second paint adds to the first.
 */
#pragma once
// A frame that paints nothing and records every call, for comparing paints with the numbers
// they must have.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Fonts.h"
#include "framework/Views.h"

struct Call {
    // The order must match the names array in the output operator, which is indexed by this value.
    enum Op { Line, Rect, String, StringUp, Polygon, Clip, Unclip } op;
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // a string has only x0, y0
    std::int32_t s = 0;
    Ports::Color col = 0;
    std::string text;  // a polygon's corners are the frame's polygons[x0], s of them

    // For a polygon this compares the index and the number of corners, not the corners; those have
    // to be compared through polygons.
    bool operator==(const Call&) const = default;
};

// GoogleTest uses this operator to show a Call when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const Call& c) {
    const char* names[] = {"Line", "Rect", "String", "StringUp", "Polygon", "Clip", "Unclip"};
    const bool text = c.op == Call::String || c.op == Call::StringUp;
    if (c.op == Call::Polygon) return os << "Polygon(" << c.s << " corners, col 0x" << std::hex << c.col << std::dec << ")";
    os << names[c.op] << "(" << c.x0 << ", " << c.y0;
    if (!text) os << ", " << c.x1 << ", " << c.y1 << ", s " << c.s;
    os << ", col 0x" << std::hex << c.col << std::dec;
    if (text) os << ", \"" << c.text << "\"";
    return os << ")";
}

class RecordingFrame : public Views::Frame {
public:
    explicit RecordingFrame(bool printer = false) : printer_(printer) {}

    void DrawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t s,
                  Ports::Color col) override {
        calls.push_back({Call::Line, x0, y0, x1, y1, s, col, {}});
    }
    void DrawRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t s,
                  Ports::Color col) override {
        calls.push_back({Call::Rect, l, t, r, b, s, col, {}});
    }
    void Clip(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        calls.push_back({Call::Clip, l, t, r, b, 0, 0, {}});
    }
    void Unclip() override { calls.push_back({Call::Unclip, 0, 0, 0, 0, 0, 0, {}}); }
    void FillPolygon(std::span<const Ports::Point> corners, Ports::Color col) override {
        // The size is taken before the corners are added, so x0 is the index they are about to
        // get: 0 for the first polygon.
        calls.push_back({Call::Polygon, static_cast<std::int32_t>(polygons.size()), 0, 0, 0, static_cast<std::int32_t>(corners.size()), col, {}});
        polygons.emplace_back(corners.begin(), corners.end());
    }
    void DrawString(std::int32_t x, std::int32_t y, Ports::Color col, std::string_view s, const Fonts::Font& font) override {
        calls.push_back({Call::String, x, y, 0, 0, 0, col, std::string(s)});
        // The size is kept outside the Call, so comparing calls does not notice a changed font.
        fontSizes.push_back(font.size);
    }
    void DrawStringUp(std::int32_t x, std::int32_t y, Ports::Color col, std::string_view s, const Fonts::Font& font) override {
        calls.push_back({Call::StringUp, x, y, 0, 0, 0, col, std::string(s)});
        fontSizes.push_back(font.size);
    }
    bool PaintsToPrinter() const override { return printer_; }
    std::int32_t Unit() const override { return unit; }

    std::vector<Call> calls;
    std::vector<std::vector<Ports::Point>> polygons;
    std::vector<std::int32_t> fontSizes;  // of each text, in order
    std::int32_t unit = 9525;  // the pixel of a 96-dpi screen

private:
    bool printer_;
};
