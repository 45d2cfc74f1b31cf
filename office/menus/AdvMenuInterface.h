// The interface through which the menu styler and the painting reach an owner-drawn menu.
// Asked for with dynamic_cast; no reference counting (the component owns itself).
#pragma once

#include <cstdint>
#include <functional>

class TComponent;
class TCustomAdvMenuStyler;
class TCustomImageList;
class TMenu;

class IAdvMenu {
public:
    // Re-creates every item handle, so each item is measured and painted again.
    virtual void UpdateItems() = 0;
    virtual TComponent* GetMenuObject() = 0;
    virtual TCustomAdvMenuStyler* GetMenuStyler() = 0;
    virtual TCustomAdvMenuStyler* GetCurrentMenuStyler() = 0;
    virtual void SetMenuStyler(TCustomAdvMenuStyler* Value) = 0;
    virtual std::uint8_t GetOpacity() = 0;
    virtual void SetOpacity(std::uint8_t Value) = 0;
    virtual bool GetShowNotes() = 0;
    virtual void SetShowNotes(bool Value) = 0;
    virtual bool GetIntlKeybShortCuts() = 0;
    virtual void SetIntlKeybShortCuts(bool Value) = 0;
    // The images disabled items are drawn from; none for none.
    virtual TCustomImageList* GetDisabledImages() = 0;

protected:
    ~IAdvMenu() = default;
};

// Tells the menu its style changed; with Rebuild its items are re-created first. A main menu
// then takes its form's MDI client over, when it has not yet. Nothing for none.
void RefreshMenuStyle(IAdvMenu* Menu, bool Rebuild);
// The same for a menu that may not have the interface (then nothing happens).
void RefreshMenuStyle(TMenu* Menu, bool Rebuild);

// Test hook: sees every RefreshMenuStyle call that reaches a menu while it lives (the refresh
// itself changes nothing a test could see until menus paint). An inner scope replaces the
// outer one until it ends.
class ScopedMenuStyleWatch {
public:
    using TWatcher = std::function<void(IAdvMenu* Menu, bool Rebuild)>;
    explicit ScopedMenuStyleWatch(TWatcher Watcher);
    ~ScopedMenuStyleWatch();
    ScopedMenuStyleWatch(const ScopedMenuStyleWatch&) = delete;
    ScopedMenuStyleWatch& operator=(const ScopedMenuStyleWatch&) = delete;

private:
    TWatcher previous_;
};
