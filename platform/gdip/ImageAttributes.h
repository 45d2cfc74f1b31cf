// Image attributes: the colour adjustments applied to an image as it is drawn, one set per kind
// of use (default, bitmap, brush, pen, text), and how the part of a source rectangle outside the
// image is filled. Images here are bitmaps, so drawing reads the bitmap set; the brush, pen and
// text sets are kept and can be read back through an adjusted palette.
#pragma once

#include "platform/gdip/Brush.h"
#include "platform/gdip/GdipTypes.h"

#include <array>
#include <optional>
#include <vector>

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
// Row-vector convention: (r, g, b, a, 1) times the matrix, each channel from 0 to 1; row 4
// adds a constant.
struct ColorMatrix {
    REAL m[5][5] = {};
};
struct ColorMap {
    ARGB oldColor = 0;
    ARGB newColor = 0;
};
// Callers allocate room for Count entries.
struct ColorPalette {
    UINT Flags = 0;
    UINT Count = 0;
    ARGB Entries[1] = {};
};

struct ColorKey {
    ARGB low = 0;
    ARGB high = 0;
};

struct ColorMatrixSetting {
    ColorMatrix color;
    ColorMatrix gray;  // read only with ColorMatrixFlagsAltGray
    ColorMatrixFlags flags = ColorMatrixFlagsDefault;
};

// The adjustments of one kind of use; an empty optional or table is one not set.
struct ColorAdjustments {
    bool noOp = false;
    std::vector<ColorMap> remap;
    std::optional<ColorKey> colorKey;
    std::optional<ColorMatrixSetting> matrix;
    std::optional<REAL> threshold;
    std::optional<REAL> gamma;
    std::optional<ColorChannelFlags> outputChannel;

    bool NothingSet() const;
};

struct GpImageAttributes {
    std::array<ColorAdjustments, ColorAdjustTypeCount> sets;
    GpWrapMode wrapMode = WrapModeClamp;
    ARGB clampColor = 0;  // fills the outside of the image with WrapModeClamp

    // The adjustments drawing applies for a kind of use: its own set, or the default set while
    // it has none of its own; none at all where the set in force is switched off.
    const ColorAdjustments* InForce(ColorAdjustType type) const;
};

Status GdipCreateImageAttributes(GpImageAttributes** attributes);
Status GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone);
Status GdipDisposeImageAttributes(GpImageAttributes* attributes);
// The colour matrix of the kind of use set to the identity.
Status GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, ColorAdjustType type);
// Every adjustment of the kind of use cleared.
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
// Not built: there is no colour management to load a profile into. Clearing succeeds.
Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes,
                                                       ColorAdjustType type, BOOL enableFlag,
                                                       const WCHAR* colorProfileFilename);
Status GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, ColorAdjustType type,
                                        BOOL enableFlag, UINT mapSize, const ColorMap* map);
// `clamp` has no effect.
Status GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode wrap, ARGB argb,
                                      BOOL clamp);
// The palette's entries adjusted in place as the kind of use would draw them.
Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* attributes,
                                             ColorPalette* colorPalette,
                                             ColorAdjustType colorAdjustType);
