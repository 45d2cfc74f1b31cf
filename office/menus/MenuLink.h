// The menu a styler part tells of the changes that alter the menu's look.
#pragma once

class TMenu;

class TMenuLink {
public:
    // The bound menu (not owned); none until the styler binds one.
    TMenu* Menu() const { return menu_; }
    // Used by the styler's binding.
    void BindMenu(TMenu* Value) { menu_ = Value; }

    // The menu paints again with the new look.
    void RefreshMenu() const;
    // The menu re-creates its items, so they are measured again.
    void RebuildMenu() const;

private:
    TMenu* menu_ = nullptr;
};
