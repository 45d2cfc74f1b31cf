// TGDIPButton::Draw: picture choice, shadow, body (flat or glass with bevel), then caption and
// picture as Layout places them. Every GDI+ object lives only for the step that uses it.
#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPathGradient.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "gdiplus/GDIPButton.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

// Near and Far follow the reading direction, so in left-to-right text they mean left and right.
// Draw uses the result for the line alignment too, where Near is the top and Far the bottom.
StringAlignment ToStringAlignment(TAlignment alignment) {
    switch (alignment) {
        case taLeftJustify:
            return StringAlignmentNear;
        case taRightJustify:
            return StringAlignmentFar;
        default:
            return StringAlignmentCenter;
    }
}

// The caption's height in Font as the platform's canvas measures it.
int CanvasTextHeight(TFont* font, const String& caption) {
    // One pixel is enough, since nothing is drawn: the bitmap only supplies a canvas that can hold
    // the font and measure with it.
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->Font()->Assign(font);
    return bitmap.Canvas()->TextHeight(caption);
}

// The three stops replace the two colours given to the constructor, so the colours must be in the
// order of the positions, which run from 0 to 1. The span sets where the gradient begins and ends;
// callers make it slightly larger than the path, because a linear gradient repeats beyond its
// rectangle and would put a stray line of the wrong colour along an edge.
void FillGradient(TGPGraphics* g, const TGPGraphicsPath* path, const TGPRectF& span,
                  const ARGB (&colors)[3], const REAL (&positions)[3]) {
    TGPLinearGradientBrush brush(span, colors[0], colors[2], LinearGradientModeVertical);
    brush.SetGammaCorrection(true);
    brush.SetInterpolationColors(colors, positions, 3);
    g->FillPath(&brush, path);
}

void FillShadow(TGPGraphics* g, const TGPRectF& r, int rounding, TFillRoundingType type) {
    const auto path = CreateRoundedRectPath(r, rounding, type);
    TGPPathGradientBrush brush(path.get());
    brush.SetWrapMode(WrapModeClamp);
    const ARGB shade = MakeARGB(180, 0, 0, 0);
    // In a path gradient position 0 is the outline and 1 the centre. The shadow therefore starts
    // fully transparent at its edge, reaches alpha 180 a tenth of the way in and stays at that
    // value to the centre.
    const ARGB colors[] = {MakeARGB(0, 0, 0, 0), shade, shade};
    const REAL positions[] = {0.0f, 0.1f, 1.0f};
    brush.SetInterpolationColors(colors, positions, 3);
    g->FillPath(&brush, path.get());
}

}  // namespace

void TGDIPButton::DrawBody(TGPGraphics* g, int x, int y, int Width, int Height, int vs, int hs,
                           TColor C, TColor BevelColor, bool Bevel,
                           TFillRoundingType RoundingType) const {
    if (simpleLayout_) {
        // The pen also covers the pixels on the right and bottom edges, so the path is one pixel
        // smaller than the face: with x 0, hs 0 and Width 100 it runs from 0 to 99.
        const auto path =
            CreateRoundedRectPath(MakeGPRectF(REAL(x + hs), REAL(y + vs), REAL(Width - 1 - 2 * hs),
                                              REAL(Height - 1 - 2 * vs)),
                                  rounding_, RoundingType);
        const TGPSolidBrush brush(ColorToOpaqueARGB(C));
        g->FillPath(&brush, path.get());
        const TGPPen pen(ColorToOpaqueARGB(C));
        g->DrawPath(&pen, path.get());
        return;
    }
    // For Height 60, u is 10 and m is 30: the bow meets the sides at y + 20 and reaches y + 30 in
    // the middle. Below a Height of 6, u is 0, so both halves come back as empty paths and the
    // band has no height.
    const int u = Height / 6;
    const int m = Height / 2;
    const TRect Q(x + hs, y + vs, x + Width - 1 - hs, y + m);
    const int gp = glowPercentage_;
    // Painted before the two halves so that it lies beneath the bow where they meet. A darker tone
    // of the face, not the background, is then behind that seam.
    const TGPSolidBrush band(ColorToOpaqueARGB(BrightenColor(C, -40)));
    g->FillRectangle(&band, REAL(x + hs), REAL(y + m - u), REAL(Width - 1 - 2 * hs), REAL(2 * u));

    // LowerBowPath also takes the upper half Q and works out the bottom edge from it, so both
    // halves share exactly the same bow. The percentage scales the brightening: with gp 50 the
    // stops are C - 20, C + 50 and C + 110 per channel, and with gp 0 all three are plain C.
    const auto lower = LowerBowPath(Q, rounding_, u);
    FillGradient(g, lower.get(),
                 MakeGPRectF(REAL(x + hs - 1), REAL(y + m - u - 1), REAL(Width - 2 * hs + 1),
                             REAL(m + u + 2)),
                 {ColorToOpaqueARGB(BrightenColor(C, gp * -40 / 100)),
                  ColorToOpaqueARGB(BrightenColor(C, gp * 100 / 100)),
                  ColorToOpaqueARGB(BrightenColor(C, gp * 220 / 100))},
                 {0.0f, 0.9f, 1.0f});
    const auto upper = UpperBowPath(Q, rounding_, u);
    FillGradient(
        g, upper.get(),
        MakeGPRectF(REAL(x + hs - 1), REAL(y + vs - 1), REAL(Width - 2 * hs + 1), REAL(m + 3)),
        {ColorToOpaqueARGB(BrightenColor(C, gp * 220 / 100)),
         ColorToOpaqueARGB(BrightenColor(C, gp * 100 / 100)), ColorToOpaqueARGB(C)},
        {0.0f, 0.2f, 1.0f});
    if (Bevel) {
        const auto ring =
            BevelRingPath(TRect(x + hs, y + vs + 1, x + Width - 1 - hs, y + Height - vs - 1),
                          rounding_ - 1, RoundingType, 2);
        // Alpha 160 lets the glass show through the ring, which is why the ring comes after both
        // halves.
        const TGPSolidBrush brush(AlphaColorToARGB(160, BevelColor));
        g->FillPath(&brush, ring.get());
    }
}

// Width and Height change on the way: the shadow uses the full size, then both shrink, and the
// body and Layout work with the smaller face. Moving a step across that point shifts the caption
// and picture against the body.
void TGDIPButton::Draw(TGPGraphics* g, const String& Caption, int x, int y, int Width, int Height,
                       int VerticalSpacing, int HorizontalSpacing, TColor Color, TColor ColorDown,
                       TColor BevelColor, TColor TextColor, bool Shadow, bool Down, bool Bevel,
                       bool VerticalText, bool RightToLeft, TFillRoundingType RoundingType,
                       TAdvGDIPPicture* APicture, int TextW, int TextH, bool WW, int AImageIndex,
                       const String& APictureName) {
    const int hs = HorizontalSpacing;
    const int vs = VerticalSpacing;
    // The result is used without a null test, so ResolvePicture has to return an object even when
    // there is no picture; Empty then gives the size 0 x 0, which also skips the drawing further
    // down.
    const std::unique_ptr<TAdvGDIPPicture> picture =
        ResolvePicture(APicture, AImageIndex, APictureName);
    int pw = picture->Empty() ? 0 : picture->Width();
    int ph = picture->Empty() ? 0 : picture->Height();
    if (pictureStretch_ && !picture->Empty()) {
        const bool textAbove = !Caption.isEmpty() || layout_ == GDIPFill::blPictureBottom ||
                               layout_ == GDIPFill::blPictureTop;
        // The picture is fitted into a square. With Height 60 and a text height of 16 the side is
        // 44; without a caption, and with a layout other than top or bottom, it is 53. Height is
        // still the size before the shadow is taken off.
        const int side = textAbove ? Height - CanvasTextHeight(font_.get(), Caption) : Height - 7;
        double w = 0, h = 0;
        AspectFitSize(w, h, pictureStretchMode_, pw, ph, side, side);
        pw = int(Round(w));
        ph = int(Round(h));
    }

    const TColor C = ButtonFaceColor(Color, ColorDown, Down);
    if (Shadow) {
        // With Width 100, Height 40 and no spacing the shadow covers 2 to 98 across and 2 to 40
        // down. The face then shrinks to 94 by 36, which leaves the shadow showing on the right
        // and at the bottom.
        FillShadow(g,
                   MakeGPRectF(REAL(x + hs + 2), REAL(y + vs + 2), REAL(Width - 4 - 2 * hs),
                               REAL(Height - 2 - 2 * vs)),
                   rounding_, RoundingType);
        Height -= 4;
        Width -= 6;
    }
    DrawBody(g, x, y, Width, Height, vs, hs, C, BevelColor, Bevel, RoundingType);

    const bool hasCaption = !Caption.isEmpty();
    std::unique_ptr<TGPFont> font;
    std::unique_ptr<TGPStringFormat> format;
    // Font and format exist only for a horizontal caption. For vertical text, measure returns the
    // caller's TextW and TextH before it would touch either of them.
    if (hasCaption && !VerticalText) {
        font = g->MakeFont(font_.get());
        format = std::make_unique<TGPStringFormat>(wordWrapping_ ? 0 : StringFormatFlagsNoWrap);
        format->SetAlignment(ToStringAlignment(alignment_));
        format->SetLineAlignment(ToStringAlignment(alignment_));
        // Set before Layout runs, so that the text is measured with the same rendering hint it is
        // drawn with.
        g->SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    }
    const auto measure = [&](const TGPRectF& layoutRect) {
        if (VerticalText)
            return MakeGPRectF(0, 0, REAL(TextW), REAL(TextH));
        TGPRectF box{};
        g->MeasureString(Caption, -1, font.get(), layoutRect, format.get(), box);
        return box;
    };
    const TGDIPButtonFaceLayout layout = Layout(hasCaption, x, y, Width, Height, vs, hs, Down,
                                                VerticalText, RightToLeft, pw, ph, measure);
    if (pw > 0 || ph > 0)
        picture->GDIPDraw(g, layout.PictureRect);
    // For vertical text Layout has reserved the space, but no text is drawn here.
    if (!hasCaption || VerticalText)
        return;
    // Switched on only after Layout has measured, so the measured box comes from the format
    // without this setting; setting it earlier could change the layout.
    format->SetHotkeyPrefix(HotkeyPrefixShow);
    const TGPSolidBrush brush(ColorToOpaqueARGB(TextColor));
    const TGPRectF& LR = layout.LayoutRect;
    // Wrapped text gets two more pixels on the left while the right edge stays: X 10 and Width 80
    // become 8 and 82, still ending at 90. Otherwise the rectangle is just the measured box at the
    // layout's origin.
    const TGPRectF textRect =
        WW ? MakeGPRectF(LR.X - 2, LR.Y, LR.Width + 2, LR.Height)
           : MakeGPRectF(LR.X, LR.Y, layout.TextBox.Width, layout.TextBox.Height);
    g->DrawString(Caption, -1, font.get(), textRect, format.get(), &brush);
}
