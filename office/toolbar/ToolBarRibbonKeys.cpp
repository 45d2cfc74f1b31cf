// The keyboard on a ribbon page's toolbars: typing key tips while the page shows them, the
// way back to the tabs, the arrow keys across the page's toolbars, and where the focus goes
// when a toolbar takes it.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarFocus.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/core/DbgList.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Messages.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace AdvToolBar {

namespace {

// The keys that type a key-tip character: digits, letters, the numeric keypad's 1 to 9 and
// F1 to F11 (which type the lower-case letters of their codes).
bool IsKeyTipCode(std::uint16_t Key) {
    return (Key >= 0x30 && Key <= 0x39) || (Key >= 0x41 && Key <= 0x5A) ||
           (Key >= 0x61 && Key <= 0x7A);
}

Char KeyTipChar(std::uint16_t Key) {
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9) {
        return Char(char16_t(u'0' + (Key - VK_NUMPAD0)));
    }
    return Char(char16_t(Key));
}

bool IsArrowKey(std::uint16_t Key) {
    return Key >= VK_LEFT && Key <= VK_DOWN;
}

// Items the keyboard never lands on inside a toolbar.
bool SkippedInFocusOrder(const TWinControl* Control) {
    return dynamic_cast<const THintWindow*>(Control) != nullptr ||
           dynamic_cast<const TCompactWindow*>(Control) != nullptr ||
           dynamic_cast<const TAdvCustomToolBar*>(Control) != nullptr;
}

}  // namespace

void TAdvCustomToolBar::FocusWhenPossible(TWinControl* Control) {
    if (Control != nullptr && Control->CanFocus()) {
        Control->SetFocus();
    }
}

bool TAdvCustomToolBar::AppendKeyTipChar(IRibbonPage* Page, std::uint16_t Key) {
    if (!IsKeyTipCode(Key)) {
        return false;
    }
    Page->SetShortCutChars(Page->ShortCutChars() + KeyTipChar(Key));
    return true;
}

// A compact toolbar's clone answers for the pager of the page its toolbar sits on.
IRibbonPager* TAdvCustomToolBar::KeyPager() const {
    if (dynamic_cast<TCompactWindow*>(Parent()) != nullptr && selfClone_ != nullptr) {
        return selfClone_->KeyPager();
    }
    if (IRibbonPager* const pager = RibbonPagerOfPage()) {
        return pager;
    }
    if (Parent() != nullptr && dynamic_cast<IRibbonPage*>(Parent()) != nullptr) {
        if (auto* const window = dynamic_cast<IMinimizedRibbonWindow*>(Parent()->Parent())) {
            return window->Pager();
        }
    }
    return nullptr;
}

TWinControl* TAdvCustomToolBar::FocusControlAt(bool First, bool OnlyFocusable) const {
    if (compact_) {
        if (auto* const button = CompactButton()) {
            return button->CanFocus() ? button : nullptr;
        }
    }
    std::vector<TWinControl*> order;
    GetTabOrderList(order);
    if (!First) {
        std::ranges::reverse(order);
    }
    const auto found = std::ranges::find_if(order, [OnlyFocusable](const TWinControl* C) {
        return !SkippedInFocusOrder(C) && (!OnlyFocusable || C->CanFocus());
    });
    return found == order.end() ? nullptr : *found;
}

TWinControl* TAdvCustomToolBar::GetFirstFocusControl(bool OnlyFocusable) const {
    return FocusControlAt(true, OnlyFocusable);
}

TWinControl* TAdvCustomToolBar::GetLastFocusControl(bool OnlyFocusable) const {
    return FocusControlAt(false, OnlyFocusable);
}

void TAdvCustomToolBar::RestorePagerFocus() {
    if (HasState(csDesigning)) {
        return;
    }
    if (IRibbonPager* const pager = KeyPager()) {
        pager->RestoreFocusControl();
    }
}

// The toolbar taking the focus itself hands it on to its first item that can take it; not in
// the compact popup or in the collapsed ribbon's popup, which pass the focus on themselves.
void TAdvCustomToolBar::RibbonFocusChanged(const TMessage& Message) {
    if (reinterpret_cast<TWinControl*>(Message.LParam) != this || ToolBarControlCount() == 0) {
        return;
    }
    TWinControl* const first = GetFirstFocusControl(true);
    TWinControl* const parent = Parent();
    if (first == nullptr || !first->CanFocus() ||
        dynamic_cast<TCompactWindow*>(parent) != nullptr || parent == nullptr ||
        parent->Parent() == nullptr ||
        dynamic_cast<IMinimizedRibbonWindow*>(parent->Parent()) != nullptr) {
        return;
    }
    first->SetFocus();
}

// A key on the toolbar itself (the menu loop has had it first); the inherited handling follows
// unless the toolbar is gone.
bool TAdvCustomToolBar::RibbonKeyDown(TMessage& Message) {
    if (dynamic_cast<TCompactWindow*>(Parent()) != nullptr) {
        return PopupKeyDown(std::uint16_t(Message.WParam));
    }
    auto* const page = dynamic_cast<IRibbonPage*>(Parent());
    if (page == nullptr) {
        return false;
    }
    const std::weak_ptr<int> alive = lifeToken_;
    if (page->ShowsTabShortCutHint()) {
        page->HideToolBarShortCutHints();
    }
    auto* const window = dynamic_cast<IMinimizedRibbonWindow*>(Parent()->Parent());
    if (alive.expired() || window == nullptr) {
        return alive.expired();
    }
    const auto key = std::uint16_t(Message.WParam);
    if (key == VK_ESCAPE) {
        if (IRibbonPager* const pager = window->Pager();
            pager && pager->IsFloatingRibbonShowing()) {
            pager->HideFloatingRibbon();
        }
    } else if (IsArrowKey(key)) {
        FocusWhenPossible(GetFirstFocusControl(true));
    }
    return alive.expired();
}

// Typing while the page shows its toolbars' key tips: a key tip character is added to the
// typed text and matched; any other key ends the mode, and Esc goes back to the tabs' tips.
void TAdvCustomToolBar::TypeKeyTipKey(IRibbonPage* Page, std::uint16_t Key) {
    if (!AppendKeyTipChar(Page, Key)) {
        Page->HideToolBarShortCutHints();
        if (IRibbonPager* const pager = RibbonPagerOfPage(); pager && Key == VK_ESCAPE) {
            pager->ShowTabShortCutHints();
        }
        return;
    }
    if (Page->HandleToolBarShortCutKey(Page->ShortCutChars())) {
        Page->HideToolBarShortCutHints();
    }
}

void TAdvCustomToolBar::GlowButtonKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
    auto* const sender = dynamic_cast<TWinControl*>(Sender);
    if (sender == nullptr) {
        return;
    }
    // The buttons keep this handler while they sit on the clone in the compact popup.
    if (compact_ && selfClone_ != nullptr && selfClone_->ContainsControl(sender)) {
        selfClone_->PopupButtonKeyDown(sender, Key);
        return;
    }
    if (CompactPage() != nullptr) {
        PopupButtonKeyDown(sender, Key);
        return;
    }
    // A key tip fired from here may free the toolbar.
    const std::weak_ptr<int> alive = lifeToken_;
    auto* const page = dynamic_cast<IRibbonPage*>(Parent());
    if (page != nullptr) {
        if (page->ToolBarShortCutShowing()) {
            TypeKeyTipKey(page, Key);
            if (alive.expired()) {
                return;
            }
        }
        if (IRibbonPager* const pager = KeyPager();
            Key == VK_ESCAPE && pager != nullptr && pager->IsFloatingRibbonShowing()) {
            pager->HideFloatingRibbon();
            if (alive.expired()) {
                return;
            }
        }
    }
    if (Key == VK_ESCAPE || Key == VK_UP) {
        if (auto* const pager =
                page != nullptr ? dynamic_cast<IRibbonPager*>(Parent()->Parent()) : nullptr) {
            pager->FocusByKeyPress();
        }
    } else if (Key == VK_LEFT || Key == VK_RIGHT) {
        MoveFocusAcross(sender, Key == VK_RIGHT);
    }
}

// Left and Right walk the toolbar's focusable items; past either end they go on in the
// next or previous toolbar of the page, wrapping around. In a compact popup they wrap around
// its own items.
void TAdvCustomToolBar::MoveFocusAcross(TWinControl* Sender, bool Forward) {
    std::vector<TWinControl*> order;
    GetTabOrderList(order);
    TDbgList list;
    for (TWinControl* const control : order) {
        list.Add(control);
    }
    RemoveUnfocusableControls(&list);
    const int index = list.IndexOf(Sender);
    if (index < 0) {
        return;
    }
    const bool atEnd = Forward ? index == list.Count() - 1 : index == 0;
    if (!atEnd) {
        FocusWhenPossible(static_cast<TWinControl*>(list.Items(index + (Forward ? 1 : -1))));
        return;
    }
    if (CompactPage() != nullptr) {
        FocusWhenPossible(static_cast<TWinControl*>(list.Items(Forward ? 0 : list.Count() - 1)));
        return;
    }
    auto* const page = dynamic_cast<IRibbonPage*>(Parent());
    if (page == nullptr) {
        return;
    }
    std::vector<TAdvCustomToolBar*> toolBars;
    page->CollectToolBarsByLeft(&toolBars);
    const auto at = std::ranges::find(toolBars, this);
    if (at == toolBars.end()) {
        return;
    }
    const auto count = std::ptrdiff_t(toolBars.size());
    const std::ptrdiff_t self = at - toolBars.begin();
    TAdvCustomToolBar* const next = toolBars[size_t((self + (Forward ? 1 : count - 1)) % count)];
    FocusWhenPossible(Forward ? next->GetFirstFocusControl(true) : next->GetLastFocusControl(true));
}

}  // namespace AdvToolBar
