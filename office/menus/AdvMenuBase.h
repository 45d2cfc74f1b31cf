// What the Office main and popup menus share: owner-draw, the styler in force (an assigned one
// or the menu's internal one), the update count, the settings the painting reads through
// IAdvMenu, the hooking of the item handlers, loading, and the free notifications of the
// styler and the disabled images.
#pragma once

#include "office/menus/AdvMenuInterface.h"
#include "platform/core/Classes.h"
#include "platform/ui/MenuItem.h"

#include <cstdint>

class TCustomAdvMenuStyler;
class TCustomImageList;

// The version both menus report, a byte per part, high byte first.
inline constexpr std::uint32_t kAdvMenuVersionNr = 0x02050501;
// "2.5.5.1" for kAdvMenuVersionNr.
String AdvMenuVersionText(std::uint32_t VersionNr);

template <typename Base>
class TAdvMenuBase : public Base, public IAdvMenu {
public:
    ~TAdvMenuBase() override;

    // The styler assigned; none while the internal one is in force. A styler written here is
    // bound to the menu, and one the menu drops is unbound again when bound to it.
    TCustomAdvMenuStyler* MenuStyler() const { return menuStyler_; }
    void SetMenuStyler(TCustomAdvMenuStyler* Value) override;
    // The styler in force: never none.
    TCustomAdvMenuStyler* CurrentMenuStyler() const { return currentStyler_; }
    // The internal styler, while the menu has one.
    TCustomAdvMenuStyler* InternalMenuStyler() const { return internalStyler_; }

    bool ShowNotes() const { return showNotes_; }
    bool IntlKeybShortCuts() const { return intlKeybShortCuts_; }
    std::uint8_t Opacity() const { return opacity_; }
    // Item changes hook the changed item (and refresh the main menu) at once.
    bool DirectUpdate() const { return directUpdate_; }
    void SetDirectUpdate(bool Value) { directUpdate_ = Value; }
    // The images disabled items are drawn from (not owned; forgotten when freed).
    TCustomImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TCustomImageList* Value);
    // "2.5.5.1"; writing does nothing.
    String Version() const { return AdvMenuVersionText(GetVersionNr()); }
    void SetVersion(const String&) {}
    static constexpr std::uint32_t GetVersionNr() { return kAdvMenuVersionNr; }

    // Between the first BeginUpdate and the EndUpdate that brings the count back to 0. The
    // last EndUpdate hooks every item (and redraws a main menu's bar).
    bool MenuUpdating() const { return menuUpdating_; }
    int UpdateCount() const { return updateRef_; }
    void BeginUpdate();
    void EndUpdate();

    // Gives Item and the items under it (every item for none) the menu's handlers, keeping the
    // handlers an item has of its own.
    void HookItems(TMenuItem* Item = nullptr);

    // ---- IAdvMenu ----
    void UpdateItems() override { Base::UpdateItems(); }
    TComponent* GetMenuObject() override { return this; }
    TCustomAdvMenuStyler* GetMenuStyler() override { return menuStyler_; }
    TCustomAdvMenuStyler* GetCurrentMenuStyler() override { return currentStyler_; }
    std::uint8_t GetOpacity() override { return opacity_; }
    void SetOpacity(std::uint8_t Value) override { opacity_ = Value; }
    bool GetShowNotes() override { return showNotes_; }
    void SetShowNotes(bool Value) override { showNotes_ = Value; }
    bool GetIntlKeybShortCuts() override { return intlKeybShortCuts_; }
    void SetIntlKeybShortCuts(bool Value) override { intlKeybShortCuts_ = Value; }
    TCustomImageList* GetDisabledImages() override { return disabledImages_; }

protected:
    explicit TAdvMenuBase(TComponent* AOwner);

    // RefreshMenuStyle on this menu.
    void RefreshStyle(bool Rebuild) { RefreshMenuStyle(static_cast<IAdvMenu*>(this), Rebuild); }

    // Owner-draw again, every item hooked, an internal styler not in force freed.
    void Loaded() override;
    // A freed assigned styler of another owner gives way to a new internal one (not bound);
    // freed disabled images are forgotten.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void CreateInternalStyler();
    void FreeInternalStyler();
    // Unbinds a styler the menu no longer paints through, when it is bound to this menu.
    void Release(TCustomAdvMenuStyler* Styler);

    TCustomAdvMenuStyler* menuStyler_ = nullptr;
    TCustomAdvMenuStyler* internalStyler_ = nullptr;  // owned by the menu as component
    TCustomAdvMenuStyler* currentStyler_ = nullptr;
    std::uint8_t opacity_ = 255;
    bool showNotes_ = true;
    bool menuUpdating_ = false;
    int updateRef_ = 0;
    bool directUpdate_ = false;
    TCustomImageList* disabledImages_ = nullptr;
    bool intlKeybShortCuts_ = false;
};
