#include "platform/gdip/ImageAttributes.h"

#include "platform/gdip/Check.h"

namespace {

bool ValidType(ColorAdjustType type) {
    return type >= ColorAdjustTypeDefault && type < ColorAdjustTypeCount;
}

bool InRange(QRgb color, const ColorKey& key) {
    const auto channel = [](ARGB value, int shift) { return int((value >> shift) & 0xFF); };
    for (int shift : {0, 8, 16}) {
        const int c = channel(color, shift);
        if (c < channel(key.low, shift) || c > channel(key.high, shift)) {
            return false;
        }
    }
    return true;
}

Status Unsupported(GpImageAttributes* attributes) {
    GDIP_CHECK(attributes);
    return NotImplemented;
}

}  // namespace

std::optional<ColorKey> GpImageAttributes::BitmapKey() const {
    return colorKeys[ColorAdjustTypeBitmap] ? colorKeys[ColorAdjustTypeBitmap]
                                            : colorKeys[ColorAdjustTypeDefault];
}

QImage WithoutKeyedColors(const QImage& pixels, const ColorKey& key) {
    QImage result = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (qAlpha(row[x]) != 0 && InRange(qUnpremultiply(row[x]), key)) {
                row[x] = 0;
            }
        }
    }
    return result;
}

Status GdipCreateImageAttributes(GpImageAttributes** attributes) {
    GDIP_CHECK(attributes);
    *attributes = new GpImageAttributes;
    return Ok;
}

Status GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone) {
    GDIP_CHECK(attributes, clone);
    *clone = new GpImageAttributes(*attributes);
    return Ok;
}

Status GdipDisposeImageAttributes(GpImageAttributes* attributes) {
    GDIP_CHECK(attributes);
    delete attributes;
    return Ok;
}

Status GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, ColorAdjustType type) {
    GDIP_CHECK(attributes);
    // Colour keys are no colour adjustment; with no other adjustments there is nothing to undo.
    return ValidType(type) ? Ok : InvalidParameter;
}

Status GdipResetImageAttributes(GpImageAttributes* attributes, ColorAdjustType type) {
    GDIP_CHECK(attributes);
    if (!ValidType(type)) {
        return InvalidParameter;
    }
    attributes->colorKeys[type].reset();
    return Ok;
}

Status GdipSetImageAttributesColorKeys(GpImageAttributes* attributes, ColorAdjustType type,
                                       BOOL enableFlag, ARGB colorLow, ARGB colorHigh) {
    GDIP_CHECK(attributes);
    if (!ValidType(type)) {
        return InvalidParameter;
    }
    if (enableFlag) {
        attributes->colorKeys[type] = ColorKey{colorLow, colorHigh};
    } else {
        attributes->colorKeys[type].reset();
    }
    return Ok;
}

Status GdipSetImageAttributesColorMatrix(GpImageAttributes* attributes, ColorAdjustType, BOOL,
                                         const ColorMatrix*, const ColorMatrix*, ColorMatrixFlags) {
    return Unsupported(attributes);
}

Status GdipSetImageAttributesThreshold(GpImageAttributes* attributes, ColorAdjustType, BOOL, REAL) {
    return Unsupported(attributes);
}

Status GdipSetImageAttributesGamma(GpImageAttributes* attributes, ColorAdjustType, BOOL, REAL) {
    return Unsupported(attributes);
}

Status GdipSetImageAttributesNoOp(GpImageAttributes* attributes, ColorAdjustType, BOOL) {
    return Unsupported(attributes);
}

Status GdipSetImageAttributesOutputChannel(GpImageAttributes* attributes, ColorAdjustType, BOOL,
                                           ColorChannelFlags) {
    return Unsupported(attributes);
}

Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes,
                                                       ColorAdjustType, BOOL, const WCHAR*) {
    return Unsupported(attributes);
}

Status GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, ColorAdjustType, BOOL, UINT,
                                        const ColorMap*) {
    return Unsupported(attributes);
}

Status GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode, ARGB, BOOL) {
    return Unsupported(attributes);
}

Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* attributes, ColorPalette*,
                                             ColorAdjustType) {
    return Unsupported(attributes);
}
