/*
 * Decides which styler a menu paints through and gives the items their measuring and drawing
 * handlers. menuStyler_ is the assigned styler and currentStyler_ the one in force; when the
 * assignment is cleared or its styler freed, a new internal styler steps in. Assigning binds the
 * styler to the menu and asks for a free notification, and dropping it undoes both. Items are
 * hooked after loading, at the closing EndUpdate and on request. kIsMainMenu selects at compile
 * time what differs between main and popup menus.
 */
#include "office/menus/AdvMenuBase.h"

#include "office/menus/AdvMenuHooks.h"
#include "office/menus/AdvMenuStyler.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"

#include <type_traits>
#include <utility>

namespace {

template <typename Base>
constexpr bool kIsMainMenu = std::is_same_v<Base, TMainMenu>;

}  // namespace

String AdvMenuVersionText(std::uint32_t VersionNr) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg((VersionNr >> 24) & 0xFF)
        .arg((VersionNr >> 16) & 0xFF)
        .arg((VersionNr >> 8) & 0xFF)
        .arg(VersionNr & 0xFF);
}

template <typename Base>
TAdvMenuBase<Base>::TAdvMenuBase(TComponent* AOwner) : Base(AOwner) {
    this->SetOwnerDraw(true);
    CreateInternalStyler();
}

template <typename Base>
TAdvMenuBase<Base>::~TAdvMenuBase() {
    if (TCustomAdvMenuStyler* const assigned = std::exchange(menuStyler_, nullptr)) {
        this->RemoveFreeNotification(assigned);
        Release(assigned);
    }
    currentStyler_ = nullptr;
    FreeInternalStyler();
}

template <typename Base>
void TAdvMenuBase<Base>::CreateInternalStyler() {
    menuStyler_ = nullptr;
    FreeInternalStyler();  // one kept while loading and no longer in force
    TCustomAdvMenuStyler* styler = nullptr;
    if constexpr (kIsMainMenu<Base>) {
        styler = new TAdvMenuStyler(this);
    } else {
        styler = new TCustomAdvMenuStyler(this);
    }
    styler->SetName(QStringLiteral("InternalMenuStyler"));
    styler->SetSubComponent(true);
    internalStyler_ = styler;
    // A null menuStyler_ with currentStyler_ equal to internalStyler_ is how the menu records that
    // nothing is assigned. The new styler is not yet bound to the menu; SetMenuStyler does that
    // itself afterwards.
    currentStyler_ = styler;
}

template <typename Base>
void TAdvMenuBase<Base>::FreeInternalStyler() {
    // The field is cleared before the delete, so code reached from the styler's destructor finds
    // no half-destroyed styler in it.
    delete std::exchange(internalStyler_, nullptr);
}

template <typename Base>
void TAdvMenuBase<Base>::Release(TCustomAdvMenuStyler* Styler) {
    // Left bound, the styler would go on telling this menu of its changes after the menu is
    // gone, since the free notification between them has been taken away.
    if (Styler->Menu() == static_cast<TMenu*>(this)) {
        Styler->SetMenu(nullptr);
    }
}

template <typename Base>
void TAdvMenuBase<Base>::SetMenuStyler(TCustomAdvMenuStyler* Value) {
    // Writing null while the internal styler is in force also ends here, so that styler is not
    // replaced by a fresh one.
    if (Value == menuStyler_) {
        return;
    }
    if (menuStyler_ != nullptr && menuStyler_ != internalStyler_) {
        this->RemoveFreeNotification(menuStyler_);
        Release(menuStyler_);
    }
    if (Value != nullptr) {
        // An internal styler still loading is kept, since its properties may yet be read in;
        // Loaded frees it once it is no longer in force.
        if (internalStyler_ != nullptr && !internalStyler_->HasState(csLoading)) {
            FreeInternalStyler();
        }
        menuStyler_ = Value;
        currentStyler_ = Value;
        this->FreeNotification(Value);
    } else {
        CreateInternalStyler();
    }
    // Serves both branches: it binds the assigned styler or the internal one just created.
    currentStyler_->SetMenu(this);
    if constexpr (kIsMainMenu<Base>) {
        // Through the styler's binding: a styler dropped later tells no menu.
        TCustomAdvMenuStyler* const styler = currentStyler_;
        styler->Font()->OnChange = [styler](TObject*) { RefreshMenuStyle(styler->Menu(), false); };
    }
}

template <typename Base>
void TAdvMenuBase<Base>::SetDisabledImages(TCustomImageList* Value) {
    if (Value == disabledImages_) {
        return;
    }
    if (disabledImages_ != nullptr) {
        this->RemoveFreeNotification(disabledImages_);
    }
    disabledImages_ = Value;
    if (Value != nullptr) {
        this->FreeNotification(Value);
    }
}

template <typename Base>
void TAdvMenuBase<Base>::BeginUpdate() {
    menuUpdating_ = true;
    ++updateRef_;
}

template <typename Base>
void TAdvMenuBase<Base>::EndUpdate() {
    // Two BeginUpdate calls need two EndUpdate calls: the first lowers the count from 2 to 1 and
    // returns, the second reaches 0 and hooks the items. A surplus call leaves the count at 0 but
    // still hooks.
    if (updateRef_ > 0) {
        --updateRef_;
    }
    if (updateRef_ != 0) {
        return;
    }
    HookItems();
    if constexpr (kIsMainMenu<Base>) {
        if (const HWND window = this->WindowHandle()) {
            DrawMenuBar(window);
        }
    }
    // Cleared last, so a MenuChanged that arrives during the hooking or the redraw still counts as
    // part of the update.
    menuUpdating_ = false;
}

template <typename Base>
void TAdvMenuBase<Base>::HookItems(TMenuItem* Item) {
    // The handlers are built anew at each call but carry the same identity of menu and routine, so
    // hooking again leaves items that already have them unchanged.
    TAdvancedMenuDrawItemEvent draw;
    if constexpr (kIsMainMenu<Base>) {
        draw = MainDrawItemHandler(this);
    } else {
        draw = PopupDrawItemHandler(this);
    }
    // The root item stands for all of them.
    HookMenuItemsOwnerDraw(this, Item == this->Items() ? nullptr : Item, true, true, draw,
                           ExpandItemWidthHandler(this));
}

template <typename Base>
void TAdvMenuBase<Base>::Loaded() {
    Base::Loaded();
    this->SetOwnerDraw(true);
    // Has to follow Base::Loaded, because HookMenuItemsOwnerDraw does nothing while the menu is
    // loading.
    HookItems();
    if (internalStyler_ != nullptr && internalStyler_ != currentStyler_) {
        FreeInternalStyler();
    }
}

template <typename Base>
void TAdvMenuBase<Base>::Notification(TComponent* AComponent, TOperation Operation) {
    Base::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || AComponent == nullptr) {
        return;
    }
    if (AComponent == menuStyler_) {
        // A menu being destroyed creates no new styler; it falls back on the internal one it has
        // left, which may be none.
        if (this->HasState(csDestroying)) {
            menuStyler_ = nullptr;
            currentStyler_ = internalStyler_;
        } else {
            CreateInternalStyler();
        }
    }
    if (AComponent == disabledImages_) {
        disabledImages_ = nullptr;
    }
}

// The member functions are defined in this source file, so a further menu base needs its own
// instantiation here to link.
template class TAdvMenuBase<TMainMenu>;
template class TAdvMenuBase<TPopupMenu>;
