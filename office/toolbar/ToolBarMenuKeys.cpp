// Keyboard menu mode of a menu-bar toolbar: Alt or F10 (or Alt with a button's letter) makes
// the toolbar hold the keyboard and the mouse while the arrows move a highlight over its
// menu-bar buttons and Down or Return opens the highlighted one's popup; the switch of an open
// popup to another button; the highlight under the mouse while the mode runs.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarMenuHooks.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowApi.h"

#include <memory>

namespace AdvToolBar {

namespace {

// The deferred highlight waits for the closing popup's messages.
constexpr std::uint32_t kMenuItemTimerInterval = 1;

// A null Item ends the loop at once and counts as having none, and hidden sub-items are passed
// over, so an item whose sub-items are all hidden gives false.
bool HasVisibleSubItems(const TMenuItem* Item) {
    for (int i = 0; Item != nullptr && i < Item->Count(); ++i) {
        if (Item->Items(i)->Visible()) {
            return true;
        }
    }
    return false;
}

LPARAM ClientPointParam(TPoint P) {
    return MakeMousePos(P.X, P.Y);
}

}  // namespace

// The cast turns away null and controls that are not toolbar buttons. A button that IsHidden
// reports is refused only while the toolbar is docked.
bool TAdvCustomToolBar::CanBeMenuHot(TControl* Control) const {
    auto* const button = dynamic_cast<TAdvCustomToolBarButton*>(Control);
    return button != nullptr && button->IsMenuButton() && button->Visible() && button->Enabled() &&
           (toolBarState_ != tsDocked || !IsHidden(button));
}

// Index counts only the buttons CanBeMenuHot accepts, not positions in the control list. With a
// separator, File, a disabled Edit and View, index 1 is View. A negative index clears the
// highlight and succeeds; one past the last eligible button returns false and leaves the highlight
// as it was.
bool TAdvCustomToolBar::SetHotMenuIndex(int Index) {
    if (Index < 0) {
        SetHotMenuButton(nullptr);
        return true;
    }
    int found = 0;
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        // The count goes up only for eligible controls, because && skips found++ for the others.
        if (CanBeMenuHot(ToolBarControls(i)) && found++ == Index) {
            return SetHotMenuButton(static_cast<TAdvCustomToolBarButton*>(ToolBarControls(i)));
        }
    }
    return false;
}

// Walks the controls as a ring and returns the first eligible one without highlighting it. The
// current button is tried last, so when it is the only eligible one it is returned itself; null
// means that none qualifies.
TAdvCustomToolBarButton* TAdvCustomToolBar::StepHotMenuButton(bool Forward) const {
    const int count = ToolBarControlCount();
    const int hot = hotButton_ != nullptr ? IndexOfToolBarControl(hotButton_) : -1;
    // Stepping back is adding count - 1 modulo count, which keeps the index from going negative:
    // with 5 controls, Left from index 0 gives (0 + 4) % 5 = 4.
    const int step = Forward ? 1 : count - 1;
    // From no hot button Right starts at the first, Left at the last.
    int i = hot >= 0 ? (hot + step) % count : (Forward ? 0 : count - 1);
    for (int tried = 0; tried < count; ++tried, i = (i + step) % count) {
        if (CanBeMenuHot(ToolBarControls(i))) {
            return static_cast<TAdvCustomToolBarButton*>(ToolBarControls(i));
        }
    }
    return nullptr;
}

// The first match in control order wins when two captions share a letter. Buttons that are not
// menu buttons are found too, which lets CM_DIALOGCHAR click them.
TAdvCustomToolBarButton* TAdvCustomToolBar::FindAccelButton(Char Key) const {
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        auto* const button = dynamic_cast<TAdvCustomToolBarButton*>(ToolBarControls(i));
        if (button != nullptr && button->Visible() && button->Enabled() &&
            IsAccel(Key, button->Caption())) {
            return button;
        }
    }
    return nullptr;
}

TAdvCustomToolBarButton* TAdvCustomToolBar::MenuButtonAtPos(int X, int Y) const {
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        auto* const button = dynamic_cast<TAdvCustomToolBarButton*>(ToolBarControls(i));
        if (button == nullptr || !button->Visible() || !button->Enabled() ||
            (toolBarState_ == tsDocked && IsHidden(button))) {
            continue;
        }
        const TRect r = button->BoundsRect();
        // All four edges count as inside, so where two buttons share an edge the earlier one wins:
        // with spans 0 to 50 and 50 to 100, X = 50 finds the first.
        if (X >= r.Left && X <= r.Right && Y >= r.Top && Y <= r.Bottom) {
            return button;
        }
    }
    return nullptr;
}

// Runs before RunMenuLoop sets inMenuLoop_, so taking the capture here cannot end the mode through
// WM_CAPTURECHANGED. Only the start without a button arms captureChangeCancels_ itself; after a
// popup, MenuClosed does it.
void TAdvCustomToolBar::StartMenuMode(TAdvCustomToolBarButton* Button) {
    MenuHooks::InstallKeyRedirectHook(this);
    MouseInput::SetCaptureControl(this);
    menuFocused_ = true;
    if (Button != nullptr) {
        SetHotMenuButton(Button);
        // Handlers run by the popup may free the toolbar, so no member is touched after this call
        // and RunMenuLoop checks its token next.
        Button->DoDropDown();
    } else {
        SetHotMenuIndex(0);
        captureChangeCancels_ = true;
    }
}

void TAdvCustomToolBar::ReleaseMenuCapture() {
    // Capture held by another control is left alone.
    if (MouseInput::CaptureControl() == this) {
        MouseInput::SetCaptureControl(nullptr);
    }
}

// May run twice for one mode, first from a key or a lost capture and then from RunMenuLoop as it
// unwinds. The second pass finds inMenuLoop_ false and only clears the flags and the highlight.
void TAdvCustomToolBar::EndMenuMode() {
    if (inMenuLoop_) {
        // The redirect hook is shared by the process, so it is removed only while it names this
        // toolbar.
        if (MenuHooks::KeyRedirectToolBar() == this) {
            MenuHooks::RemoveKeyRedirectHook();
        }
        menuFocused_ = false;
        inMenuLoop_ = false;  // before the capture goes: its loss must not end the mode twice
        ReleaseMenuCapture();
    }
    inMenuLoop_ = false;
    captureChangeCancels_ = false;
    SetHotMenuIndex(-1);
}

// Pumps messages in a nested loop until something clears inMenuLoop_. Called while that loop runs,
// it starts no second one: a button is switched to through MoveToMenuButton, null is refused.
bool TAdvCustomToolBar::RunMenuLoop(TAdvCustomToolBarButton* Button) {
    if (inMenuLoop_) {
        if (Button == nullptr) {
            return false;
        }
        MoveToMenuButton(Button, false);
        return true;
    }
    // This copy of the token outlives the toolbar. Any handled message may free the toolbar, so
    // *alive has to be tested before each use of a member, as the loop condition does by its
    // order.
    const std::shared_ptr<bool> alive = menuBarAlive_;
    try {
        StartMenuMode(Button);
        if (*alive && menu_ != nullptr) {
            inMenuLoop_ = true;
            while (*alive && inMenuLoop_) {
                if (Application == nullptr || Application->Terminated()) {
                    break;
                }
                Application->HandleMessage();
            }
        }
    } catch (...) {
        if (*alive) {
            EndMenuMode();
        }
        throw;
    }
    if (!*alive) {
        return false;
    }
    EndMenuMode();
    return menuResult_;
}

// Switches popups by simulated mouse input. The internal-click mark lets MenuPress open the new
// popup although the old one still counts as open, and stops MenuClosed from posting its own
// mouse-up.
void TAdvCustomToolBar::MoveToMenuButton(TAdvCustomToolBarButton* Button, bool FromMouse) {
    // The closing popup changes the capture, which would otherwise end keyboard menu mode.
    captureChangeCancels_ = false;
    TPoint p = ScreenToClient(Button->ClientToScreen(TPoint(0, 0)));
    lastMenuButton_ = nullptr;
    Button->SetInternalClick(true);
    if (FromMouse) {
        // No coordinates are passed, so the press lands wherever the pointer is, which has to be
        // over Button already. The release follows only when there is no visible sub-item to show.
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        if (!HasVisibleSubItems(Button->MenuItem())) {
            mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        }
        return;
    }
    if (Button->MenuItem() != nullptr && Button->MenuItem()->Count() > 0) {
        PostMessage(this, WM_LBUTTONDOWN, MK_LBUTTON, ClientPointParam(p));
        return;
    }
    // A press beside the button closes the open popup without opening another; the button
    // is highlighted once the popup has gone.
    if (IsHorizontal()) {
        // A button whose corner is at (40, 3) gets the press at (40, 2) here, and at (39, 3) on a
        // vertical toolbar.
        p.Y -= 1;
    } else {
        p.X -= 1;
    }
    PostMessage(this, WM_LBUTTONDOWN, MK_LBUTTON, ClientPointParam(p));
    PostMessage(this, WM_LBUTTONUP, 0, ClientPointParam(p));
    nextMenuHotButton_ = Button;
    // No press will reach the button to clear this mark, so it is cleared here.
    Button->SetInternalClick(false);
    if (menuItemTimer_ == nullptr) {
        menuItemTimer_ = new TTimer(this);
        menuItemTimer_->SetInterval(kMenuItemTimerInterval);
        menuItemTimer_->OnTimer = [this](TObject*) { MenuItemTimerTick(); };
    }
    menuItemTimer_->SetEnabled(true);
}

void TAdvCustomToolBar::MenuItemTimerTick() {
    if (auto* const next = dynamic_cast<TAdvCustomToolBarButton*>(nextMenuHotButton_)) {
        const std::shared_ptr<bool> alive = menuBarAlive_;
        // If a loop already runs, this returns at once. Otherwise the whole mode runs inside this
        // call; should the timer fire again meanwhile, that inner tick sets the highlight and
        // clears nextMenuHotButton_, which is why it is read afresh below.
        RunMenuLoop(nullptr);
        if (!*alive) {
            return;
        }
        // The loop ran (and ended) here, or runs further out: either way the highlight stays.
        if (auto* const still = dynamic_cast<TAdvCustomToolBarButton*>(nextMenuHotButton_)) {
            SetHotMenuButton(still);
        }
        nextMenuHotButton_ = nullptr;
    }
    if (menuItemTimer_ != nullptr) {
        menuItemTimer_->SetEnabled(false);
    }
}

bool TAdvCustomToolBar::HandleMenuKeyMessage(TMessage& Message) {
    switch (Message.Msg) {
        case WM_SYSCOMMAND: {
            const auto key = Char(char16_t(Message.LParam & 0xFFFF));
            // The mask drops the low four bits, which Windows uses itself: 0xF102 becomes 0xF100,
            // SC_KEYMENU. Space and minus are left to the window menus, and a mouse capture held
            // by any control blocks the mode.
            if (inMenuLoop_ || !Enabled() || !Showing() || menu_ == nullptr ||
                (Message.WParam & 0xFFF0) != SC_KEYMENU || key == u' ' || key == u'-' ||
                MouseInput::CaptureControl() != nullptr) {
                return false;
            }
            // No character means Alt or F10 alone: the mode starts with a highlight and no popup.
            if (key == Char(0)) {
                RunMenuLoop(nullptr);
            } else if (TAdvCustomToolBarButton* const button = FindAccelButton(key)) {
                RunMenuLoop(button);
            } else {
                return false;
            }
            Message.Result = 1;
            return true;
        }
        case WM_KEYDOWN:
            if (!inMenuLoop_) {
                return false;
            }
            switch (Message.WParam) {
                case VK_RETURN:
                case VK_DOWN:
                    if (TAdvCustomToolBarButton* const hot = HotButton()) {
                        hot->DoDropDown();
                    }
                    // Down is used up here, while Return is reported as not handled.
                    return Message.WParam == VK_DOWN;
                case VK_ESCAPE:
                    EndMenuMode();
                    return true;
                case VK_LEFT:
                case VK_RIGHT:
                    if (TAdvCustomToolBarButton* const next =
                            StepHotMenuButton(Message.WParam == VK_RIGHT)) {
                        SetHotMenuButton(next);
                    }
                    return true;
                default:
                    return false;
            }
        case CN_CHAR:
        case WM_CHAR:
            // Keys sent to the toolbar in menu mode come without the reflected CN_CHAR.
            if (!inMenuLoop_ || HasState(csDesigning)) {
                return false;
            }
            if (Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0) {
                Message.Result = 1;
                return true;
            }
            return Message.Msg == CN_CHAR;
        case CM_DIALOGCHAR: {
            // GetKeyState is negative while a key is down, so this refuses the letter unless Alt
            // is held.
            if (!Enabled() || !Showing() || GetKeyState(VK_MENU) >= 0) {
                return false;
            }
            TAdvCustomToolBarButton* const button = FindAccelButton(Char(char16_t(Message.WParam)));
            if (button == nullptr) {
                return false;
            }
            if (button->IsMenuButton() &&
                (button->DropDownMenu() != nullptr || button->MenuItem() != nullptr)) {
                button->DoDropDown();
            } else {
                button->ActionClick();
            }
            Message.Result = 1;
            return true;
        }
        case CN_SYSKEYDOWN:
        case WM_SYSKEYDOWN: {
            // Read before EndMenuMode clears it: the Alt release is swallowed only if this press
            // really ended a running mode.
            const bool running = inMenuLoop_;
            if (Message.Msg == WM_SYSKEYDOWN && !running) {
                return false;
            }
            TCustomControl::WndProc(Message);
            if (Message.WParam == VK_MENU) {
                EndMenuMode();
                if (running) {
                    MenuHooks::SwallowAltRelease();
                }
            }
            return true;
        }
        case WM_CAPTURECHANGED:
            TCustomControl::WndProc(Message);
            // captureChangeCancels_ is off while a popup opens or is switched, so only a capture
            // lost at other times ends the mode.
            if (inMenuLoop_ && captureChangeCancels_) {
                EndMenuMode();
            }
            return true;
        case WM_GETDLGCODE:
            Message.Result = inMenuLoop_ || OnRibbonLayout() ? 1 : 0;
            return true;
        default:
            return false;
    }
}

}  // namespace AdvToolBar
