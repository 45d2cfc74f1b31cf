// A TGPGraphics over a device context on a white image, with GDI+ started, for the tests of
// the object layer.
#pragma once

#include "gdiplus/AdvGDIP.h"
#include "tests/kit/GdiplusSession.h"

#include <gtest/gtest.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>

class GdipCanvasTest : public ::testing::Test {
protected:
    explicit GdipCanvasTest(int width = 200, int height = 60)
        : image_(width, height, QImage::Format_ARGB32_Premultiplied) {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        dc_.Attach(&painter_);
        graphics_ = std::make_unique<TGPGraphics>(&dc_);
    }
    ~GdipCanvasTest() override {
        graphics_.reset();
        dc_.Detach();
        painter_.end();
    }

    TGPGraphics& G() { return *graphics_; }
    // The raster painter draws straight into the image, so it can be read mid-paint.
    QRgb At(int x, int y) const { return image_.pixel(x, y); }
    bool Blank() const {
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if ((image_.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return false;
        return true;
    }

    GdiplusSession session_;
    QImage image_;
    QPainter painter_;
    TDeviceContext dc_;
    std::unique_ptr<TGPGraphics> graphics_;
};
