// The loop of an owner-drawn menu's windows: it opens the first window, follows the mouse and
// the keys through the open windows (each key and mouse message first through the MSGF_MENU
// filter, MenuWindowHooks.h), opens and closes sub-menus, tells the owner window of each hot
// item (WM_MENUSELECT, which the filter sees first, as it sees WM_ENTERIDLE once the first
// window shows) and holds the mouse capture until every window has closed. A press on another
// of the program's windows, the user's or one posted to it, ends the menu and reaches that
// window once the menu has returned, with the mouse messages behind it.
#pragma once

#include "platform/ui/MenuWindowPlacement.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowHandles.h"

#include <functional>
#include <memory>
#include <vector>

class TMenuItem;
class TMenuWindow;

// What to open: the sub-items of Items at the screen point At by Alignment. Owner gets
// WM_MENUSELECT; ParentWindow is what GetParent answers for the first window (a drop-down's
// form; none for a popup menu).
struct TMenuTrack {
    TMenuItem* Items = nullptr;
    TPoint At;
    TPopupAlignment Alignment = paLeft;
    HWND Owner = nullptr;
    HWND ParentWindow = nullptr;
};

// The sub-menu show delay, in ms of the program clock.
inline constexpr unsigned kMenuShowDelay = 400;
// WM_MENUSELECT's flags of the hot item (MF_GRAYED and MF_DISABLED with the system menu's).
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_SEPARATOR = 0x0800;

class TMenuLoop {
public:
    explicit TMenuLoop(const TMenuTrack& Track);
    // Closes what is still open.
    ~TMenuLoop();
    TMenuLoop(const TMenuLoop&) = delete;
    TMenuLoop& operator=(const TMenuLoop&) = delete;

    // The open windows, the first one first.
    int WindowCount() const { return int(windows_.size()); }
    TMenuWindow* Window(int Level) const;
    TMenuWindow* Innermost() const { return windows_.empty() ? nullptr : windows_.back().get(); }
    bool Running() const { return !windows_.empty(); }
    // The item chosen, once the loop has ended with a choice.
    TMenuItem* Chosen() const { return chosen_; }

    // Input to one of the loop's windows (mouse, keys, timers, cancelling).
    void WindowMessage(TMenuWindow* Window, TMessage& Message);
    // Closes every window without a choice.
    void CloseAll();
    // Posts the press that ended the menu, and the mouse messages behind it, to their windows.
    void ReplayPresses();

private:
    class Redirect;
    int LevelOf(const TMenuWindow* Window) const;
    TMenuWindow* WindowAtScreen(TPoint Screen) const;
    void OpenWindow(TMenuItem* Items, TPoint At, TPopupAlignment Alignment, HWND ParentWindow);
    // Measures the window, places it where Place puts a window of its size and shows it;
    // false when it has no item to show.
    bool Present(std::unique_ptr<TMenuWindow> Window, const std::function<TPoint(TSize)>& Place);
    void OpenSubMenu(int Level, bool SelectFirst);
    void CloseFrom(int Level);
    void Hover(int Level, int Position);
    void SetHot(int Level, int Position);
    void MoveHot(int Step);
    void Choose(TMenuItem* Item);
    void Activate(int Level, int Position, bool SelectFirst);
    bool Filtered(TMenuWindow* Window, TMessage& Message, TPoint Screen);
    void HandleMouse(TMenuWindow* Window, TMessage& Message);
    void HandleKeyDown(TMessage& Message);
    void HandleChar(TMessage& Message);
    void TellOwner(WPARAM WParam, LPARAM LParam) const;
    void FreeClosed();
    // A press outside every menu window ends the menu and is kept for its window.
    void KeepPressOutside(TMessage& Message, TPoint Screen);

    struct TKeptMessage {
        TMessageTarget* Target;
        TMessage Message;
    };

    TMenuTrack track_;
    std::vector<std::unique_ptr<TMenuWindow>> windows_;  // open
    std::vector<std::unique_ptr<TMenuWindow>> closed_;   // hidden, freed once off the stack
    std::unique_ptr<Redirect> redirect_;
    std::vector<TKeptMessage> kept_;  // replayed once the menu has returned
    TMenuItem* chosen_ = nullptr;
    bool pressed_ = false;
    bool releasing_ = false;
    bool seesDeactivation_ = false;
};

// Drives the open menu windows in place of the user (tests): send them mouse or key events or
// leave them alone; what is still open is closed after the driver returns.
using TMenuWindowDriver = std::function<void(TMenuLoop& Loop)>;
// Installs the driver (an empty one restores waiting for the user); returns the previous.
TMenuWindowDriver SetMenuWindowDriver(TMenuWindowDriver Driver);

// Opens the menu, runs it until every window has closed and answers the item chosen (nullptr
// for none).
TMenuItem* TrackMenuWindows(const TMenuTrack& Track);
