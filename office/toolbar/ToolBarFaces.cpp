/*
 * Paints button faces in layers: two gradient halves, border, focus outlines, caption, glyph and
 * finally the drop-down arrow, so the order of calls decides what lies on top. DrawGradientButton
 * drives the helpers and draws through both the GDI canvas and a GDI+ graphics made on the same
 * handle. The content rectangle, the face less its drop-down part, is worked out once and passed
 * on. With a caption, the caption helper also decides where the glyph goes, because that depends
 * on the measured text; without one the glyph is centred. A face without ColorTo and ColorMirror
 * gets only a solid fill and a border.
 */
#include "office/toolbar/ToolBarFaces.h"

#include "office/toolbar/FaceGradients.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarShapes.h"
#include "office/toolbar/ToolBarTextSupport.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "gdiplus/GDIPicture.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Pen.h"

#include <algorithm>
#include <memory>

namespace AdvToolBar {

namespace {

// Shared by the border and both focus outlines, so that the nested corners match.
constexpr int kFaceRadius = 3;
// The centring area of a glyph beside a drop-down part gives up this much.
constexpr int kDropDownGlyphShrink = 8;

int RoundToInt(REAL Value) {
    return int(Round(Value));
}

REAL F(int Value) {
    return REAL(Value);
}

// The colour of a half given only one of its ends is that end; neither: the half is not
// filled.
bool ResolveEnds(TColor& From, TColor& To) {
    if (From == clNone) {
        From = To;
    } else if (To == clNone) {
        To = From;
    }
    // From is still clNone here only if both ends were. The ends are references, so the caller
    // goes on with the completed pair.
    return From != clNone;
}

// The outline is one less than the face in size, which puts its far edge on the last pixel: a face
// from 0 to 20 gets its right line at 19. SquareX and SquareWidth count only for square corners,
// since the solid and the gradient face place that frame differently.
void DrawFaceBorder(TGPGraphics& Graphics, const TRect& R, TColor BorderColor, bool Rounded,
                    int SquareX, int SquareWidth) {
    if (BorderColor == clNone) {
        return;
    }
    const TGPPen pen(ColorToARGB(BorderColor), 1);
    const int w = R.Width();
    const int h = R.Height();
    if (Rounded) {
        DrawRoundRectPath(Graphics, pen, R.Left, R.Top, w - 1, h - 1, kFaceRadius);
    } else {
        DrawRectPath(Graphics, pen, SquareX, R.Top, SquareWidth, h - 1);
    }
}

// Takes the rows from half the height down, including the odd one: of 23 rows, half is 11 and this
// part gets 12. The solid fill in From comes first because the gradient area starts one pixel in
// from the left, and for linear kinds one row down; the uncovered edge then shows From.
void FillLowerHalf(TCanvas& Canvas, TGPGraphics& Graphics, const TRect& R, TColor From, TColor To,
                   TGDIPGradient Kind) {
    if (!ResolveEnds(From, To)) {
        return;
    }
    const int w = R.Width();
    const int half = R.Height() / 2;
    Canvas.Brush()->SetColor(From);
    Canvas.FillRect(TRect(R.Left, R.Top + half, R.Right, R.Bottom));
    if (Kind == ggRadial) {
        // The gradient's rectangle starts at the half but is as tall as the whole face, so its
        // middle falls on the bottom edge, where the centre point lies: with 22 rows, 11 + 11 =
        // 22.
        FillRadialGradient(Graphics, MakeGPRectF(F(R.Left), F(R.Top + half), F(w), F(R.Height())),
                           MakeGPPointF(F(R.Left + w / 2), F(R.Bottom)), To, From,
                           MakeGPRectF(F(R.Left + 1), F(R.Top + half), F(w - 1), F(half + 1)));
    } else {
        FillLinearGradient(Graphics, MakeGPRectF(F(R.Left), F(R.Top + half), F(w), F(half)), From,
                           To, Kind,
                           MakeGPRectF(F(R.Left + 1), F(R.Top + half + 1), F(w - 1), F(half + 1)));
    }
}

void FillUpperHalf(TCanvas& Canvas, TGPGraphics& Graphics, const TRect& R, TColor From, TColor To,
                   TGDIPGradient Kind) {
    if (!ResolveEnds(From, To)) {
        return;
    }
    const int w = R.Width();
    const int h = R.Height();
    const int half = h / 2;
    Canvas.Brush()->SetColor(From);
    Canvas.FillRect(TRect(R.Left, R.Top, R.Right, R.Top + half));
    // An odd row goes to the lower half.
    const int upper = h - (half + h % 2) - 1;
    // Heights 22 and 23 both give an upper of 10, so the area covers rows 1 to 10 and stops where
    // the lower half begins, at 11.
    const TGPRectF area = MakeGPRectF(F(R.Left + 1), F(R.Top + 1), F(w - 1), F(upper));
    if (Kind == ggRadial) {
        // Mirrors the lower half: starting half a height above the face puts the middle of the
        // gradient on the top edge.
        FillRadialGradient(Graphics, MakeGPRectF(F(R.Left), F(R.Top - half), F(w), F(h)),
                           MakeGPPointF(F(R.Left + w / 2), F(R.Top)), To, From, area);
        return;
    }
    // A vertical gradient runs its full range within the half; the other linear kinds are given
    // the whole height, and the area takes the upper part of it.
    const int overHeight = Kind == ggVertical ? half : h;
    FillLinearGradient(Graphics, MakeGPRectF(F(R.Left), F(R.Top), F(w), F(overHeight)), From, To,
                       Kind, area);
}

// Each outline lies one pixel inside the one before: on a face 20 wide the border spans 0 to 19,
// the solid outline 1 to 18 and the dots 2 to 17.
void DrawFocusOutlines(TGPGraphics& Graphics, const TRect& R) {
    const int w = R.Width();
    const int h = R.Height();
    const TGPPen outline(ColorToARGB(kFocusColor), 1);
    DrawRoundRectPath(Graphics, outline, R.Left + 1, R.Top + 1, w - 3, h - 3, kFaceRadius);
    TGPPen dots(ColorToARGB(kFocusDotColor), 1);
    dots.SetDashStyle(DashStyleDot);
    DrawRoundRectPath(Graphics, dots, R.Left + 2, R.Top + 2, w - 5, h - 5, kFaceRadius);
}

// The glyph's size: a picture's, else the image list's when an image is chosen, else none.
TPoint GlyphSizeOf(TGDIPPicture* Picture, TCustomImageList* Images, int ImageIndex) {
    // A picture wins over the image list here and again where DrawGradientButton draws the glyph;
    // the two must agree, or the caption is laid out for the wrong size.
    if (Picture != nullptr && !Picture->Empty()) {
        Picture->GetImageSizes();
        return {Picture->Width(), Picture->Height()};
    }
    if (Images != nullptr && ImageIndex > -1) {
        return {Images->Width(), Images->Height()};
    }
    return {0, 0};
}

// R is the whole face and C its content rectangle. The members are mostly references, so the
// structure must not outlive the call it is built for.
struct CaptionInput {
    const TRect& R;
    const TRect& C;
    const String& Caption;
    const TFont& Font;
    TPoint Glyph;  // the glyph's size
    TGlyphPosition GlyphPosition;
    bool Enabled;
    TAntiAlias AntiAlias;
};

// Lays out and draws the caption beside the glyph; returns where the glyph goes.
TPoint DrawFaceCaption(TCanvas& Canvas, TGPGraphics& Graphics, const CaptionInput& In) {
    const TRect& R = In.R;
    const int pw = In.Glyph.X;
    const int ph = In.Glyph.Y;
    const int cw = In.C.Width();
    const int ch = In.C.Height();
    const TColor color = CaptionColor(In.Font, In.Enabled);
    const std::unique_ptr<TGPFont> font = ToolBarFont(In.Font, kFontAllStyles);
    TGPStringFormat format(0);
    SetCaptionFormat(format, StringAlignmentCenter);
    const TGPSolidBrush brush(ColorToARGB(color));
    SetTextHint(Graphics, In.AntiAlias);
    // Origin from R and size from C fit together because ContentRectOf trims only the right or
    // bottom edge.
    TGPRectF layout = MakeGPRectF(F(R.Left), F(R.Top), F(cw), F(ch));
    const bool gdi = In.AntiAlias == aaNone;
    // Without anti-aliasing the text is measured and drawn by GDI, otherwise by GDI+. Both steps
    // must use the same one, as the glyph is placed by the measured size.
    if (gdi) {
        Canvas.Font()->Assign(const_cast<TFont*>(&In.Font));
        Canvas.Font()->SetColor(color);
    }
    TGPRectF box{};
    if (gdi) {
        box = WordBrokenBox(Canvas.Handle(), In.Caption, layout);
    } else {
        Graphics.MeasureString(In.Caption, -1, font.get(), layout, &format, box);
    }

    TPoint glyph;
    const int besideY = R.Top + std::max(0, (ch - ph) / 2);
    const int besideX = R.Left + std::max(0, (cw - pw) / 2);
    // The text was measured in the full content area; only now is the area narrowed to make room
    // for the glyph. Without a glyph it stays whole.
    if (pw > 0) {
        switch (In.GlyphPosition) {
            case gpLeft:
                layout.X = F(R.Left + 2 + pw);
                layout.Width = F(cw - 2 - pw);
                // With R.Left 0, a content width of 80, a 16 wide glyph and centred text 30 wide,
                // box.X is 25 and the glyph goes to 17. The caption, centred in 18 to 80, starts
                // at 34, just past the glyph's end at 33.
                glyph = {std::max(2, RoundToInt(box.X - F(pw / 2))), besideY};
                break;
            case gpTop:
                layout.Y = F(R.Top + ph);
                layout.Height = F(ch - 2 - ph);
                // Half of the height left over goes above the glyph: content 60 high, glyph 32 and
                // text 14 leave 26 - 14 = 12, so the glyph starts 6 down.
                glyph = {
                    besideX,
                    std::max(2, R.Top + std::max(0, RoundToInt(layout.Height - box.Height) / 2))};
                break;
            case gpRight: {
                layout.X = F(R.Left + 2);
                layout.Width = F(cw - 4 - pw);
                int x = R.Left + std::max(0, RoundToInt(layout.Width - box.Width) / 2) +
                        RoundToInt(box.Width) + 4;
                // Long text would push the glyph out of the content. With R.Left 0, width 80 and a
                // 16 wide glyph the limit is 64: text 30 wide gives 15 + 30 + 4 = 49, which
                // stands, but text 70 wide gives 74 and is pulled back to 62.
                if (x > R.Left + cw - pw) {
                    x = R.Left + cw - pw - 2;
                }
                glyph = {x, besideY};
                break;
            }
            case gpBottom: {
                layout.Y = F(R.Top + 2);
                layout.Height = F(ch - 2 - ph);
                int y = R.Top + std::max(0, RoundToInt(layout.Height - box.Height) / 2) +
                        RoundToInt(box.Height + 2);
                // The same limit downwards, keeping the glyph two pixels clear of the content's
                // bottom edge.
                if (y > R.Top + ch - ph) {
                    y = R.Top + ch - ph - 2;
                }
                glyph = {besideX, y};
                break;
            }
        }
    }
    if (gdi) {
        // A clear brush keeps the text from painting a background over the gradient.
        Canvas.Brush()->SetStyle(bsClear);
        TRect target = RoundedBox(layout);
        DrawText(Canvas.Handle(), In.Caption, -1, &target, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        Graphics.DrawString(In.Caption, -1, font.get(), layout, &format, &brush);
    }
    return glyph;
}

// Draws rows of 5, 3 and 1 pixels. LineTo leaves out its end point, so the first row covers P.X to
// P.X + 4.
void DrawDropDownArrow(TCanvas& Canvas, TPoint P, TColor Color) {
    Canvas.Pen()->SetColor(Color);
    Canvas.MoveTo(P.X, P.Y);
    Canvas.LineTo(P.X + 5, P.Y);
    Canvas.MoveTo(P.X + 1, P.Y + 1);
    Canvas.LineTo(P.X + 4, P.Y + 1);
    Canvas.SetPixels(P.X + 2, P.Y + 2, Color);
}

}  // namespace

TRect DropDownPartOf(const TRect& R, bool DropDownBottom) {
    return DropDownBottom ? TRect(R.Left, R.Bottom - kDropDownPart, R.Right, R.Bottom)
                          : TRect(R.Right - kDropDownPart, R.Top, R.Right, R.Bottom);
}

TRect ContentRectOf(const TRect& R, bool DropDown, bool DropDownBottom) {
    TRect c = R;
    if (DropDown) {
        const TRect dd = DropDownPartOf(R, DropDownBottom);
        (DropDownBottom ? c.Bottom : c.Right) = DropDownBottom ? dd.Top : dd.Left;
    }
    return c;
}

// C already lacks the drop-down part; the further shrink shifts the glyph away from the arrow. In
// a content 40 wide a 16 wide glyph moves from 12 to 8. A glyph larger than the area starts at its
// left or top edge.
TPoint CentredGlyphPoint(const TRect& C, TPoint GlyphSize, bool DropDown, bool DropDownBottom) {
    const int cw = C.Width() - (DropDown && !DropDownBottom ? kDropDownGlyphShrink : 0);
    const int ch = C.Height() - (DropDown && DropDownBottom ? kDropDownGlyphShrink : 0);
    return {C.Left + std::max(0, (cw - GlyphSize.X) / 2),
            C.Top + std::max(0, (ch - GlyphSize.Y) / 2)};
}

// The 5 and 3 are the size of the arrow DrawDropDownArrow draws and must change with it. A part 12
// wide and 22 high puts the arrow 3 across and 10 down.
TPoint DropDownArrowPoint(const TRect& DropDownPart) {
    return {DropDownPart.Left + (DropDownPart.Width() - 5) / 2,
            DropDownPart.Top + (DropDownPart.Height() - 3) / 2 + 1};
}

// Draws with the canvas's current pen, so the caller sets the colour first.
void DrawDropDownSplitLine(TCanvas& Canvas, const TRect& DropDownPart, bool DropDownBottom) {
    Canvas.MoveTo(DropDownPart.Left, DropDownPart.Top);
    if (DropDownBottom) {
        Canvas.LineTo(DropDownPart.Right, DropDownPart.Top);
    } else {
        Canvas.LineTo(DropDownPart.Left, DropDownPart.Bottom);
    }
}

void DrawGradientButton(TCanvas& Canvas, const TRect& R, TColor Color, TColor ColorTo,
                        TColor ColorMirror, TColor ColorMirrorTo, TColor BorderColor,
                        TGDIPGradient Gradient, TGDIPGradient GradientMirror, const String& Caption,
                        const TFont& Font, TCustomImageList* Images, int ImageIndex,
                        bool ImageEnabled, TGlyphPosition GlyphPosition, bool DropDown,
                        bool DropDownSplit, bool Enabled, bool Focused, bool DropDownBottom,
                        TGDIPPicture* Picture, TAntiAlias AntiAlias, bool Rounded) {
    const int w = R.Width();
    const int h = R.Height();
    const TRect dd = DropDownPartOf(R, DropDownBottom);
    const TRect c = ContentRectOf(R, DropDown, DropDownBottom);
    TGPGraphics graphics(Canvas.Handle());

    // The solid face ends here: focus outlines, caption, glyph and arrow belong to the gradient
    // path alone.
    if (ColorTo == clNone && ColorMirror == clNone) {
        if (Color != clNone) {
            const TGPSolidBrush solid(ColorToARGB(Color));
            graphics.FillRectangle(&solid, F(R.Left - 1), F(R.Top), F(w), F(h));
        }
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        DrawFaceBorder(graphics, R, BorderColor, Rounded, R.Left - 2, w + 1);
        return;
    }

    FillLowerHalf(Canvas, graphics, R, ColorMirror, ColorMirrorTo, GradientMirror);
    FillUpperHalf(Canvas, graphics, R, Color, ColorTo, Gradient);
    // Switched on after the straight-edged halves are filled, for the rounded corners of border
    // and outlines.
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    DrawFaceBorder(graphics, R, BorderColor, Rounded, R.Left, w - 1);
    if (Focused) {
        DrawFocusOutlines(graphics, R);
    }

    const TPoint glyphSize = GlyphSizeOf(Picture, Images, ImageIndex);
    TPoint glyph;
    if (!Caption.isEmpty()) {
        glyph = DrawFaceCaption(
            Canvas, graphics, {R, c, Caption, Font, glyphSize, GlyphPosition, Enabled, AntiAlias});
    } else {
        // GlyphPosition has no effect without a caption to stand beside.
        glyph = CentredGlyphPoint(c, glyphSize, DropDown, DropDownBottom);
    }
    if (Picture != nullptr && !Picture->Empty()) {
        Canvas.Draw(glyph.X, glyph.Y, Picture);
    } else if (ImageIndex != -1 && Images != nullptr) {
        Images->Draw(&Canvas, glyph.X, glyph.Y, ImageIndex, ImageEnabled);
    }

    // Set before the return, so the canvas leaves the gradient path with a clear brush whether or
    // not there is a drop-down part.
    Canvas.Brush()->SetStyle(bsClear);
    if (!DropDown) {
        return;
    }
    if (DropDownSplit && BorderColor != clNone) {
        Canvas.Pen()->SetColor(BorderColor);
        DrawDropDownSplitLine(Canvas, dd, DropDownBottom);
    }
    DrawDropDownArrow(Canvas, DropDownArrowPoint(dd), Enabled ? clBlack : kDisabledTextColor);
}

void DrawGradientButtonText(TCanvas& Canvas, const TRect& R, TColor Color, TColor ColorTo,
                            TColor ColorMirror, TColor ColorMirrorTo, TColor BorderColor,
                            TGDIPGradient Gradient, TGDIPGradient GradientMirror,
                            const String& Caption, const TFont& Font, bool Enabled, bool Focused,
                            TAntiAlias AntiAlias, bool Rounded) {
    // No picture, no image list and index -1 make the glyph size zero, so gpLeft moves nothing and
    // the caption gets the whole face.
    DrawGradientButton(Canvas, R, Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor, Gradient,
                       GradientMirror, Caption, Font, nullptr, -1, true, gpLeft, false, false,
                       Enabled, Focused, false, nullptr, AntiAlias, Rounded);
}

}  // namespace AdvToolBar
