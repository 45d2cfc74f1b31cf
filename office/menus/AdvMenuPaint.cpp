/*
 * Paints the gradients, boxes, fading lines and picture backgrounds of the menus. The gradient
 * routines come down to FillMenuGradient, which draws one pen line per pixel step, while the
 * others work out rectangles and end colours for it. It takes the end colour before the start
 * colour, whereas FillClippedGradient takes them the other way round. An end colour of clNone
 * means the start colour; a box with clNone as fill or border colour goes without that part. The
 * canvas keeps the pen and brush settings made here.
 */
#include "office/menus/AdvMenuPaint.h"

#include "office/menus/AdvMenuUtil.h"
#include "office/menus/GradientBars.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"

#include <vector>

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

Rgb RgbOf(TColor Color) {
    Rgb rgb{};
    SplitColor(Color, rgb.red, rgb.green, rgb.blue);
    return rgb;
}

// The colour Offset pixels into a gradient Length pixels long.
TColor GradientStep(const Rgb& From, const Rgb& To, int Offset, int Length) {
    // Multiplies before dividing, because the division is integral: a difference of 7 over 20
    // pixels would otherwise give 0 at every step. Red going from 200 to 100 is 200 + 5 * -100 /
    // 10 = 150 at offset 5 of 10. Length must not be 0.
    return MakeColor(From.red + Offset * (To.red - From.red) / Length,
                     From.green + Offset * (To.green - From.green) / Length,
                     From.blue + Offset * (To.blue - From.blue) / Length, 0);
}

void FillSolid(TCanvas* Canvas, const TRect& R, TColor Color) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(R);
}

}  // namespace

void FillMenuGradient(TCanvas* Canvas, const TRect& R, TGradientDirection Direction, TColor ColorTo,
                      TColor Color) {
    // Resolved before the comparison below, so that a missing end colour takes the solid fill.
    if (ColorTo == clNone) {
        ColorTo = Color;
    }
    if (Color == ColorTo) {
        FillSolid(Canvas, R, Color);
        return;
    }
    const int w = RectWidth(R);
    const int h = RectHeight(R);
    // The height is the divisor of the vertical steps. The width needs no such test, as a width of
    // 0 or less keeps the horizontal loop from running at all.
    if (h <= 0) {
        return;
    }
    const Rgb from = RgbOf(Color);
    const Rgb to = RgbOf(ColorTo);
    Canvas->Pen()->SetStyle(psSolid);
    Canvas->Pen()->SetWidth(1);
    if (Direction == gdVertical) {
        for (int y = R.Top; y < R.Bottom; ++y) {
            // The last row stops one step short of the end colour: red from 0 to 100 over 4 rows
            // gives 0, 25, 50 and 75.
            Canvas->Pen()->SetColor(GradientStep(from, to, y - R.Top, h));
            Canvas->MoveTo(R.Left, y);
            // LineTo leaves out its end point, so the line covers exactly the w pixels from
            // R.Left.
            Canvas->LineTo(R.Left + w, y);
        }
    } else {
        for (int x = R.Left; x < R.Right; ++x) {
            Canvas->Pen()->SetColor(GradientStep(from, to, x - R.Left, w));
            Canvas->MoveTo(x, R.Top);
            Canvas->LineTo(x, R.Bottom);
        }
    }
}

// Paints the part of a gradient that lies in ClipRect with the colours it would have in the whole.
// With GradientRect from 0 to 100, ClipRect from 25 to 75 and red from 0 to 200, the part runs
// from red 50 to red 150, and its second pixel gets 52, just as in the full gradient.
void FillClippedGradient(TCanvas* Canvas, const TRect& GradientRect, const TRect& ClipRect,
                         TColor Color, TColor ColorTo, TGradientDirection Direction) {
    const TRect part(Max(GradientRect.Left, ClipRect.Left), Max(GradientRect.Top, ClipRect.Top),
                     Min(GradientRect.Right, ClipRect.Right),
                     Min(GradientRect.Bottom, ClipRect.Bottom));
    // A part that is not empty also means GradientRect is not empty, so length below cannot be 0
    // as a divisor.
    if (RectWidth(part) <= 0 || RectHeight(part) <= 0) {
        return;
    }
    if (ColorTo == clNone) {
        ColorTo = Color;
    }
    const bool vertical = Direction == gdVertical;
    const int length = vertical ? RectHeight(GradientRect) : RectWidth(GradientRect);
    const int origin = vertical ? GradientRect.Top : GradientRect.Left;
    const int start = vertical ? part.Top : part.Left;
    const int end = vertical ? part.Bottom : part.Right;
    const Rgb from = RgbOf(Color);
    const Rgb to = RgbOf(ColorTo);
    // The end colour is taken at the first pixel after the part, since FillMenuGradient stops one
    // step short of it.
    FillMenuGradient(Canvas, part, Direction, GradientStep(from, to, end - origin, length),
                     GradientStep(from, to, start - origin, length));
}

void DrawGradientBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor BorderColor,
                     TGradientDirection Direction, TColor ColorTo, TColor Color) {
    DrawMirrorGradientBox(Canvas, R, Fill, BorderColor, Direction, clNone, clNone, ColorTo, Color);
}

void DrawMirrorGradientBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor BorderColor,
                           TGradientDirection Direction, TColor MirrorTo, TColor Mirror,
                           TColor ColorTo, TColor Color) {
    if (Fill && Color != clNone) {
        if (Mirror == clNone) {
            FillMenuGradient(Canvas, R, Direction, ColorTo, Color);
        } else {
            // The split is across the height whatever the Direction. With Top 10 and a height of
            // 21, middle is 20: the upper half gets 10 rows and the lower one 11.
            const int middle = R.Top + RectHeight(R) / 2;
            FillMenuGradient(Canvas, TRect(R.Left, R.Top, R.Right, middle), Direction, ColorTo,
                             Color);
            FillMenuGradient(Canvas, TRect(R.Left, middle, R.Right, R.Bottom), Direction, MirrorTo,
                             Mirror);
        }
    }
    // Drawn after the fill, which covers the whole of R and would paint over the frame.
    if (BorderColor != clNone) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(BorderColor);
        Canvas->FrameRect(R);
    }
}

namespace {

// One piece of a fading line, from Start to End along the line's length.
struct LinePart {
    int start;
    int end;
    TColor from;
    TColor to;
};

// The pieces of a line of Length pixels (after the margins) whose ends fade over G pixels.
// Horizontal lines fade towards their left (gtLeft) or right (gtRight) end; vertical lines,
// whose G is doubled for gtBoth, fade towards their bottom (gtLeft) or top (gtRight).
std::vector<LinePart> FadingLineParts(bool Horizontal, int Length, int G, TGradientType Type,
                                      TColor Color, TColor ColorTo) {
    std::vector<LinePart> parts;
    // Doubled because gtBoth shares G between the ends: a G of 20 fades 10 pixels at each end of a
    // horizontal line and 20 at each end of a vertical one.
    if (!Horizontal && Type == gtBoth) {
        G *= 2;
    }
    if (G < Length) {
        // The solid piece has Color when both ends fade but ColorTo when one does. A horizontal
        // gtBoth line with Length 100 and G 20 is solid from 10 to 90.
        if (Type == gtBoth) {
            parts.push_back({G / 2, Length - G / 2, Color, Color});
        } else if ((Type == gtLeft) == Horizontal) {
            // The condition holds for horizontal gtLeft and vertical gtRight, the two cases that
            // fade at the start of the line. With Length 100 and G 20 the solid piece is 20 to 100
            // and the fade 0 to 20.
            parts.push_back({G, Length, ColorTo, ColorTo});
        } else {
            parts.push_back({0, Length - G, ColorTo, ColorTo});
        }
    } else {
        // With no room for a solid piece the fade is cut to the line's length, so that it does not
        // reach outside the line.
        G = Length;
    }
    // A G of 0 leaves the one solid piece over the whole line, with nothing to fade.
    if (G <= 0) {
        return parts;
    }
    if (Type == gtBoth) {
        parts.push_back({0, G / 2, ColorTo, Color});
        parts.push_back({Length - G / 2, Length, Color, ColorTo});
    } else if ((Type == gtLeft) == Horizontal) {
        parts.push_back({0, G, Color, ColorTo});
    } else {
        parts.push_back({Length - G, Length, ColorTo, Color});
    }
    return parts;
}

}  // namespace

void DrawGradientLine(TCanvas* Canvas, const TRect& R, int Margin, int GradientWidth,
                      TGradientType GradientType, TGradientDirection Direction, TColor ColorTo,
                      TColor Color) {
    if (ColorTo == clNone) {
        ColorTo = Color;
    }
    const bool horizontal = Direction == gdHorizontal;
    const TRect inset = horizontal ? TRect(R.Left + Margin, R.Top, R.Right - Margin, R.Bottom)
                                   : TRect(R.Left, R.Top + Margin, R.Right, R.Bottom - Margin);
    // Parts count from the inset start: with R from 10 to 110 and a Margin of 5, origin is 15 and
    // length 90.
    const int origin = horizontal ? inset.Left : inset.Top;
    const int length = horizontal ? RectWidth(inset) : RectHeight(inset);
    for (const LinePart& part :
         FadingLineParts(horizontal, length, GradientWidth, GradientType, Color, ColorTo)) {
        const TRect piece =
            horizontal ? TRect(origin + part.start, inset.Top, origin + part.end, inset.Bottom)
                       : TRect(inset.Left, origin + part.start, inset.Right, origin + part.end);
        // A solid part has equal colours and so becomes a single fill.
        FillMenuGradient(Canvas, piece, Direction, part.to, part.from);
    }
}

void DrawMenuBackground(TCanvas* Canvas, const TRect& R, TBackground* Background,
                        bool Transparent) {
    const TRect inset(R.Left + Background->MarginX(), R.Top + Background->MarginY(),
                      R.Right - Background->MarginX(), R.Bottom - Background->MarginY());
    if (inset.IsEmpty()) {
        return;
    }
    TBitmap* buffer = Background->RenderBuffer();
    // The buffer belongs to the Background and is sized to the inset at each call. Painting there
    // cuts the picture off at the margins, also when it is larger or placed partly outside.
    buffer->SetSize(RectWidth(inset), RectHeight(inset));
    const TRect bufferRect = BitmapRect(buffer);

    TGraphic* picture = Background->Image()->Graphic();
    const bool present = picture != nullptr && !picture->Empty();
    const TBackgroundPosition position = Background->Position();
    // Without the flag the buffer is filled too, so that no stale pixels show around a
    // picture that does not cover it.
    if (!Transparent || !present || (position != bpTiled && position != bpStretched) ||
        picture->Transparent()) {
        // Skipped when Transparent is set and an opaque picture is tiled or stretched.
        FillMenuGradient(buffer->Canvas(), bufferRect, Background->GradientDirection(),
                         Background->ColorTo(), Background->Color());
    }
    if (present) {
        TCanvas* target = buffer->Canvas();
        const int pw = picture->Width();
        const int ph = picture->Height();
        switch (position) {
            case bpTiled:
                // A picture without width or height would leave x or y standing still and the
                // loops would not end.
                if (pw >= 1 && ph >= 1) {
                    for (int y = 0; y < bufferRect.Bottom; y += ph) {
                        // Tiles start at the left edge and the last one is cut by the buffer: at a
                        // width of 100 and a picture of 30 they stand at 0, 30, 60 and 90, the
                        // last showing 10 pixels.
                        for (int x = 0; x < bufferRect.Right; x += pw) {
                            target->Draw(x, y, picture);
                        }
                    }
                }
                break;
            case bpStretched:
                target->StretchDraw(bufferRect, picture);
                break;
            case bpXY:
                target->Draw(Background->OffsetX(), Background->OffsetY(), picture);
                break;
            default: {
                // The position is worked out in buffer coordinates, whose origin is the inset's
                // corner and not that of R.
                const TPoint at = Background->CalcPicturePosition(bufferRect);
                target->Draw(at.X, at.Y, picture);
                break;
            }
        }
    }
    Canvas->Draw(inset.Left, inset.Top, buffer);
}
