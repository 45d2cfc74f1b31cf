// TMenuItem: one entry of a main or popup menu, and the list of its own sub-items. A caption
// of "-" makes a separator; "&" marks the accelerator. Items can be drawn by their owner
// through OnMeasureItem and OnAdvancedDrawItem (or OnDrawItem) on our canvas.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/MenuHandles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

QV_DECLARE_EXCEPTION(EMenuError, Exception)

class TBasicAction;
class TBitmap;
class TCanvas;
class TMenu;
class TMenuActionLink;

// A key with its shift keys: the virtual key in the low byte, scShift, scCtrl and scAlt above.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;
TShortCut ShortCut(std::uint16_t Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, std::uint16_t& Key, TShiftState& Shift);
// "Ctrl+S", "Shift+Del", "F5" ...; empty for scNone.
String ShortCutToText(TShortCut ShortCut);

// The state an owner-drawn item is drawn in.
enum TOwnerDrawStateFlag : std::uint32_t {
    odSelected = 1u << 0,
    odGrayed = 1u << 1,
    odDisabled = 1u << 2,
    odChecked = 1u << 3,
    odFocused = 1u << 4,
    odDefault = 1u << 5,
    odHotLight = 1u << 6,
    odInactive = 1u << 7,
    odNoAccel = 1u << 8,
    odNoFocusRect = 1u << 9,
};
using TOwnerDrawState = std::uint32_t;

// Where an item of a popup stands: below the one before it, or at the top of a new column
// (mbBarBreak also draws a divider before that column).
enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

using TMenuMeasureItemEvent =
    std::function<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)>;
using TMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas* ACanvas, TRect ARect, bool Selected)>;
using TAdvancedMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State)>;

// Who a measure or draw handler is: the object it works for and its routine (any address that
// names the routine). Handlers are functions and cannot be compared; an identity can.
struct TMenuHandlerIdentity {
    const void* Object = nullptr;
    const void* Routine = nullptr;
    bool operator==(const TMenuHandlerIdentity&) const = default;
};

template <typename Event>
struct TIdentifiedMenuHandler {
    Event Handler;
    TMenuHandlerIdentity Identity;
    template <typename... Args>
    void operator()(Args&&... Arguments) const {
        Handler(std::forward<Args>(Arguments)...);
    }
};

// The handler carrying its identity; the identity goes with it through copies and is lost
// once another function is assigned in its place.
template <typename Event>
Event IdentifiedMenuHandler(Event Handler, TMenuHandlerIdentity Identity) {
    return Event(TIdentifiedMenuHandler<Event>{std::move(Handler), Identity});
}
// The identity a handler was made with; empty for any other function or none.
template <typename Event>
TMenuHandlerIdentity MenuHandlerIdentity(const Event& Handler) {
    const auto* const identified = Handler.template target<TIdentifiedMenuHandler<Event>>();
    return identified != nullptr ? identified->Identity : TMenuHandlerIdentity{};
}

// Whether a menu or an item does something by itself (maAutomatic), not (maManual), or as its
// parent does (maParent): accelerator keys, the hiding of needless separator lines.
enum TMenuAutoFlag { maAutomatic, maManual, maParent };

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    // Leaves its parent item and frees its sub-items.
    ~TMenuItem() override;

    // ---- sub-items ----
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int Index) const;
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    // Takes the item out of this list without freeing it.
    void Remove(TMenuItem* Item);
    // Takes the item at Index out without freeing it.
    void Delete(int Index);
    // Frees every sub-item.
    void Clear();
    int IndexOf(const TMenuItem* Item) const;
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const { return parent_ != nullptr ? parent_->IndexOf(this) : -1; }
    // The menu whose item tree holds this item, or nullptr.
    TMenu* GetParentMenu() const;
    // The handle of the list of sub-items, made on first use; none for an item without
    // sub-items (the root item of a menu always has one). It goes with the item, or when the
    // last sub-item leaves.
    HMENU Handle() const;
    // The item at any depth below this one whose list of sub-items has the handle, or nullptr.
    TMenuItem* FindByHandle(HMENU Menu) const;
    // The item's command number: unique among the items, fixed for the item's life.
    UINT Command() const { return command_; }

    // ---- properties ----
    const String& Caption() const { return caption_; }
    void SetCaption(const String& Value);
    bool IsLine() const { return caption_ == QStringLiteral("-"); }
    bool Checked() const { return checked_; }
    // A radio item that becomes checked unchecks the radio items of its group beside it.
    void SetChecked(bool Value);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool Value);
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool Value) { autoCheck_ = Value; }
    std::uint8_t GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(std::uint8_t Value);
    bool Default() const { return default_; }
    // Only one item of a list is the default one.
    void SetDefault(bool Value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut Value);
    const String& Hint() const { return hint_; }
    void SetHint(const String& Value) { hint_ = Value; }
    // Created on first use; owned by the item.
    TBitmap* Bitmap();
    bool HasBitmap() const;
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    THelpContext HelpContext() const { return helpContext_; }
    void SetHelpContext(THelpContext Value) { helpContext_ = Value; }
    TMenuBreak Break() const { return break_; }
    void SetBreak(TMenuBreak Value);
    // maAutomatic: this separator is not shown where it would stand first or last among the
    // shown items of its list, or next to another shown separator. maParent (the default)
    // takes the parent item's setting; the root item's maParent keeps every line.
    TMenuAutoFlag AutoLineReduction() const { return autoLineReduction_; }
    void SetAutoLineReduction(TMenuAutoFlag Value);
    // The sub-items the list shows, in order: the visible ones less the separators that line
    // reduction takes away. Every view of the list (menu windows, Qt menus, handle positions)
    // shows these.
    std::vector<TMenuItem*> ShownItems() const;

    // ---- action ----
    // Links the item to an action (nullptr unlinks): the item takes the action's caption,
    // enabled, checked, visible, image index, hint, short cut, help context and AutoCheck,
    // and a click executes the action.
    TBasicAction* Action() const;
    void SetAction(TBasicAction* Value);
    // The action's state copied into the item; with CheckDefaults only where the item still
    // has its default.
    virtual void ActionChange(TObject* Sender, bool CheckDefaults);

    // Runs OnClick, or else the linked action (after toggling Checked for an AutoCheck item
    // whose action does not check itself).
    virtual void Click();
    // Finds the enabled item (this one or below) with the short cut.
    TMenuItem* FindShortCut(TShortCut Value);

    // ---- owner drawing ----
    // True when the item is to be drawn by its owner: its menu is OwnerDraw or the item has a
    // drawing handler.
    bool IsOwnerDrawn() const;
    // Whether an item below this one, at any depth, is drawn by its owner (its menu then opens
    // in menu windows).
    bool HasOwnerDrawnItem() const;
    // The item's size: the default one, then OnMeasureItem may change it.
    virtual void MeasureItem(TCanvas* ACanvas, int& Width, int& Height);
    // OnMeasureItem alone, on the size given (a measure request that brings its own start).
    void DoMeasureItem(TCanvas* ACanvas, int& Width, int& Height);
    // Draws through OnAdvancedDrawItem, else OnDrawItem, else the default look.
    virtual void AdvancedDrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State,
                                  bool TopLevel);

    TNotifyEvent OnClick;
    TMenuMeasureItemEvent OnMeasureItem;
    TMenuDrawItemEvent OnDrawItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

protected:
    // Tells the menu that the item (or the tree, with Rebuild) changed.
    void MenuChanged(bool Rebuild);

private:
    void DrawDefault(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State) const;
    void UncheckRadioSiblings();
    // A separator whose setting, resolved through its parents, is maAutomatic.
    bool ReducesLine() const;
    void ReleaseHandle() const;

    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    TMenu* menu_ = nullptr;  // set on the root item of a menu
    mutable HMENU handle_ = nullptr;
    const UINT command_;
    String caption_;
    String hint_;
    bool checked_ = false;
    bool radioItem_ = false;
    bool autoCheck_ = false;
    bool default_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::uint8_t groupIndex_ = 0;
    TShortCut shortCut_ = scNone;
    int imageIndex_ = -1;
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TMenuActionLink> actionLink_;
    THelpContext helpContext_ = 0;
    TMenuBreak break_ = mbNone;
    TMenuAutoFlag autoLineReduction_ = maParent;

    friend class TMenu;
};
