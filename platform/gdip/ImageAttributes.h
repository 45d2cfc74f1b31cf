// Image attributes: colour keys per kind of use. The other adjustments (matrices, gamma,
// thresholds, channels, remap tables, palettes) answer NotImplemented: nothing here uses them.
#pragma once

#include "platform/gdip/Brush.h"
#include "platform/gdip/GdipTypes.h"

#include <QtGui/QImage>

#include <array>
#include <optional>

enum ColorAdjustType : int {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
    ColorAdjustTypePen = 3,
    ColorAdjustTypeText = 4,
    ColorAdjustTypeCount = 5,
    ColorAdjustTypeAny = 6,
};
enum ColorMatrixFlags : int {
    ColorMatrixFlagsDefault = 0,
    ColorMatrixFlagsSkipGrays = 1,
    ColorMatrixFlagsAltGray = 2
};
enum ColorChannelFlags : int {
    ColorChannelFlagsC = 0,
    ColorChannelFlagsM = 1,
    ColorChannelFlagsY = 2,
    ColorChannelFlagsK = 3,
    ColorChannelFlagsLast = 4,
};
struct ColorMatrix {
    REAL m[5][5] = {};
};
struct ColorMap {
    ARGB oldColor = 0;
    ARGB newColor = 0;
};
struct ColorPalette {
    UINT Flags = 0;
    UINT Count = 0;
    ARGB Entries[1] = {};
};

struct ColorKey {
    ARGB low = 0;
    ARGB high = 0;
};

struct GpImageAttributes {
    std::array<std::optional<ColorKey>, ColorAdjustTypeCount> colorKeys;
    // The key for bitmaps: their own, else the default one.
    std::optional<ColorKey> BitmapKey() const;
};

// The pixels with every colour inside the key's range (each channel from low to high)
// made transparent.
QImage WithoutKeyedColors(const QImage& pixels, const ColorKey& key);

Status GdipCreateImageAttributes(GpImageAttributes** attributes);
Status GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone);
Status GdipDisposeImageAttributes(GpImageAttributes* attributes);
Status GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, ColorAdjustType type);
Status GdipResetImageAttributes(GpImageAttributes* attributes, ColorAdjustType type);
Status GdipSetImageAttributesColorKeys(GpImageAttributes* attributes, ColorAdjustType type,
                                       BOOL enableFlag, ARGB colorLow, ARGB colorHigh);
Status GdipSetImageAttributesColorMatrix(GpImageAttributes* attributes, ColorAdjustType type,
                                         BOOL enableFlag, const ColorMatrix* colorMatrix,
                                         const ColorMatrix* grayMatrix, ColorMatrixFlags flags);
Status GdipSetImageAttributesThreshold(GpImageAttributes* attributes, ColorAdjustType type,
                                       BOOL enableFlag, REAL threshold);
Status GdipSetImageAttributesGamma(GpImageAttributes* attributes, ColorAdjustType type,
                                   BOOL enableFlag, REAL gamma);
Status GdipSetImageAttributesNoOp(GpImageAttributes* attributes, ColorAdjustType type,
                                  BOOL enableFlag);
Status GdipSetImageAttributesOutputChannel(GpImageAttributes* attributes, ColorAdjustType type,
                                           BOOL enableFlag, ColorChannelFlags channelFlags);
Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes,
                                                       ColorAdjustType type, BOOL enableFlag,
                                                       const WCHAR* colorProfileFilename);
Status GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, ColorAdjustType type,
                                        BOOL enableFlag, UINT mapSize, const ColorMap* map);
Status GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode wrap, ARGB argb,
                                      BOOL clamp);
Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* attributes,
                                             ColorPalette* colorPalette,
                                             ColorAdjustType colorAdjustType);
