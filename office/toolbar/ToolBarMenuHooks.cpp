// The menu message filter that watches a menu-bar toolbar's open popup, and the get-message
// filter that hands the keyboard to the toolbar in keyboard menu mode. One set per process:
// only one toolbar at a time runs a menu.
#include "office/toolbar/ToolBarMenuHooks.h"

#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/ui/MenuHandles.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowHooks.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/MouseInput.h"

#include <utility>

namespace AdvToolBar {

// The filters reach into the toolbar the popup belongs to.
struct TMenuHookAccess {
    static void NoteMenuResult(TAdvCustomToolBar& ToolBar) { ToolBar.menuResult_ = true; }
    static void KeepCaptureChange(TAdvCustomToolBar& ToolBar) {
        ToolBar.captureChangeCancels_ = false;
    }
};

namespace {

// The state of the popup being watched. A null handle means no filter is installed, and the
// pointers are borrowed, so they must be dropped before their objects go.
struct TMenuFilterState {
    HHOOK handle = nullptr;
    TAdvCustomToolBar* toolBar = nullptr;
    int buttonIndex = -1;
    // The entry named by the latest WM_MENUSELECT, or null when none has arrived or it couldn't be
    // resolved.
    TMenuItem* lastItem = nullptr;
    TPoint mousePos;
    // Set when the popup is closing for a switch or Esc, so that its closing message doesn't end
    // the toolbar's menu mode.
    bool keepModal = false;
    bool downSent = false;
};

struct TKeyRedirectState {
    MessageFilter::TFilterId filter = 0;
    TAdvCustomToolBar* toolBar = nullptr;
};

TMenuFilterState toolBarMenuFilter;
TKeyRedirectState toolBarKeyRedirect;

bool IsRedirectedKey(UINT Msg) {
    return Msg == WM_KEYDOWN || Msg == WM_KEYUP || Msg == WM_CHAR || Msg == WM_SYSKEYDOWN ||
           Msg == WM_SYSKEYUP;
}

// The entry of the open popup that WM_MENUSELECT names: by its sub-menu's handle for one that
// opens a sub-menu, else by its command.
TMenuItem* SelectedEntry(WPARAM WParam, LPARAM LParam) {
    TAdvPopupMenu* const popup = toolBarMenuFilter.toolBar->ActiveMenu();
    if (popup == nullptr) {
        return nullptr;
    }
    // The low word is a command id for a plain entry, but a position for one that opens a
    // sub-menu. With a WParam of 0x00100002 the high word is MF_POPUP and the entry is the third
    // in the menu whose handle is in LParam, hence the lookup by position below.
    const UINT id = UINT(WParam & 0xFFFF);
    if (((WParam >> 16) & MF_POPUP) != 0) {
        MENUITEMINFO info;
        info.fMask = MIIM_SUBMENU;
        if (!GetMenuItemInfo(reinterpret_cast<HMENU>(LParam), id, true, info)) {
            return nullptr;
        }
        return popup->Items()->FindByHandle(info.hSubMenu);
    }
    return popup->FindItemByCommand(id);
}

// Where a key in the popup moves to: Right on an entry without sub-items, Left on an entry of
// the popup's first level.
TControl* KeySwitchTarget(WPARAM Key) {
    TMenuItem* const item = toolBarMenuFilter.lastItem;
    if (item == nullptr) {
        return nullptr;
    }
    // Right on an entry with sub-items yields no target, which leaves the key to the menu to open
    // the sub-menu. Left inside a deeper level likewise stays with the menu.
    if (Key == VK_RIGHT && item->Count() == 0) {
        return MenuHooks::FindNextMenuButton(true);
    }
    TAdvPopupMenu* const popup = toolBarMenuFilter.toolBar->ActiveMenu();
    if (Key == VK_LEFT && popup != nullptr && item->Parent() == popup->Items()) {
        return MenuHooks::FindNextMenuButton(false);
    }
    return nullptr;
}

// Ends the menu loop, notes the entry and the keys, and moves on to another button.
void WatchPopupMessage(MSG& Message) {
    TAdvCustomToolBar* const toolBar = toolBarMenuFilter.toolBar;
    TControl* target = nullptr;
    bool fromMouse = false;
    // Cases that return are finished; those that break go on to the switch test below, which does
    // nothing while target is null.
    switch (Message.message) {
        case WM_KEYDOWN:
            if (Message.wParam == VK_RETURN) {
                TMenuHookAccess::NoteMenuResult(*toolBar);
            } else if (Message.wParam == VK_ESCAPE) {
                toolBarMenuFilter.keepModal = true;
            } else {
                target = KeySwitchTarget(Message.wParam);
            }
            break;
        case WM_SYSKEYDOWN:
            if (Message.wParam == VK_MENU) {
                toolBar->EndMenuMode();
            }
            return;
        case WM_MENUSELECT:
            // Flags of 0xFFFF with a null menu handle are how Windows reports that the menu has
            // closed.
            if (((Message.wParam >> 16) & 0xFFFF) == 0xFFFF && Message.lParam == 0) {
                if (!toolBarMenuFilter.keepModal) {
                    toolBar->EndMenuMode();
                }
                return;
            }
            // A real selection shows that the popup is still open, so an earlier Esc that closed
            // just a sub-menu must not count when the popup closes later.
            toolBarMenuFilter.keepModal = false;
            toolBarMenuFilter.lastItem = SelectedEntry(Message.wParam, Message.lParam);
            return;
        case WM_MOUSEMOVE:
            // Mouse messages can arrive without movement. Without this comparison, a pointer
            // resting on one button would pull the menu back after the arrow keys had moved it to
            // another.
            if (Message.pt != toolBarMenuFilter.mousePos) {
                target = MouseInput::FindControlAtScreen(Message.pt, false);
                toolBarMenuFilter.mousePos = Message.pt;
                fromMouse = true;
            }
            break;
        default:
            break;
    }
    auto* const button = dynamic_cast<TAdvCustomToolBarButton*>(target);
    // The button whose popup is already open is excluded by its index, so hovering over it doesn't
    // reopen the popup.
    if (button != nullptr && button->IsMenuButton() && button->Parent() == toolBar &&
        toolBar->IndexOfToolBarControl(button) != toolBarMenuFilter.buttonIndex &&
        toolBar->HandleAllocated()) {
        // Set before the move, because the closing message of the old popup would otherwise end
        // menu mode.
        toolBarMenuFilter.keepModal = true;
        TMenuHookAccess::KeepCaptureChange(*toolBar);
        toolBar->MoveToMenuButton(button, fromMouse);
    }
}

LRESULT ToolBarMenuFilterProc(int Code, WPARAM WParam, LPARAM LParam) {
    auto* const message = reinterpret_cast<MSG*>(LParam);
    const bool key = message->message == WM_KEYDOWN || message->message == WM_KEYUP;
    const TMenuItem* const last = toolBarMenuFilter.lastItem;
    // The key is swapped in the message itself, so the filters called next and KeySwitchTarget see
    // the same direction: in such a menu a pressed Left is handled as Right and can move on to the
    // next button. Key releases are swapped too, to match their presses.
    if (key && last != nullptr && last->GetParentMenu() != nullptr &&
        last->GetParentMenu()->IsRightToLeft()) {
        // A right-to-left menu opens its sub-menus to the left.
        if (message->wParam == VK_LEFT) {
            message->wParam = VK_RIGHT;
        } else if (message->wParam == VK_RIGHT) {
            message->wParam = VK_LEFT;
        }
    }
    // Filters installed earlier are asked first, and a nonzero answer from them ends the handling
    // here.
    if (const LRESULT answer = CallNextHookEx(toolBarMenuFilter.handle, Code, WParam, LParam)) {
        return answer;
    }
    // This kind of hook also reports messages from dialog and message boxes, which carry other
    // codes.
    if (Code != MSGF_MENU || toolBarMenuFilter.toolBar == nullptr) {
        return 0;
    }
    if (!toolBarMenuFilter.downSent) {
        // The popup opens with its first entry selected.
        toolBarMenuFilter.downSent = true;
        if (TWinControl* const window = WindowHandles::ControlOf(message->hwnd)) {
            PostMessage(window, WM_KEYDOWN, VK_DOWN, 0);
        }
    }
    WatchPopupMessage(*message);
    return 0;
}

// Returns true throughout, so messages continue on their way; keys are rerouted by changing
// Target.
bool RedirectKeys(TMessageTarget*& Target, TMessage& Message) {
    TAdvCustomToolBar* const toolBar = toolBarKeyRedirect.toolBar;
    if (toolBar == nullptr) {
        return true;
    }
    if (Message.Msg == CM_DEACTIVATE) {
        toolBar->EndMenuMode();
    } else if (Message.Msg == WM_COMMAND) {
        MenuHooks::RemoveKeyRedirectHook();
    } else if (IsRedirectedKey(Message.Msg) && toolBarMenuFilter.handle == nullptr &&
               dynamic_cast<TMenuWindow*>(Target) == nullptr) {
        // An open popup of another kind keeps its keys.
        Target = toolBar;
    }
    return true;
}

}  // namespace

namespace MenuHooks {

// Calling this with a filter already installed changes the toolbar and button but keeps the hook.
// lastItem and downSent are not reset here but in RemoveMenuFilterHook, so a new popup gets its
// first Down after a removal.
void InstallMenuFilterHook(TAdvCustomToolBar* ToolBar, int ButtonIndex) {
    toolBarMenuFilter.toolBar = ToolBar;
    toolBarMenuFilter.buttonIndex = ButtonIndex;
    toolBarMenuFilter.keepModal = false;
    toolBarMenuFilter.mousePos = MouseInput::CursorPos();
    if (toolBarMenuFilter.handle == nullptr) {
        toolBarMenuFilter.handle =
            SetWindowsHookEx(WH_MSGFILTER, &ToolBarMenuFilterProc, nullptr, 0);
    }
}

void RemoveMenuFilterHook() {
    if (toolBarMenuFilter.handle != nullptr) {
        UnhookWindowsHookEx(toolBarMenuFilter.handle);
    }
    // Whether the popup closed for a switch or Esc is read after the removal.
    const bool keepModal = toolBarMenuFilter.keepModal;
    toolBarMenuFilter = TMenuFilterState();
    toolBarMenuFilter.keepModal = keepModal;
}

bool MenuFilterInstalled() {
    return toolBarMenuFilter.handle != nullptr;
}

// Stays readable after RemoveMenuFilterHook, until the next installation or selection changes it.
bool KeepModal() {
    return toolBarMenuFilter.keepModal;
}

// A repeated call changes the toolbar that receives the keys without adding a second filter.
void InstallKeyRedirectHook(TAdvCustomToolBar* ToolBar) {
    toolBarKeyRedirect.toolBar = ToolBar;
    if (toolBarKeyRedirect.filter == 0) {
        toolBarKeyRedirect.filter = MessageFilter::Add(&RedirectKeys);
    }
}

void RemoveKeyRedirectHook() {
    MessageFilter::Remove(toolBarKeyRedirect.filter);
    toolBarKeyRedirect = TKeyRedirectState{};
}

TAdvCustomToolBar* MenuHookToolBar() {
    return toolBarMenuFilter.toolBar;
}

TAdvCustomToolBar* KeyRedirectToolBar() {
    return toolBarKeyRedirect.toolBar;
}

TAdvCustomToolBarButton* FindNextMenuButton(bool Forward) {
    TAdvCustomToolBar* const toolBar = toolBarMenuFilter.toolBar;
    const int count = toolBar != nullptr ? toolBar->ToolBarControlCount() : 0;
    // Also covers a missing toolbar and an empty one, so the remainders below never divide by
    // zero.
    if (toolBarMenuFilter.buttonIndex < 0 || toolBarMenuFilter.buttonIndex >= count) {
        return nullptr;
    }
    // Stepping back is done as count - 1 forward, which keeps the index from going negative. With
    // five controls and index 0, the search visits 4, 3, 2 and 1 and stops on returning to 0.
    const int step = Forward ? 1 : count - 1;
    for (int i = (toolBarMenuFilter.buttonIndex + step) % count; i != toolBarMenuFilter.buttonIndex;
         i = (i + step) % count) {
        // Only menu-bar buttons have a popup to move on to.
        auto* const button = dynamic_cast<TAdvCustomToolBarButton*>(toolBar->ToolBarControls(i));
        if (button != nullptr && button->IsMenuButton() && button->Visible() && button->Enabled()) {
            return button;
        }
    }
    return nullptr;
}

void SwallowAltRelease() {
    // Nonzero while a filter is waiting for the release, so repeated calls don't stack filters.
    static MessageFilter::TFilterId swallow = 0;
    if (swallow != 0) {
        return;
    }
    swallow = MessageFilter::Add([](TMessageTarget*&, TMessage& Message) {
        // Alt's release can arrive as either message, depending on the other keys used with it.
        // Left through, it could make Windows activate the window's menu.
        if ((Message.Msg == WM_SYSKEYUP || Message.Msg == WM_KEYUP) && Message.WParam == VK_MENU) {
            // The filter removes itself after one release, and clearing the id lets a later call
            // install a new one. Returning false drops the message.
            MessageFilter::Remove(std::exchange(swallow, 0));
            return false;
        }
        return true;
    });
}

// The states hold plain pointers, so this must run before the toolbar is destroyed, or the filters
// would call into a freed object. Each state is checked separately because they can name different
// toolbars.
void ToolBarGone(const TAdvCustomToolBar* ToolBar) {
    if (toolBarMenuFilter.toolBar == ToolBar) {
        RemoveMenuFilterHook();
    }
    if (toolBarKeyRedirect.toolBar == ToolBar) {
        RemoveKeyRedirectHook();
    }
}

}  // namespace MenuHooks

}  // namespace AdvToolBar
