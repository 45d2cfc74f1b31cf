#include "platform/graphics/ColourKey.h"

QImage WithoutKeyColour(const QImage& image, TColor key) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const COLORREF rgb = ColorToRGB(key);
    const QRgb keyRgb = qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)) & 0xFFFFFF;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == keyRgb) {
                line[x] = 0;
            }
        }
    }
    return result;
}
