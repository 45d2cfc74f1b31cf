// The glyphs of the customize dialog's ten speed buttons: small line drawings, one frame for
// the enabled look and one in grey for the disabled look (the separator button has one).
#pragma once

#include <memory>

class TBitmap;

namespace AdvToolBar {

enum class TCustomizerGlyph {
    Top,
    Up,
    Down,
    Bottom,
    AddButton,
    AddGlowButton,
    Separator,
    Delete,
    Clear,
    Edit
};

// The glyph strip; its bottom-left pixel (the transparent colour) stays clear.
std::unique_ptr<TBitmap> CustomizerGlyph(TCustomizerGlyph Kind);
// The frames in the strip: 1 for the separator button, else 2.
int CustomizerGlyphFrames(TCustomizerGlyph Kind);

}  // namespace AdvToolBar
