// The records, enumerations and value helpers of the GDI+ object layer: geometry records and
// their makers, the colour conversions from Windows colours to ARGB, and the process-wide
// look flags. GDI+'s own values and records come from the flat interface under GDI+'s names.
#pragma once

#include "platform/core/String.h"
#include "platform/gdip/Gdiplus.h"
#include "platform/graphics/Colors.h"

#include <array>
#include <cstdint>

using TGPPointF = GpPointF;
using TGPPoint = GpPoint;
using TGPRectF = GpRectF;
using TGPRect = GpRect;
using PGPPointF = TGPPointF*;
using PGPPoint = TGPPoint*;
using PARGB = ARGB*;
using PGPColor = ARGB*;
// m11, m12, m21, m22, dx, dy
using TMatrixArray = std::array<REAL, 6>;
using TGUID = GUID;

// GDI+'s enumerations under the names the wrapper classes use.
using FillMode = GpFillMode;
using Unit_ = GpUnit;
using HatchStyle = GpHatchStyle;
using DashStyle = GpDashStyle;
using WrapMode = GpWrapMode;
using MatrixOrder = GpMatrixOrder;
using PEncoderParameters = EncoderParameters*;
using PColorMap = ColorMap*;
using PColorPalette = ColorPalette*;

enum TImageType : std::int32_t { itPNG, itBMP, itJPEG, itTIFF, itGIF };
enum TAntiAlias : std::int32_t { aaNone, aaClearType, aaAntiAlias };
enum TAdvGradientType : std::int32_t {
    gtSolid,
    gtRadial,
    gtVertical,
    gtHorizontal,
    gtForwardDiagonal,
    gtBackwardDiagonal,
    gtAngle,
    gtHatch,
    gtPath,
    gtTexture,
    gtNone,
};
enum TGPImageFormat : std::int32_t {
    ifUndefined,
    ifMemoryBMP,
    ifBMP,
    ifEMF,
    ifWMF,
    ifJPEG,
    ifPNG,
    ifGIF,
    ifTIFF,
    ifEXIF,
    ifIcon,
};

constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
    return ARGB(a) << 24 | ARGB(r) << 16 | ARGB(g) << 8 | ARGB(b);
}
constexpr ARGB MakeOpaqueARGB(BYTE r, BYTE g, BYTE b) {
    return MakeARGB(255, r, g, b);
}
constexpr BYTE ARGBRed(ARGB color) {
    return BYTE(color >> 16);
}
constexpr BYTE ARGBGreen(ARGB color) {
    return BYTE(color >> 8);
}
constexpr BYTE ARGBBlue(ARGB color) {
    return BYTE(color);
}
// The colour (system colours resolved) with the given alpha.
ARGB AlphaColorToARGB(BYTE alpha, TColor color);
ARGB ColorToOpaqueARGB(TColor color);

constexpr TGPPoint MakeGPPoint(INT x, INT y) {
    return TGPPoint{x, y};
}
constexpr TGPPointF MakeGPPointF(REAL x, REAL y) {
    return TGPPointF{x, y};
}
constexpr TGPRectF MakeGPRectF(REAL x, REAL y, REAL width, REAL height) {
    return TGPRectF{x, y, width, height};
}

// A text as the flat functions take it: null-terminated UTF-16, valid while the text lives.
inline const WCHAR* WideText(const String& text) {
    return reinterpret_cast<const WCHAR*>(text.utf16());
}

// Look flags the ribbon, toolbar, glow-button and styler controls share; False at start.
void SetWin7ScenicRibbonFlag(bool value);
bool GetWin7ScenicRibbonFlag();
void SetWindows8Flag(bool value);
bool GetWindows8Flag();
void SetGlassTabsFlag(bool value);
bool GetGlassTabsFlag();
