// TMenuWindow: one open level of an owner-drawn menu, a top-level popup window of its own that
// shows the visible sub-items of an item. The items stand from (0, 0) of the client area, top
// down, each as wide as the widest of its column; an item with a break starts a new column.
// The 3-pixel raised frame lies in the non-client area and is painted before the client, so
// that an item's drawing may paint over it through a whole-window context. The menu loop
// (MenuWindowLoop.h) opens and closes these windows and handles their input.
#pragma once

#include "platform/ui/CustomControl.h"
#include "platform/ui/MenuItem.h"

#include <vector>

class TMenuLoop;

class TMenuWindow : public TCustomControl {
public:
    // Shows the sub-items of Parent; ParentWindow is what GetParent answers for it (a
    // sub-menu's parent menu window, a drop-down's form; none for a popup menu).
    TMenuWindow(TMenuItem* Parent, HWND ParentWindow);
    ~TMenuWindow() override;

    TMenuItem* ParentItem() const { return parent_; }
    HWND ParentWindow() const { return parentWindow_; }
    void SetLoop(TMenuLoop* Loop) { loop_ = Loop; }

    // Measures the visible items (once per showing) on a canvas with the menu font and sizes
    // the window to them, its frame included.
    void MeasureItems();
    // The visible items, by position.
    int ItemCount() const { return int(entries_.size()); }
    TMenuItem* Item(int Position) const;
    // An item's rectangle in client coordinates; empty for a position out of range.
    TRect ItemRect(int Position) const;
    // The position of the item at a client point, or -1.
    int ItemAt(TPoint Client) const;
    // Where a bar break draws its divider (client coordinates), one per such column.
    const std::vector<TRect>& Dividers() const { return dividers_; }

    // The item drawn selected, or -1. Setting it repaints the old and the new item only.
    int HotPosition() const { return hot_; }
    void SetHotPosition(int Position);

    // Whether the screen point lies on the window as it is shown (its region counts).
    bool HitsScreenPoint(TPoint Screen);

    // The open menu windows, oldest first.
    static const std::vector<TMenuWindow*>& Open();

    TWindowFrame WindowFrame() const override { return TWindowFrame::Menu; }
    bool PaintsFrameFirst() const override { return true; }

protected:
    void WndProc(TMessage& Message) override;
    void Paint() override;
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    bool IsTopLevelWindow() const override { return true; }

private:
    struct Entry {
        TMenuItem* item;
        TRect rect;
    };
    TOwnerDrawState StateOf(int Position) const;
    void InvalidateItem(int Position);

    TMenuItem* parent_;
    HWND parentWindow_;
    TMenuLoop* loop_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<TRect> dividers_;
    int hot_ = -1;
};

// The screen rectangle of the item at Position (among the visible items) of the list of items
// Menu names, as shown in Window (nullptr: wherever that list is shown; a form: on its menu
// bar). False when it is not shown.
bool GetMenuItemRect(HWND Window, HMENU Menu, UINT Position, RECT* Rect);
