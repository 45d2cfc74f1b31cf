/*
 * Lets all users of an image share one painter and device context; the image refers to them only
 * weakly, so painting ends when the last holder lets go.
 */
#include "platform/gdip/ImageSurface.h"

ImageSurface::ImageSurface(std::shared_ptr<ImageData> image) : data(std::move(image)) {
    painter.begin(&data->pixels);
    dc.Attach(&painter);
}

ImageSurface::~ImageSurface() {
    dc.Detach();
    painter.end();
}

std::shared_ptr<ImageSurface> SurfaceOf(GpImage& image) {
    std::shared_ptr<ImageSurface> surface = image.surface.lock();
    if (!surface) {
        surface = std::make_shared<ImageSurface>(image.data);
        image.surface = surface;
    }
    return surface;
}
