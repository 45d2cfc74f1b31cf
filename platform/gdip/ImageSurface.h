// The painter and device context that every graphics on one image shares.
#pragma once

#include "platform/gdip/Image.h"
#include "platform/graphics/DeviceContext.h"

#include <QtGui/QPainter>

struct ImageSurface {
    explicit ImageSurface(std::shared_ptr<ImageData> image);
    ~ImageSurface();
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    std::shared_ptr<ImageData> data;  // outlives the painter on it
    QPainter painter;
    TDeviceContext dc;
};

// The image's surface, made on first use.
std::shared_ptr<ImageSurface> SurfaceOf(GpImage& image);
