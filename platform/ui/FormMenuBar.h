// The menu bar a form shows in its non-client area, above the client area: the visible items
// of the form's main menu (an MDI frame's merged with its active child's; an MDI child shows
// no bar) laid out left to right in rows, drawn by the form's default
// non-client paint (owner-drawn items through their drawing handlers), and driven by the mouse
// and the keyboard. A drop-down opens under its item and is modal until it closes; moving
// over another item, or Left and Right in it, switches to that item's drop-down.
#pragma once

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/MenuHandles.h"
#include "platform/ui/WindowHandles.h"

#include <cstdint>
#include <memory>
#include <vector>

class TCustomForm;
class TMainMenu;
class TMenuItem;
enum class TCaptionButton;

// What every bar item adds to its measured width: a caption measured alone gets 6 pixels on
// each side, and a caption after a 16-pixel image stands clear of it.
inline constexpr int kMenuBarItemPadding = 12;

class TFormMenuBar {
public:
    explicit TFormMenuBar(TCustomForm& Form);
    ~TFormMenuBar();
    TFormMenuBar(const TFormMenuBar&) = delete;
    TFormMenuBar& operator=(const TFormMenuBar&) = delete;

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* Value);

    // Measures and places the items across the form's inner width again; the form is told
    // when the height changes.
    void Layout();
    int Height() const { return height_; }
    // The shown items and their rectangles in window coordinates.
    int ItemCount() const { return int(slots_.size()); }
    TMenuItem* Item(int Index) const { return slots_[std::size_t(Index)].item; }
    TRect ItemRect(int Index) const { return slots_[std::size_t(Index)].rect; }
    // The whole bar in window coordinates.
    TRect BarRect() const;
    // While an MDI frame's active child is maximised: the child's small icon in a room one
    // menu button wide before the first item, and a button per border icon of the child at
    // the right end (window coordinates). Empty otherwise.
    TRect IconRect() const { return iconRect_; }
    int ButtonCount() const { return int(buttons_.size()); }
    TRect ButtonRect(int Index) const { return buttons_[std::size_t(Index)].rect; }
    TCaptionButton Button(int Index) const { return buttons_[std::size_t(Index)].kind; }
    // The item at a point in window coordinates, or -1.
    int ItemAt(TPoint Window) const;
    // The index the mouse is over (no drop-down open), and the selected one (its drop-down
    // open, or highlighted by the keyboard); -1 for none.
    int HotIndex() const { return hot_; }
    int SelectedIndex() const { return selected_; }

    // Draws the bar on a context over the whole window.
    void Paint(HDC WindowDc);

    // Mouse messages at a point in window coordinates; true when the bar took the message.
    bool MouseMove(TPoint Window);
    bool MousePress(TPoint Window);
    bool MouseRelease(TPoint Window);
    void MouseLeft();
    // SC_KEYMENU: 0 (Alt alone or F10) highlights the first item; a character opens the item
    // whose accelerator it is. True when the bar took it.
    bool KeyMenu(std::uint16_t Char);
    // True while the keyboard highlights an item (its keys go to the bar).
    bool KeyboardMode() const { return keyboard_; }

private:
    struct Slot {
        TMenuItem* item;
        TRect rect;
    };
    struct ChildButton {
        TCaptionButton kind;
        TRect rect;
    };
    class KeyboardLoop;

    bool OwnerDrawn(const TMenuItem* Item) const;
    // The frame's active MDI child when it is maximised, else nullptr.
    TCustomForm* MaximizedChild() const;
    void LayoutChildParts(TCustomForm* Child, int RowHeight);
    void PaintChildParts(HDC WindowDc);
    int ButtonAt(TPoint Window) const;
    void Measure(TMenuItem* Item, int& Width, int& Height) const;
    void PaintItem(HDC WindowDc, int Index);
    void SetHot(int Index);
    void SetSelected(int Index);
    void Repaint();
    // Opens the item's drop-down and follows switches to other items' until one closes
    // without a switch; an item without sub-items is clicked instead.
    void Open(int Index);
    // Runs the drop-down of the item; answers the index to switch to, or -1. An owner-drawn
    // one opens in menu windows, a plain one as a Qt menu.
    int RunDropDown(int Index);
    int RunMenuWindows(int Index);
    void Choose(TMenuItem* Item);
    bool KeyDown(std::uint16_t Key);
    void EndKeyboardMode();
    int NeighbourOf(int Index, int Step) const;

    TCustomForm& form_;
    TMainMenu* menu_ = nullptr;
    std::vector<Slot> slots_;
    TRect iconRect_;
    std::vector<ChildButton> buttons_;
    int pressedButton_ = -1;
    int height_ = 0;
    int hot_ = -1;
    int selected_ = -1;
    int pressed_ = -1;  // a press on an item without sub-items, clicked on release
    bool keyboard_ = false;
    bool dropping_ = false;
    std::unique_ptr<KeyboardLoop> keyboardLoop_;
    // Cleared when the bar goes, for a drop-down whose loop outlives it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The handle of the main menu the form's bar shows; nullptr without one.
HMENU GetMenu(HWND Window);
// Lays the form's bar out again and repaints it, after its items changed.
bool DrawMenuBar(HWND Window);
// The screen rectangle of the bar item at the position among the shown items.
bool MenuBarItemRect(HWND Window, unsigned Position, RECT* Rect);
