// A toolbar's side of ribbon key tips: its glow buttons, also those inside windowed items,
// show and hide their badges, and the typed text fires the button whose key tip it is or
// counts the key tips it begins.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/RibbonHosts.h"

#include <memory>

namespace AdvToolBar {

namespace {

bool EnabledAndVisible(const TControl* Control) {
    return Control->Enabled() && Control->Visible();
}

// Walks down through windowed children until it meets a glow button, whose own children are not
// searched. A disabled, hidden or not showing child cuts off its whole branch.
void ShowNestedShortCutHints(TWinControl* Control) {
    for (int i = 0; i < Control->ControlCount(); ++i) {
        auto* const child = dynamic_cast<TWinControl*>(Control->Controls(i));
        if (child == nullptr || !EnabledAndVisible(child) || !child->Showing()) {
            continue;
        }
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(child)) {
            button->ShowShortCutHint();
        } else {
            ShowNestedShortCutHints(child);
        }
    }
}

void HideNestedShortCutHints(TWinControl* Control) {
    for (int i = 0; i < Control->ControlCount(); ++i) {
        // Unlike showing, hiding does not ask whether the button is enabled or visible, so a
        // button whose state changed meanwhile still loses its badge.
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(Control->Controls(i))) {
            button->HideShortCutHint();
        } else if (auto* const child = dynamic_cast<TWinControl*>(Control->Controls(i));
                   child != nullptr && child->Showing()) {
            HideNestedShortCutHints(child);
        }
    }
}

// A key tip the text does not match: counted when the text begins it, else its badge goes.
void MatchPrefix(TAdvCustomGlowButton* Button, const String& Text, int& PartialCount) {
    // Text must already be in upper case, since only the tip is converted here. For the text F, a
    // tip FA is counted while a tip G loses its badge.
    const String tip = Button->ShortCutHint().toUpper();
    if (tip.isEmpty()) {
        return;
    }
    if (tip.startsWith(Text)) {
        ++PartialCount;
    } else {
        Button->HideShortCutHint();
    }
}

void FocusAndRepaint(TAdvCustomGlowButton* Button) {
    if (Button->CanFocus()) {
        Button->SetFocus();
    }
    Button->Repaint();
}

// A button inside a windowed item is pressed plainly: no drop-down query and no Down.
bool MatchNestedShortCutHint(TAdvCustomToolBar* ToolBar, TWinControl* Control, const String& Text,
                             int& PartialCount) {
    // A branch that cannot be used is left before its tips are compared, so its buttons neither
    // fire nor count.
    if (!EnabledAndVisible(Control) || !Control->Showing()) {
        return false;
    }
    auto* const button = dynamic_cast<TAdvCustomGlowButton*>(Control);
    if (button == nullptr) {
        for (int i = 0; i < Control->ControlCount(); ++i) {
            auto* const child = dynamic_cast<TWinControl*>(Control->Controls(i));
            if (child != nullptr && EnabledAndVisible(child) &&
                MatchNestedShortCutHint(ToolBar, child, Text, PartialCount)) {
                // The first match ends the whole search; buttons after it are not compared, so
                // PartialCount has no meaning once true is returned.
                return true;
            }
        }
        return false;
    }
    if (button->ShortCutHint().toUpper() != Text) {
        MatchPrefix(button, Text, PartialCount);
        return false;
    }
    // The click may run a handler that frees the toolbar. The weak token expires with it, and the
    // focus is given back only when the toolbar still lives.
    const std::weak_ptr<int> alive = ToolBar->LifeToken();
    FocusAndRepaint(button);
    button->KeyboardClick();
    if (!alive.expired()) {
        ToolBar->RestorePagerFocus();
    }
    return true;
}

}  // namespace

void ShowShortCutHints(TAdvCustomToolBar* ToolBar) {
    for (int i = 0; i < ToolBar->ToolBarControlCount(); ++i) {
        TControl* const item = ToolBar->ToolBarControls(i);
        if (!EnabledAndVisible(item)) {
            continue;
        }
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(item)) {
            button->ShowShortCutHint();
        } else if (auto* const windowed = dynamic_cast<TWinControl*>(item)) {
            ShowNestedShortCutHints(windowed);
        }
    }
}

// Also clears the compact popup's mark that its key tips are showing, which ActivateByKeyTip sets
// on the clone.
void HideShortCutHints(TAdvCustomToolBar* ToolBar) {
    for (int i = 0; i < ToolBar->ToolBarControlCount(); ++i) {
        TControl* const item = ToolBar->ToolBarControls(i);
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(item)) {
            button->HideShortCutHint();
        } else if (auto* const windowed = dynamic_cast<TWinControl*>(item);
                   windowed != nullptr && windowed->Showing()) {
            HideNestedShortCutHints(windowed);
        }
    }
    ToolBar->SetCompactShortCutHintShowing(false);
}

// Returns true once a button has fired. Otherwise PartialCount has grown by the number of tips
// that may still be completed; it is not reset here, so the caller gives it its starting value.
// With tips A, FA and FB, typing f adds 2, takes the badge off A and returns false.
bool HandleShortCutHintKey(TAdvCustomToolBar* ToolBar, const String& Text, int& PartialCount) {
    const String typed = Text.toUpper();
    for (int i = 0; i < ToolBar->ToolBarControlCount(); ++i) {
        TControl* const item = ToolBar->ToolBarControls(i);
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(item)) {
            // A full match on a disabled or hidden button does nothing and the search goes on, so
            // a later usable button with the same tip can still fire.
            if (button->ShortCutHint().toUpper() != typed) {
                MatchPrefix(button, typed, PartialCount);
            } else if (EnabledAndVisible(button)) {
                return ToolBar->ActivateByKeyTip(button);
            }
        } else if (auto* const windowed = dynamic_cast<TWinControl*>(item)) {
            if (MatchNestedShortCutHint(ToolBar, windowed, typed, PartialCount)) {
                return true;
            }
        }
    }
    return false;
}

// Fires a glow button of the toolbar by its key tip: its menu opens, or it is pressed (a
// grouped button stays down). The compact button opens the popup, whose buttons then show
// their key tips; any other button gives the focus back where it was.
bool TAdvCustomToolBar::ActivateByKeyTip(TAdvCustomGlowButton* Button) {
    const bool compactButton = Button == CompactButton();
    IMinimizedRibbonWindow* window = nullptr;
    bool hidesOnDeactivate = false;
    if (compactButton && Parent() != nullptr) {
        // The compact button is about to move the focus into its popup. A window around the ribbon
        // that hides on deactivation would vanish at that moment, so the setting is saved,
        // switched off and put back at the end.
        window = dynamic_cast<IMinimizedRibbonWindow*>(Parent()->Parent());
        if (window != nullptr) {
            hidesOnDeactivate = window->RibbonPopupHidesOnDeactivate();
            window->SetHideOnDeActivate(false);
        }
    }
    // Everything after the click or the drop-down uses members of the toolbar, and either may run
    // code that frees it. The token is therefore tested after each such call, and true still
    // reports the key tip as used.
    const std::weak_ptr<int> alive = lifeToken_;
    FocusAndRepaint(Button);
    if (Button->IsMenuDropDown()) {
        Button->DoDropDown();
    } else {
        Button->KeyboardClick();
        if (auto* const grouped = dynamic_cast<TAdvGlowButton*>(Button);
            !alive.expired() && grouped != nullptr && grouped->GroupIndex() > 0) {
            grouped->SetDown(true);
        }
    }
    if (alive.expired()) {
        return true;
    }
    // The parent is looked up after the click, because a handler may have moved the toolbar.
    const bool onPage = dynamic_cast<IRibbonPage*>(Parent()) != nullptr;
    if (IRibbonPager* const pager = KeyPager();
        !compactButton && onPage && pager != nullptr && pager->IsFloatingRibbonShowing()) {
        pager->HideFloatingRibbon();
        // Hiding the floating ribbon is another call that can end the toolbar's life, so the token
        // is tested again before compact_ and selfClone_ are read.
        if (alive.expired()) {
            return true;
        }
    }
    // The popup shows selfClone_ in place of this toolbar, so the tips and the focus go to the
    // clone. In the other cases the key tip round is over and the pager's focus is restored.
    if (compact_ && selfClone_ != nullptr && onPage) {
        ShowShortCutHints(selfClone_);
        selfClone_->SetCompactShortCutHintShowing(true);
        if (selfClone_->Visible() && selfClone_->CanFocus()) {
            selfClone_->SetFocus();
        }
    } else {
        RestorePagerFocus();
    }
    if (window != nullptr) {
        window->SetHideOnDeActivate(hidesOnDeactivate);
    }
    return true;
}

}  // namespace AdvToolBar
