/*
 * Draws the customize dialog's button glyphs in code as small line drawings. CustomizerGlyph makes
 * a bitmap of one or two square cells side by side, as CustomizerGlyphFrames decides, and draws
 * the strokes from GlyphStrokes into each cell, black in the first and gray in the second.
 */
#include "office/customizer/CustomizeDialogGlyphs.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"

#include <vector>

namespace AdvToolBar {

namespace {

constexpr int kGlyphCell = 16;

struct TGlyphStroke {
    int x1, y1, x2, y2;
};

// The strokes of each glyph in a 16 x 16 cell; a stroke leaves out its end pixel.
std::vector<TGlyphStroke> GlyphStrokes(TCustomizerGlyph Kind) {
    switch (Kind) {
        case TCustomizerGlyph::Top:
            // The first stroke runs from x 3 to 13 and so paints pixels 3 to 12.
            return {{3, 3, 13, 3}, {8, 5, 8, 14}, {4, 9, 8, 5}, {12, 9, 8, 5}};
        case TCustomizerGlyph::Up:
            return {{8, 3, 8, 14}, {4, 7, 8, 3}, {12, 7, 8, 3}};
        case TCustomizerGlyph::Down:
            return {{8, 2, 8, 13}, {4, 9, 8, 13}, {12, 9, 8, 13}};
        case TCustomizerGlyph::Bottom:
            return {{8, 2, 8, 11}, {4, 7, 8, 11}, {12, 7, 8, 11}, {3, 13, 13, 13}};
        case TCustomizerGlyph::AddButton:
            return {{8, 3, 8, 14}, {3, 8, 14, 8}};
        case TCustomizerGlyph::AddGlowButton:
            // Each side of the box starts where the previous one ended, which paints the corner
            // that stroke left out.
            return {{2, 2, 13, 2}, {13, 2, 13, 13}, {13, 13, 2, 13},
                    {2, 13, 2, 2}, {8, 5, 8, 11},   {5, 8, 11, 8}};
        case TCustomizerGlyph::Separator:
            return {{7, 2, 7, 14}, {9, 2, 9, 14}};
        case TCustomizerGlyph::Delete:
            return {{4, 4, 12, 12}, {12, 4, 4, 12}};
        case TCustomizerGlyph::Clear:
            return {{4, 3, 12, 11}, {12, 3, 4, 11}, {2, 13, 14, 13}};
        case TCustomizerGlyph::Edit:
            return {{3, 12, 12, 3}, {4, 12, 13, 3}, {3, 12, 3, 14}, {3, 13, 6, 13}};
    }
    // Reached only for a value outside the enumeration; the glyph is then plain background.
    return {};
}

}  // namespace

int CustomizerGlyphFrames(TCustomizerGlyph Kind) {
    // The separator gets the black frame only, so its bitmap is 16 pixels wide instead of 32.
    return Kind == TCustomizerGlyph::Separator ? 1 : 2;
}

std::unique_ptr<TBitmap> CustomizerGlyph(TCustomizerGlyph Kind) {
    const int frames = CustomizerGlyphFrames(Kind);
    auto glyph = std::make_unique<TBitmap>(kGlyphCell * frames, kGlyphCell);
    TCanvas& canvas = *glyph->Canvas();
    canvas.Brush()->SetColor(clFuchsia);
    canvas.FillRect(TRect(0, 0, kGlyphCell * frames, kGlyphCell));
    // One colour per frame; a larger frame count needs another entry here.
    const TColor looks[] = {clBlack, clGray};
    for (int frame = 0; frame < frames; ++frame) {
        canvas.Pen()->SetColor(looks[frame]);
        // Strokes are given relative to their cell, so the second frame shifts them 16 pixels
        // right: x 3 becomes 19.
        const int left = frame * kGlyphCell;
        for (const TGlyphStroke& stroke : GlyphStrokes(Kind)) {
            canvas.MoveTo(left + stroke.x1, stroke.y1);
            canvas.LineTo(left + stroke.x2, stroke.y2);
        }
    }
    return glyph;
}

}  // namespace AdvToolBar
