// The toolbar's side of its styler: the reaction to the styler's change broadcast, the look it
// passes on to its items, and the colour tones a ribbon pager lends instead.
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarContainer.h"
#include "office/toolbar/ToolBarUnit.h"

namespace AdvToolBar {

// Needs currentToolBarStyler_ to be set, as it is used at once without a test. The colour is taken
// first, then the setting decides which further work is due, and the repaint at the end follows
// for every setting, including those the switch ignores, since the colour may have changed.
void TAdvCustomToolBar::StylerChanged(int Setting) {
    SetColor(currentToolBarStyler_->Color()->Color());
    switch (Setting) {
        case kStylerGeneralChange:
        case kStylerGlowButtonChanged:
            ApplyStylerToControls();
            UpdateCompactButtonStyle();
            break;
        case kStylerDragGripChanged:
            // The grip's width moves the items.
            PositionControls(true);
            ArrangeRecentlyUsed();
            break;
        case kStylerMenuStylerChanged:
            // Items are not measured again while the toolbar is still loading, when their
            // properties may be incomplete.
            if (!Loading()) {
                AdjustItemSizes(true);
            }
            break;
        default:
            break;
    }
    InvalidateContainers();
    Invalidate();
}

void TAdvCustomToolBar::ApplyStylerToControls() {
    if (currentToolBarStyler_ == nullptr) {
        return;
    }
    auto* const stylerStyle = dynamic_cast<IAdvStyle*>(currentToolBarStyler_);
    const TAdvStyle style = currentToolBarStyler_->AdvStyle();
    for (int i = 0; i < atbControls_->Count(); ++i) {
        // The cast is unchecked, so the list may hold nothing but TControl pointers; the dynamic
        // casts that follow sort out the kinds.
        auto* const item = static_cast<TControl*>(atbControls_->Items(i));
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(item)) {
            button->Appearance()->Assign(compact_
                                             ? currentToolBarStyler_->CompactGlowButtonAppearance()
                                             : currentToolBarStyler_->GlowButtonAppearance());
            // A plain glow button is finished once it has its appearance. One with a drop-down
            // goes on and can take the component style too, like the items that are not glow
            // buttons.
            if (!button->IsDropDown()) {
                continue;
            }
        }
        auto* const itemStyle = dynamic_cast<IAdvStyle*>(item);
        // The style is passed on just when the styler itself supports IAdvStyle and is not set to
        // tsCustom; otherwise the items keep the style they have.
        if (stylerStyle != nullptr && style != tsCustom && itemStyle != nullptr) {
            itemStyle->SetComponentStyle(style);
        }
    }
}

// A page copy in the minimized-ribbon popup stands for the page it copies; a compact toolbar's
// clone for the page of the toolbar it copies.
IRibbonPager* TAdvCustomToolBar::GetToolBarPager() const {
    TWinControl* host = Parent();
    // Both substitutions can apply in turn: from the compact window to the copied toolbar's
    // parent, and from there, if that is a page copy, to the page it stands for.
    if (dynamic_cast<TCompactWindow*>(host) != nullptr && selfClone_ != nullptr) {
        host = selfClone_->Parent();
    }
    if (auto* const page = dynamic_cast<IRibbonPage*>(host)) {
        const bool onPager =
            host->Parent() != nullptr && dynamic_cast<IRibbonPager*>(host->Parent()) != nullptr;
        // A page sitting directly on a pager is used as it is, even if it names a cloned page.
        if (!onPager && page->ClonedPage() != nullptr) {
            host = dynamic_cast<TWinControl*>(page->ClonedPage());
        }
    }
    // Also catches a cloned page that is not a TWinControl, for which the cast above gives null.
    // The result is null too when the host's parent is no pager, so callers must test it.
    if (host == nullptr || host->Parent() == nullptr) {
        return nullptr;
    }
    return dynamic_cast<IRibbonPager*>(host->Parent());
}

// False for a toolbar outside a pager. A true result does not mean that CurrentColorTones is
// filled, which is why the users of the tones test ColorTonesEmpty as well.
bool TAdvCustomToolBar::UsesPagerTones() const {
    const IRibbonPager* const pager = GetToolBarPager();
    return pager != nullptr && pager->UsesColorTones();
}

void TAdvCustomToolBar::TakeStylerLook(TAdvCustomGlowButton* Button) const {
    if (currentToolBarStyler_ == nullptr) {
        return;
    }
    // The button gets either the pager's tones or the styler's appearance, not both, and empty
    // tones fall back to the appearance. Without a styler it is left untouched, even if tones are
    // there.
    if (UsesPagerTones() && !ColorTonesEmpty(CurrentColorTones)) {
        Button->SetColorTones(CurrentColorTones);
    } else {
        Button->Appearance()->Assign(currentToolBarStyler_->GlowButtonAppearance());
    }
}

void TAdvCustomToolBar::UpdateGlowButtonTones() {
    // Unlike TakeStylerLook there is no fallback here: without usable tones the buttons keep their
    // present look.
    if (!UsesPagerTones() || ColorTonesEmpty(CurrentColorTones)) {
        return;
    }
    if (compactBtn_ != nullptr) {
        TakeCompactButtonTones();
        compactBtn_->SetHeight(Height());
    }
    for (int i = 0; i < atbControls_->Count(); ++i) {
        auto* const item = static_cast<TControl*>(atbControls_->Items(i));
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(item)) {
            // In a compact toolbar its own glow buttons are passed over, while those inside
            // containers still take the tones.
            if (!compact_) {
                button->SetColorTones(CurrentColorTones);
            }
        } else if (auto* const container = dynamic_cast<TAdvToolBarContainer*>(item)) {
            // Goes one level down; controls nested deeper in a container are not reached.
            for (int c = 0; c < container->ControlCount(); ++c) {
                if (auto* const child = dynamic_cast<TAdvGlowButton*>(container->Controls(c))) {
                    child->SetColorTones(CurrentColorTones);
                }
            }
        }
    }
}

// The handlers hold a bare pointer to this toolbar, so it must outlive the button or the handlers
// must be cleared first. Hooking a button again replaces its handlers and does not add to them.
// Key, size and position are passed by reference, so what the toolbar changes reaches the button.
void TAdvCustomToolBar::HookRibbonHandlers(TAdvCustomGlowButton* Button) {
    Button->OnInternalKeyDown = [this](TObject* Sender, std::uint16_t& Key, TShiftState Shift) {
        GlowButtonKeyDown(Sender, Key, Shift);
    };
    Button->OnSetButtonSize = [this](TObject* Sender, int& W, int& H) {
        GlowButtonSetSize(Sender, W, H);
    };
    Button->OnGetShortCutHintPos = [this](TObject* Sender, TButtonSizeState State,
                                          TShortCutHintPos& Position) {
        GlowButtonShortCutHintPos(Sender, State, Position);
    };
}

void TAdvCustomToolBar::HookGlowButtonEvents() {
    // The parent is tested at the time of the call: a toolbar not yet on a ribbon page hooks
    // nothing and needs another call once it is there. The same goes for buttons added later, and
    // glow buttons inside containers are not hooked.
    if (HasState(csDesigning) || dynamic_cast<IRibbonPage*>(Parent()) == nullptr) {
        return;
    }
    for (int i = 0; i < atbControls_->Count(); ++i) {
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(
                static_cast<TControl*>(atbControls_->Items(i)))) {
            HookRibbonHandlers(button);
        }
    }
}

void TAdvCustomToolBar::InvalidateContainers() {
    for (int i = 0; i < atbControls_->Count(); ++i) {
        if (auto* const container = dynamic_cast<TAdvToolBarContainer*>(
                static_cast<TControl*>(atbControls_->Items(i)))) {
            container->Invalidate();
        }
    }
}

}  // namespace AdvToolBar
