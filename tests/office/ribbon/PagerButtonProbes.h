// What the ribbon's system buttons show: the picture a button was given, as an image, and the
// glyph colour counted in it.
#pragma once

#include "gdiplus/GDIPicture.h"
#include "office/ribbon/PagerPictures.h"
#include "platform/core/MemoryStream.h"
#include "platform/graphics/Colors.h"

#include <QImage>

namespace PagerButtonProbes {

// The picture's bitmap bytes decoded; a null image for an empty picture.
inline QImage PictureImage(const TGDIPPicture& Picture) {
    TMemoryStream stream;
    Picture.SaveToStream(&stream);
    return QImage::fromData(reinterpret_cast<const uchar*>(stream.Memory()),
                            int(stream.MemorySize()));
}

// The image of a bitmap resource as the buttons get it.
inline QImage ResourceImage(const char* Name) {
    TGDIPPicture picture;
    AdvToolBar::LoadPictureFromBitmapResource(picture, Name);
    return PictureImage(picture);
}

// The colour of the image at (X, Y) as a TColor.
inline TColor ImageColor(const QImage& Image, int X, int Y) {
    const QRgb rgb = Image.pixel(X, Y);
    return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

// How many pixels of the image have Color.
inline int CountColor(const QImage& Image, TColor Color) {
    int count = 0;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            count += ImageColor(Image, x, y) == Color ? 1 : 0;
        }
    }
    return count;
}

}  // namespace PagerButtonProbes
