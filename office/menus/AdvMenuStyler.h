// The menu styler: the whole look of the owner-drawn menus, in sub-objects that tell the
// bound menu when a setting changes its look.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "office/menus/ButtonAppearance.h"
#include "office/menus/GradientBars.h"
#include "office/menus/MenuGlyphs.h"
#include "office/menus/SideBar.h"
#include "platform/core/Classes.h"

#include <cstdint>
#include <memory>

class TBitmap;
class TFont;
class TMenu;

class TCustomAdvMenuStyler : public TComponent {
public:
    explicit TCustomAdvMenuStyler(TComponent* AOwner);
    ~TCustomAdvMenuStyler() override;

    // Sub-objects: the setters copy the value in with Assign and refresh the menu.
    TBackground* Background() const { return background_.get(); }
    void SetBackground(TBackground* Value);
    TMenuGlyphs* Glyphs() const { return glyphs_.get(); }
    void SetGlyphs(TMenuGlyphs* Value);
    TIconBar* IconBar() const { return iconBar_.get(); }
    void SetIconBar(TIconBar* Value);
    TRootItem* RootItem() const { return rootItem_.get(); }
    void SetRootItem(TRootItem* Value);
    TSelectedItem* SelectedItem() const { return selectedItem_.get(); }
    void SetSelectedItem(TSelectedItem* Value);
    TSeparator* Separator() const { return separator_.get(); }
    void SetSeparator(TSeparator* Value);
    // These rebuild the menu.
    TSideBar* SideBar() const { return sideBar_.get(); }
    void SetSideBar(TSideBar* Value);
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    TFont* NotesFont() const { return notesFont_.get(); }
    void SetNotesFont(TFont* Value);
    TAntiAlias AntiAlias() const { return antiAlias_; }
    void SetAntiAlias(TAntiAlias Value);
    bool UseSystemFont() const { return useSystemFont_; }
    void SetUseSystemFont(bool Value);
    // Only stored.
    TColor MenuBorderColor() const { return menuBorderColor_; }
    void SetMenuBorderColor(TColor Value) { menuBorderColor_ = Value; }
    TButtonAppearance* ButtonAppearance() const { return buttonAppearance_.get(); }
    void SetButtonAppearance(TButtonAppearance* Value) { buttonAppearance_->Assign(Value); }
    // The cached popup background picture, and the Background change stamp it was rendered at.
    TBitmap* BackgroundBitmap() const { return backgroundBitmap_.get(); }
    std::uint32_t BackgroundBitmapStamp() const { return backgroundBitmapStamp_; }
    void SetBackgroundBitmapStamp(std::uint32_t Value) { backgroundBitmapStamp_ = Value; }

    // The bound menu (not owned): binds every sub-object to it and refreshes it; forgotten
    // when the menu is freed.
    TMenu* Menu() const { return menu_; }
    void SetMenu(TMenu* Value);

    // Copies the look of another styler (not AntiAlias, MenuBorderColor, ButtonAppearance or
    // the menu); any other source is ignored.
    void Assign(TPersistent* Source) override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Refresh() const;
    void Rebuild() const;

    bool useSystemFont_ = true;
    std::unique_ptr<TSeparator> separator_;
    std::unique_ptr<TBackground> background_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TIconBar> iconBar_;
    std::unique_ptr<TMenuGlyphs> glyphs_;
    std::unique_ptr<TRootItem> rootItem_;
    std::unique_ptr<TSelectedItem> selectedItem_;
    std::unique_ptr<TSideBar> sideBar_;
    TColor menuBorderColor_ = 0x7C7C94;
    TMenu* menu_ = nullptr;
    // The component the bound menu is, to recognise it in its free notification, when its
    // menu part is already gone.
    TComponent* menuComponent_ = nullptr;
    std::unique_ptr<TBitmap> backgroundBitmap_;
    std::uint32_t backgroundBitmapStamp_ = 0;
    std::unique_ptr<TFont> notesFont_;
    TAntiAlias antiAlias_ = aaNone;
    std::unique_ptr<TButtonAppearance> buttonAppearance_;
};

// The styler with everything published.
class TAdvMenuStyler : public TCustomAdvMenuStyler {
public:
    using TCustomAdvMenuStyler::TCustomAdvMenuStyler;
};
