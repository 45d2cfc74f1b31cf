/*
 * Lays out a button's caption, notes and glyph around one another and draws the two texts with
 * GDI+, or just measures them. DrawGlowCaption leads: it settles the text and the glyph's share of
 * the room, then either hands over to the GDI path or measures the strings, because the glyph's
 * place depends on the measured caption. The glyph is not drawn here; its point goes back in the
 * result, or to a callback when the text is to lie over it. The layout helpers keep no state and
 * take a Gdi flag where the offsets of the two paths differ.
 */
#include "office/glow/GlowCaption.h"

#include "office/glow/GlowCaptionLayout.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Font.h"

#include <algorithm>

namespace {

int R(REAL Value) {
    return int(Round(Value));
}

TGPRectF RectF(const TRect& Rect) {
    return MakeGPRectF(REAL(Rect.Left), REAL(Rect.Top), REAL(Rect.Width()), REAL(Rect.Height()));
}

void SetAlignments(TGPStringFormat& Format, TButtonLayout Layout) {
    // Only the adjusted layouts pull the text to an edge, and each along one axis: left and right
    // horizontally, top and bottom vertically. Everything else is centred.
    Format.SetAlignment(Layout == blGlyphLeftAdjusted    ? StringAlignmentNear
                        : Layout == blGlyphRightAdjusted ? StringAlignmentFar
                                                         : StringAlignmentCenter);
    Format.SetLineAlignment(Layout == blGlyphTopAdjusted      ? StringAlignmentNear
                            : Layout == blGlyphBottomAdjusted ? StringAlignmentFar
                                                              : StringAlignmentCenter);
}

}  // namespace

bool IsHorizontalGlowLayout(TButtonLayout Layout) {
    return Layout == blGlyphLeft || Layout == blGlyphRight || Layout == blGlyphLeftAdjusted ||
           Layout == blGlyphRightAdjusted;
}

// Takes the glyph's share off the content rectangle; gw and gh already include the spacing
// DrawGlowCaption added. With C 100 wide at 0 and gw 18, a left glyph leaves the text 20 to 100, a
// right glyph 2 to 80.
TGPRectF GlowTextRect(const TGlowCaptionInput& In, const TGPRectF& C, int gw, int gh, bool Gdi) {
    TGPRectF r = C;
    switch (In.Layout) {
        case blGlyphLeft:
        case blGlyphLeftAdjusted:
            r.X = C.X + REAL(gw + 2);
            r.Width = C.Width - REAL(gw + 2);
            break;
        case blGlyphTop:
        case blGlyphTopAdjusted:
            r.Y = C.Y + REAL(gh);
            r.Height = C.Height - REAL(gh + 2);
            break;
        case blGlyphBottom:
        case blGlyphBottomAdjusted:
            r.Y = 2;
            r.Height = C.Height - REAL(gh + (Gdi && In.Layout == blGlyphBottomAdjusted ? 4 : 2));
            break;
        case blGlyphRight:
        case blGlyphRightAdjusted:
            r.X = 2;
            r.Width = C.Width - REAL(gw + 4);
            break;
    }
    return r;
}

// Needs the measured caption: bx is the left edge of its box, cw and ch its size, and Text the
// rectangle from GlowTextRect. Most results are held at least 2 pixels from the edge.
TPoint GlowGlyphPoint(const TGlowCaptionInput& In, const TGPRectF& Text, REAL bx, int cw, int ch,
                      int gw, int gh, bool Gdi) {
    const int L = In.C.Left;
    const int T = In.C.Top;
    const int Wc = In.C.Width();
    const int Hc = In.C.Height();
    const int centredX = L + std::max((Wc - gw) / 2, 0);
    const int centredY = T + std::max((Hc - gh) / 2, 0);
    const int height = R(Text.Height);
    switch (In.Layout) {
        case blGlyphLeft:
            // bx was measured in the full width, but the text is drawn in a rectangle shortened on
            // the left, so it shifts right by about half of gw. In a width of 100 with cw 40 and
            // gw 18, bx is 30, the text moves to about 40 and the glyph goes to 30 - 9 = 21, just
            // before it.
            return {Gdi ? std::max(int(bx), 2) : std::max(R(bx - REAL(gw / 2)), 2), centredY};
        case blGlyphLeftAdjusted:
            return {std::max(R(bx - REAL(gw / 2)), 2), centredY};
        case blGlyphTop:
            // The text's top within its rectangle, less the glyph's height. With Text.Y and gh 34,
            // height 24 and ch 14, the GDI+ path gives 34 + 5 - 34 = 5.
            return {centredX,
                    std::max(R(Text.Y) + std::max((height - ch) / 2, 0) - gh - (Gdi ? 4 : 0), 2)};
        case blGlyphTopAdjusted:
            return {centredX, std::max(T, 2)};
        case blGlyphBottom:
            // Just below the centred text, but never so low that less than 2 pixels stay free
            // under the glyph.
            return {centredX,
                    std::min(std::max((height - ch) / 2, 0) + ch + (Gdi ? 5 : 2), Hc - gh - 2)};
        case blGlyphBottomAdjusted:
            return {centredX, Gdi ? Hc - gh - 2 : std::min(Hc / 2 + ch + 2, Hc - gh - 2)};
        case blGlyphRight: {
            // Right of the centred text: for a text width of 78 and cw 40 this is 19 + 40 + 4 =
            // 63. A caption too wide for that pushes the glyph back to the right edge.
            int p = std::max((R(Text.Width) - cw) / 2, 0) + cw + 4;
            if (p > Wc - gw) {
                p = Wc - gw - 2;
            }
            return {p + In.Spacing, centredY};
        }
        case blGlyphRightAdjusted:
            // gw contains the spacing, so it is added back to place the bare glyph: in a width of
            // 100, a 16 pixel glyph with spacing 2 starts at 100 - 18 - 2 + 2 = 82 and ends at 98.
            return {Wc - gw - 2 + In.Spacing, centredY};
    }
    return {centredX, centredY};
}

// Side by side, widths add up and the greater height counts; stacked, it is the other way round.
// For cw 40, ch 14, spacing 2, no notes and a 16 pixel glyph (gw 18), a horizontal layout needs 60
// by 18.
TPoint GlowContentSize(const TGlowCaptionInput& In, int cw, int ch, int nw, int nh, int gw,
                       int gh) {
    return IsHorizontalGlowLayout(In.Layout)
               ? TPoint(std::max(cw, nw) + gw + In.Spacing,
                        std::max(ch + In.Spacing + nh, gh + In.Spacing))
               : TPoint(std::max(cw + In.Spacing, gw + In.Spacing), ch + gh + In.Spacing);
}

void DrawGlowGlyphUnderText(const TGlowCaptionInput& In, TPoint GlyphPoint) {
    if (In.DrawGlyphUnderText) {
        In.DrawGlyphUnderText(GlyphPoint);
    }
}

// Turns a backslash and n typed in the caption into a line break, or into a space at the forced
// small size, so that the caption stays on one line. It works on a copy, since replace changes the
// string in place.
String GlowCaptionText(const String& Caption, bool ForcedGlyphSize) {
    String text = Caption;
    return text.replace(QStringLiteral("\\n"),
                        ForcedGlyphSize ? QStringLiteral(" ") : QStringLiteral("\n\r"));
}

TGlowCaptionResult DrawGlowCaption(TGPGraphics& Graphics, const TGlowCaptionInput& In) {
    const bool horizontal = IsHorizontalGlowLayout(In.Layout);
    int gw = In.GlyphWidth;
    int gh = In.GlyphHeight;
    const String caption = In.Caption.isEmpty() ? In.WideCaption : In.Caption;
    if (!caption.isEmpty()) {
        // From here on the glyph size carries its gap to the text, 16 becoming 18 with spacing 2.
        // A missing glyph gets no gap.
        if (gw > 0 && horizontal) {
            gw += In.Spacing;
        }
        if (gh > 0 && (In.Layout == blGlyphTop || In.Layout == blGlyphTopAdjusted)) {
            gh += In.Spacing;
        }
    }
    // Without a caption the bare glyph size is the content, and notes alone are not drawn.
    if (caption.isEmpty()) {
        return {TPoint(gw, gh), TPoint(), false};
    }
    const String text = GlowCaptionText(caption, In.ForcedGlyphSize);
    TGPRectF layout = RectF(In.C);
    // A limit of zero or less means none, and the large extent takes its place. This rectangle
    // serves for measuring; the text is placed in In.C further down.
    if (In.MeasureOnly) {
        layout.Width = REAL(In.MeasureLimit.X > 0 ? In.MeasureLimit.X : kGlowMeasureExtent);
        layout.Height = REAL(In.MeasureLimit.Y > 0 ? In.MeasureLimit.Y : kGlowMeasureExtent);
    }
    // GDI needs a canvas; without one the GDI+ path serves even for aaNone.
    if (In.Canvas != nullptr && (In.AntiAlias == aaNone || !In.TrueTypeFont)) {
        return DrawGlowCaptionGdi(In, text, int(layout.Width), gw, gh);
    }
    const std::unique_ptr<TGPFont> font = Graphics.MakeFont(In.Font);
    const std::unique_ptr<TGPFont> notesFont = Graphics.MakeFont(In.NotesFont);
    TGPStringFormat format(In.WordWrap ? 0 : StringFormatFlagsNoWrap);
    SetAlignments(format, In.Layout);
    format.SetHotkeyPrefix(In.ShowPrefix ? HotkeyPrefixShow : HotkeyPrefixHide);
    format.SetTrimming(In.Trimming);
    // ClearType blends its colour fringes with an opaque background, which glass does not offer,
    // so plain smoothing is used there.
    if (In.AntiAlias == aaClearType) {
        Graphics.SetTextRenderingHint(In.IsOnGlassQAT ? TextRenderingHintAntiAlias
                                                      : TextRenderingHintClearTypeGridFit);
    } else if (In.AntiAlias == aaAntiAlias) {
        Graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    }

    TGPRectF box{};
    Graphics.MeasureString(text, -1, font.get(), layout, &format, box);
    TGPRectF notesBox{};
    if (!In.Notes.isEmpty()) {
        // The notes wrap beside the glyph, so they are measured in what it leaves: 100 less 18 and
        // 2 gives 80.
        TGPRectF narrowed = layout;
        narrowed.Width -= REAL(gw + In.Spacing);
        Graphics.MeasureString(In.Notes, -1, notesFont.get(), narrowed, &format, notesBox);
    }
    const int cw = R(box.Width);
    const int ch = R(box.Height);
    const int nw = R(notesBox.Width);
    const int nh = R(notesBox.Height);
    const TPoint size = GlowContentSize(In, cw, ch, nw, nh, gw, gh);
    if (In.MeasureOnly) {
        return {size, TPoint(), true};
    }

    TGPRectF textRect = GlowTextRect(In, RectF(In.C), gw, gh, false);
    const TPoint glyphPoint = GlowGlyphPoint(In, textRect, box.X, cw, ch, gw, gh, false);
    // The glyph point is worked out from the side-by-side layout before the text takes the whole
    // rectangle. The glyph must be drawn first, or it would cover the text.
    if (In.OverlappedText) {
        textRect = RectF(In.R);
        DrawGlowGlyphUnderText(In, glyphPoint);
    }
    // Centres caption and notes as one block. Near alignment makes Y the true top of the text: in
    // a height of 60 with ch 14 and nh 26, the caption starts 10 down and the notes at 24.
    if (!In.Notes.isEmpty()) {
        format.SetLineAlignment(StringAlignmentNear);
        textRect.Y += (textRect.Height - REAL(ch) - REAL(nh)) / 2;
    }
    textRect.X -= 1;
    const TGPSolidBrush brush(
        ColorToOpaqueARGB(In.Enabled ? In.Font->Color() : kGlowDisabledTextColor));
    Graphics.DrawString(text, -1, font.get(), textRect, &format, &brush);
    if (!In.Notes.isEmpty()) {
        textRect.Y += REAL(ch);
        const TGPSolidBrush notesBrush(ColorToOpaqueARGB(In.NotesFont->Color()));
        Graphics.DrawString(In.Notes, -1, notesFont.get(), textRect, &format, &notesBrush);
    }
    return {size, glyphPoint, true};
}
