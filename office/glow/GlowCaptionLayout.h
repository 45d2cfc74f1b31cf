// The layout rules both text paths of the glow caption share: the text rectangle and the glyph
// point of each layout, and the content size. The GDI path has its own variants for a few
// layouts, chosen by Gdi.
#pragma once

#include "office/glow/GlowCaption.h"
#include "platform/gdip/GdipTypes.h"

// The layout size when measuring without constraints, and the caption colour when disabled.
inline constexpr int kGlowMeasureExtent = 4096;
inline constexpr TColor kGlowDisabledTextColor = 0x808080;

bool IsHorizontalGlowLayout(TButtonLayout Layout);

// The text rectangle of the layout inside C, for glyph size (gw, gh).
TGPRectF GlowTextRect(const TGlowCaptionInput& In, const TGPRectF& C, int gw, int gh, bool Gdi);

// Where the glyph goes beside a caption whose box starts at bx and measures cw x ch, the text
// rectangle being Text; gw and gh include the spacing.
TPoint GlowGlyphPoint(const TGlowCaptionInput& In, const TGPRectF& Text, REAL bx, int cw, int ch,
                      int gw, int gh, bool Gdi);

// With overlapped text, the glyph drawn at its place before the text.
void DrawGlowGlyphUnderText(const TGlowCaptionInput& In, TPoint GlyphPoint);

// The content size of caption (cw x ch), notes (nw x nh) and glyph (gw x gh).
TPoint GlowContentSize(const TGlowCaptionInput& In, int cw, int ch, int nw, int nh, int gw, int gh);

// The caption drawn and measured through the canvas's DrawText: captions without anti-aliasing
// or in a font that is not true-type.
// LayoutWidth is the width the text may wrap in; gw and gh include the spacing.
TGlowCaptionResult DrawGlowCaptionGdi(const TGlowCaptionInput& In, const String& Text,
                                      int LayoutWidth, int gw, int gh);
