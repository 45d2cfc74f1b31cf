/*
 * Turns platform fonts, alignments and rectangles into what GDI+ and DrawText take, and measured
 * boxes back into whole pixels. The functions keep no state; a painter typically builds font and
 * format here first, sets the hint, then measures.
 */
#include "office/toolbar/ToolBarTextSupport.h"

#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

std::unique_ptr<TGPFontFamily> ToolBarFontFamily(const String& Name) {
    auto family = std::make_unique<TGPFontFamily>(Name);
    // A missing family shows only in the object's status, so it is built first and replaced if
    // need be.
    if (family->Status() == FontFamilyNotFound || family->Status() == FontStyleNotFound) {
        family = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
    }
    return family;
}

std::unique_ptr<TGPFont> ToolBarFont(const TFont& Font, int StyleMask) {
    const std::unique_ptr<TGPFontFamily> family = ToolBarFontFamily(Font.Name());
    // This relies on the platform's style bits lying as GDI+ has them: bold with strikeout is 9,
    // and kFontAllStyles (7) leaves 1, bold.
    return std::make_unique<TGPFont>(family.get(), REAL(Font.Size()),
                                     INT(Font.Style().Bits()) & StyleMask, UnitPoint);
}

StringAlignment GdipAlignment(TAlignment Alignment) {
    switch (Alignment) {
        case taRightJustify:
            return StringAlignmentFar;
        case taCenter:
            return StringAlignmentCenter;
        case taLeftJustify:
            break;
    }
    return StringAlignmentNear;
}

unsigned DrawTextAlignment(TAlignment Alignment) {
    switch (Alignment) {
        case taRightJustify:
            return DT_RIGHT;
        case taCenter:
            return DT_CENTER;
        case taLeftJustify:
            break;
    }
    return 0;
}

void SetTextHint(TGPGraphics& Graphics, TAntiAlias AntiAlias) {
    if (AntiAlias == aaClearType) {
        Graphics.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    } else if (AntiAlias == aaAntiAlias) {
        Graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    }
}

TColor CaptionColor(const TFont& Font, bool Enabled) {
    return Enabled ? Font.Color() : kDisabledTextColor;
}

void SetCaptionFormat(TGPStringFormat& Format, StringAlignment Alignment) {
    Format.SetAlignment(Alignment);
    Format.SetLineAlignment(StringAlignmentCenter);
    Format.SetHotkeyPrefix(HotkeyPrefixShow);
}

TGPRectF ToLayout(const TRect& R) {
    return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Right - R.Left), REAL(R.Bottom - R.Top));
}

TRect RoundedBox(const TGPRectF& Box) {
    // Edges are rounded, not sizes: X 10.4 with width 20.4 gives 10 to 31, 21 px wide.
    return TRect(int(Round(Box.X)), int(Round(Box.Y)), int(Round(Box.X + Box.Width)),
                 int(Round(Box.Y + Box.Height)));
}

TGPRectF WordBrokenBox(HDC DC, const String& Text, const TGPRectF& Layout) {
    const int x = int(Round(Layout.X));
    const int y = int(Round(Layout.Y));
    // No word fits 2 px, so each goes on its own line, and DrawText widens the rectangle to the
    // longest one.
    TRect r(x, y, x + 2, y);
    const int height = DrawText(DC, Text, -1, &r, DT_CALCRECT | DT_WORDBREAK);
    return MakeGPRectF(REAL(r.Left), REAL(r.Top), REAL(r.Right - r.Left), REAL(height));
}

}  // namespace AdvToolBar
