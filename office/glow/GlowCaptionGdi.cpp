// The glow caption through the canvas's DrawText, with the GDI variants of the layout rules.
#include "office/glow/GlowCaptionLayout.h"
#include "platform/core/Rounding.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace {

// The canvas takes a copy of the font (Assign only reads its source).
void UseFont(TCanvas* Canvas, const TFont* Font) {
    Canvas->SetFont(const_cast<TFont*>(Font));
}

// The text's size when it may wrap within Width (Format holds the line and prefix flags).
TPoint MeasureGdiText(TCanvas* Canvas, const TFont* Font, const String& Text, int Width,
                      unsigned Format) {
    // The canvas measures with whichever font it holds, so Font goes in first. It stays selected
    // afterwards, so a caller that goes on to measure the notes must select the caption font again
    // before drawing.
    UseFont(Canvas, Font);
    TRect box(0, 0, Width, 0);
    DrawText(Canvas->Handle(), Text, -1, &box, Format | DT_CALCRECT);
    return {box.Width(), box.Height()};
}

// DrawText honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE, so for wrapped text
// DrawGlowCaptionGdi moves the top of the box itself.
unsigned GdiLayoutFormat(TButtonLayout Layout) {
    switch (Layout) {
        case blGlyphLeft:
        case blGlyphRight:
        case blGlyphBottom:
            return DT_CENTER | DT_VCENTER;
        case blGlyphTop:
        case blGlyphTopAdjusted:
            return DT_CENTER;
        case blGlyphLeftAdjusted:
            return DT_VCENTER;
        case blGlyphRightAdjusted:
            return DT_RIGHT | DT_VCENTER;
        case blGlyphBottomAdjusted:
            return DT_CENTER | DT_BOTTOM;
    }
    return DT_CENTER | DT_VCENTER;
}

}  // namespace

// Without a canvas or font the answer is true, which keeps the caption off the DrawText path. The
// name is also looked up on the screen because GDI silently substitutes a missing font, and the
// metrics then describe the substitute. The check leaves Font selected on the canvas.
bool IsTrueTypeFont(TCanvas* Canvas, const TFont* Font) {
    if (Canvas == nullptr || Font == nullptr) {
        return true;
    }
    UseFont(Canvas, Font);
    TEXTMETRIC metrics;
    return GetTextMetrics(Canvas->Handle(), &metrics) &&
           (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0 &&
           Screen->Fonts()->IndexOf(Font->Name()) >= 0;
}

TGlowCaptionResult DrawGlowCaptionGdi(const TGlowCaptionInput& In, const String& Text,
                                      int LayoutWidth, int gw, int gh) {
    TCanvas* const canvas = In.Canvas;
    const unsigned lines = In.WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    const unsigned prefix = In.ShowPrefix ? 0 : DT_HIDEPREFIX;
    const TPoint caption = MeasureGdiText(canvas, In.Font, Text, LayoutWidth, lines | prefix);
    const bool hasNotes = !In.Notes.isEmpty();
    const TPoint notes =
        hasNotes ? MeasureGdiText(canvas, In.NotesFont, In.Notes, LayoutWidth, lines | prefix)
                 : TPoint();
    const int cw = caption.X;
    const int ch = caption.Y;
    const TPoint size = GlowContentSize(In, cw, ch, notes.X, notes.Y, gw, gh);
    if (In.MeasureOnly) {
        return {size, TPoint(), true};
    }

    const TGPRectF C =
        MakeGPRectF(REAL(In.C.Left), REAL(In.C.Top), REAL(In.C.Width()), REAL(In.C.Height()));
    TGPRectF textRect = GlowTextRect(In, C, gw, gh, true);
    const int bx = In.Layout == blGlyphLeft ? (In.C.Width() - cw - gw) / 2 : In.C.Left;
    const TPoint glyphPoint = GlowGlyphPoint(In, textRect, REAL(bx), cw, ch, gw, gh, true);
    // The glyph point is worked out from the layout's text rectangle before that rectangle is
    // widened to the whole face; the other way round the glyph would shift. The glyph is drawn
    // here, so the text lands on top of it.
    if (In.OverlappedText) {
        textRect =
            MakeGPRectF(REAL(In.R.Left), REAL(In.R.Top), REAL(In.R.Width()), REAL(In.R.Height()));
        DrawGlowGlyphUnderText(In, glyphPoint);
    }

    // Each edge is rounded from its own sum, not from a rounded width: X 10.4 and Width 20.4 give
    // the edges 10 and 31, where adding a rounded width would give 30.
    TRect box(int(Round(textRect.X)), int(Round(textRect.Y)),
              int(Round(textRect.X + textRect.Width)), int(Round(textRect.Y + textRect.Height)));
    unsigned format = lines | prefix | GdiLayoutFormat(In.Layout);
    const bool notesBelow = In.Layout == blGlyphLeftAdjusted && hasNotes;
    if (In.Layout == blGlyphLeftAdjusted) {
        box.Left += 2;
    }
    if (notesBelow) {
        box.Top = (box.Bottom - box.Top - ch - notes.Y) / 2;
        format &= ~DT_VCENTER;
    } else if (In.WordWrap) {
        // Wrapped text is not centred by DrawText: the box's top is placed for it.
        const int t = MeasureGdiText(canvas, In.Font, Text, box.Width(), lines | prefix).Y;
        // t comes from the final box width, which can be narrower than LayoutWidth and so wrap
        // into more lines than ch allows for. With a box bottom of 60 and t of 26,
        // blGlyphBottomAdjusted starts the text at 34.
        switch (In.Layout) {
            case blGlyphTop:
                box.Top = glyphPoint.Y + gh;
                break;
            case blGlyphTopAdjusted:
                break;
            case blGlyphBottomAdjusted:
                box.Top = box.Bottom - t;
                break;
            default:
                box.Top = (box.Bottom - box.Top - t) / 2;
                break;
        }
    }
    // Measuring may have left the notes font selected. The disabled colour has to follow this
    // call, since selecting a font brings its own colour along.
    UseFont(canvas, In.Font);
    if (!In.Enabled) {
        canvas->Font()->SetColor(kGlowDisabledTextColor);
    }
    canvas->Brush()->SetStyle(bsClear);
    // DrawText gets a copy, because box is still needed to place the notes.
    TRect drawn = box;
    DrawText(canvas->Handle(), Text, -1, &drawn, format);
    if (hasNotes) {
        // The notes start where the measured caption ends: a box top of 14, ch of 20 and a notes
        // height of 26 give the rows 34 to 60.
        drawn = TRect(box.Left, box.Top + ch, box.Right, box.Top + ch + notes.Y);
        UseFont(canvas, In.NotesFont);
        DrawText(canvas->Handle(), In.Notes, -1, &drawn, format);
    }
    return {size, glyphPoint, true};
}
