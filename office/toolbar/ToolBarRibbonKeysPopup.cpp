// The keyboard inside a compact toolbar's popup, seen from the clone that holds the toolbar's
// items there: typing the key tips of its buttons, Esc back to the page's key tips, the way
// back to the pager, and the arrows among its buttons.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/system/Beep.h"
#include "platform/ui/Messages.h"

#include <memory>

namespace AdvToolBar {

IRibbonPage* TAdvCustomToolBar::CompactPage() const {
    if (dynamic_cast<TCompactWindow*>(Parent()) == nullptr || selfClone_ == nullptr) {
        return nullptr;
    }
    return dynamic_cast<IRibbonPage*>(selfClone_->Parent());
}

// A key on the clone itself (it has the focus after the compact button's key tip opened the
// popup): the arrows bring the focus to its first button. The inherited handling follows
// unless the clone is gone.
bool TAdvCustomToolBar::PopupKeyDown(std::uint16_t Key) {
    IRibbonPage* const page = CompactPage();
    if (page == nullptr) {
        return false;
    }
    const std::weak_ptr<int> alive = lifeToken_;
    if (!PopupSharedKey(page, Key) && (Key == VK_LEFT || Key == VK_RIGHT || Key == VK_DOWN)) {
        FocusWhenPossible(GetFirstFocusControl(true));
    }
    return alive.expired();
}

// A key on one of the clone's buttons: Left and Right go round the popup's buttons.
void TAdvCustomToolBar::PopupButtonKeyDown(TWinControl* Sender, std::uint16_t Key) {
    IRibbonPage* const page = CompactPage();
    if (page != nullptr && !PopupSharedKey(page, Key) && (Key == VK_LEFT || Key == VK_RIGHT)) {
        MoveFocusAcross(Sender, Key == VK_RIGHT);
    }
}

// The keys the clone and its buttons share: key tips while the popup shows them, and Esc and
// Up leave the popup for the pager, as they leave a page's toolbar. True when Key is done
// with.
bool TAdvCustomToolBar::PopupSharedKey(IRibbonPage* Page, std::uint16_t Key) {
    const std::weak_ptr<int> alive = lifeToken_;
    if (compactShortCutHintShowing_ && TypePopupKeyTipKey(Page, Key)) {
        return true;
    }
    if (alive.expired()) {
        return true;
    }
    if (Key != VK_ESCAPE && Key != VK_UP) {
        return false;
    }
    if (auto* const pager = dynamic_cast<IRibbonPager*>(selfClone_->Parent()->Parent())) {
        pager->FocusByKeyPress();
    }
    return true;
}

// Typing while the popup shows its buttons' key tips. A key tip character is matched against
// them; a text no key tip begins ends the mode with a beep, as on the page. Any other key ends
// the mode, and Esc goes back to the page's toolbar key tips with the compact button focused.
// True when the key is done with (Esc back to the page, or the clone is gone).
bool TAdvCustomToolBar::TypePopupKeyTipKey(IRibbonPage* Page, std::uint16_t Key) {
    const std::weak_ptr<int> alive = lifeToken_;
    if (!AppendKeyTipChar(Page, Key)) {
        HideShortCutHints(this);
        if (Key != VK_ESCAPE || selfClone_->KeyPager() == nullptr) {
            return false;
        }
        if (TAdvCustomGlowButton* const button = selfClone_->CompactButton();
            button != nullptr && button->Visible()) {
            FocusWhenPossible(button);
        }
        Page->ShowToolBarShortCutHints();
        return true;
    }
    int partialCount = 0;
    if (HandleShortCutHintKey(this, Page->ShortCutChars(), partialCount)) {
        if (!alive.expired()) {
            HideShortCutHints(this);
        }
    } else if (partialCount == 0) {
        HideShortCutHints(this);
        winapi::MessageBeep(winapi::MB_OK);
    }
    return alive.expired();
}

}  // namespace AdvToolBar
