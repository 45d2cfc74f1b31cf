/*
 * Rewrites the pixels of an ARGB32 copy, either clearing one key colour or replacing dark and
 * light by two given colours. Colours pass through ColorToRGB and are repacked, as COLORREF keeps
 * red in the low byte and QRgb keeps blue there.
 */
#include "platform/graphics/ColourKey.h"

namespace {

QRgb OpaqueRgb(TColor colour) {
    const COLORREF rgb = ColorToRGB(colour);
    return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

QImage WithoutKeyColour(const QImage& image, TColor key) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const COLORREF rgb = ColorToRGB(key);
    // Alpha is masked off on both sides, so only red, green and blue decide a match.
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

QImage MonochromeInColours(const QImage& image, TColor setColour, TColor clearColour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb set = OpaqueRgb(setColour);
    // clNone is tested first because ColorToRGB would pass it through, and its low 24 bits are
    // white.
    const QRgb clear = clearColour == clNone ? 0 : OpaqueRgb(clearColour);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            line[x] = qGray(line[x]) < 128 ? set : clear;
        }
    }
    return result;
}
