// The MDI child's buttons painted at the far end of a menu-bar toolbar: the styler's hot and
// pressed button faces, and the close, restore and minimize glyphs (grey for a box the child
// lacks), turned for a vertical toolbar.
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarGradients.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"

#include <initializer_list>

namespace AdvToolBar {

namespace {

// Paints up to three caption buttons into the rectangles the toolbar gives for them. For each
// button a face is chosen from its down and hot flags and filled and framed, and then the glyph is
// stroked on top, an order that matters because the fill would cover the glyph. In a face, clNone
// means that part isn't painted, so an idle button shows just its glyph over the toolbar. The
// glyphs are lists of strokes placed relative to the button's rectangle.
constexpr int kMDIFaceSteps = 40;
constexpr TColor kMDIDisabledGlyph = TColor(0x00808080);

// The defaults describe a face that paints nothing: no fill and no border.
struct TMDIFace {
    TColor from = clNone;
    TColor to = clNone;
    TColor border = clNone;
    TGradientDirection direction = gdVertical;
};

// Down is tested first, so a button that is both hot and pressed looks pressed. With neither flag
// the empty face is returned.
TMDIFace MDIButtonFace(const TButtonAppearance& Look, bool Hot, bool Down) {
    if (Down) {
        return {Look.ColorDown(), Look.ColorDownTo(), Look.BorderDownColor(),
                Look.GradientDirectionDown()};
    }
    if (Hot) {
        return {Look.ColorHot(), Look.ColorHotTo(), Look.BorderHotColor(),
                Look.GradientDirectionHot()};
    }
    return {};
}

void PaintMDIFace(TCanvas& Canvas, const TRect& R, const TMDIFace& Face) {
    // Two colours give a gradient and a start colour alone gives a solid fill. An end colour
    // without a start colour fills nothing.
    if (Face.from != clNone && Face.to != clNone) {
        DrawGradient(Canvas, Face.from, Face.to, kMDIFaceSteps, R, Face.direction == gdHorizontal);
    } else if (Face.from != clNone) {
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Brush()->SetColor(Face.from);
        // Rectangle draws its outline with the pen, so the pen takes the fill colour to keep an
        // earlier pen colour from showing as a frame.
        Canvas.Pen()->SetColor(Face.from);
        Canvas.Rectangle(R);
    }
    if (Face.border != clNone) {
        Canvas.Pen()->SetColor(Face.border);
        // With a clear brush, the second Rectangle adds the frame without painting over the fill
        // made above.
        Canvas.Brush()->SetStyle(bsClear);
        Canvas.Rectangle(R);
    }
}

// Each stroke starts at its first point and runs through the others.
using TMDIGlyph = std::initializer_list<std::initializer_list<TPoint>>;

void PaintMDIGlyph(TCanvas& Canvas, TMDIGlyph Strokes, TColor Color) {
    Canvas.Pen()->SetColor(Color);
    Canvas.Pen()->SetWidth(1);
    for (const std::initializer_list<TPoint>& stroke : Strokes) {
        bool first = true;
        for (const TPoint point : stroke) {
            first ? Canvas.MoveTo(point.X, point.Y) : Canvas.LineTo(point.X, point.Y);
            first = false;
        }
    }
}

void PaintMDICloseGlyph(TCanvas& Canvas, const TRect& R, TColor Color) {
    // Centres an 8-pixel glyph: a button 18 wide starts it 5 pixels in. An odd spare pixel goes to
    // the right, so a width of 19 leaves 5 before and 6 after.
    const int x = R.Left + (R.Width() - 8) / 2;
    const int y = R.Top + (R.Height() - 8) / 2;
    // Each diagonal is drawn twice, the second stroke starting one pixel further in and ending one
    // pixel short, which thickens the cross.
    PaintMDIGlyph(Canvas,
                  {{{x, y + 7}, {x + 8, y}},
                   {{x + 1, y + 7}, {x + 7, y}},
                   {{x, y + 1}, {x + 8, y + 8}},
                   {{x + 1, y + 1}, {x + 7, y + 8}}},
                  Color);
}

// Two windows, the back one up and to the far side.
void PaintMDIRestoreGlyph(TCanvas& Canvas, const TRect& R, bool Horizontal, TColor Color) {
    const int x = R.Left + (R.Width() - 8) / 2;
    const int y = R.Top + (R.Height() - 8) / 2;
    if (Horizontal) {
        PaintMDIGlyph(Canvas,
                      {{{x + 2, y}, {x + 8, y}},
                       {{x + 2, y + 1}, {x + 8, y + 1}},
                       {{x + 8, y}, {x + 8, y + 6}},
                       {{x, y + 3}, {x + 7, y + 3}},
                       {{x, y + 4}, {x + 7, y + 4}},
                       {{x, y + 4}, {x, y + 8}, {x + 6, y + 8}, {x + 6, y + 4}}},
                      Color);
        return;
    }
    // This is the horizontal glyph turned a quarter clockwise: its point (x + dx, y + dy) lands at
    // (r - 5 - dy, y + dx). For example, (x + 8, y + 6) becomes (r - 11, y + 8). A change to one
    // stroke list needs the same change in the other.
    const int r = R.Right;
    PaintMDIGlyph(Canvas,
                  {{{r - 5, y + 2}, {r - 5, y + 8}},
                   {{r - 6, y + 2}, {r - 6, y + 8}},
                   {{r - 5, y + 8}, {r - 11, y + 8}},
                   {{r - 8, y}, {r - 8, y + 7}},
                   {{r - 9, y}, {r - 9, y + 7}},
                   {{r - 9, y}, {r - 13, y}, {r - 13, y + 6}, {r - 9, y + 6}}},
                  Color);
}

// A doubled bar along the bottom, or along the left side on a vertical toolbar.
void PaintMDIMinimizeGlyph(TCanvas& Canvas, const TRect& R, bool Horizontal, TColor Color) {
    if (Horizontal) {
        const int x = R.Left + (R.Width() - 6) / 2;
        const int y = R.Bottom - 6;
        PaintMDIGlyph(Canvas, {{{x, y}, {x + 6, y}}, {{x, y + 1}, {x + 6, y + 1}}}, Color);
        return;
    }
    const int x = R.Left + 5;
    const int y = R.Top + (R.Height() - 6) / 2;
    PaintMDIGlyph(Canvas, {{{x, y}, {x, y + 6}}, {{x + 1, y}, {x + 1, y + 6}}}, Color);
}

}  // namespace

void TAdvCustomToolBar::PaintMDIButtons(TCanvas& Canvas) {
    // The child form is dereferenced right after this test, so the test has to stay first.
    if (!ShowsMDIButtons()) {
        return;
    }
    const TBorderIcons icons = MDIChildForm()->BorderIcons();
    const TButtonAppearance& look = *currentToolBarStyler_->ButtonAppearance();
    for (const TMDIButtonKind kind : {mdiClose, mdiMax, mdiMin}) {
        const TRect r = GetMDIButtonRect(kind);
        if (r.IsEmpty()) {
            continue;  // a child without a system menu shows none
        }
        PaintMDIFace(Canvas, r, MDIButtonFace(look, mdiButtons_[kind].hot, mdiButtons_[kind].down));
        const auto glyphColor = [&](TBorderIcon Needed) {
            // The border icons affect the glyph colour alone; the hot and pressed faces are chosen
            // without them.
            return (icons & Needed) != 0 ? clBlack : kMDIDisabledGlyph;
        };
        switch (kind) {
            case mdiClose:
                PaintMDICloseGlyph(Canvas, r, clBlack);
                break;
            case mdiMax:
                // The mdiMax button shows the restore glyph, while its colour depends on the
                // child's maximize box.
                PaintMDIRestoreGlyph(Canvas, r, IsHorizontal(), glyphColor(biMaximize));
                break;
            case mdiMin:
                PaintMDIMinimizeGlyph(Canvas, r, IsHorizontal(), glyphColor(biMinimize));
                break;
        }
    }
}

}  // namespace AdvToolBar
