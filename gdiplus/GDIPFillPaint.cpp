// TGDIPFill's painter: shadow, background (whole or in two halves), pictures, border, glow
// and focus outline, in that order. Every GDI+ object lives only for the step that uses it.
#include "gdiplus/AdvGDIPFill.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPathGradient.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/Rounding.h"

namespace {

// Paints one fill in layers onto a GDI+ graphics object. Fill is the entry point: it settles the
// opacities, then passes one working rectangle from step to step. The shadow step shrinks that
// rectangle, so the later layers land in what is left, and the caller gets the shrunken rectangle
// back. The focus outline reads a member rectangle that Fill sets just before it. Steps that
// change the smoothing mode put the old one back, and steps that set a clip reset it before they
// end.
constexpr INT kAntiAlias = 4;

// An argument of 255 means "not given" and yields to the property: (255, 100) gives 100, while (0,
// 100) gives 0. A caller therefore cannot force full opacity over a property of 100.
BYTE Resolve(BYTE argument, BYTE property) {
    return argument == 255 ? property : argument;
}

// The rounding of one layer: a mirror half rounds only its own outer corners.
TFillRoundingType LayerRounding(TFillRoundingType type, bool split, bool lower) {
    if (!split)
        return type;
    // With two halves, rtBoth becomes rtTop above and rtBottom below, so the edges that meet in
    // the middle stay square.
    switch (type) {
        case rtTop:
            return lower ? rtNone : rtTop;
        case rtBottom:
            return lower ? rtBottom : rtNone;
        case rtBoth:
            return lower ? rtBottom : rtTop;
        default:
            return type;
    }
}

// Width and height are rounded on their own, not the right and bottom edges, so the size does not
// change with the position. X 10.4 and width 20.4 give 10 to 30, although the exact right edge,
// 30.8, would round to 31.
TRect RoundedRect(const TGPRectF& R) {
    const int left = int(Round(R.X));
    const int top = int(Round(R.Y));
    return TRect(left, top, left + int(Round(R.Width)), top + int(Round(R.Height)));
}

// Works on its own copy, so the caller's rectangle stays put; both edges shift alike and the size
// is kept.
TRect Moved(TRect rect, int dx, int dy) {
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
    return rect;
}

void OutlinePath(TGPGraphics* graphics, const TGPRectF& r, int radius, TFillRoundingType type,
                 const TGPPen& pen) {
    const auto path = CreateRoundedRectPath(r, radius, type);
    graphics->DrawPath(&pen, path.get());
}

}  // namespace

// Fills one layer with any gradient type but radial, which PaintBackground sends to
// FillRadialGradient. Mirror switches the colours, type, hatch and opacities to the mirror set;
// the angle and picture are common to both.
void TGDIPFill::DrawGradientBackGround(TGPGraphics* Graphics, const TGPRectF& R, bool Mirror,
                                       BYTE oc, BYTE octo, BYTE ocmr, BYTE ocmrto) {
    TGradientFillParams params;
    params.Graphics = Graphics;
    params.R = R;
    params.Color = Mirror ? colorMirror_ : color_;
    params.ColorTo = Mirror ? colorMirrorTo_ : colorTo_;
    params.GradientType = Mirror ? gradientMirrorType_ : gradientType_;
    params.HatchStyle = Mirror ? hatchStyleMirror_ : hatchStyle_;
    params.Opacity = Mirror ? ocmr : oc;
    params.OpacityTo = Mirror ? ocmrto : octo;
    // A missing colour overrides the stored type, hatch and texture included: without the first
    // the type becomes gtNone, without only the second it becomes gtSolid.
    if (params.Color == clNone)
        params.GradientType = gtNone;
    else if (params.ColorTo == clNone)
        params.GradientType = gtSolid;
    params.Angle = angle_;
    params.Picture = backGroundPicturePosition_ == ppTiled ? backGroundPicture_.get() : nullptr;
    // No border here: Fill strokes the outline itself once the whole background is down, so it
    // runs around both halves as one.
    params.BorderColor = clNone;
    params.BorderWidth = 0;
    params.BorderStyle = DashStyle(0);
    params.Mirror = Mirror;
    if (rounding_ == 0) {
        FillGradientRect(params);
        return;
    }
    const auto path = CreateRoundedRectPath(
        R, rounding_, LayerRounding(roundingType_, colorMirror_ != clNone, Mirror));
    // The parameters only borrow the path, so the local owner has to outlive the FillGradientRect
    // call.
    params.Path = path.get();
    params.UsePath = true;
    const INT smoothing = Graphics->GetSmoothingMode();
    Graphics->SetSmoothingMode(kAntiAlias);
    FillGradientRect(params);
    Graphics->SetSmoothingMode(smoothing);
}

// Draws the shadow inside R and then shrinks R through the reference, leaving the shadow's share
// uncovered by the later layers.
void TGDIPFill::PaintShadow(TGPGraphics* Graphics, TGPRectF& R) const {
    if (shadowOffset_ <= 0 || shadowColor_ == clNone)
        return;
    const REAL offset = REAL(shadowOffset_);
    if (shadowType_ == stBottom) {
        // The strip is twice the offset high, but R gives up only one offset. With height 100 and
        // offset 5 the strip covers 90 to 100 and the fill then ends at 95, hiding the strip's
        // upper half.
        const TGPRectF strip = MakeGPRectF(R.X, R.Y + R.Height - 2 * offset, R.Width, 2 * offset);
        FillRadialGradient(Graphics, strip, shadowColor_, rtBottom, rounding_, true, 255, 0,
                           shadowColor_);
        R.Height -= offset;
        return;
    }
    const bool surround = shadowType_ == stSurround;
    // A surrounding shadow rounds all four corners by its own offset; otherwise the fill's radius
    // and rounding type are used.
    const auto path = CreateRoundedRectPath(R, surround ? shadowOffset_ : rounding_,
                                            surround ? rtBoth : roundingType_);
    TGPPathGradientBrush brush(path.get());
    brush.SetWrapMode(WrapModeClamp);
    const ARGB shade = AlphaColorToARGB(180, shadowColor_);
    const ARGB colors[] = {MakeARGB(0, 0, 0, 0), shade, shade};
    // In a path gradient 0 is the outline and 1 the centre, so the shadow rises from transparent
    // to its full shade within the first tenth of the way in.
    const REAL positions[] = {0.0f, 0.1f, 1.0f};
    brush.SetInterpolationColors(colors, positions, 3);
    Graphics->FillPath(&brush, path.get());
    if (surround) {
        // The fill is centred on the shadow: 100 by 50 with offset 4 becomes 92 by 42, moved by 4
        // both ways.
        R.X += offset;
        R.Y += offset;
        R.Width -= 2 * offset;
        R.Height -= 2 * offset;
    } else {
        // The top left corner stays, so the shadow shows only at the right and bottom: 100 by 50
        // with offset 4 becomes 96 by 46.
        R.Width -= offset;
        R.Height -= offset;
    }
}

void TGDIPFill::PaintBackground(TGPGraphics* Graphics, const TGPRectF& R, BYTE oc, BYTE octo,
                                BYTE ocmr, BYTE ocmrto) {
    // The given rounding matters only to a radial fill; DrawGradientBackGround works out its own.
    // A radial fill without a first colour paints nothing, and without a second it uses the first
    // for both.
    const auto paintUpper = [&](const TGPRectF& area, TFillRoundingType radialRounding) {
        if (gradientType_ != gtRadial) {
            DrawGradientBackGround(Graphics, area, false, oc, octo, ocmr, ocmrto);
        } else if (color_ != clNone) {
            FillRadialGradient(Graphics, area, color_, radialRounding, rounding_, true, octo, oc,
                               colorTo_ == clNone ? color_ : colorTo_);
        }
    };
    // Hatch and texture fills are never split, even when a mirror colour is set.
    if (gradientType_ == gtHatch || gradientType_ == gtTexture || colorMirror_ == clNone) {
        paintUpper(R, roundingType_);
        return;
    }
    const REAL half = R.Height / 2;
    // Each half reaches one unit past the middle, so no gap can show between them. At height 100
    // the upper covers 0 to 51 and the lower 49 to 100.
    const REAL height = R.Height - half + 1;
    paintUpper(MakeGPRectF(R.X, R.Y, R.Width, height), rtTop);
    const TGPRectF lower = MakeGPRectF(R.X, R.Y + half - 1, R.Width, height);
    if (gradientMirrorType_ != gtRadial) {
        DrawGradientBackGround(Graphics, lower, true, oc, octo, ocmr, ocmrto);
    } else {
        FillRadialGradient(Graphics, lower, colorMirror_, rtBottom, rounding_, false, ocmrto, ocmr,
                           colorMirrorTo_ == clNone ? colorMirror_ : colorMirrorTo_);
    }
}

// Fill calls this twice, clipped before the border and unclipped after the focus outline. Only the
// call that matches the picture mode draws.
void TGDIPFill::PaintBackGroundPicture(TGPGraphics* Graphics, const TGPRectF& R, bool clipped) {
    const TFillPictureMode wanted = clipped ? pmInsideFill : pmOutsideFill;
    if (backGroundPictureMode_ != wanted || backGroundPicture_->Empty() ||
        gradientType_ != gtTexture)
        return;
    backGroundPicture_->GetImageSizes();
    TRect rect = RoundedRect(R);
    if (clipped) {
        const auto path = CreateRoundedRectPath(R, rounding_, roundingType_);
        const TGPRegion region(path.get());
        Graphics->SetClip(&region);
    }
    // For ppCustom the left and top are the picture's position in the graphics' own coordinates,
    // so the box is not moved. For the other positions they shift the whole box before the picture
    // is placed in it.
    const bool custom = backGroundPicturePosition_ == ppCustom;
    if (!custom)
        rect = Moved(rect, backGroundPictureLeft_, backGroundPictureTop_);
    DrawFillPicture(Graphics, backGroundPictureAspectRatio_, backGroundPictureAspectMode_,
                    backGroundPicture_.get(), backGroundPicturePosition_,
                    backGroundPicture_->Width(), backGroundPicture_->Height(), rect,
                    custom ? backGroundPictureLeft_ : rect.Left,
                    custom ? backGroundPictureTop_ : rect.Top);
    if (clipped)
        Graphics->ResetClip();
}

void TGDIPFill::PaintFocus(TGPGraphics* Graphics, BYTE opacity) const {
    if (!Focus)
        return;
    // The outline fades with the fill's first opacity, which Fill passes in, not with the
    // border's.
    TGPPen pen(AlphaColorToARGB(opacity, FocusColor), 1);
    pen.SetDashStyle(DashStyleDot);
    const INT smoothing = Graphics->GetSmoothingMode();
    Graphics->SetSmoothingMode(SmoothingModeDefault);
    // A border wider than the rounding leaves a negative radius: AddArc refuses those arcs
    // and the straight sides still outline the area.
    OutlinePath(Graphics, focusRect_, rounding_ - borderWidth_, roundingType_, pen);
    Graphics->SetSmoothingMode(smoothing);
}

void TGDIPFill::PaintPicture(TGPGraphics* Graphics, const TGPRectF& R) {
    if (picture_->Empty())
        return;
    picture_->GetImageSizes();
    // psOriginal takes the image's own size; otherwise the width and height properties decide.
    const bool original = pictureSize_ == psOriginal;
    const int w = original ? picture_->Width() : pictureWidth_;
    const int h = original ? picture_->Height() : pictureHeight_;
    const bool custom = picturePosition_ == ppCustom;
    TRect rect = RoundedRect(R);
    if (!custom)
        rect = Moved(rect, pictureLeft_, pictureTop_);
    DrawFillPicture(Graphics, pictureAspectRatio_, pictureAspectMode_, picture_.get(),
                    picturePosition_, w, h, rect, custom ? pictureLeft_ : rect.Left,
                    custom ? pictureTop_ : rect.Top);
}

// Returns the area left after the shadow, or R itself when there is no shadow to paint.
TGPRectF TGDIPFill::Fill(TGPGraphics* Graphics, const TGPRectF& R, BYTE ABorderOpacity,
                         BYTE AOpacity, BYTE AOpacityTo, BYTE AOpacityMirror,
                         BYTE AOpacityMirrorTo) {
    const BYTE borderOpacity = Resolve(ABorderOpacity, borderOpacity_);
    const BYTE oc = Resolve(AOpacity, opacity_);
    const BYTE octo = Resolve(AOpacityTo, opacityTo_);
    const BYTE ocmr = Resolve(AOpacityMirror, opacityMirror_);
    const BYTE ocmrto = Resolve(AOpacityMirrorTo, opacityMirrorTo_);
    TGPRectF area = R;
    const bool hasBorder = borderWidth_ > 0 && borderColor_ != clNone;
    // A side of exactly 1 makes the area a line: shadow, background, inside picture and outline
    // are skipped, but glow, focus and the remaining pictures still run.
    const bool line = R.Height == 1.0f || R.Width == 1.0f;
    if (line) {
        if (hasBorder && Graphics != nullptr) {
            const TGPPen pen(AlphaColorToARGB(borderOpacity, borderColor_), REAL(borderWidth_));
            Graphics->DrawLine(&pen, R.X, R.Y, R.X + R.Width, R.Y + R.Height);
        }
    }
    // Without a graphics object nothing is painted and focusRect_ keeps its earlier value.
    if (Graphics == nullptr)
        return area;
    if (!line) {
        PaintShadow(Graphics, area);
        PaintBackground(Graphics, area, oc, octo, ocmr, ocmrto);
        PaintBackGroundPicture(Graphics, area, true);
        if (hasBorder) {
            const TGPPen pen(AlphaColorToARGB(borderOpacity, borderColor_), REAL(borderWidth_));
            OutlinePath(Graphics, area, rounding_, roundingType_, pen);
        }
    }
    DrawGlow(Graphics, area);
    const REAL border = REAL(borderWidth_);
    // Must be set before PaintFocus reads it. The border width counts even when the border colour
    // is clNone: 100 by 40 with width 2 gives 96 by 36.
    focusRect_ = MakeGPRectF(area.X + border, area.Y + border, area.Width - 2 * border,
                             area.Height - 2 * border);
    PaintFocus(Graphics, oc);
    PaintBackGroundPicture(Graphics, area, false);
    PaintPicture(Graphics, area);
    return area;
}

namespace {

// A band along the top or bottom edge of Ri, with a triangle at each end, in a vertical
// gradient of the glow colour.
void GlowBand(TGPGraphics* graphics, const TGPRectF& ri, TColor color, bool top) {
    // The glow is strongest at the outer edge: the top band fades downwards from alpha 175 over 4
    // units, the bottom one rises to 220 over 7.
    const REAL depth = top ? 4.0f : 7.0f;
    const REAL edge = top ? ri.Y : ri.Y + ri.Height;
    const REAL inner = top ? edge + depth : edge - depth;
    // The band stops 5 units short of each end, where the triangles taper it to a point at the
    // corner.
    const TGPRectF band =
        MakeGPRectF(ri.X + 5, top ? ri.Y : ri.Y + ri.Height - 7, ri.Width - 10, depth);
    // A linear gradient repeats outside its rectangle, so one spare unit all round keeps the
    // opposite colour from showing along the band's edge.
    const TGPRectF grown = MakeGPRectF(band.X - 1, band.Y - 1, band.Width + 2, band.Height + 2);
    const ARGB from = AlphaColorToARGB(top ? 175 : 0, color);
    const ARGB to = AlphaColorToARGB(top ? 0 : 220, color);
    const TGPLinearGradientBrush brush(grown, from, to, LinearGradientModeVertical);
    const REAL right = ri.X + ri.Width;
    const TGPPointF left[] = {MakeGPPointF(ri.X, edge), MakeGPPointF(ri.X + 5, edge),
                              MakeGPPointF(ri.X + 5, inner)};
    const TGPPointF rightEnd[] = {MakeGPPointF(right, edge), MakeGPPointF(right - 5, edge),
                                  MakeGPPointF(right - 5, inner)};
    graphics->FillPolygon(&brush, left, 3);
    graphics->FillPolygon(&brush, rightEnd, 3);
    graphics->FillRectangle(&brush, band);
}

}  // namespace

void TGDIPFill::DrawGlow(TGPGraphics* Graphics, const TGPRectF& R) {
    if (glow_ == gmNone)
        return;
    // The oval below is three times as high as the area, so the clip is what keeps the glow
    // inside.
    const TGPRegion clip(R);
    Graphics->SetClip(&clip);
    const TGPRectF ri = MakeGPRectF(R.X + 1, R.Y + 1, R.Width - 2, R.Height - 2);
    if (glow_ == gmGradient || glow_ == gmRadialGradient) {
        const TGPPen pen(AlphaColorToARGB(200, glowGradientColor_), 1);
        OutlinePath(Graphics, ri, rounding_, roundingType_, pen);
        GlowBand(Graphics, ri, glowGradientColor_, true);
        GlowBand(Graphics, ri, glowGradientColor_, false);
    }
    if (glow_ == gmRadial || glow_ == gmRadialGradient) {
        TGPGraphicsPath ellipse;
        // The centre falls on the bottom edge: with ri.Y 1 and height 38 the oval starts at -18,
        // is 114 high and has its centre at 39.
        const TGPRectF oval =
            MakeGPRectF(ri.X + 10, ri.Y - ri.Height / 2, ri.Width - 20, 3 * ri.Height);
        ellipse.AddEllipse(oval);
        TGPPathGradientBrush brush(&ellipse);
        brush.SetCenterPoint(MakeGPPointF(oval.X + oval.Width / 2, oval.Y + oval.Height / 2));
        brush.SetCenterColor(AlphaColorToARGB(150, glowRadialColor_));
        const ARGB surround = AlphaColorToARGB(0, color_);
        INT count = 1;
        brush.SetSurroundColors(&surround, count);
        Graphics->FillPath(&brush, &ellipse);
    }
    Graphics->ResetClip();
}
