/*
 * Encodes two small images in memory and enters them once in the resource table, then hands out
 * the same PNG bytes on request so a test can compare against them.
 */
#include "tests/gdiplus/PictureResources.h"

#include "platform/graphics/Resources.h"
#include "tests/gdiplus/PictureFiles.h"

#include <vector>

namespace {

QImage LogoImage() {
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, 128));
    return image;
}

}  // namespace

namespace PictureResources {

QByteArray LogoBytes() {
    static const QByteArray bytes = PictureFiles::Encode(LogoImage(), "PNG");
    return bytes;
}

void Register() {
    static const bool registered = [] {
        // The table entries hold raw pointers into these arrays. Static storage keeps the arrays
        // and the table alive after the lambda returns, so the pointers stay valid whether or not
        // the registration copies what it is given.
        static const QByteArray logo = LogoBytes();
        static const QByteArray blue =
            PictureFiles::Encode(PictureFiles::Filled(16, 16, qRgb(0, 0, 255)), "BMP");
        static const EmbeddedResource table[] = {
            {int(ResourceType::RCData), "LOGO", -1,
             reinterpret_cast<const unsigned char*>(logo.constData()), std::size_t(logo.size())},
            {int(ResourceType::RCData), "7", 7,
             reinterpret_cast<const unsigned char*>(blue.constData()), std::size_t(blue.size())},
        };
        RegisterResources(table, std::size(table));
        return true;
    }();
    (void)registered;
}

}  // namespace PictureResources
