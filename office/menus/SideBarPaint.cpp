/*
 * Paints the side bar of a menu. DrawSideBar takes the bar's strip out of the menu rectangle MR
 * and paints it in layers from back to front: background, picture, rotated caption, border,
 * splitter. Another order would let the backgrounds cover the rest. DrawSideBarBeside does the
 * same through a clip that lets only the rows of one rectangle change.
 */
#include "office/menus/SideBarPaint.h"

#include "office/menus/AdvMenuPaint.h"
#include "office/menus/AdvMenuUtil.h"
#include "office/menus/GradientBars.h"
#include "office/menus/SideBar.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Picture.h"

#include <cmath>

namespace {

// Nearest integer, halves to the even neighbour.
int RoundHalfEven(double Value) {
    return int(std::nearbyint(Value));
}

bool HoldsPicture(TBackground* Background) {
    const TGraphic* const picture = Background->Image()->Graphic();
    return picture != nullptr && !picture->Empty();
}

int BottomImageHeight(TSideBar& Bar) {
    TBackground* const image = Bar.Image();
    const TBackgroundPosition position = image->Position();
    // Only a picture in a bottom corner makes a caption at the bar's lower end move up.
    if ((position != bpBottomLeft && position != bpBottomRight) || !HoldsPicture(image)) {
        return 0;
    }
    return image->Image()->Height();
}

void OutputCaption(HDC Dc, TPoint At, const TRect& Clip, TColor Color, const String& Caption) {
    SetTextColor(Dc, ColorToRGB(Color));
    ExtTextOut(Dc, At.X, At.Y, ETO_CLIPPED, &Clip, Caption);
}

}  // namespace

TRect SideBarRect(const TSideBar& Bar, const TRect& MR) {
    TRect sr = MR;
    // With size 24 and splitter width 1, an MR from 0 to 200 gives a strip from 0 to 25 at the
    // left, or from 175 to 200 at the right.
    const int width = Bar.Size() + Bar.SplitterWidth();
    if (Bar.Position() == spLeft) {
        sr.Right = MR.Left + width;
    } else {
        sr.Left = MR.Right - width;
    }
    return sr;
}

TPoint SideBarCaptionOrigin(TSideBar& Bar, const TRect& SR, int Length, int Height) {
    const int H = SR.Height();
    const int offset = Bar.OffsetY();
    int x = RoundHalfEven((Bar.Size() - Height) / 2.0 - 0.5);
    const bool downToUp = Bar.Direction() == dDownToUp;
    // y is first the caption's lower end, where text turned by 90 degrees begins. With H 300,
    // Length 100 and offset 6, the centre gives 199.5, rounded to 200, the top end 106, and the
    // bottom end 294 less the height of a bottom picture.
    int y = 0;
    if (Bar.Alignment() == taCenter) {
        y = RoundHalfEven((H + Length) / 2.0 - 0.5);
    } else if ((Bar.Alignment() == taRightJustify) == downToUp) {
        y = offset + Length;
    } else {
        y = H - offset - BottomImageHeight(Bar);
    }
    // Text running down starts at its upper end, so 294 becomes 194. Its line extends to the left
    // of the origin, hence the shift by the text's height.
    if (!downToUp) {
        y -= Length;
        x += Height + 1;
    }
    return TPoint(SR.Left + x, SR.Top + y);
}

void DrawMenuSideBar(TCanvas* Canvas, const TRect& SR, TSideBar& Bar) {
    Canvas->SetFont(Bar.Font());
    // Measured with the upright font, so cx is the length along the bar and cy the thickness
    // across it.
    const TSize extent = Canvas->TextExtent(Bar.Caption());
    const TPoint at = SideBarCaptionOrigin(Bar, SR, extent.cx, extent.cy);
    const GdiHandle rotated(CreateRotatedFont(Bar.Font(), Bar.Direction() == dDownToUp ? 90 : -90));
    const HDC dc = Canvas->Handle();
    const HGDIOBJ previous = SelectObject(dc, rotated.Get());
    SetBkMode(dc, TRANSPARENT);
    const TRect clip(SR.Left, SR.Top, SR.Right, SR.Bottom + 1);
    const int depth = Bar.Depth();
    // Highlight and shadow go first, so that the caption covers them where they overlap.
    if (Bar.HighlightColor() != clNone) {
        OutputCaption(dc, TPoint(at.X - depth, at.Y + depth), clip, Bar.HighlightColor(),
                      Bar.Caption());
    }
    if (Bar.ShadowColor() != clNone) {
        OutputCaption(dc, TPoint(at.X + depth, at.Y - depth), clip, Bar.ShadowColor(),
                      Bar.Caption());
    }
    OutputCaption(dc, at, clip, Bar.Font()->Color(), Bar.Caption());
    // Puts the old font back before the rotated one goes out of scope, as a font must not be
    // deleted while selected.
    SelectObject(dc, previous);
    SetBkMode(dc, OPAQUE);
}

void DrawSideBarBorder(TCanvas* Canvas, const TRect& SR, const TSideBar& Bar) {
    if (Bar.BorderColor() == clNone) {
        return;
    }
    TRect border = SR;
    if (Bar.Position() == spLeft) {
        // The splitter's strip stays outside the border: a bar from 0 to 25 with a splitter 1 wide
        // is framed from 0 to 24.
        border.Right -= Bar.SplitterWidth();
    } else {
        border.Left += Bar.SplitterWidth();
    }
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Bar.BorderColor());
    Canvas->FrameRect(border);
}

void DrawSideBarSplitter(TCanvas* Canvas, const TRect& SR, const TSideBar& Bar) {
    if (Bar.SplitterColor() == clNone) {
        return;
    }
    TRect splitter(SR.Left, SR.Top, SR.Left + Bar.SplitterWidth(), SR.Bottom);
    if (Bar.Position() == spLeft) {
        // Moves the line to the edge facing the items; for a bar at the right that is the left
        // edge, where it already stands.
        OffsetRect(&splitter, SR.Width() - Bar.SplitterWidth(), 0);
    }
    DrawGradientLine(Canvas, splitter, Bar.SplitterMargin(), Bar.SplitterGradientWidth(),
                     Bar.SplitterGradientType(), gdVertical, Bar.SplitterColorTo(),
                     Bar.SplitterColor());
}

void DrawSideBar(TCanvas* Canvas, const TRect& MR, TSideBar& Bar) {
    const TRect sr = SideBarRect(Bar, MR);
    DrawMenuBackground(Canvas, sr, Bar.Background(), true);
    if (Bar.Image()->Color() != clNone && HoldsPicture(Bar.Image())) {
        DrawMenuBackground(Canvas, sr, Bar.Image(), true);
    }
    DrawMenuSideBar(Canvas, sr, Bar);
    DrawSideBarBorder(Canvas, sr, Bar);
    DrawSideBarSplitter(Canvas, sr, Bar);
}

void DrawSideBarBeside(TCanvas* Canvas, const TRect& MR, const TRect& R, TSideBar& Bar) {
    const HDC dc = Canvas->Handle();
    const int saved = SaveDC(dc);
    // The bar is laid out over the whole of MR while only R's rows are painted, so strips drawn
    // for separate rectangles join up into one bar. RestoreDC lifts the clip again.
    IntersectClipRect(dc, MR.Left, R.Top, MR.Right, R.Bottom);
    DrawSideBar(Canvas, MR, Bar);
    RestoreDC(dc, saved);
}
