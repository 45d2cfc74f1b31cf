// The fading glow of a ribbon tab: the pager starts it with a timer it owns, the page's tick
// advances the hover or press level and ends it.
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <utility>

namespace AdvToolBar {

namespace {

constexpr int kGlowFull = 100;
// Where a level rests once its glow has run to an end.
constexpr int kGlowHeldHigh = 120;
constexpr int kGlowHeldLow = -20;
constexpr int kGlowFadeStep = -20;

}  // namespace

void TAdvToolBarPager::StartTabGlow(int Index, int Inc) {
    TAdvPage* const page = AdvPages(Index);
    if (page->timer_ == nullptr && !itones_ && GlowTimerInterval > 0) {
        auto* const timer = new TTimer(this);
        timer->SetInterval(std::uint32_t(GlowTimerInterval));
        timer->OnTimer = [page](TObject*) { page->GlowTimerTick(); };
        page->timer_ = timer;
        // Whoever frees the timer first, the page forgets it.
        page->FreeNotification(timer);
    }
    page->timeInc_ = Inc;
}

void TAdvPage::FreeGlowTimer() {
    // The timer may be the one firing: it goes once its handler has returned.
    delete std::exchange(timer_, nullptr);
}

void TAdvPage::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) {
        return;
    }
    if (AComponent == timer_) {
        timer_ = nullptr;
    }
    ForgetFreedToolBar(AComponent);
}

void TAdvPage::GlowTimerTick() {
    TAdvToolBarPager* const pager = advToolBarPager_;
    const auto invalidateTabs = [pager] {
        if (pager != nullptr) {
            pager->InvalidateTab(-1);
        }
    };
    if (glowState_ == gsPush) {
        stepPush_ += timeInc_;
        if ((timeInc_ > 0 && stepPush_ > kGlowFull) || (timeInc_ < 0 && stepPush_ < 0)) {
            FreeGlowTimer();
            glowState_ = gsNone;
            stepPush_ = 0;
        }
        // Also at the end, or the tab would keep the last pressed frame.
        invalidateTabs();
        return;
    }
    if (glowState_ != gsHover) {
        return;
    }
    stepHover_ += timeInc_;
    const bool topped = timeInc_ > 0 && stepHover_ > kGlowFull;
    const bool bottomed = timeInc_ < 0 && stepHover_ < 0;
    if (!topped && !bottomed) {
        invalidateTabs();
        return;
    }
    if (topped && pager != nullptr) {
        stepHover_ = kGlowHeldHigh;
        const TPoint cursor = pager->ScreenToClient(MouseInput::CursorPos());
        if (!pager->GetTabRect(this).Contains(cursor)) {
            // Full while the cursor stays on the tab; once it has left, the glow fades.
            timeInc_ = kGlowFadeStep;
            glowState_ = gsHover;
            pager->hotPageIndex_ = -1;
            return;
        }
    }
    if (bottomed) {
        FreeGlowTimer();
        glowState_ = gsNone;
        invalidateTabs();
    }
    stepPush_ = 0;
    if (stepHover_ > kGlowFull) {
        stepHover_ = kGlowHeldHigh;
    } else if (stepHover_ < 0) {
        stepHover_ = kGlowHeldLow;
    }
}

}  // namespace AdvToolBar
