// The ribbon's keyboard: Alt or F10 arming the key tips (shown on release, or after Alt is
// held long enough), Alt with an accelerator, the arrow keys, Escape and F1, and the focus
// bookkeeping that ends the key tips when the focus leaves the ribbon.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PagerKeysOfficeHint.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/PopupWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowApi.h"

namespace AdvToolBar {

namespace {

// What the ribbon answers to WM_GETDLGCODE: the arrows and the characters are its own.
constexpr LRESULT kPagerDialogCodes = DLGC_WANTARROWS | DLGC_WANTCHARS;

bool KeyTipKeyHeld(int Key) {
    // The high bit of the key state means "down", which makes the signed result negative.
    return GetKeyState(Key) < 0;
}

// The first component of Owner that names the control whose rich hint shows.
IOfficeHintSource* FindOfficeHintSource(const TComponent* Owner) {
    if (Owner == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < Owner->ComponentCount(); ++i) {
        // The first match in component order wins; later ones are not looked at.
        if (auto* const source = dynamic_cast<IOfficeHintSource*>(Owner->Components(i))) {
            return source;
        }
    }
    return nullptr;
}

}  // namespace

bool TAdvToolBarPager::HandleKeyMessage(TMessage& Message) {
    if (Message.Msg == WM_TBPSETIGNOREALT) {
        ignoreALT_ = Message.WParam != 0;
        // The flag is stored but the message is reported as unhandled, so it travels on.
        return false;
    }
    switch (Message.Msg) {
        case CM_DIALOGKEY:
            DialogKey(Message);
            return true;
        case CM_DIALOGCHAR:
            DialogChar(Message);
            return true;
        case WM_KEYDOWN:
            KeyDownMessage(Message);
            return true;
        case WM_GETDLGCODE:
            Message.Result = kPagerDialogCodes;
            return true;
        case CM_FOCUSCHANGED:
            // The base class handles the change first; the key tips are then judged by where the
            // focus is.
            TCustomControl::WndProc(Message);
            FocusChanged(Message);
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            TCustomControl::WndProc(Message);
            InvalidateTabStrip();
            return true;
        case CM_HINTSHOW:
            TabHintShow(Message);
            return true;
        case WM_DESTROY:
            // Undoes the subclassing made in CreateWnd. Returning false lets the normal
            // destruction go on.
            if (!HasState(csDesigning)) {
                UnsubclassParentForm();
            }
            return false;
        default:
            return false;
    }
}

void TAdvToolBarPager::DialogKey(TMessage& Message) {
    const auto key = std::uint16_t(Message.WParam);
    if (!TabStop() || ignoreALT_ || ActivePage() == nullptr || (key != VK_MENU && key != VK_F10)) {
        // Another key, or a state in which key tips cannot start, disarms them: the running timer
        // sees onlyALT_ false at its next tick and stops without showing any.
        onlyALT_ = false;
        TCustomControl::WndProc(Message);
        return;
    }
    if (!tabShortCutHintShowing_ && CanFocus()) {
        // Remembered before ShowArmedShortCutHints moves the focus to the ribbon, so that
        // RestoreFocusControl can give it back.
        focusCtrlH_ = GetFocus();
        altDown_ = true;
        onlyALT_ = true;
        shortCutTimer_->OnTimer = [this](TObject*) { ShortCutTimerTick(); };
        shortCutTimer_->SetEnabled(true);
        TCustomControl::WndProc(Message);
        Message.Result = 1;
        return;
    }
    // A fresh press while the tips show puts them away. altDown_ keeps the auto-repeat of a still
    // held Alt from hiding the tips that the hold has just brought up.
    if (tabShortCutHintShowing_ && !altDown_) {
        HideTabShortCutHints(false);
        Message.Result = 1;
        return;
    }
    TCustomControl::WndProc(Message);
}

void TAdvToolBarPager::ShortCutTimerTick() {
    if (!onlyALT_) {
        shortCutTimer_->SetEnabled(false);
        shortCutDelay_ = 0;
        return;
    }
    const bool alt = KeyTipKeyHeld(VK_MENU);
    // The release is noticed here by polling, not in KeyUp, so the tips appear at the first tick
    // after both keys are up.
    if (!alt && !KeyTipKeyHeld(VK_F10)) {
        shortCutDelay_ = 0;
        shortCutTimer_->SetEnabled(false);
        onlyALT_ = false;
        altDown_ = false;
        ShowArmedShortCutHints();
        return;
    }
    // Adds up the time held. With an Interval of 100 and an AltHoldDelay of 500, the fifth tick
    // would show the tips for Alt.
    shortCutDelay_ += int(shortCutTimer_->Interval());
    // F10 shows the tips only on its release; Alt also once held long enough.
    if (shortCutDelay_ < AltHoldDelay || !alt) {
        return;
    }
    shortCutDelay_ = 0;
    shortCutTimer_->SetEnabled(false);
    // altDown_ stays set because Alt is still down; KeyUp clears it.
    onlyALT_ = false;
    ShowArmedShortCutHints();
}

void TAdvToolBarPager::ShowArmedShortCutHints() {
    TCustomForm* const form = GetParentForm(this);
    // If the form is no longer the active window, say after Alt+Tab, no tips are shown and the
    // focus is not taken.
    if (form != nullptr && form->HandleAllocated() && form->Handle() == GetActiveWindow()) {
        // The ribbon needs the focus first, because the typed tip characters reach it as its own
        // key messages.
        if (!Focused()) {
            SetFocus();
        }
        ShowTabShortCutHints();
    }
    // The page's toolbar tips are put away, so they do not stand beside the tab tips.
    if (TAdvPage* const page = ActivePage(); page != nullptr && page->ToolBarShortCutShowing()) {
        page->HideToolBarShortCutHints();
    }
}

void TAdvToolBarPager::DialogChar(TMessage& Message) {
    // A character typed with Alt is an accelerator, not a lone Alt press, so the armed tips are
    // cancelled.
    onlyALT_ = false;
    if (KeyTipKeyHeld(VK_MENU)) {
        const Char typed(char16_t(Message.WParam));
        for (int i = 0; i < AdvPageCount(); ++i) {
            TAdvPage* const page = AdvPages(i);
            // The first visible page whose caption carries the accelerator is activated and the
            // character is consumed. Without a match the base class gets it.
            if (IsAccel(typed, page->Caption()) && IsTabVisible(i) && CanFocus()) {
                SetActivePage(page);
                Message.Result = 1;
                return;
            }
        }
    }
    TCustomControl::WndProc(Message);
}

void TAdvToolBarPager::KeyDownMessage(TMessage& Message) {
    const auto key = std::uint16_t(Message.WParam);
    switch (key) {
        case VK_ESCAPE: {
            // Escape ends the tips and hands the focus to the previous control, provided there is
            // one that can take it.
            HideTabShortCutHints(false);
            TWinControl* const parent = Parent();
            TWinControl* const previous =
                parent != nullptr ? parent->FindNextControl(this, false, true, false) : nullptr;
            if (previous != nullptr && previous->CanFocus()) {
                previous->SetFocus();
            }
            break;
        }
        case VK_LEFT:
        case VK_RIGHT:
            HideTabShortCutHints(false);
            SelectNextPage(key == VK_RIGHT);
            break;
        case VK_DOWN:
            // Down enters the page's first toolbar only when the ribbon itself has the focus, not
            // a control inside it.
            if (TAdvPage* const page = ActivePage(); page != nullptr && Focused()) {
                TAdvToolBar* const first = page->GetFirstToolBar(true);
                if (first != nullptr && first->CanFocus()) {
                    first->SetFocus();
                    HideTabShortCutHints(false);
                }
            }
            break;
        case VK_F1:
            HintHelpF1();
            break;
        default:
            // While the tab tips show, any key without a case above counts as tip text. The base
            // class still receives it afterwards.
            if (tabShortCutHintShowing_) {
                MatchTabShortCut(key);
            }
            break;
    }
    TCustomControl::WndProc(Message);
}

void TAdvToolBarPager::HintHelpF1() {
    if (!OnHintHelpF1) {
        return;
    }
    // The active form stands in when there is no main form. Both may be missing;
    // FindOfficeHintSource then returns null and nothing is raised.
    const TComponent* const owner = Application->MainForm() != nullptr
                                        ? static_cast<TComponent*>(Application->MainForm())
                                        : Screen->ActiveForm();
    const IOfficeHintSource* const source = FindOfficeHintSource(owner);
    if (source == nullptr) {
        return;
    }
    if (TControl* const control = source->HintControl()) {
        OnHintHelpF1(this, control);
    }
}

void TAdvToolBarPager::KeyUp(std::uint16_t& Key, TShiftState Shift) {
    // Alt's own release may still carry Alt in the shift state on some window systems.
    const bool altReleased = Key == VK_MENU;
    TCustomControl::KeyUp(Key, Shift);
    // Releasing another key while Alt is held keeps the flag set; releasing Alt clears it whatever
    // the shift state says.
    altDown_ = (Shift & ssAlt) != 0 && !altReleased;
}

void TAdvToolBarPager::FocusChanged(const TMessage& Message) {
    const auto* const sender = reinterpret_cast<const TControl*>(Message.LParam);
    // Focus on a control inside the ribbon counts as the ribbon's own, so moving from the tabs
    // into a toolbar does not end the tips. When the pager itself is the sender, only its own
    // focus counts.
    const bool focused = Focused() || (sender != this && HandleAllocated() &&
                                       IsDescendantWindow(Handle(), GetFocus()));
    if (!focused) {
        HideTabShortCutHints(false);
        if (TAdvPage* const page = ActivePage()) {
            page->HideToolBarShortCutHints();
        }
    }
    InvalidateTabStrip();
}

void TAdvToolBarPager::CreateWnd() {
    TCustomControl::CreateWnd();
    // Runs each time the window is created, so a recreated window is hooked up again after
    // WM_DESTROY undid it. Nothing is subclassed here while designing or loading.
    if (!HasState(csDesigning | csLoading)) {
        SubclassParentForm();
    }
}

}  // namespace AdvToolBar
