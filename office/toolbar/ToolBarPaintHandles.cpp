// The toolbar's handles: the drag grip in its four styles or image, the right handle with its
// chevron and option arrow, and the option indicator in a ribbon toolbar's caption.
#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowAppearance.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarFaces.h"
#include "office/toolbar/ToolBarGradients.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <vector>

namespace AdvToolBar {

namespace {

// Paints a toolbar's handles, choosing colours from the pressed, hot and normal states before
// drawing. Painting the right handle is also the way in to the caption's option indicator, which
// takes its turn when there is no right handle to show. A non-empty image from the styler replaces
// the drawn grip or handle. Much of the geometry is worked out for a horizontal toolbar and
// swapped across the diagonal for a vertical one, while the glyphs come from tables with entry 0
// for horizontal and entry 1 for vertical.
constexpr TColor kFlatDotColor = TColor(0x00A5A5A5);
constexpr int kHandleGradientSteps = 16;

// A glyph of the right handle: lines (the end point left out) whose points are offsets from
// the handle's left or right edge and its top or bottom edge; a one-pixel line is a dot.
struct THandleGlyph {
    // These two choose the edges the offsets count from. Offsets from the right or bottom edge are
    // negative, so a glyph keeps its distance from that edge whatever the handle's size.
    bool fromRight;
    bool fromBottom;
    std::vector<TRect> lines;  // (X1, Y1, X2, Y2) offsets
};

// Two arrowheads, pointing right on a horizontal toolbar and down on a vertical one, the second 2
// pixels beside the first. The first stroke stops short of the tip at (11, 6) and the next one
// starts there, so the tip is drawn once.
const THandleGlyph kFlatChevron[2] = {
    {false, false, {{8, 3, 11, 6}, {11, 6, 7, 10}, {6, 3, 9, 6}, {9, 6, 5, 10}}},
    {false, false, {{3, 6, 5, 8}, {5, 8, 8, 5}, {3, 8, 5, 10}, {5, 10, 8, 7}}},
};
const THandleGlyph kShadedChevronDark[2] = {
    {true, false, {{-6, 5, -6, 8}, {-6, 6, -4, 6}, {-10, 5, -10, 8}, {-10, 6, -8, 6}}},
    {false, false, {{5, 5, 8, 5}, {6, 5, 6, 7}, {5, 9, 8, 9}, {6, 9, 6, 11}}},
};
// The dark chevron moved one pixel right and down, without the pixels the dark one covers. For
// example, the dark dot at (-6, 5) would move to (-5, 6), which is already dark and so is left out
// here. A change to one table needs the same change in the other.
const THandleGlyph kShadedChevronLight[2] = {
    {true, false, {{-5, 7, -5, 9}, {-5, 7, -3, 7}, {-9, 7, -9, 9}, {-9, 7, -7, 7}}},
    {false, false, {{7, 6, 9, 6}, {7, 6, 7, 8}, {7, 10, 9, 10}, {7, 10, 7, 12}}},
};
// A bar with an arrow beside it whose rows shrink from 5 to 3 to 1 pixels. It points down on a
// horizontal toolbar and right on a vertical one.
const THandleGlyph kFlatOptionArrow[2] = {
    {true, true, {{-9, -9, -4, -9}, {-9, -7, -4, -7}, {-8, -6, -5, -6}, {-7, -5, -6, -5}}},
    {true, false, {{-9, 6, -9, 11}, {-6, 6, -6, 11}, {-5, 7, -5, 10}, {-4, 8, -3, 8}}},
};
const THandleGlyph kShadedOptionArrowDark[2] = {
    {true, true, {{-9, -11, -4, -11}, {-9, -8, -4, -8}, {-8, -7, -5, -7}, {-7, -6, -6, -6}}},
    {true, false, {{-9, 5, -9, 10}, {-6, 5, -6, 10}, {-5, 6, -5, 9}, {-4, 7, -3, 7}}},
};
// The light edge of the dark arrow, made the same way as the chevron's: moved by one pixel in both
// directions, less what the dark arrow covers.
const THandleGlyph kShadedOptionArrowLight[2] = {
    {true, true, {{-8, -10, -3, -10}, {-5, -7, -3, -7}, {-6, -6, -4, -6}, {-6, -5, -5, -5}}},
    {true, false, {{-8, 6, -8, 11}, {-5, 9, -5, 11}, {-4, 8, -2, 8}, {-4, 9, -3, 9}}},
};

void DrawHandleGlyph(TCanvas& Canvas, const TRect& H, const THandleGlyph& Glyph, TColor Color) {
    // With H.Right at 100, an offset of -6 from the right edge lands at 94.
    const int x0 = Glyph.fromRight ? H.Right : H.Left;
    const int y0 = Glyph.fromBottom ? H.Bottom : H.Top;
    Canvas.Pen()->SetColor(Color);
    for (const TRect& line : Glyph.lines) {
        Canvas.MoveTo(x0 + line.Left, y0 + line.Top);
        Canvas.LineTo(x0 + line.Right, y0 + line.Bottom);
    }
}

// R mirrored across the diagonal (x and y swapped) unless Keep: a vertical toolbar's part from
// the horizontal one's.
TRect TurnedUnless(bool Keep, const TRect& R) {
    // Swapping twice gives the rectangle back, so callers can turn a vertical part, adjust it as
    // if it were horizontal, and turn it back with the same call.
    return Keep ? R : TRect(R.Top, R.Left, R.Bottom, R.Right);
}

void FillSquare(TCanvas& Canvas, int X, int Y, TColor Color) {
    Canvas.Pen()->SetColor(Color);
    Canvas.Brush()->SetStyle(bsSolid);
    Canvas.Brush()->SetColor(Color);
    // Pen and brush have the same colour, so outline and inside together make one solid square of
    // 2 by 2 pixels.
    Canvas.Rectangle(X, Y, X + 2, Y + 2);
}

// The caption option indicator's face colours.
struct TIndicatorFace {
    TGlowColorSet set;
    // Stays false when the indicator is neither pressed, hot nor fading; then no face is painted
    // and the caption shows behind the picture.
    bool drawn = false;
};

TGlowColorSet BlendSets(const TGlowColorSet& A, const TGlowColorSet& B, int Percent) {
    // Starts as a copy of A, so the fields not blended below, such as the gradient directions, are
    // A's.
    TGlowColorSet blended = A;
    blended.Color = BlendColor(A.Color, B.Color, Percent);
    blended.ColorTo = BlendColor(A.ColorTo, B.ColorTo, Percent);
    blended.ColorMirror = BlendColor(A.ColorMirror, B.ColorMirror, Percent);
    blended.ColorMirrorTo = BlendColor(A.ColorMirrorTo, B.ColorMirrorTo, Percent);
    blended.BorderColor = BlendColor(A.BorderColor, B.BorderColor, Percent);
    return blended;
}

// With colour tones only the face colour and the border of a state count.
TGlowColorSet IndicatorStateSet(const TGlowButtonAppearance& Look, GlowSet Which, bool Tones) {
    const TGlowColorSet& full = Look.Set(Which);
    if (!Tones) {
        return full;
    }
    // The fields not copied here keep the defaults of TGlowColorSet.
    TGlowColorSet set;
    set.Color = full.Color;
    set.BorderColor = full.BorderColor;
    return set;
}

}  // namespace

void TAdvCustomToolBar::PaintDragGrip(TCanvas& Canvas) {
    // A ribbon layout counts as having no grip, whatever style the styler holds.
    const TDragGripStyle style = OnRibbonLayout() ? dsNone : DragGripStyle();
    if (style == dsNone || toolBarState_ == tsFloating) {
        return;
    }
    const bool horizontal = IsHorizontal();
    const TRect g =
        horizontal ? TRect(1, 1, dragGripWidth_, Height()) : TRect(1, 1, Width(), dragGripWidth_);
    TBitmap* const image = currentToolBarStyler_->DragGripImage();
    // The image replaces the drawing of whichever style is set, but with dsNone the method has
    // already returned and the image is not shown.
    if (image != nullptr && !image->Empty()) {
        Canvas.StretchDraw(g, image);
        return;
    }
    const int length = horizontal ? g.Bottom : g.Right;
    switch (style) {
        case dsDots:
            // The 8 pixels taken off leave room at both ends. A length of 28 gives (28 - 8) / 4 =
            // 5 dots, at 5, 9, 13, 17 and 21; below 12 there are none.
            for (int i = 0; i < (length - 8) / 4; ++i) {
                const int x = horizontal ? g.Left + 3 : g.Left + 4 + 4 * i;
                const int y = horizontal ? g.Top + 4 + 4 * i : g.Top + 3;
                // The white square goes first, one pixel right and down. The shadow square then
                // covers their shared pixel, leaving a light edge at the lower right.
                FillSquare(Canvas, x + 1, y + 1, clWhite);
                FillSquare(Canvas, x, y, clBtnShadow);
            }
            break;
        case dsSingleLine:
        case dsDoubleLine: {
            // One line 4 px in, or two at 2 and 5 px.
            const std::vector<int> offsets =
                style == dsSingleLine ? std::vector<int>{4} : std::vector<int>{2, 5};
            for (const int offset : offsets) {
                if (horizontal) {
                    DrawGripLine(Canvas, TPoint(g.Left + offset, g.Bottom - 4),
                                 TPoint(g.Left + offset, g.Top + 3), true, true);
                } else {
                    DrawGripLine(Canvas, TPoint(g.Left + 3, g.Top + offset),
                                 TPoint(g.Right - 5, g.Top + offset), true, false);
                }
            }
            break;
        }
        case dsFlatDots:
            Canvas.Pen()->SetColor(kFlatDotColor);
            // Strokes 3 pixels long on every second row or column. A length of 28 gives 10 of
            // them, from 5 to 23.
            for (int i = 0; i < (length - 8) / 2; ++i) {
                if (horizontal) {
                    Canvas.MoveTo(g.Left + 2, g.Top + 4 + 2 * i);
                    Canvas.LineTo(g.Left + 5, g.Top + 4 + 2 * i);
                } else {
                    Canvas.MoveTo(g.Left + 4 + 2 * i, g.Top + 2);
                    Canvas.LineTo(g.Left + 4 + 2 * i, g.Top + 5);
                }
            }
            break;
        case dsNone:
            break;
    }
}

// The right handle is laid out along a horizontal toolbar; a vertical one takes it turned.
TRect TAdvCustomToolBar::RightHandleRect() const {
    const bool horizontal = IsHorizontal();
    // Turned to lie along a horizontal toolbar, adjusted, then turned back. With round edges a
    // vertical zone of (0, 90, 26, 102) becomes (90, 0, 102, 26), then (89, 2, 101, 24), and comes
    // back as (2, 89, 24, 101).
    const TRect zone = TurnedUnless(horizontal, GetRightHandleZone());
    // Without a styler the square-edged measures apply.
    const bool rounded = currentToolBarStyler_ != nullptr && currentToolBarStyler_->RoundEdges();
    const TRect along = rounded
                            ? TRect(zone.Left - 1, zone.Top + 2, zone.Right - 1, zone.Bottom - 2)
                            : TRect(zone.Left - 1, zone.Top + 2, zone.Right + 1, zone.Bottom - 1);
    return TurnedUnless(horizontal, along);
}

void TAdvCustomToolBar::PaintRightHandle(TCanvas& Canvas) {
    // The caption's indicator is painted just when the right handle is not, so the two do not
    // appear in one paint.
    if (!ShowsRightHandle()) {
        PaintCaptionOptionIndicator(Canvas);
        return;
    }
    const TCustomAdvToolBarStyler& styler = *currentToolBarStyler_;
    const TButtonAppearance& buttons = *styler.ButtonAppearance();
    const bool horizontal = IsHorizontal();
    const TRect h = RightHandleRect();
    TColor start = styler.RightHandleColor();
    TColor end = styler.RightHandleColorTo();
    TColor border = buttons.BorderColor();
    // The handle keeps its pressed look for as long as the option window is open, even after the
    // button is released. Pressed goes before hot.
    if (downPopupIndicator_ || (optionWindow_ != nullptr && optionWindow_->Visible())) {
        start = styler.RightHandleColorDown();
        end = styler.RightHandleColorDownTo();
        border = buttons.BorderDownColor();
    } else if (hotPopupIndicator_) {
        start = styler.RightHandleColorHot();
        end = styler.RightHandleColorHotTo();
        border = buttons.BorderHotColor();
    }
    TBitmap* const image = styler.RightHandleImage();
    // The image stands for the whole handle: returning here also skips the corners, the border,
    // the chevron and the arrow.
    if (image != nullptr && !image->Empty()) {
        Canvas.StretchDraw(h, image);
        return;
    }
    const TRect along = TurnedUnless(horizontal, h);
    // The face starts 3 pixels into the handle. With round edges, PaintHandleCorners later fills
    // some of the pixels in that gap.
    const TRect face =
        TurnedUnless(horizontal, TRect(along.Left + 3, along.Top, along.Right, along.Bottom));
    if (start == clNone || end == clNone) {
        Canvas.Pen()->SetColor(start);
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Brush()->SetColor(start);
        Canvas.Rectangle(face);
    } else {
        // The direction follows the toolbar: false runs the gradient from top to bottom on a
        // horizontal one, and a vertical one gets it turned.
        DrawGradient(Canvas, start, end, kHandleGradientSteps, face, !horizontal);
    }
    const int orientation = horizontal ? 0 : 1;
    // The chevron depends on the missing length and the arrow on showOptionIndicator_, so the
    // handle can show both, one or neither.
    const bool chevron = GetMissingLength() > 0;
    if (styler.RoundEdges()) {
        // Must follow the face, which would paint over the corner pixels. A face without an end
        // colour is solid, so its start colour serves for both ends.
        PaintHandleCorners(Canvas, h, start, end == clNone ? start : end);
        if (chevron) {
            DrawHandleGlyph(Canvas, h, kShadedChevronDark[orientation], clBlack);
            DrawHandleGlyph(Canvas, h, kShadedChevronLight[orientation], clWhite);
        }
        if (showOptionIndicator_) {
            DrawHandleGlyph(Canvas, h, kShadedOptionArrowDark[orientation], clBlack);
            DrawHandleGlyph(Canvas, h, kShadedOptionArrowLight[orientation], clWhite);
        }
        // A rounded handle ends here, so the border colour chosen above is used for square edges
        // alone.
        return;
    }
    if (border != clNone) {
        Canvas.Pen()->SetColor(border);
        Canvas.Brush()->SetStyle(bsClear);
        Canvas.Rectangle(TurnedUnless(
            horizontal, TRect(along.Left + 3, along.Top, along.Right - 1, along.Bottom - 1)));
    }
    if (chevron) {
        DrawHandleGlyph(Canvas, h, kFlatChevron[orientation], clBlack);
    }
    if (showOptionIndicator_) {
        DrawHandleGlyph(Canvas, h, kFlatOptionArrow[orientation], clBlack);
    }
}

// The rounded handle's outer corners take what lies outside the toolbar (the dock panel's
// picture); its inner corners are squared in the face's colours.
void TAdvCustomToolBar::PaintHandleCorners(TCanvas& Canvas, const TRect& H, TColor Start,
                                           TColor End) {
    // Expects the face to be painted already. For H of (89, 2, 101, 24) on a horizontal toolbar,
    // the outer top corner is the pixels (100, 2), (99, 2) and (100, 3).
    const bool horizontal = IsHorizontal();
    if (toolBarState_ == tsDocked && currentDock_ != nullptr) {
        struct OuterCorner {
            // The corner pixel and its neighbour on either side, which together cut a small step
            // out of the corner.
            TPoint pixels[3];
            // The direction that leads out of the toolbar at this corner; {1, -1} is right and up.
            TPoint outside;
        };
        const int r = H.Right - 1;
        const int b = H.Bottom - 2;
        // The far end of a horizontal toolbar has its corners at the top right and bottom right,
        // that of a vertical one at the bottom left and bottom right. The last one is common to
        // both.
        const OuterCorner topOrLeft =
            horizontal ? OuterCorner{{{r, H.Top}, {r - 1, H.Top}, {r, H.Top + 1}}, {1, -1}}
                       : OuterCorner{{{H.Left, b}, {H.Left + 1, b}, {H.Left, b - 1}}, {-1, 1}};
        const OuterCorner bottomRight{{{r, b}, {r - 1, b}, {r, b - 1}}, {1, 1}};
        for (const OuterCorner& corner : {topOrLeft, bottomRight}) {
            for (const TPoint pixel : corner.pixels) {
                const TColor color = OutsideColor(pixel, corner.outside);
                // With no colour to be had from outside, the pixel keeps what the face painted.
                if (color != clNone) {
                    Canvas.SetPixels(pixel.X, pixel.Y, color);
                }
            }
        }
    }
    // These pixels lie in the gap before the face. They take the start colour where the gradient
    // begins and the end colour where it finishes, so they join the face without a seam.
    if (horizontal) {
        for (const TPoint p : {TPoint(H.Left + 1, H.Top), TPoint(H.Left + 2, H.Top),
                               TPoint(H.Left + 2, H.Top + 1)}) {
            Canvas.SetPixels(p.X, p.Y, Start);
        }
        for (const TPoint p : {TPoint(H.Left + 1, H.Bottom - 2), TPoint(H.Left + 2, H.Bottom - 2),
                               TPoint(H.Left + 2, H.Bottom - 3)}) {
            Canvas.SetPixels(p.X, p.Y, End);
        }
    } else {
        for (const TPoint p : {TPoint(H.Left, H.Top + 1), TPoint(H.Left, H.Top + 2),
                               TPoint(H.Left + 1, H.Top + 2)}) {
            Canvas.SetPixels(p.X, p.Y, Start);
        }
        for (const TPoint p : {TPoint(H.Right - 2, H.Top + 1), TPoint(H.Right - 2, H.Top + 2),
                               TPoint(H.Right - 3, H.Top + 2)}) {
            Canvas.SetPixels(p.X, p.Y, End);
        }
    }
}

void TAdvCustomToolBar::PaintCaptionOptionIndicator(TCanvas& Canvas) {
    if (!ShowsCaptionOptionIndicator()) {
        return;
    }
    const TRect o = GetOptionIndicatorRect();
    const bool tones = UsesPagerTones();
    IRibbonPager* const pager = GetToolBarPager();
    // With tones on, the pager's button appearance is used if there is a pager. If the look chosen
    // is null no face is drawn, but the picture still is.
    const TGlowButtonAppearance* const look = tones && pager != nullptr
                                                  ? pager->GlowButtonAppearance()
                                                  : currentToolBarStyler_->GlowButtonAppearance();
    TIndicatorFace face;
    if (look != nullptr) {
        const TGlowColorSet down = IndicatorStateSet(*look, GlowSet::Down, tones);
        const TGlowColorSet hot = IndicatorStateSet(*look, GlowSet::Hot, tones);
        const TCaptionAppearance& caption = *currentToolBarStyler_->CaptionAppearance();
        // Blends the hot face with the caption's own colours, so that the indicator fades out of
        // and back into the bar behind it. The gradient directions stay those of the hot set.
        const auto hoverBlend = [&] {
            TGlowColorSet blended = hot;
            // A caption with no second colour is solid, so its one colour stands in for both ends
            // of the blend.
            const TColor captionTo = caption.CaptionColorTo() == clNone ? caption.CaptionColor()
                                                                        : caption.CaptionColorTo();
            blended.Color = BlendColor(hot.Color, caption.CaptionColor(), optionStepHover_);
            blended.ColorTo = BlendColor(hot.ColorTo, captionTo, optionStepHover_);
            blended.ColorMirror =
                BlendColor(hot.ColorMirror, caption.CaptionColor(), optionStepHover_);
            blended.ColorMirrorTo =
                BlendColor(hot.ColorMirrorTo, caption.CaptionColor(), optionStepHover_);
            blended.BorderColor =
                BlendColor(look->BorderColorHot(), look->BorderColor(), optionStepHover_);
            return blended;
        };
        // The push state counts as an animation only while the timer exists; without it the plain
        // down or hot face is used.
        const bool pushing = optionTimer_ != nullptr && optionGlowState_ == gsPush;
        const bool hovering = optionGlowState_ == gsHover;
        if (capOptIndicatorDown_) {
            face = {pushing ? BlendSets(down, hot, optionStepPush_) : down, true};
        } else if (capOptIndicatorHot_) {
            face = {hovering  ? hoverBlend()
                    : pushing ? BlendSets(down, hot, optionStepPush_)
                              : hot,
                    true};
        } else if (hovering) {
            // The pointer has gone but the hover animation is still running, so the face goes on
            // fading instead of vanishing at once.
            face = {hoverBlend(), true};
        }
    }
    if (face.drawn) {
        const TGlowColorSet& s = face.set;
        DrawGradientButtonText(Canvas, o, s.Color, s.ColorTo, s.ColorMirror, s.ColorMirrorTo,
                               s.BorderColor, s.Gradient, s.GradientMirror, String(), *Font(),
                               Enabled(), false, antiAlias_, currentToolBarStyler_->RoundEdges());
    }
    TGDIPPicture* picture = nullptr;
    if (parentOptionPicture_ && RibbonPagerOfPage() != nullptr) {
        IRibbonPager* const owner = RibbonPagerOfPage();
        TGDIPPicture* const disabled = owner->OptionDisabledPicture();
        // The disabled picture is used only if the toolbar is disabled and that picture has
        // content; otherwise the ordinary one is drawn. The toolbar's own pictures below follow
        // the same rule.
        picture = Enabled() || disabled == nullptr || disabled->Empty() ? owner->OptionPicture()
                                                                        : disabled;
    } else {
        picture = Enabled() || optionDisabledPicture_->Empty() ? optionPicture_.get()
                                                               : optionDisabledPicture_.get();
    }
    if (picture == nullptr || picture->Empty()) {
        return;
    }
    // Centres the picture, but never starts it left of or above the rectangle: in a width of 14, a
    // picture 8 wide starts 3 in, and one 20 wide starts at 0 and runs over the right edge.
    Canvas.Draw(o.Left + std::max(0, (o.Width() - picture->Width()) / 2),
                o.Top + std::max(0, (o.Height() - picture->Height()) / 2), picture);
}

}  // namespace AdvToolBar
