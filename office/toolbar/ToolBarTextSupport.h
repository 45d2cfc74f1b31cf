// The pieces the toolbar unit's text and face painters share: the GDI+ font of a platform
// font (with the "Arial" fallback and only the style bits a painter takes), the mapping of an
// alignment to GDI+ and DrawText, the rendering hint of an anti-alias setting, the caption's
// colour and the two ways a measured box is read back.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/Edit.h"

#include <memory>

class TFont;
class TGPFont;
class TGPFontFamily;
class TGPGraphics;
class TGPStringFormat;

namespace AdvToolBar {

// Captions of disabled items.
inline constexpr TColor kDisabledTextColor = TColor(0x00808080);

// Style bits of a GDI+ font.
inline constexpr int kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8;
inline constexpr int kFontAllStyles = kFontBold | kFontItalic | kFontUnderline;
inline constexpr int kFontEveryStyle = kFontAllStyles | kFontStrikeOut;

// The family of that name, or "Arial" when GDI+ finds no such family or style.
std::unique_ptr<TGPFontFamily> ToolBarFontFamily(const String& Name);
// Font's family at Font.Size points with those of its styles that StyleMask lets through.
std::unique_ptr<TGPFont> ToolBarFont(const TFont& Font, int StyleMask);

StringAlignment GdipAlignment(TAlignment Alignment);
// 0, DT_RIGHT or DT_CENTER.
unsigned DrawTextAlignment(TAlignment Alignment);
// ClearTypeGridFit for aaClearType, AntiAlias for aaAntiAlias; aaNone leaves the graphics as
// it is.
void SetTextHint(TGPGraphics& Graphics, TAntiAlias AntiAlias);
// Font.Color when Enabled, else grey.
TColor CaptionColor(const TFont& Font, bool Enabled);

// A text format centred on the line, showing the hot-key prefix.
void SetCaptionFormat(TGPStringFormat& Format, StringAlignment Alignment);

TGPRectF ToLayout(const TRect& R);
// (Round(X), Round(Y), Round(X + Width), Round(Y + Height)).
TRect RoundedBox(const TGPRectF& Box);
// The box DrawText gives the text broken at every word: measured in a 2 px wide rectangle at
// the layout's rounded origin, (left, top, measured width, reported height).
TGPRectF WordBrokenBox(HDC DC, const String& Text, const TGPRectF& Layout);

}  // namespace AdvToolBar
