// TAdvSmoothToggleButton's painting: bevel (a plain ring or four glowing bars), outer border,
// face, inner border, badge, focus frame and the pixel arrow of the drop-down.
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPathGradient.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPPicture.h"
#include "gdiplus/GDIPButtonShapes.h"
#include "platform/graphics/Canvas.h"
#include "smooth/AdvSmoothToggleButton.h"

namespace {

constexpr INT kToggleAntiAlias = 4;
constexpr INT kToggleNoSmoothing = 3;
// The bevel bars leave this much of their long side to the plain shade at each end.
constexpr REAL kGlowInset = 2;

// Rounding names the corners to round, so the four bars together form one rounded outline.
// Horizontal picks the axis along which the glow is shortened.
struct TBevelBar {
    TGPRectF Rect;
    TFillRoundingType Rounding;
    bool Horizontal;
};

// One bar: the shade as a rounded rectangle, then a radial glow from the bevel colour at the
// centre to the shade at the edge, clipped to the bar less its ends.
void DrawBevelBar(TGPGraphics* g, const TBevelBar& bar, int Radius, TColor Bevel, TColor Shade) {
    const TGPSolidBrush shadeBrush(ColorToOpaqueARGB(Shade));
    const auto barPath = CreateRoundedRectPath(bar.Rect, Radius, bar.Rounding);
    g->FillPath(&shadeBrush, barPath.get());

    TGPRectF glow = bar.Rect;
    if (bar.Horizontal) {
        glow.X += kGlowInset;
        glow.Width -= 2 * kGlowInset;
    } else {
        glow.Y += kGlowInset;
        glow.Height -= 2 * kGlowInset;
    }
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(glow.X, glow.Y, bar.Rect.Width, bar.Rect.Height);
    TGPPathGradientBrush brush(&ellipse);
    brush.SetCenterColor(ColorToOpaqueARGB(Bevel));
    ARGB edge = ColorToOpaqueARGB(Shade);
    // One surround colour serves the whole edge of the ellipse. GDI+ treats the count as in and
    // out, hence a variable.
    INT count = 1;
    brush.SetSurroundColors(&edge, count);
    TGPGraphicsPath clip;
    clip.AddRectangle(glow);
    g->SetClip(&clip);
    g->FillPath(&brush, &ellipse);
    // Without this the borders and the face, drawn later on the same graphics, would be cut to the
    // last bar.
    g->ResetClip();
}

}  // namespace

void TAdvSmoothToggleButton::DrawBevel(TGPGraphics* g, int x, int y, int w, int h,
                                       TColor Bevel) const {
    const int bw = bevelWidth_;
    const int radius = appearance_->Rounding() - 1;
    // From 4 pixels on the bevel is four shaded bars, from 1 to 3 a single filled shape, and at 0
    // nothing is drawn. The filled shape looks like a ring only because PaintFace puts the face
    // over its middle.
    if (bw >= 4) {
        const TColor shade = ScaleColorValue(Bevel, 0.6);
        // The side bars reach one pixel into the top and bottom bars so that no gap shows. With h
        // = 39 and bw = 4, side is 33: the bars run from y + 3 to y + 36, while the top bar ends
        // at y + 4 and the bottom one starts at y + 35.
        const int side = h - 2 * bw + 2;
        const TBevelBar bars[] = {
            {MakeGPRectF(REAL(x), REAL(y), REAL(w), REAL(bw)), rtTop, true},
            {MakeGPRectF(REAL(x), REAL(y + bw - 1), REAL(bw), REAL(side)), rtNone, false},
            {MakeGPRectF(REAL(x), REAL(y + h - bw), REAL(w), REAL(bw)), rtBottom, true},
            {MakeGPRectF(REAL(x + w - bw), REAL(y + bw - 1), REAL(bw), REAL(side)), rtNone, false},
        };
        for (const TBevelBar& bar : bars)
            DrawBevelBar(g, bar, radius, Bevel, shade);
    } else if (bw >= 1) {
        const TGPSolidBrush brush(ColorToOpaqueARGB(Bevel));
        const auto path =
            CreateRoundedRectPath(MakeGPRectF(REAL(x), REAL(y), REAL(w), REAL(h)), radius, rtBoth);
        g->FillPath(&brush, path.get());
    }
}

// Works from the outside in: x, y, w and h start as the whole control and shrink after each layer,
// so the next layer fills what is left. The rectangle that remains is the face, which Paint needs
// to place the arrow.
TRect TAdvSmoothToggleButton::PaintFace() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(kToggleAntiAlias);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    const int radius = appearance_->Rounding() - 1;

    const bool badge = status_->Shows();
    // A badge that shows takes room on all four sides, although it lies at one corner. With
    // Width() = 100 and a spacing of 7, x is 7 and w is 100 - 14 - 1 = 85; the last 1 keeps the
    // right outline inside the control.
    const int hs = badge ? horizontalSpacing_ : 0;
    const int vs = badge ? verticalSpacing_ : 0;
    int x = hs;
    int y = vs;
    int w = Width() - 2 * hs - 1;
    int h = Height() - 2 * vs - 1;

    const bool enabled = Enabled();
    TColor face = color_;
    TColor faceDown = colorDown_;
    TColor bevel = bevelColor_;
    TAdvGDIPPicture* picture = picture_.get();
    // Disabled wins over down. In both cases an empty special picture falls back to the normal
    // one.
    if (!enabled) {
        face = colorDisabled_;
        faceDown = clNone;
        bevel = bevelColorDisabled_;
        if (!pictureDisabled_->Empty())
            picture = pictureDisabled_.get();
    } else if (down_) {
        bevel = bevelColorDown_;
        if (!pictureDown_->Empty())
            picture = pictureDown_.get();
    }

    DrawBevel(&g, x, y, w, h, bevel);
    if (borderColor_ != clNone) {
        const TGPPen pen(ColorToOpaqueARGB(borderColor_));
        const auto path =
            CreateRoundedRectPath(MakeGPRectF(REAL(x), REAL(y), REAL(w), REAL(h)), radius, rtBoth);
        g.DrawPath(&pen, path.get());
        ++x;
        ++y;
        --w;
        --h;
    }
    // The bars are covered by the face up to half their width, the thin bevel not at all. A bevel
    // of 6 moves the face in by 3 on each side (w - 6), a bevel of 2 by its full 2 (w - 4).
    if (bevelWidth_ >= 4) {
        x += bevelWidth_ / 2;
        y += bevelWidth_ / 2;
        w -= bevelWidth_;
        h -= bevelWidth_;
    } else if (bevelWidth_ >= 1) {
        x += bevelWidth_;
        y += bevelWidth_;
        w -= 2 * bevelWidth_;
        h -= 2 * bevelWidth_;
    }

    // A momentary button looks pressed only while the mouse is inside; one with autoToggle_ shows
    // its down state wherever the mouse is.
    appearance_->Draw(&g, Caption(), x, y, w, h, 0, 0, face, faceDown, clNone,
                      appearance_->Font()->Color(), false, down_ && (mouseInside_ || autoToggle_),
                      false, false, false, rtBoth, picture, 0, 0, true,
                      enabled ? appearance_->ImageIndex() : appearance_->DisabledImageIndex(),
                      enabled ? appearance_->PictureName() : appearance_->DisabledPictureName());

    // Drawn after the face, which would otherwise cover it. The size is one less so that the line
    // falls on the last pixels of the face.
    if (borderInnerColor_ != clNone) {
        const TGPPen pen(ColorToOpaqueARGB(borderInnerColor_));
        const auto path = CreateRoundedRectPath(
            MakeGPRectF(REAL(x), REAL(y), REAL(w - 1), REAL(h - 1)), radius, rtBoth);
        g.DrawPath(&pen, path.get());
    }
    // The badge goes over the finished face and is placed from the full control width, not from
    // the shrunken rectangle.
    if (badge)
        status_->Draw(&g, Width());
    if (TabStop() && focused_ && showFocus_) {
        // Smoothing would blur the one pixel dots. The frame follows the edge of the whole
        // control, outside the room kept for a badge.
        g.SetSmoothingMode(kToggleNoSmoothing);
        TGPPen pen(ColorToOpaqueARGB(clBlack));
        pen.SetDashStyle(DashStyleDot);
        const auto path =
            CreateRoundedRectPath(MakeGPRectF(0, 0, REAL(Width() - 1), REAL(Height() - 1)),
                                  appearance_->Rounding(), rtBoth);
        g.DrawPath(&pen, path.get());
    }
    return Bounds(x, y, w, h);
}

void TAdvSmoothToggleButton::DrawDropDownArrow(int x, int y, int w, int h) {
    const bool content = !Caption().isEmpty() || !picture_->Empty();
    // Beside a caption or picture the arrow keeps to the right: with x = 2 and w = 96 it starts at
    // 88, fills 88 to 92 and leaves 5 pixels of face. Alone it is centred, here at 2 + 91 / 2 =
    // 47.
    const int left = content ? x + w - 10 : x + (w - 5) / 2;
    const int top = y + (h - 5) / 2 + 1;
    // Rows of 5, 5, 3 and 1 pixels, centred under each other.
    constexpr int kRows[][2] = {{0, 5}, {0, 5}, {1, 3}, {2, 1}};
    TCanvas* const canvas = Canvas();
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < kRows[row][1]; ++i)
            canvas->SetPixels(left + kRows[row][0] + i, top + row, dropDownArrowColor_);
    }
}

void TAdvSmoothToggleButton::Paint() {
    // The arrow goes on in plain pixels once the GDI+ graphics is released.
    const TRect face = PaintFace();
    if (dropDownButton_)
        DrawDropDownArrow(face.Left, face.Top, face.Width(), face.Height());
}
