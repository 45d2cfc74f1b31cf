// TMenu (the item tree shared by both kinds of menu), TMainMenu (a form's menu bar) and the
// building of the Qt menus that show them.
#pragma once

#include "platform/core/Classes.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/WindowPaint.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QMenu;
class QWidget;
class TCustomImageList;

class TMenu {
public:
    TMenu();
    virtual ~TMenu();
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;

    // The root item; its sub-items are the menu's items.
    TMenuItem* Items() const { return items_.get(); }
    // The handle of the menu's list of items; it goes with the menu.
    HMENU Handle() const { return items_->Handle(); }
    // Every item of the menu is drawn by its owner.
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool Value);
    // The images an item's ImageIndex picks from (not owned; forgotten when freed).
    TCustomImageList* Images() const;
    void SetImages(TCustomImageList* Value);
    // What the item shows as its picture: its image in its menu's Images when the index is
    // valid there, else its Bitmap; null for none.
    static QImage ItemImage(TMenuItem* Item);

    // A right-to-left menu draws its captions right-aligned in right-to-left reading order;
    // owner-drawn items ask IsRightToLeft.
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode Value);
    bool IsRightToLeft() const { return biDiMode_ != bdLeftToRight; }
    // Stored for the menus that copy it.
    TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }
    void SetAutoHotkeys(TMenuAutoFlag Value) { autoHotkeys_ = Value; }

    // The component the menu is (for events and the item's GetParentMenu users).
    virtual TComponent* MenuComponent() = 0;
    // The item (at any depth) with the short cut, or nullptr; disabled items do not count.
    TMenuItem* FindItemByShortCut(TShortCut Value) const;
    // The item (at any depth) with the command, or nullptr.
    TMenuItem* FindItemByCommand(UINT Command) const;
    // Clicks the item with the short cut; true when there was one.
    bool IsShortCut(std::uint16_t Key, TShiftState Shift);
    // Tells the list of items Menu names that it opens: the menu's own popup notification for
    // its handle, the item's click for the handle of an item's sub-items. False when the
    // handle is none of this menu's.
    bool DispatchPopup(HMENU Menu);

    // An item changed: Source (nullptr for the whole menu); Rebuild when items came or went.
    virtual void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) {}
    // The menu's own list of items opens (a popup menu runs OnPopup).
    virtual void DoPopup() {}
    // The items are made again, so that their look is asked for anew: every open menu window
    // that shows a list of this menu measures and paints its items again.
    virtual void UpdateItems();

    // Fills a Qt menu with the visible sub-items of Parent; choosing one calls Chosen with its
    // item.
    using TChosenProc = std::function<void(TMenuItem* Item)>;
    static void FillQtMenu(QMenu* Menu, TMenuItem* Parent, const TChosenProc& Chosen);
    // The click of an item chosen in an open menu: its WM_COMMAND is posted, so that the
    // get-message filters see it as any posted message; the click runs once the message queue
    // runs, after the menu has closed, and only when the menu and the item still exist by then.
    void PostClick(TMenuItem* Item);

private:
    class ImagesLink;
    class CommandTarget;

    std::unique_ptr<TMenuItem> items_;
    std::unique_ptr<ImagesLink> imagesLink_;
    std::unique_ptr<CommandTarget> commandTarget_;
    bool ownerDraw_ = false;
    TBiDiMode biDiMode_ = bdLeftToRight;
    TMenuAutoFlag autoHotkeys_ = maAutomatic;
};

class TMainMenu : public TComponent, public TMenu {
public:
    using TComponent::TComponent;
    // Leaves the menu it is merged into, and lets go of the one merged into it.
    ~TMainMenu() override;
    TComponent* MenuComponent() override { return this; }

    // Merges the top-level items of Menu into this menu's bar (an MDI child's menu into its
    // frame's): each of them replaces this menu's items of the same GroupIndex and stands
    // among the others in GroupIndex order. The item trees stay as they are: every item still
    // belongs to its own menu. nullptr, or Unmerge of the merged menu, restores the bar.
    void Merge(TMainMenu* Menu);
    void Unmerge(TMainMenu* Menu);
    TMainMenu* MergedMenu() const { return merged_; }
    // The visible top-level items the bar shows, merged.
    std::vector<TMenuItem*> BarItems() const;

    // The window of the form that shows this menu as its menu bar; none while no form shows
    // it, and none again once that window is gone.
    HWND WindowHandle() const { return WindowHandles::HostOf(window_) ? window_ : nullptr; }
    void SetWindowHandle(HWND Window) { window_ = Window; }
    // The form's bar is laid out again when items change.
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;
    // The bar, too, measures and paints its items again.
    void UpdateItems() override;

private:
    HWND window_ = nullptr;
    TMainMenu* merged_ = nullptr;
    TMainMenu* mergedInto_ = nullptr;
};
