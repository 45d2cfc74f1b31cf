// The three small glyphs of the menus: the sub-menu arrow and the check and radio marks,
// 1-bit bitmaps whose set pixels take the canvas's font colour.
#pragma once

#include "office/menus/MenuLink.h"
#include "platform/core/Classes.h"

#include <memory>

class TBitmap;

// The names of the glyphs' bitmap resources.
inline constexpr const char* kSubMenuGlyphResource = "ADVSUBMENUITEM";
inline constexpr const char* kCheckGlyphResource = "ADVCHECKITEM";
inline constexpr const char* kRadioGlyphResource = "ADVRADIOITEM";

class TMenuGlyphs : public TPersistent, public TMenuLink {
public:
    // Loads the three glyphs; one whose resource is missing stays an empty bitmap.
    explicit TMenuGlyphs(TMenu* Menu);
    ~TMenuGlyphs() override;

    TBitmap* SubMenu() const { return subMenu_.get(); }
    TBitmap* Check() const { return check_.get(); }
    TBitmap* Radio() const { return radio_.get(); }
    // Each copies the bitmap in, marks it transparent and refreshes the menu.
    void SetSubMenu(TBitmap* Value);
    void SetCheck(TBitmap* Value);
    void SetRadio(TBitmap* Value);

    // Copies the three bitmaps of other glyphs; any other source is ignored.
    void Assign(TPersistent* Source) override;

private:
    void CopyGlyph(TBitmap& Glyph, TBitmap* Value);

    std::unique_ptr<TBitmap> subMenu_;
    std::unique_ptr<TBitmap> check_;
    std::unique_ptr<TBitmap> radio_;
};
