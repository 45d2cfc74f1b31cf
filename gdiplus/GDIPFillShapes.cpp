// The fill model's unit-level painters: the rounded-rectangle outline, the radial gradient,
// picture placement and the aspect-ratio fit.
#include "gdiplus/AdvGDIPFill.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPathGradient.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/Rounding.h"

// Computes shapes and placements for the fill painters and draws the two things that need them,
// radial gradients and pictures. A rounded outline is built as a path, which FillRadialGradient
// uses both as the shape to fill and as the clip for its ellipse. DrawFillPicture turns a position
// into a target rectangle, going through the aspect-ratio fit only for a stretched picture. Tiling
// takes another way out and is handed to FillGradientRect as a texture. Nothing is kept between
// calls.
void AddRoundedRectPath(TFillRoundingType RoundingType, TGPGraphicsPath& Path, double X, double Y,
                        double Width, double Height, double Diameter, double Radius) {
    const auto line = [&Path](double x1, double y1, double x2, double y2) {
        Path.AddLine(REAL(x1), REAL(y1), REAL(x2), REAL(y2));
    };
    // The point is the top left of the arc's bounding square, not its centre. GDI+ angles run
    // clockwise from the right, so 180 starts the top left corner, 270 the top right, 0 the bottom
    // right and 90 the bottom left.
    const auto arc = [&Path, Diameter](double x, double y, double start) {
        Path.AddArc(REAL(x), REAL(y), REAL(Diameter), REAL(Diameter), REAL(start), 90);
    };
    const double right = X + Width;
    const double bottom = Y + Height;
    const double r = Radius;
    const double d = Diameter;
    // Each case walks clockwise from the top left corner, since GDI+ joins every new piece to the
    // end of the last one.
    switch (RoundingType) {
        case rtNone:
            line(X, Y, right, Y);
            line(right, Y, right, bottom);
            line(right, bottom, X, bottom);
            line(X, bottom, X, Y);
            break;
        // At 0, 0 with size 100 by 40 and radius 8, the first arc ends at (8, 0), the line runs to
        // (92, 0) and the second arc, boxed from x 84, ends at (100, 8).
        case rtTop:
            arc(X, Y, 180);
            line(X + r, Y, right - r, Y);
            arc(right - d, Y, 270);
            line(right, Y + r, right, bottom);
            line(right, bottom, X, bottom);
            line(X, bottom, X, Y + r);
            break;
        case rtBottom:
            line(X, Y, right, Y);
            line(right, Y, right, bottom - r);
            arc(right - d, bottom - d, 0);
            line(right - r, bottom, X + r, bottom);
            arc(X, bottom - d, 90);
            line(X, bottom - r, X, Y);
            break;
        case rtBoth:
            arc(X, Y, 180);
            line(X + r, Y, right - r, Y);
            arc(right - d, Y, 270);
            line(right, Y + r, right, bottom - r);
            arc(right - d, bottom - d, 0);
            line(right - r, bottom, X + r, bottom);
            arc(X, bottom - d, 90);
            line(X, bottom - r, X, Y + r);
            break;
        case rtLeft:
            arc(X, Y, 180);
            // The line stops one radius short of the right corner; the straight join to the next
            // line's start fills the gap, so that corner still comes out square.
            line(X + r, Y, right - r, Y);
            line(right, Y, right, bottom);
            line(right - r, bottom, X + r, bottom);
            arc(X, bottom - d, 90);
            line(X, bottom - r, X, Y + r);
            break;
        case rtRight:
            line(X, Y, right - r, Y);
            arc(right - d, Y, 270);
            line(right, Y + r, right, bottom - r);
            arc(right - d, bottom - d, 0);
            line(right - r, bottom, X, bottom);
            line(X, bottom - r, X, Y + r);
            break;
    }
}

// Radius is taken as given, without fitting it to R, and the unnamed flag has no effect. The
// caller owns the path.
std::unique_ptr<TGPGraphicsPath> CreateRoundedRectPath(const TGPRectF& R, int Radius,
                                                       TFillRoundingType RoundingType, bool) {
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    AddRoundedRectPath(RoundingType, *path, R.X, R.Y, R.Width, R.Height, 2.0 * Radius, Radius);
    // Joins the last point to the first, so that a pen draws a proper corner there instead of two
    // line ends.
    path->CloseFigure();
    return path;
}

// Fills the shape with the edge colour, then lays an elliptical gradient over it, centred on the
// top or bottom edge. Opacity1 belongs to Color1 and Opacity2 to Color2, though they are passed in
// the reverse order.
void FillRadialGradient(TGPGraphics* Graphics, const TGPRectF& R, TColor Color1,
                        TFillRoundingType RoundingType, int Radius, bool AtTop, BYTE Opacity2,
                        BYTE Opacity1, TColor Color2) {
    const ARGB first = AlphaColorToARGB(Opacity1, Color1);
    const ARGB second = AlphaColorToARGB(Opacity2, Color2);
    const auto shape = CreateRoundedRectPath(R, Radius, RoundingType);
    // The ellipse misses the corners, so they show this fill; it is the same colour as the
    // gradient's rim.
    const TGPSolidBrush solid(AtTop ? first : second);
    Graphics->FillPath(&solid, shape.get());
    // The gradient is painted through the plain rectangle R, so without this clip it could spill
    // over the rounded corners.
    Graphics->SetClip(shape.get());

    TGPGraphicsPath ellipse;
    // The ellipse is half as high again as R. For Y 0 and height 40 it spans -20 to 40 with the
    // centre moved to 0, or 0 to 60 with the centre at 40.
    ellipse.AddEllipse(R.X, AtTop ? R.Y - R.Height / 2 : R.Y, R.Width, 1.5f * R.Height);
    TGPPathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(MakeGPPointF(R.X + R.Width / 2, AtTop ? R.Y : R.Y + R.Height));
    brush.SetCenterColor(AtTop ? second : first);
    const ARGB surround = AtTop ? first : second;
    INT count = 1;
    brush.SetSurroundColors(&surround, count);
    Graphics->FillRectangle(&brush, R);
    Graphics->ResetClip();
}

void AspectFitSize(double& W, double& H, TPictureMode Mode, double PictureWidth,
                   double PictureHeight, double BoxWidth, double BoxHeight) {
    W = 0;
    H = 0;
    // An empty picture or box gives a size of 0 by 0, which also keeps zero out of the divisions
    // below.
    if (PictureWidth <= 0 || PictureHeight <= 0 || BoxWidth <= 0 || BoxHeight <= 0)
        return;
    // Only pmNormal leaves a smaller picture at its own size: 20 by 10 in a box of 100 by 100
    // stays so, while another mode makes it 100 by 50.
    if (PictureWidth < BoxWidth && PictureHeight < BoxHeight && Mode == pmNormal) {
        W = PictureWidth;
        H = PictureHeight;
    } else if (BoxWidth / BoxHeight > PictureWidth / PictureHeight) {
        W = PictureWidth * BoxHeight / PictureHeight;
        H = BoxHeight;
    } else {
        W = BoxWidth;
        H = PictureHeight * BoxWidth / PictureWidth;
    }
}

namespace {

TRect StretchedPictureRect(bool aspectRatio, TPictureMode mode, int w, int h, const TRect& box) {
    const double boxWidth = box.Right - box.Left;
    const double boxHeight = box.Bottom - box.Top;
    double sw = boxWidth;
    double sh = boxHeight;
    // Without the aspect ratio the picture takes the whole box; with it, the fitted size is
    // centred, so 100 by 50 in a box of 100 by 100 starts 25 down.
    if (aspectRatio)
        AspectFitSize(sw, sh, mode, w, h, boxWidth, boxHeight);
    const int left = int(Round(box.Left + (boxWidth - sw) / 2));
    const int top = int(Round(box.Top + (boxHeight - sh) / 2));
    return TRect(left, top, left + int(Round(sw)), top + int(Round(sh)));
}

}  // namespace

void DrawFillPicture(TGPGraphics* Graphics, bool AspectRatio, TPictureMode AspectMode,
                     TAdvGDIPPicture* Picture, TFillPicturePosition Position, int PictureWidth,
                     int PictureHeight, const TRect& Rect, int Left, int Top) {
    if (Picture == nullptr || Picture->Empty())
        return;
    const int w = PictureWidth;
    const int h = PictureHeight;
    // A picture larger than the box gets a negative offset and sticks out on both sides: width 140
    // in a box from 0 to 100 starts at -20.
    const int cx = Rect.Left + (Rect.Right - Rect.Left - w) / 2;
    const int cy = Rect.Top + (Rect.Bottom - Rect.Top - h) / 2;
    TRect drawn;
    switch (Position) {
        case ppTopLeft:
            drawn = TRect(Rect.Left, Rect.Top, Rect.Left + w, Rect.Top + h);
            break;
        case ppTopCenter:
            drawn = TRect(cx, Rect.Top, cx + w, Rect.Top + h);
            break;
        case ppTopRight:
            drawn = TRect(Rect.Right - w, Rect.Top, Rect.Right, Rect.Top + h);
            break;
        case ppBottomLeft:
            drawn = TRect(Rect.Left, Rect.Bottom - h, Rect.Left + w, Rect.Bottom);
            break;
        case ppBottomCenter:
            drawn = TRect(cx, Rect.Bottom - h, cx + w, Rect.Bottom);
            break;
        case ppBottomRight:
            drawn = TRect(Rect.Right - w, Rect.Bottom - h, Rect.Right, Rect.Bottom);
            break;
        case ppCenterLeft:
            drawn = TRect(Rect.Left, cy, Rect.Left + w, cy + h);
            break;
        case ppCenterCenter:
            drawn = TRect(cx, cy, cx + w, cy + h);
            break;
        case ppCenterRight:
            drawn = TRect(Rect.Right - w, cy, Rect.Right, cy + h);
            break;
        case ppCustom:
            // Only this position reads Left and Top; Rect plays no part in it.
            drawn = TRect(Left, Top, Left + w, Top + h);
            break;
        case ppStretched:
            drawn = StretchedPictureRect(AspectRatio, AspectMode, w, h, Rect);
            break;
        case ppTiled: {
            // The picture keeps its own size (setting a picture's width or height does
            // nothing), so the tiles repeat at the image's size, whatever w and h say.
            TGradientFillParams params;
            params.Graphics = Graphics;
            params.R = MakeGPRectF(REAL(Rect.Left), REAL(Rect.Top), REAL(Rect.Right - Rect.Left),
                                   REAL(Rect.Bottom - Rect.Top));
            params.GradientType = gtTexture;
            params.Picture = Picture;
            params.BorderColor = clNone;
            params.BorderWidth = 0;
            FillGradientRect(params);
            return;
        }
        default:
            return;
    }
    // Every position but tiling ends here, with the rectangle carrying both place and size.
    Picture->GDIPDraw(Graphics, drawn);
}
