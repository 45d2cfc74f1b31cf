/*
 * Paints a glow button's face in layers, or only measures it. The face is first divided into
 * content and drop-down part; then come the gradient fills, the border and focus ring, the
 * caption, the glyph, and last the separator and arrow. The caption must precede the glyph because
 * its result decides where the glyph goes and, through whether there is a caption at all, which
 * source it is drawn from. A measuring call runs the caption step alone. All state arrives in the
 * parameters, and the returned geometry carries the content size back to the caller.
 */
#include "office/glow/GlowFacePaint.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPathGradient.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowCaption.h"
#include "office/glow/GlowDrawing.h"
#include "office/glow/GlowPictures.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>
#include <optional>

namespace {

TGPRectF GlowRectF(const TRect& R) {
    return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height()));
}

// Radial fills return from FillGDIPGradient before asking for a mode; kinds other than the two
// diagonals run vertically.
LinearGradientMode LinearModeOf(TGDIPGradient Kind) {
    switch (Kind) {
        case ggDiagonalForward:
            return LinearGradientModeForwardDiagonal;
        case ggDiagonalBackward:
            return LinearGradientModeBackwardDiagonal;
        default:
            return LinearGradientModeVertical;
    }
}

// The glow is centred on the outer edge of the half: the top edge for the upper one, the bottom
// edge for the lower. For the upper half the ellipse is moved up as well, by 4 rows when h is 12.
// The brush paints nothing outside its ellipse, so the corners show the solid fill
// FillGDIPGradient laid down before, which has the same colour as the surround.
void FillRadial(TGPGraphics& Graphics, const TRect& Rect, ARGB A, ARGB B, bool Upper) {
    const int w = Rect.Width();
    const int h = Rect.Height();
    const int top = Upper ? Rect.Top - (h / 2 - 2) : Rect.Top;
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(MakeGPRectF(REAL(Rect.Left), REAL(top), REAL(w), REAL(h)));
    TGPPathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(
        MakeGPPointF(REAL(Rect.Left + w / 2), REAL(Upper ? Rect.Top : Rect.Bottom)));
    brush.SetCenterColor(Upper ? B : A);
    const ARGB surround = Upper ? A : B;
    INT count = 1;
    brush.SetSurroundColors(&surround, count);
    Graphics.FillRectangle(&brush, GlowRectF(Rect));
}

// clNone is a marker for "unset", not a colour. It has to survive shading so that FillGDIPGradient
// can still recognise it.
TColor ShadedUnlessNone(TColor Color, int Percent) {
    return Color == clNone ? clNone : ShadeColor(Color, Percent);
}

// Works on its own copy, so the caller's set keeps its colours; the border and the gradient kinds
// are not shaded.
TGlowColorSet Shaded(TGlowColorSet Set, int Percent) {
    for (TColor* colour : {&Set.Color, &Set.ColorTo, &Set.ColorMirror, &Set.ColorMirrorTo}) {
        *colour = ShadedUnlessNone(*colour, Percent);
    }
    return Set;
}

// Upper part over the lower one, overlapping by a row; a part without its lower half (the
// bottom strip) passes an empty rectangle.
void FillHalves(TGPGraphics& Graphics, const TRect& Upper, const TRect& Lower,
                const TGlowColorSet& C) {
    // The lower half goes first, so in the rows both cover, the upper one is what shows. Its
    // colours are passed in reverse: ColorMirrorTo is at the top and ColorMirror at the bottom.
    if (!Lower.IsEmpty()) {
        FillGDIPGradient(Graphics, Lower, C.ColorMirrorTo, C.ColorMirror, C.GradientMirror, false);
    }
    FillGDIPGradient(Graphics, Upper, C.Color, C.ColorTo, C.Gradient, true);
}

// The upper and lower half of a rectangle: the lower starts one row above the middle.
void SplitHalves(const TRect& R, TRect& Upper, TRect& Lower) {
    // With 22 rows from 0, the upper half covers rows 0 to 10 and the lower one 10 to 21. An odd
    // height such as 23 gives the spare row to the upper half, so two rows are shared. The overlap
    // keeps a gap from opening between the two fills.
    const int hh = R.Height() / 2;
    Upper = TRect(R.Left, R.Top, R.Right, R.Bottom - hh);
    Lower = TRect(R.Left, R.Top + hh - 1, R.Right, R.Bottom);
}

// The part under the pointer gets the plain colours and the other one a shade 10 percent darker.
// With TranspHover the other part is not filled at all, so whatever is behind it stays visible.
void FillSplit(TGPGraphics& Graphics, const TGlowFaceParams& P, const TGlowColorSet& C) {
    const TRect& R = P.R;
    TRect mainUpper, mainLower, stripUpper, stripLower;
    if (P.DropDownPosition == dpRight) {
        const int edge = R.Right - kGlowDropDownStrip;
        SplitHalves(TRect(R.Left, R.Top, edge, R.Bottom), mainUpper, mainLower);
        SplitHalves(TRect(edge, R.Top, R.Right, R.Bottom), stripUpper, stripLower);
    } else {
        const int edge = R.Bottom - kGlowDropDownStrip;
        SplitHalves(TRect(R.Left, R.Top, R.Right, edge), mainUpper, mainLower);
        // stripLower stays empty here: the bottom strip is filled as one piece, and FillHalves
        // skips the missing half.
        stripUpper = TRect(R.Left, edge, R.Right, R.Bottom);
    }
    const TGlowColorSet shaded = Shaded(C, -10);
    if (P.DropDownHot == 2) {
        FillHalves(Graphics, mainUpper, mainLower, C);
        if (!P.TranspHover) {
            FillHalves(Graphics, stripUpper, stripLower, shaded);
        }
        return;
    }
    // Reached for a DropDownHot of 0 as well as 1, so the strip is also the highlighted part when
    // the pointer is nowhere on the button.
    if (!P.TranspHover) {
        FillHalves(Graphics, mainUpper, mainLower, shaded);
    }
    TGlowColorSet strip = C;
    // Only the upper gradient turns radial; a lower half keeps its own kind.
    strip.Gradient = ggRadial;
    FillHalves(Graphics, stripUpper, stripLower, strip);
}

constexpr TColor kFocusDotsColor = 0x808080;
constexpr TColor kDisabledArrowColor = 0x808080;

void DrawBorderAndFocus(TGPGraphics& Graphics, const TGlowFaceParams& P, int Radius,
                        bool Background) {
    const TRect& R = P.R;
    // NoBorderDefault hides the border only while the button is at rest; the pointer or an open
    // drop-down brings it back. Without a background there is no border either, whereas the focus
    // ring below depends on FocusBorder alone.
    if (Background && P.HasBorder && (!P.NoBorderDefault || P.MouseEnter || P.DroppedDown)) {
        DrawButtonBorderPath(Graphics, P.Colors.BorderColor, R.Left, R.Top, R.Right - 1,
                             R.Bottom - 1, Radius, P.Position, P.MouseEnter || P.DownChecked);
    }
    if (P.FocusBorder) {
        // The ring uses the standalone shape whatever the group position, so it is closed on all
        // four sides.
        DrawButtonBorderPath(Graphics, P.BorderColorFocused, R.Left + 1, R.Top + 1, R.Right - 3,
                             R.Bottom - 3, Radius, bpStandalone, false);
        DrawDottedRoundRect(Graphics, kFocusDotsColor, R.Left + 2, R.Top + 2, R.Right - 5,
                            R.Bottom - 5, Radius);
    }
}

// The separator along the part's inner edge while the split part shows.
void DrawSeparator(TGPGraphics& Graphics, const TGlowFaceParams& P, const TRect& Part) {
    if (!P.DownState || !P.DropDownSplit || P.Colors.BorderColor == clNone) {
        return;
    }
    const TGPPen pen(ColorToOpaqueARGB(P.Colors.BorderColor));
    if (P.DropDownPosition == dpRight) {
        Graphics.DrawLine(&pen, REAL(Part.Left), REAL(Part.Top), REAL(Part.Left),
                          REAL(Part.Bottom - 1));
    } else {
        Graphics.DrawLine(&pen, REAL(Part.Left), REAL(Part.Top), REAL(Part.Right - 1),
                          REAL(Part.Top));
    }
}

bool ArrowOnGlass(const TGlowFaceParams& P) {
    return P.IsOnGlassQAT || (GetGlassTabsFlag() && GetWin7ScenicRibbonFlag());
}

TPoint ArrowPoint(const TRect& Part) {
    // Centres a box of 5 by 3 pixels and then moves it down by one: a part 12 wide and 22 high
    // puts the arrow 3 from its left and 10 from its top.
    return {Part.Left + (Part.Width() - 5) / 2, Part.Top + (Part.Height() - 3) / 2 + 1};
}

// The glyph bitmap as it is, or stretched with transparency to a forced size.
void DrawGlyphBitmap(TCanvas* Canvas, const TGlowFaceParams& P, TPoint At) {
    if (!P.ForcedGlyphSize) {
        Canvas->Draw(At.X, At.Y, P.GlyphBitmap);
        return;
    }
    // This changes the caller's bitmap, not a copy, and the flag stays set afterwards.
    P.GlyphBitmap->SetTransparent(true);
    Canvas->StretchDraw(TRect(At.X, At.Y, At.X + P.GlyphWidth, At.Y + P.GlyphHeight),
                        P.GlyphBitmap);
}

TGlowCaptionResult DrawCaption(TGPGraphics& Graphics, TCanvas* Canvas, const TGlowFaceParams& P,
                               const TGlowFaceGeometry& Geometry) {
    TGlowCaptionInput in;
    // When the caption is drawn elsewhere or there is no font, both caption texts stay empty,
    // while the notes, layout and glyph size are still passed on.
    if (P.DefaultCaptionDrawing && P.Font != nullptr) {
        in.Caption = P.Caption;
        in.WideCaption = P.WideCaption;
    }
    in.Notes = P.Notes;
    in.Font = P.Font;
    in.NotesFont = P.NotesFont != nullptr ? P.NotesFont : P.Font;
    in.R = P.R;
    in.C = Geometry.Content;
    // The margin goes into this copy of the content rectangle only; Geometry.Content is unchanged,
    // and GlyphPlace and DrawPicture read it without the margin.
    if (Geometry.Layout == blGlyphLeftAdjusted) {
        in.C.Left += P.MarginHorz;
    }
    in.Layout = Geometry.Layout;
    in.Trimming = P.Trimming;
    in.AntiAlias = P.AntiAlias;
    in.Spacing = P.Spacing;
    in.Enabled = P.Enabled;
    in.WordWrap = P.WordWrap;
    in.ShowPrefix = P.ShowPrefix;
    in.IsOnGlassQAT = P.IsOnGlassQAT;
    in.OverlappedText = P.OverlappedText;
    if (P.OverlappedText && P.DefaultPicDrawing && IsValidGlyphBitmap(P.GlyphBitmap)) {
        // The callback holds P by reference, so it may only run during the DrawGlowCaption call
        // below and must not be stored.
        in.DrawGlyphUnderText = [Canvas, &P](TPoint At) { DrawGlyphBitmap(Canvas, P, At); };
    }
    in.GlyphWidth = P.GlyphWidth;
    in.GlyphHeight = P.GlyphHeight;
    in.ForcedGlyphSize = P.ForcedGlyphSize;
    in.MeasureOnly = P.MeasureOnly;
    in.MeasureLimit = P.MeasureLimit;
    in.Canvas = Canvas;
    // The check also leaves P.Font selected on the canvas.
    in.TrueTypeFont = IsTrueTypeFont(Canvas, P.Font);
    return DrawGlowCaption(Graphics, in);
}

bool HasPicture(const TGlowFaceParams& P) {
    return P.Picture != nullptr && !P.Picture->Empty();
}

enum class GlyphKind { None, Bitmap, Picture, Icon, ListImage };

// What the glyph is drawn from, in order of preference.
GlyphKind GlyphKindOf(const TGlowFaceParams& P, bool HasCaption) {
    // With overlapped text the glyph is drawn from inside the caption step through
    // DrawGlyphUnderText; returning a kind here would draw it a second time, over the text.
    if (!P.DefaultPicDrawing || P.OverlappedText) {
        return GlyphKind::None;
    }
    if (IsValidGlyphBitmap(P.GlyphBitmap)) {
        return GlyphKind::Bitmap;
    }
    if (HasPicture(P)) {
        // The icon only stands in for a picture that is present: an icon without a picture is
        // never drawn. A caption or a forced size also rules it out.
        const bool icon =
            !HasCaption && !P.ForcedGlyphSize && P.Icon != nullptr && !P.Icon->Empty();
        return icon ? GlyphKind::Icon : GlyphKind::Picture;
    }
    return P.Images != nullptr && P.ImageIndex != -1 ? GlyphKind::ListImage : GlyphKind::None;
}

// Where the glyph goes (step by layout), or nothing when none is drawn.
std::optional<TPoint> GlyphPlace(const TGlowFaceParams& P, const TGlowFaceGeometry& Geometry,
                                 const TGlowCaptionResult& Caption) {
    if (GlyphKindOf(P, Caption.HasCaption) == GlyphKind::None) {
        return std::nullopt;
    }
    TPoint at = Caption.GlyphPoint;
    if (!Caption.HasCaption) {
        // Centred, leaving the drop-down arrow some room.
        const TRect& c = Geometry.Content;
        int wc = c.Width();
        int hc = c.Height();
        // The 8 pixels come off before centring, so the glyph moves by half of that: in a content
        // 40 wide with a glyph of 16, it starts at 8 and not at 12. The max below pins a glyph
        // larger than the content to the left or top edge.
        if (P.DropDownButton) {
            (P.DropDownPosition == dpRight ? wc : hc) -= 8;
        }
        at = TPoint(c.Left + std::max((wc - P.GlyphWidth) / 2, 0),
                    c.Top + std::max((hc - P.GlyphHeight) / 2, 0));
    }
    if (Geometry.Layout == blGlyphLeftAdjusted) {
        at.X += P.MarginHorz;
    }
    return at;
}

void DrawPicture(TGPGraphics& Graphics, TCanvas* Canvas, const TGlowFaceParams& P, TPoint At,
                 const TGlowFaceGeometry& Geometry, bool HasCaption) {
    if (P.ForcedGlyphSize) {
        DrawGDIPPicture(Graphics, Canvas,
                        TRect(At.X, At.Y, At.X + P.GlyphWidth, At.Y + P.GlyphHeight), P.Picture);
        return;
    }
    // The drawn size is limited to the content width (and height beside a caption).
    const int maxWidth = Geometry.Content.Width();
    DrawGDIPPictureAt(Graphics, At, P.Picture, maxWidth,
                      HasCaption ? Geometry.Content.Height() : maxWidth);
}

bool ListThroughGdip(const TGlowFaceParams& P) {
    return P.OnQuickAccessToolBar &&
           (P.IsOnGlassQAT || (GetGlassTabsFlag() && GetWin7ScenicRibbonFlag()));
}

void DrawListImage(TGPGraphics& Graphics, TCanvas* Canvas, const TGlowFaceParams& P, TPoint At,
                   bool HasCaption) {
    // This route is tested first, so on glass the separate list of disabled images is not
    // consulted.
    if (ListThroughGdip(P)) {
        DrawImageListGDIP(Graphics, At, P.Images, HasCaption || P.EnabledImage, P.ImageIndex);
    } else if (P.EnabledImage) {
        P.Images->Draw(Canvas, At.X, At.Y, P.ImageIndex, true);
    } else if (P.DisabledImages != nullptr) {
        // Uses the same index as the normal list, so both lists must hold their images in the same
        // order.
        P.DisabledImages->Draw(Canvas, At.X, At.Y, P.ImageIndex, true);
    } else if (IsWindowsVistaOrLater()) {
        DrawImageListSaturated(Canvas, P.Images, P.ImageIndex, At.X, At.Y);
    } else {
        P.Images->Draw(Canvas, At.X, At.Y, P.ImageIndex, false);
    }
}

// The glyph from its source at its place.
void DrawFaceGlyph(TGPGraphics& Graphics, TCanvas* Canvas, const TGlowFaceParams& P, GlyphKind Kind,
                   TPoint At, const TGlowFaceGeometry& Geometry, bool HasCaption) {
    switch (Kind) {
        case GlyphKind::Bitmap:
            DrawGlyphBitmap(Canvas, P, At);
            break;
        case GlyphKind::Picture:
            DrawPicture(Graphics, Canvas, P, At, Geometry, HasCaption);
            break;
        case GlyphKind::Icon:
            Canvas->Draw(At.X, At.Y, P.Icon);
            break;
        case GlyphKind::ListImage:
            DrawListImage(Graphics, Canvas, P, At, HasCaption);
            break;
        case GlyphKind::None:
            break;
    }
}

}  // namespace

// Notes force blGlyphLeftAdjusted whatever layout was asked for, and the other steps must
// therefore read Geometry.Layout and not P.Layout. Without a drop-down button the content is the
// whole face and DropDownPart keeps its default value.
TGlowFaceGeometry GlowFaceGeometry(const TGlowFaceParams& P) {
    TGlowFaceGeometry g;
    g.Radius = P.Rounded ? 3 : 0;
    g.Content = P.R;
    if (P.DropDownButton) {
        if (P.DropDownPosition == dpRight) {
            g.DropDownPart = TRect(P.R.Right - kGlowDropDownPart, P.R.Top, P.R.Right, P.R.Bottom);
            g.Content.Right = g.DropDownPart.Left;
        } else {
            g.DropDownPart = TRect(P.R.Left, P.R.Bottom - kGlowDropDownPart, P.R.Right, P.R.Bottom);
            g.Content.Bottom = g.DropDownPart.Top;
        }
    }
    g.Layout = P.Notes.isEmpty() ? P.Layout : blGlyphLeftAdjusted;
    return g;
}

TGlowFaceGeometry DrawGlowButtonFace(TCanvas* Canvas, const TGlowFaceParams& P) {
    TGlowFaceGeometry geometry = GlowFaceGeometry(P);
    // Returns before any painting; the caption step gets MeasureOnly too and fills in only the
    // size.
    if (P.MeasureOnly) {
        TGPGraphics graphics(Canvas->Handle());
        geometry.Size = DrawCaption(graphics, Canvas, P, geometry).Size;
        return geometry;
    }
    TGlowColorSet colours = P.Colors;
    // A set without mirror colours gets Color in both, so the lower half becomes a flat fill. Left
    // unset, FillGDIPGradient would draw nothing there. ColorMirrorTo alone may stay clNone,
    // because the gradient then takes the other end's colour.
    if (colours.ColorMirror == clNone) {
        if (colours.ColorMirrorTo == clNone) {
            colours.ColorMirrorTo = colours.Color;
        }
        colours.ColorMirror = colours.Color;
    }
    // An open drop-down or a checked button shows its background even when NoBackground is set.
    const bool background = !P.NoBackground || P.DroppedDown || P.DownChecked;
    const TColor arrowColor = P.Enabled ? clBlack : kDisabledArrowColor;
    {
        // The block ends the GDI+ object's life before the pixel arrow is written straight to the
        // canvas further down.
        TGPGraphics graphics(Canvas->Handle());
        if (background) {
            if (P.DropDownButton && P.DownState && P.DropDownSplit) {
                FillSplit(graphics, P, colours);
            } else {
                TRect upper, lower;
                SplitHalves(P.R, upper, lower);
                FillHalves(graphics, upper, lower, colours);
            }
        }
        // Set after the fills, so it affects the curves of the borders and what follows, not the
        // rectangles already drawn.
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        DrawBorderAndFocus(graphics, P, geometry.Radius, background);
        const TGlowCaptionResult caption = DrawCaption(graphics, Canvas, P, geometry);
        geometry.Size = caption.Size;
        if (const std::optional<TPoint> glyph = GlyphPlace(P, geometry, caption)) {
            DrawFaceGlyph(graphics, Canvas, P, GlyphKindOf(P, caption.HasCaption), *glyph, geometry,
                          caption.HasCaption);
        }
        if (P.DropDownButton) {
            DrawSeparator(graphics, P, geometry.DropDownPart);
            // On glass the arrow is a GDI+ path, which ignores DropDownDirection. The test after
            // the block is the exact opposite, so one arrow is drawn and never both.
            if (ArrowOnGlass(P)) {
                DrawDropDownArrowGDIP(graphics, ArrowPoint(geometry.DropDownPart), arrowColor);
            }
        }
    }
    if (P.DropDownButton && !ArrowOnGlass(P)) {
        DrawDropDownArrow(Canvas, ArrowPoint(geometry.DropDownPart), arrowColor,
                          P.DropDownDirection == ddDown, clWhite);
    }
    return geometry;
}

// A bitmap of a single row or column counts as no glyph, and GlyphKindOf then moves on to the
// picture or the image list.
bool IsValidGlyphBitmap(const TBitmap* Bitmap) {
    return Bitmap != nullptr && !Bitmap->Empty() && Bitmap->Width() >= 2 && Bitmap->Height() >= 2;
}

void FillGDIPGradient(TGPGraphics& Graphics, const TRect& Rect, TColor A, TColor B,
                      TGDIPGradient Kind, bool Upper) {
    // A single unset end takes the other end's colour, giving a flat fill; two unset ends mean
    // nothing is drawn.
    if (B == clNone) {
        B = A;
    } else if (A == clNone) {
        A = B;
    }
    if (A == clNone || Rect.IsEmpty()) {
        return;  // nothing set: nothing drawn
    }
    const ARGB a = ColorToOpaqueARGB(A);
    const ARGB b = ColorToOpaqueARGB(B);
    // Lies under the gradient and matters for radial fills, whose ellipse leaves the corners open.
    // It therefore uses the surround colour: A in the upper half, B in the lower.
    const TGPSolidBrush solid(Upper ? a : b);
    Graphics.FillRectangle(&solid, GlowRectF(Rect));
    if (Kind == ggRadial) {
        FillRadial(Graphics, Rect, a, b, Upper);
        return;
    }
    const TGPLinearGradientBrush linear(GlowRectF(Rect), a, b, LinearModeOf(Kind));
    Graphics.FillRectangle(&linear, GlowRectF(Rect));
}
