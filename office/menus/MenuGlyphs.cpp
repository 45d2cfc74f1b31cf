/*
 * Loads three resource bitmaps per object and lets callers replace them by copy, so the object
 * keeps its own bitmaps throughout. The setters share one helper for this.
 */
#include "office/menus/MenuGlyphs.h"

#include "platform/graphics/Bitmap.h"

namespace {

std::unique_ptr<TBitmap> LoadGlyph(const char* ResourceName) {
    auto glyph = std::make_unique<TBitmap>();
    glyph->LoadFromResourceName(QString::fromLatin1(ResourceName));
    glyph->SetTransparent(true);
    return glyph;
}

}  // namespace

TMenuGlyphs::TMenuGlyphs(TMenu* Menu)
    : subMenu_(LoadGlyph(kSubMenuGlyphResource)),
      check_(LoadGlyph(kCheckGlyphResource)),
      radio_(LoadGlyph(kRadioGlyphResource)) {
    BindMenu(Menu);
}

TMenuGlyphs::~TMenuGlyphs() = default;

// Transparency is set after the copy, so the glyph ends up transparent whatever setting the source
// brought. The refresh comes last, when the bitmap is finished.
void TMenuGlyphs::CopyGlyph(TBitmap& Glyph, TBitmap* Value) {
    Glyph.Assign(Value);
    Glyph.SetTransparent(true);
    RefreshMenu();
}

void TMenuGlyphs::SetSubMenu(TBitmap* Value) {
    CopyGlyph(*subMenu_, Value);
}

void TMenuGlyphs::SetCheck(TBitmap* Value) {
    CopyGlyph(*check_, Value);
}

void TMenuGlyphs::SetRadio(TBitmap* Value) {
    CopyGlyph(*radio_, Value);
}

void TMenuGlyphs::Assign(TPersistent* Source) {
    if (auto* glyphs = dynamic_cast<TMenuGlyphs*>(Source)) {
        subMenu_->Assign(glyphs->SubMenu());
        check_->Assign(glyphs->Check());
        radio_->Assign(glyphs->Radio());
    }
}
