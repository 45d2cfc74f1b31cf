/*
 * Draws a button face from a TVistaButtonFace record and reports the room its glyph and caption
 * need in the record's Size. Background, border and focus outlines come first, then the glyph is
 * chosen and the caption measured; with MeasureOnly it stops there. PlaceCaption then turns the
 * measured box and the layout number into places for both, and the drop-down's split line and
 * arrow come last. FaceCaption settles once whether GDI+ or DrawText handles the text, and
 * PlaceCaption has to be told, because the two need different rectangles in the default layout.
 */
#include "office/toolbar/VistaButtonFace.h"

#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarFaces.h"
#include "office/toolbar/ToolBarText.h"
#include "office/toolbar/ToolBarTextSupport.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "gdiplus/GDIPicture.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Pen.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace AdvToolBar {

namespace {

// The split strip's width and the part of a face shaded darker, in percent.
constexpr int kSplitStrip = 12;
constexpr int kSplitShade = -10;
constexpr int kVistaRadius = 3;
// Side of the layout used for MeasureOnly, so that the caption's size does not depend on the
// face's present rectangle.
constexpr REAL kMeasureExtent = 4096;

int VistaRound(REAL Value) {
    return int(Round(Value));
}

REAL VistaF(int Value) {
    return REAL(Value);
}

// The colours of one half as FillVistaHalf takes them.
struct HalfColors {
    TColor From;
    TColor To;
    TGDIPGradient Kind;
};

// Darkens both ends of the gradient by the same amount and keeps its kind.
HalfColors Shaded(HalfColors Colors) {
    return {ShadeColor(Colors.From, kSplitShade), ShadeColor(Colors.To, kSplitShade), Colors.Kind};
}

void FillHalf(TGPGraphics& Graphics, const TRect& R, const HalfColors& Colors, bool Upper) {
    FillVistaHalf(Graphics, R, Colors.From, Colors.To, Colors.Kind, Upper);
}

// Fills the lower half before the upper and lets them overlap, so no gap shows at the seam. With
// Top 0 and height 22 the lower half covers 10 to 22 and the upper 0 to 11; with height 23 they
// cover 10 to 23 and 0 to 12.
void FillBackground(TGPGraphics& Graphics, const TVistaButtonFace& F) {
    const TRect& R = F.R;
    const int half = R.Height() / 2;
    const HalfColors upper{F.Color, F.ColorTo, F.Gradient};
    // The mirror colours go in reversed, ColorMirrorTo first, unlike those of the upper half.
    const HalfColors lower{F.ColorMirrorTo, F.ColorMirror, F.GradientMirror};
    if (!(F.DropDown && F.DropDownSplit && F.SplitVisible)) {
        FillHalf(Graphics, TRect(R.Left, R.Top + half - 1, R.Right, R.Bottom), lower, false);
        FillHalf(Graphics, TRect(R.Left, R.Top, R.Right, R.Bottom - half), upper, true);
        return;
    }
    // State 2 darkens the drop-down part; any other value darkens the main part instead.
    const bool partDarker = F.SplitState == 2;
    const HalfColors mainUpper = partDarker ? upper : Shaded(upper);
    const HalfColors mainLower = partDarker ? lower : Shaded(lower);
    // Left unshaded, the part's upper half is filled with ggRadial whatever F.Gradient says.
    const HalfColors partUpper =
        partDarker ? Shaded(upper) : HalfColors{F.Color, F.ColorTo, ggRadial};
    const HalfColors partLower = partDarker ? Shaded(lower) : lower;
    if (F.DropDownBottom) {
        // The strip is taken off before halving. With Top 0 and height 52, m is 20 and edge 40:
        // the lower half covers 19 to 40, the upper 0 to 20, and the strip 40 to 52 gets a single
        // fill.
        const int m = (R.Height() - kSplitStrip) / 2;
        const int edge = R.Bottom - kSplitStrip;
        FillHalf(Graphics, TRect(R.Left, R.Top + m - 1, R.Right, edge), mainLower, false);
        FillHalf(Graphics, TRect(R.Left, R.Top, R.Right, edge - m), mainUpper, true);
        FillHalf(Graphics, TRect(R.Left, edge, R.Right, R.Bottom), partUpper, true);
        return;
    }
    // A strip on the right runs the full height, so unlike the bottom one it has two halves, split
    // at the same row as the main part.
    const int edge = R.Right - kSplitStrip;
    FillHalf(Graphics, TRect(R.Left, R.Top + half - 1, edge, R.Bottom), mainLower, false);
    FillHalf(Graphics, TRect(R.Left, R.Top, edge, R.Bottom - half), mainUpper, true);
    FillHalf(Graphics, TRect(edge, R.Top + half - 1, R.Right, R.Bottom), partLower, false);
    FillHalf(Graphics, TRect(edge, R.Top, R.Right, R.Bottom - half), partUpper, true);
}

void DrawBorder(TGPGraphics& Graphics, const TVistaButtonFace& F, int Rd) {
    const int x = F.R.Left;
    const int y = F.R.Top;
    // The outline runs on the last pixel inside R, so a face 60 px wide is outlined from 0 to 59.
    const int w = F.R.Width() - 1;
    const int h = F.R.Height() - 1;
    switch (F.ButtonPosition) {
        case bpStandalone:
            DrawRoundRectOutline(Graphics, F.BorderColor, x, y, w, h, Rd);
            break;
        case bpLeft:
            DrawLeftSegmentBorder(Graphics, F.BorderColor, x, y, w, h, Rd);
            break;
        case bpMiddle:
            DrawMiddleSegmentBorder(Graphics, F.BorderColor, x, y, w, h, F.Hot);
            break;
        case bpRight:
            DrawRightSegmentBorder(Graphics, F.BorderColor, x, y, w, h, Rd, F.Hot);
            break;
    }
}

enum class GlyphKind { None, Graphic, Picture, ListImage };

struct GlyphInfo {
    GlyphKind kind = GlyphKind::None;
    int width = 0;  // the glyph's own size
    int height = 0;
};

// The first usable source wins: graphic, then picture, then image list. With none of them the size
// stays 0 by 0, which later also drops the spacing.
GlyphInfo GlyphOf(const TVistaButtonFace& F) {
    // A graphic only 1 px wide or high counts as absent and lets the picture or image list take
    // over.
    if (F.Glyph != nullptr && !F.Glyph->Empty() && F.Glyph->Width() > 1 && F.Glyph->Height() > 1) {
        return {GlyphKind::Graphic, F.Glyph->Width(), F.Glyph->Height()};
    }
    if (F.Picture != nullptr && !F.Picture->Empty()) {
        // Called before Width and Height are read, so that they are those of the loaded image.
        F.Picture->GetImageSizes();
        return {GlyphKind::Picture, F.Picture->Width(), F.Picture->Height()};
    }
    if (F.Images != nullptr && F.ImageIndex >= 0) {
        return {GlyphKind::ListImage, F.Images->Width(), F.Images->Height()};
    }
    return {};
}

// Does nothing for GlyphKind::None, so callers need not check. ImageEnabled reaches only image
// list glyphs.
void PaintGlyph(const TVistaButtonFace& F, const GlyphInfo& Glyph, TPoint At) {
    switch (Glyph.kind) {
        case GlyphKind::Graphic:
            F.Canvas->Draw(At.X, At.Y, F.Glyph);
            break;
        case GlyphKind::Picture:
            F.Canvas->Draw(At.X, At.Y, F.Picture);
            break;
        case GlyphKind::ListImage:
            F.Images->Draw(F.Canvas, At.X, At.Y, F.ImageIndex, F.ImageEnabled);
            break;
        case GlyphKind::None:
            break;
    }
}

StringAlignment HorizontalAlignment(int Layout) {
    return Layout == 4   ? StringAlignmentNear
           : Layout == 5 ? StringAlignmentFar
                         : StringAlignmentCenter;
}

StringAlignment VerticalAlignment(int Layout) {
    return Layout == 6   ? StringAlignmentNear
           : Layout == 7 ? StringAlignmentFar
                         : StringAlignmentCenter;
}

// Values without a case, 0 and 4 among them, write from the left edge, so for them the rectangle's
// left side decides where the text starts. DrawText honours DT_VCENTER and DT_BOTTOM only together
// with DT_SINGLELINE.
unsigned GdiCaptionFlags(int Layout) {
    switch (Layout) {
        case 1:
        case 2:
        case 3:
            return DT_SINGLELINE | DT_VCENTER | DT_CENTER;
        case 5:
            return DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
        case 6:
            return DT_SINGLELINE | DT_CENTER;
        case 7:
            return DT_SINGLELINE | DT_CENTER | DT_BOTTOM;
        default:
            return DT_SINGLELINE | DT_VCENTER;
    }
}

// Where the caption is drawn and where the glyph goes beside it, in C.
struct CaptionPlace {
    TGPRectF text;
    TPoint glyph;
};

// Box is the caption's measured box in C; iw the glyph's width with its spacing.
CaptionPlace PlaceCaption(int Layout, bool Gdi, const TRect& C, const TGPRectF& Box, int iw, int gw,
                          int gh) {
    const int cx = C.Left;
    const int cy = C.Top;
    const int cw = C.Width();
    const int ch = C.Height();
    const int bw = VistaRound(Box.Width);
    const int bh = VistaRound(Box.Height);
    // The lower bound of 0 keeps a glyph larger than the content box at its top or left edge
    // instead of starting outside it.
    const int besideY = cy + std::max(0, (ch - gh) / 2);
    const int aboveX = cx + std::max(0, (cw - gw) / 2);
    // The text starts with the whole of C, and each case takes the glyph's share off one side.
    CaptionPlace place{ToLayout(C), TPoint()};
    TGPRectF& t = place.text;
    switch (Layout) {
        case 1:
        case 6: {
            t.Y = VistaF(cy + gh);
            t.Height = VistaF(ch - 2 - gh);
            // Glyph above the caption. With cy 0, ch 60, gh 32 and bh 16 the text gets 26 px from
            // y = 32, and the glyph moves down by the same (26 - 16) / 2 = 5 to stay close to it.
            // Layout 6 keeps both at the top, the glyph at y = 2.
            const int offset = Layout == 6 ? 0 : std::max(0, (VistaRound(t.Height) - bh) / 2);
            place.glyph = {aboveX, cy + std::max(2, offset)};
            break;
        }
        case 2: {
            t.X = VistaF(cx + 2);
            t.Width = VistaF(cw - 4 - iw);
            // The glyph follows the centred caption: with cx 0, cw 100, iw 20 and bw 40 the text
            // gets 76 px and x is 18 + 40 + 4 = 62. The limit of 78 below keeps the glyph inside
            // when the caption is long.
            const int x = std::max(0, (VistaRound(t.Width) - bw) / 2) + bw + 4;
            place.glyph = {cx + std::min(x, cw - iw - 2), besideY};
            break;
        }
        case 5:
            t.X = VistaF(cx + 2);
            t.Width = VistaF(cw - 4 - iw);
            place.glyph = {cx + cw - iw - 2, besideY};
            break;
        case 3: {
            t.Y = VistaF(cy + 2);
            t.Height = VistaF(ch - 2 - gh);
            // The same below the caption: with cy 0, ch 60, gh 16 and bh 14 the text gets 42 px
            // and y is 14 + 14 + 2 = 30, at most 42.
            const int y = std::max(0, (VistaRound(t.Height) - bh) / 2) + bh + 2;
            place.glyph = {aboveX, cy + std::min(y, ch - gh - 2)};
            break;
        }
        case 7:
            t.Y = VistaF(cy + 2);
            t.Height = VistaF(ch - 2 - gh);
            place.glyph = {aboveX, cy + ch - gh - 2};
            break;
        case 4:
            t.X = VistaF(cx + 2 + iw);
            t.Width = VistaF(cw - 2 - iw);
            place.glyph = {cx + 2, besideY};
            break;
        default:  // 0 and any other value: glyph left of the centred caption
            if (Gdi) {
                // DrawText writes from the left: the text starts where it was centred.
                t.X = Box.X;
                t.Width = VistaF(cx + cw) - Box.X;
                // Measure has already centred glyph and text together. With C from 0 to 100, a 16
                // px glyph, spacing 4 and 40 px of text, Box.X is 38 and the glyph goes to 38 - 20
                // = 18.
                place.glyph = {cx + std::max(2, VistaRound(Box.X) - cx - iw), besideY};
            } else {
                t.X = VistaF(cx + 2 + iw);
                t.Width = VistaF(cw - 2 - iw);
                // GDI+ measured the caption centred in all of C, but draws it centred in what the
                // glyph leaves, about iw / 2 further right; the glyph therefore moves left by only
                // iw / 2. In the same example Box.X is 30, the glyph goes to 20 and the text
                // starts near 41.
                place.glyph = {cx + std::max(2, VistaRound(Box.X) - cx - iw / 2), besideY};
            }
            break;
    }
    return place;
}

// The caption of a face: measured, then drawn, through GDI+ or, for aaNone and faces that
// are not outline screen fonts, through DrawText on the canvas.
class FaceCaption {
public:
    // The canvas must already carry the face's font name, since gdi_ is decided from it here. Face
    // and Text are kept by reference and have to outlive this object.
    FaceCaption(TGPGraphics& Graphics, const TVistaButtonFace& Face, const String& Text)
        : graphics_(Graphics),
          face_(Face),
          text_(Text),
          gdi_(Face.AntiAlias == aaNone || !IsOutlineScreenFont(Face.Canvas)),
          font_(ToolBarFont(*Face.Font, kFontAllStyles)),
          format_(Face.WordWrap ? 0 : StringFormatFlagsNoWrap),
          color_(CaptionColor(*Face.Font, Face.Enabled)) {
        format_.SetAlignment(HorizontalAlignment(Face.Layout));
        format_.SetLineAlignment(VerticalAlignment(Face.Layout));
        format_.SetHotkeyPrefix(HotkeyPrefixShow);
        format_.SetTrimming(StringTrimming(Face.Trimming));
        SetTextHint(Graphics, Face.AntiAlias);
    }

    bool Gdi() const { return gdi_; }

    TGPRectF Measure(const TGPRectF& Layout, const TRect& C, const GlyphInfo& Glyph) {
        if (!gdi_) {
            TGPRectF box{};
            graphics_.MeasureString(text_, -1, font_.get(), Layout, &format_, box);
            return box;
        }
        TRect r(0, 0, VistaRound(Layout.Width), VistaRound(Layout.Height));
        // Measures with the canvas's own font size and style on one line; WordWrap and Trimming
        // act only through the GDI+ format.
        DrawText(face_.Canvas->Handle(), text_, -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
        TGPRectF box = MakeGPRectF(Layout.X, Layout.Y, VistaF(r.Width()), VistaF(r.Height()));
        if (face_.Layout == 0) {
            // DrawText gives only a size, so the centring of glyph and caption as a pair is worked
            // out here. If both are wider than C, the glyph starts at C's left edge and the text
            // right after it.
            box.X = VistaF(C.Left + std::max(0, (C.Width() - r.Width() - Glyph.width) / 2) +
                           Glyph.width);
        } else if (face_.Layout == 1) {
            box.Y = VistaF(C.Top + std::max(0, (C.Height() - r.Height() - Glyph.height) / 2) +
                           Glyph.height);
        }
        return box;
    }

    void Draw(const TGPRectF& Layout) {
        if (!gdi_) {
            const TGPSolidBrush brush(ColorToARGB(color_));
            graphics_.DrawString(text_, -1, font_.get(), Layout, &format_, &brush);
            return;
        }
        TCanvas& canvas = *face_.Canvas;
        // A clear brush keeps the face's background visible behind the letters.
        canvas.Brush()->SetStyle(bsClear);
        canvas.Font()->SetColor(color_);
        TRect r = RoundedBox(Layout);
        DrawText(canvas.Handle(), text_, -1, &r, GdiCaptionFlags(face_.Layout));
    }

private:
    TGPGraphics& graphics_;
    const TVistaButtonFace& face_;
    const String& text_;
    const bool gdi_;
    const std::unique_ptr<TGPFont> font_;
    TGPStringFormat format_;
    const TColor color_;
};

}  // namespace

void DrawVistaButtonFace(TVistaButtonFace& F) {
    // Reset first, so a call without a canvas reports a size of (0, 0).
    F.Size = TPoint();
    if (F.Canvas == nullptr) {
        return;
    }
    TCanvas& canvas = *F.Canvas;
    const TRect& R = F.R;
    const int rd = F.Rounded ? kVistaRadius : 0;
    const TRect dd = DropDownPartOf(R, F.DropDownBottom);
    const TRect c = ContentRectOf(R, F.DropDown, F.DropDownBottom);
    TGPGraphics graphics(canvas.Handle());
    if (!F.Transparent) {
        FillBackground(graphics, F);
    }
    // Set after the background, so it serves the curved border and the focus outlines.
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    if (!F.Transparent && F.ShowBorder && F.BorderColor != clNone) {
        DrawBorder(graphics, F, rd);
    }
    if (F.Focused) {
        // The outlines nest: on a face from 0 to 60 the border spans 0 to 59, this one 1 to 58 and
        // the dotted one 2 to 57.
        DrawRoundRectOutline(graphics, kFocusColor, R.Left + 1, R.Top + 1, R.Width() - 3,
                             R.Height() - 3, rd);
        DrawRoundRectOutlineDotted(graphics, kFocusDotColor, R.Left + 2, R.Top + 2, R.Width() - 5,
                                   R.Height() - 5, rd);
    }

    const GlyphInfo glyph = GlyphOf(F);
    // Spacing is added only beside an actual glyph: 16 px with spacing 4 gives 20, no glyph gives
    // 0.
    const int iw = glyph.width > 0 ? glyph.width + F.Spacing : 0;
    F.Size = TPoint(iw, glyph.height);
    const String& text = F.Caption.isEmpty() ? F.WideCaption : F.Caption;
    const bool hasCaption = !text.isEmpty() && F.Font != nullptr;
    std::optional<FaceCaption> caption;
    TGPRectF box{};
    if (hasCaption) {
        // Has to precede the FaceCaption, whose constructor asks whether the canvas font is an
        // outline face.
        canvas.Font()->SetName(F.Font->Name());
        caption.emplace(graphics, F, text);
        const TGPRectF layout = F.MeasureOnly ? MakeGPRectF(VistaF(R.Left), VistaF(R.Top),
                                                            kMeasureExtent, kMeasureExtent)
                                              : ToLayout(c);
        box = caption->Measure(layout, c, glyph);
        // Text of 40 by 14 with a 16 px glyph and spacing 4 gives a width of 40 + 20 + 4 = 64 and
        // a height of max(18, 20) = 20.
        F.Size = TPoint(VistaRound(box.Width) + iw + F.Spacing,
                        std::max(VistaRound(box.Height) + F.Spacing, glyph.height + F.Spacing));
    }
    canvas.Brush()->SetStyle(bsClear);
    if (F.MeasureOnly) {
        return;
    }

    if (hasCaption) {
        CaptionPlace place =
            PlaceCaption(F.Layout, caption->Gdi(), c, box, iw, glyph.width, glyph.height);
        if (F.CaptionOverImage) {
            // The caption takes the whole face, drop-down part included, and is drawn after the
            // glyph so that it lies on top. Only a Graphic glyph is painted in this mode.
            place.text = ToLayout(R);
            if (glyph.kind == GlyphKind::Graphic && F.ShowImage) {
                PaintGlyph(F, glyph, place.glyph);
            }
        }
        if (F.ShowCaption) {
            caption->Draw(place.text);
        }
        if (F.ShowImage && !F.CaptionOverImage) {
            PaintGlyph(F, glyph, place.glyph);
        }
    } else if (F.ShowImage) {
        PaintGlyph(F, glyph,
                   CentredGlyphPoint(c, {glyph.width, glyph.height}, F.DropDown, F.DropDownBottom));
    }

    canvas.Brush()->SetStyle(bsClear);
    if (!F.DropDown) {
        return;
    }
    // The line needs a split and a border colour, while the arrow below is drawn for every
    // drop-down.
    if (F.DropDownSplit && F.SplitVisible && F.BorderColor != clNone) {
        canvas.Pen()->SetColor(F.BorderColor);
        DrawDropDownSplitLine(canvas, dd, F.DropDownBottom);
    }
    DrawVistaArrow(canvas, DropDownArrowPoint(dd), F.Enabled ? clBlack : kDisabledTextColor,
                   clWhite, F.ArrowDown);
}

}  // namespace AdvToolBar
