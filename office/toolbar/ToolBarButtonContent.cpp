// The toolbar button's content: where glyph and caption sit for the four glyph positions,
// flat and turned, the shade under a hot glyph, the three glyph sources and the caption, also
// rotated and in the disabled look.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarImages.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Picture.h"

#include <cstdlib>

namespace AdvToolBar {

namespace {

// Measures the caption, picks one glyph source, places both and paints them. DrawButtonContent
// hands the sizes to PlaceHorizontal or PlaceVertical, gets a TContentPlace back, corrects it
// where the content is too large for the button, and then draws in a fixed order: shade, glyph,
// caption. DrawCaption writes a flat caption into the rectangle T and a turned one from the point
// TP, so a change to the layout has to keep both in step. The hover and press fields set by the
// mouse handling decide whether the shade shows.
constexpr unsigned kCaptionCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// Escapements count tenths of a degree, counterclockwise when positive: -900 is a quarter turn
// clockwise, so the text reads downwards.
constexpr int kRotatedDown = -900;
constexpr int kRotatedUp = 900;
constexpr int kRotatedOrientation = 30;

// Where glyph and caption go inside the main part.
struct TContentPlace {
    // The glyph's top left corner.
    int Gx = 0;
    int Gy = 0;
    TRect T;
    // Only a turned caption starts here; a flat one is laid out in T with the DrawText flags F.
    TPoint TP;
    unsigned F = kCaptionCentred;
};

// Centres glyph, spacing and caption as one block along the axis they share, and the glyph alone
// across it. With W 100, Tw 40, Iw 16 and Sp 4, gpLeft gives Gx (100 - 40 - 16 - 4) / 2 = 20 and a
// caption that starts at 40. Content wider than the button makes the margin negative, and nothing
// is clamped here.
TContentPlace PlaceHorizontal(TGlyphPosition Position, const TRect& R, int W, int H, int Iw, int Ih,
                              int Tw, int Th, int Sp) {
    TContentPlace p;
    p.TP = TPoint(R.Left, R.Top);
    switch (Position) {
        case gpLeft:
            p.Gx = (W - Tw - Iw - Sp) / 2;
            p.Gy = (H - Ih) / 2;
            p.T = TRect(Iw + p.Gx + Sp, R.Top, R.Right, R.Bottom);
            // No DT_CENTER: T runs on to the button's right edge, and centring in it would pull
            // the caption away from the glyph.
            p.F = DT_VCENTER | DT_SINGLELINE;
            break;
        case gpTop:
            p.Gx = (W - Iw) / 2;
            p.Gy = (H - Th - Ih - Sp) / 2;
            p.T = TRect(R.Left, Ih + p.Gy + Sp, R.Right, R.Bottom);
            p.F = DT_CENTER | DT_SINGLELINE;
            break;
        case gpRight:
            // The mirror image of gpLeft with the same margin: for the same sizes the glyph starts
            // at 64 and the caption takes 20 to 60, right-aligned so that it ends one spacing
            // before the glyph.
            p.Gx = W - Iw - (W - Tw - Iw - Sp) / 2;
            p.Gy = (H - Ih) / 2;
            p.T = TRect((W - Tw - Iw - Sp) / 2, R.Top, p.Gx - Sp, R.Bottom);
            p.F = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
            break;
        case gpBottom:
            p.Gx = (W - Iw) / 2;
            p.Gy = H - Ih - (H - Th - Ih - Sp) / 2;
            // T ends at the glyph and is Th + Sp high, so centring leaves half the spacing above
            // and half below the caption. With H 60, Th 14, Ih 32 and Sp 4, Gy is 23, T spans 5 to
            // 23 and the caption 7 to 21.
            p.T = TRect(R.Left, p.Gy - Sp - Th, R.Right, p.Gy);
            p.F = kCaptionCentred;
            break;
    }
    return p;
}

// The caption runs along H; TP is where the rotated text starts.
TContentPlace PlaceVertical(TGlyphPosition Position, const TRect& R, int W, int H, int Iw, int Ih,
                            int Tw, int Th, int Sp) {
    TContentPlace p;
    switch (Position) {
        case gpLeft:
            p.Gx = (W - Iw) / 2;
            p.Gy = (H - Tw - Ih - Sp) / 2;
            // Text reading downwards extends to the left of its starting point, so T.Left is the
            // caption's right-hand edge. With R from 0 to 24 and Th 14 it is 24 - 5 = 19, and the
            // letters take 5 to 19.
            p.T = TRect(R.Right - (W - Th) / 2, Ih + p.Gy + Sp, R.Right, R.Bottom);
            p.F = DT_CENTER | DT_SINGLELINE;
            break;
        case gpTop: {
            // Turned, gpTop puts the glyph on the right and the caption on its left. With W 40, Iw
            // 16, Sp 4 and Th 14, Gx is 24 - 3 = 21 and k is 17 - 1 = 16, so the caption takes 2
            // to 16.
            p.Gx = W - Iw - (W - Iw - Sp - Th) / 2;
            p.Gy = (H - Ih) / 2;
            const int k = (p.Gx - Sp) - (p.Gx - Sp - R.Left - Th) / 2;
            p.T = TRect(k, R.Top + (H - Tw) / 2, p.Gx - Sp, R.Bottom);
            p.F = kCaptionCentred;
            break;
        }
        case gpRight:
            p.Gx = (W - Iw) / 2;
            // The glyph goes to the lower end, with the caption above it starting at the block's
            // margin.
            p.Gy = H - Ih - (H - Tw - Ih - Sp) / 2;
            p.T = TRect(R.Right - (W - Th) / 2, R.Top + (H - Tw - Ih - Sp) / 2, R.Right, p.Gy - Sp);
            p.F = DT_CENTER | DT_BOTTOM | DT_SINGLELINE;
            break;
        case gpBottom: {
            p.Gx = (W - Iw - Sp - Th) / 2;
            p.Gy = (H - Ih) / 2;
            const int k = R.Right - (R.Right - (Iw + p.Gx + Sp) - Th) / 2;
            p.T = TRect(k, R.Top, R.Right, R.Bottom);
            // T covers the full height here, so its top is no starting point for the text; TP is
            // centred along H on its own, and the early return keeps the common assignment below
            // from overwriting it.
            p.TP = TPoint(p.T.Left, R.Top + (H - Tw) / 2);
            p.F = kCaptionCentred;
            return p;
        }
    }
    p.TP = TPoint(p.T.Left, p.T.Top);
    return p;
}

// Exactly one source supplies the glyph, and its size drives the layout.
enum class TContentGlyphSource { None, ImageList, Picture, Bitmap };

}  // namespace

void TAdvCustomToolBarButton::DrawButtonContent(TCanvas* Canvas, TRect R, TBitmap* Glyph,
                                                TColor TextColor) {
    const int w = R.Right - R.Left;
    const int h = R.Bottom - R.Top;
    Canvas->SetFont(Font());
    // Without a caption the height of "gh" stands in for it, as measured for the button.
    Canvas->SetFont(CaptionFont());
    int tw = 0;
    int th = Canvas->TextHeight(QStringLiteral("gh"));
    if (showCaption_) {
        // DT_CALCRECT only measures: it draws nothing and shrinks or widens the rectangle to the
        // single line of text.
        TRect measured(0, 0, 1000, 100);
        DrawText(Canvas->Handle(), Caption(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        tw = measured.Right;
        th = measured.Bottom;
    }
    // Spacing counts only beside a real caption; otherwise a lone glyph would sit off centre. A 16
    // pixel glyph in a 24 pixel button goes to 4, but would go to 2 with a spacing of 4.
    const int sp = tw >= 1 && th >= 1 ? spacing_ : 0;
    const bool vertical = IsVertical();

    TCustomImageList* images = nullptr;
    int index = -1;
    ImageSource(images, index);
    // The button's own index into its host's images replaces whatever ImageSource chose, including
    // an action's list.
    if (forceImageIndex_ && imageIndex_ >= 0 &&
        (AdvToolBar() != nullptr || AdvQuickAccessToolBar() != nullptr)) {
        images = HostImages();
        index = imageIndex_;
    }
    // Disabled images are drawn as they are.
    bool asStored = false;
    if (!Enabled() && images != nullptr) {
        // The disabled list is read with the index already chosen, so its images must stand in the
        // same order as those of the normal list. The toolbar's list is asked for before that of
        // the quick access toolbar.
        TCustomImageList* disabled = nullptr;
        if (AdvToolBar() != nullptr && AdvToolBar()->DisabledImages() != nullptr) {
            disabled = AdvToolBar()->DisabledImages();
        } else if (AdvQuickAccessToolBar() != nullptr &&
                   AdvQuickAccessToolBar()->DisabledImages() != nullptr) {
            disabled = AdvQuickAccessToolBar()->DisabledImages();
        }
        if (disabled != nullptr) {
            images = disabled;
            asStored = true;
        }
    }

    TContentGlyphSource source = TContentGlyphSource::None;
    int iw = 0;
    int ih = 0;
    // A valid image index comes first, then the bitmap passed in for the current state, and the
    // picture only when that bitmap is missing or empty.
    if (index >= 0 && images != nullptr) {
        source = TContentGlyphSource::ImageList;
        iw = images->Width();
        ih = images->Height();
    } else if (Glyph == nullptr || Glyph->Empty()) {
        if (picture_->Graphic() != nullptr && !picture_->Graphic()->Empty()) {
            source = TContentGlyphSource::Picture;
            iw = picture_->Width();
            ih = picture_->Height();
        }
    } else {
        source = TContentGlyphSource::Bitmap;
        iw = Glyph->Width();
        ih = Glyph->Height();
    }

    // These values serve a button without a glyph: the caption is centred in R, or starts so that
    // the turned text is centred both ways.
    TContentPlace place;
    place.T = R;
    place.TP =
        vertical ? TPoint(R.Right + 1 - (w - th) / 2, R.Top + (h - tw) / 2) : TPoint(R.Left, R.Top);
    if (source != TContentGlyphSource::None) {
        place = vertical ? PlaceVertical(glyphPosition_, R, w, h, iw, ih, tw, th, sp)
                         : PlaceHorizontal(glyphPosition_, R, w, h, iw, ih, tw, th, sp);
        // When the block is too wide, the glyph moves to 1 and the caption's left edge moves by
        // the same distance, which keeps the spacing. With W 60, Tw 70, Iw 16 and Sp 4, Gx is -15
        // and T.Left 5; both move by 16, to 1 and 21, and the caption ends in an ellipsis.
        if (!autoSize_ && !vertical && place.Gx < 0) {
            place.T.Left += std::abs(place.Gx) + 1;
            place.Gx = 1;
            place.F |= DT_END_ELLIPSIS;
        } else if (!autoSize_ && vertical && place.Gy < 0) {
            // T and TP both move, because the turned text is drawn from TP and not inside T.
            place.T.Top += std::abs(place.Gy) + 1;
            place.TP.Y += std::abs(place.Gy) + 1;
            place.Gy = 1;
            place.F |= DT_END_ELLIPSIS;
        }
        // Fixed positions come after the overflow correction and so override it; this sets the
        // glyph only, DrawCaption does the same for the text.
        if (drawPosition_->Enabled()) {
            place.Gx = drawPosition_->ImageX();
            place.Gy = drawPosition_->ImageY();
        }
        // The shade has to be painted before the glyph that covers most of it.
        DrawShade(Canvas, place.Gx, place.Gy, source == TContentGlyphSource::ImageList);
        const bool glass = OnGlass();
        const TPoint at(place.Gx, place.Gy);
        if (source == TContentGlyphSource::ImageList) {
            if (glass) {
                const bool quickAccessDisabled = asStored && AdvToolBar() == nullptr;
                DrawImageListImageGDIP(nullptr, Canvas, at, images, index,
                                       Enabled() || quickAccessDisabled);
            } else {
                images->Draw(Canvas, at.X, at.Y, index, Enabled() || asStored);
            }
        } else if (source == TContentGlyphSource::Picture) {
            // The layout used the size of the normal picture, so a disabled picture of another
            // size still starts at the same corner. It is never used when the normal picture is
            // empty.
            TGraphic* graphic = picture_->Graphic();
            if (!Enabled() && pictureDisabled_->Graphic() != nullptr &&
                !pictureDisabled_->Graphic()->Empty()) {
                graphic = pictureDisabled_->Graphic();
            }
            if (glass) {
                DrawGraphicGDIP(nullptr, Canvas, at, graphic, true);
            } else {
                graphic->SetTransparent(true);
                Canvas->Draw(at.X, at.Y, graphic);
            }
        } else if (glass) {
            DrawGraphicGDIP(nullptr, Canvas, at, Glyph, true);
        } else {
            Glyph->SetTransparentMode(tmAuto);
            Glyph->SetTransparent(true);
            Canvas->Draw(at.X, at.Y, Glyph);
        }
    }
    if (showCaption_ && !Caption().isEmpty()) {
        DrawCaption(Canvas, place.T, place.TP, place.F, TextColor, th);
    }
}

void TAdvCustomToolBarButton::DrawShade(TCanvas* Canvas, int X, int Y, bool FromImage) {
    // Only an enabled button that is hot, under the mouse and not pressed lifts its glyph off a
    // shade.
    if (!mouseInControl_ || !propHot_ || !shaded_ || !Enabled() || state_ != absUp ||
        mouseDownInControl_ || glyphShade_->Empty()) {
        return;
    }
    // The shade in hand belongs to the other kind of source, such as a glyph bitmap where an image
    // is now drawn, and is rebuilt first.
    if (shadedForGlyph_ == FromImage) {
        GenerateShade();
    }
    glyphShade_->SetTransparentMode(tmAuto);
    glyphShade_->SetTransparent(true);
    if (!OnGlass()) {
        // Two pixels right and down, so that it shows along the glyph's lower right edges.
        Canvas->Draw(X + 2, Y + 2, glyphShade_.get());
    }
}

void TAdvCustomToolBarButton::DrawCaption(TCanvas* Canvas, TRect T, TPoint TP, unsigned F,
                                          TColor TextColor, int Th) const {
    const bool vertical = IsVertical();
    Canvas->SetFont(CaptionFont());
    if (vertical) {
        LOGFONT rotated = Canvas->Font()->ToLogFont();
        rotated.lfEscapement = rotateDirection_ == rdNormal ? kRotatedDown : kRotatedUp;
        rotated.lfOrientation = kRotatedOrientation;
        Canvas->Font()->SetLogFont(rotated);
    }
    Canvas->Font()->SetColor(TextColor);
    Canvas->Brush()->SetStyle(bsClear);
    if (!autoSize_ && vertical && TP.Y < 0) {
        TP.Y = 1;
        F |= DT_END_ELLIPSIS;
    } else if (!autoSize_ && !vertical && T.Left < 0) {
        // A caption right of the edge margin's reach, as gpRight gives for long text, is pulled
        // back to 1. F is replaced, not extended, so right alignment gives way to centring with an
        // ellipsis.
        T.Left = 1;
        F = DT_END_ELLIPSIS | kCaptionCentred;
    }
    if (drawPosition_->Enabled()) {
        // The alignment flags are dropped so that the text starts exactly at the given point; the
        // control's right and bottom edges bound it.
        F = DT_END_ELLIPSIS | DT_SINGLELINE;
        T = TRect(drawPosition_->TextX(), drawPosition_->TextY(), Width(), Height());
    }
    if (rotateDirection_ == rdReverse) {
        // Text reading upwards lies right of its starting point, text reading downwards left
        // of it: the upward caption starts one caption height left of the downward one, so
        // that it takes the same place across the button.
        TP = TPoint(TP.X - Th, T.Bottom - 2);
    }
    const bool disabled = state_ == absDisabled;
    if (vertical) {
        if (disabled) {
            // The disabled look is an engraved one: a light copy first, then the dark copy one
            // pixel up and to the left over it. The order matters, as the later copy must stay on
            // top.
            Canvas->Font()->SetColor(clBtnHighlight);
            DrawVerticalText(Canvas, Caption(), TP);
            Canvas->Font()->SetColor(clBtnShadow);
            DrawVerticalText(Canvas, Caption(), TPoint(TP.X - 1, TP.Y - 1));
        } else {
            DrawVerticalText(Canvas, Caption(), TP);
        }
        return;
    }
    if (disabled) {
        TRect shifted(T.Left + 1, T.Top + 1, T.Right + 1, T.Bottom + 1);
        Canvas->Font()->SetColor(clBtnHighlight);
        DrawText(Canvas->Handle(), Caption(), -1, &shifted, F);
        Canvas->Font()->SetColor(clBtnShadow);
        DrawText(Canvas->Handle(), Caption(), -1, &T, F);
    } else if (OnGlass() && !AdvQuickAccessToolBar()->FullSize()) {
        TRect drawn;
        DrawCaptionText(Canvas, taLeftJustify, F, T, Caption(), *Canvas->Font(), Enabled(), true,
                        aaAntiAlias, false, false, drawn);
    } else {
        DrawText(Canvas->Handle(), Caption(), -1, &T, F);
    }
}

}  // namespace AdvToolBar
