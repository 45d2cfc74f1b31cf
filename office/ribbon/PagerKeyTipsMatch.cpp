// A key typed while the tab key tips show: the characters typed so far against the tips of
// the tabs, the quick access toolbar and the application button. A complete tab tip opens
// the key tips of that page's toolbars.
#include "office/glow/GlowKeyTip.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/core/TypInfo.h"
#include "platform/system/Beep.h"
#include "platform/ui/KeyMapping.h"

namespace AdvToolBar {

namespace {

// The application button is any control of the host: its Click is protected, reached here
// through the control class itself.
struct AppButtonClick : TControl {
    static void Run(TControl& Button) {
        constexpr void (TControl::*click)() = &AppButtonClick::Click;
        (Button.*click)();
    }
};

const String kAppButtonShortCutProp = QStringLiteral("ShortCutHint");

// A digit for the numeric keypad's keys, else the character of the key's code.
Char TypedKeyTipChar(std::uint16_t Key) {
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9) {
        return Char(char16_t(Key - 48));
    }
    return Char(char16_t(Key));
}

}  // namespace

void TAdvToolBarPager::MatchTabShortCut(std::uint16_t Key) {
    tabShortCutChars_ += TypedKeyTipChar(Key);
    const String typed = tabShortCutChars_.toUpper();
    int shown = 0;
    bool matched = MatchPageShortCuts(typed, shown);
    if (!matched && quickAccessToolBar_ != nullptr && MatchQATShortCut(typed, shown)) {
        HideTabShortCutHints(false);
        matched = true;
    }
    if (matched) {
        NotifyRibbonActivated();
    }
    if (MatchAppButtonShortCut(typed)) {
        matched = true;
    }
    if (shown == 0) {
        HideTabShortCutHints(false);
    }
    if (!matched) {
        winapi::MessageBeep(winapi::MB_OK);
    }
}

bool TAdvToolBarPager::MatchPageShortCuts(const String& Typed, int& Shown) {
    bool matched = false;
    for (int i = 0; i < AdvPageCount(); ++i) {
        TAdvPage* const page = AdvPages(i);
        const String tip = page->ShortCutHint().toUpper();
        if (tip == Typed) {
            HideTabShortCutHints(false);
            if (page->TabEnabled() && page->TabVisible()) {
                SetActivePage(page);
                OpenPageToolBarShortCuts(page);
            }
            return true;
        }
        if (!tip.isEmpty()) {
            if (tip.left(Typed.size()) != Typed) {
                page->HideShortCutHint();
            } else {
                matched = true;
            }
        }
        if (page->ShowsTabShortCutHint()) {
            ++Shown;
        }
    }
    return matched;
}

void TAdvToolBarPager::OpenPageToolBarShortCuts(TAdvPage* Page) {
    if (ActivePage() != Page) {
        return;
    }
    // Collapsed, the page's toolbars show on its copy in the floating ribbon.
    TAdvPage* shown = Page;
    if (!expanded_) {
        if (!IsFloatingRibbonShowing()) {
            ShowFloatingRibbon();
        }
        shown = Page->SelfClone();
        if (shown == nullptr) {
            return;
        }
    }
    if (TAdvToolBar* const first = shown->GetFirstToolBar(true)) {
        if (first->CanFocus()) {
            first->SetFocus();
        }
        shown->ShowToolBarShortCutHints();
    }
}

bool TAdvToolBarPager::MatchAppButtonShortCut(const String& Typed) {
    TControl* const button = FindAppShapeButton(this);
    if (button == nullptr || !IsPublishedProp(button, kAppButtonShortCutProp)) {
        return false;
    }
    const String tip = GetStrProp(button, kAppButtonShortCutProp).toUpper();
    if (tip.isEmpty()) {
        return false;
    }
    if (tip != Typed) {
        if (tip.left(Typed.size()) != Typed) {
            SendMessage(button, CM_HINTSHOW, 1, 0);
            return false;
        }
        return true;
    }
    if (button->Enabled()) {
        button->Invalidate();
        AppButtonClick::Run(*button);
    }
    HideTabShortCutHints(false);
    return true;
}

}  // namespace AdvToolBar
