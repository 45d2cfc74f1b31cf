// The drawing surface the GDI+ benchmarks paint on.
#pragma once

#include "gdiplus/AdvGDIP.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>

// A TGPGraphics over a device context on an image, with GDI+ started.
struct Surface {
    Surface(int width, int height) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::white);
        painter.begin(&image);
        dc.Attach(&painter);
        graphics = std::make_unique<TGPGraphics>(&dc);
        graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    }
    ~Surface() {
        graphics.reset();
        dc.Detach();
        painter.end();
    }
    TGdiplusStartup gdiplus;
    QImage image;
    QPainter painter;
    TDeviceContext dc;
    std::unique_ptr<TGPGraphics> graphics;
};
