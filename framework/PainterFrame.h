#pragma once
// The frame that paints on a QPainter: the screen, a printer or an offscreen picture.
// Universal units become device pixels at the device's own resolution.

#include "framework/Views.h"

#include <QRectF>

class QPainter;

class PainterFrame : public Views::Frame {
public:
    // Paints v whole on painter, clipped to the view's own size, as every device shows a view.
    static void PaintView(QPainter& painter, Views::View& v, bool printer);

    PainterFrame(QPainter& painter, bool printer);

    void DrawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t s,
                  Ports::Color col) override;
    void DrawRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t s,
                  Ports::Color col) override;
    void Clip(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
    void Unclip() override;
    void FillPolygon(std::span<const Ports::Point> corners, Ports::Color col) override;
    void DrawString(std::int32_t x, std::int32_t y, Ports::Color col, std::string_view s,
                    const Fonts::Font& font) override;
    void DrawStringUp(std::int32_t x, std::int32_t y, Ports::Color col, std::string_view s,
                      const Fonts::Font& font) override;
    bool PaintsToPrinter() const override { return printer_; }
    std::int32_t Unit() const override;

private:
    double X(std::int32_t u) const { return u * pixelsPerUnitX_; }
    double Y(std::int32_t u) const { return u * pixelsPerUnitY_; }
    void Smooth(bool on);
    void UsePen(Ports::Color col, std::int32_t s);

    QPainter& painter_;
    bool printer_;
    double pixelsPerUnitX_;
    double pixelsPerUnitY_;
    double shrunk_;  // the painter's own scale, where a window shows the view smaller than it is
    bool smooth_;
    bool penSet_ = false;
    Ports::Color penColor_ = 0;
    std::int32_t penThickness_ = 0;
    QRectF viewClip_;  // the view's own clip, that Unclip goes back to
};
