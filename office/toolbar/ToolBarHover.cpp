// The hover glow of a toolbar on a ribbon page or in a compact popup: entering fades its hot
// look in, leaving fades it out, one step of 20 per tick of the glow buttons' interval, with
// the items that paint over the toolbar's background repainted at each step.
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarContainer.h"

#include "office/glow/AdvGlowButton.h"
#include "platform/core/TypInfo.h"
#include "platform/ui/Timer.h"

#include <utility>

namespace AdvToolBar {

namespace {

constexpr int kHoverStep = 20;

// Items drawn over the toolbar's background, which changes with each hover step.
bool PaintsOverToolBar(TControl* Item) {
    return dynamic_cast<TAdvToolBarContainer*>(Item) != nullptr ||
           dynamic_cast<TAdvCustomGlowButton*>(Item) != nullptr ||
           Item->ClassName().contains(QStringLiteral("AdvOffice")) ||
           IsPublishedProp(Item, QStringLiteral("Transparent"));
}

}  // namespace

// Without a usable interval (colour tones set it to 0 for every glow button) a timer would
// never fire: the fade then ends at once.
void TAdvCustomToolBar::StartHover(bool Entering) {
    hot_ = Entering;
    timeInc_ = Entering ? kHoverStep : -kHoverStep;
    glowState_ = gsHover;
    if (GlowTimerInterval <= 0) {
        delete std::exchange(timer_, nullptr);
        stepHover_ = Entering ? 100 : 0;
        if (!Entering) {
            glowState_ = gsNone;
        }
        Invalidate();
        return;
    }
    if (timer_ == nullptr) {
        timer_ = new TTimer(this);
        timer_->SetInterval(std::uint32_t(GlowTimerInterval));
        timer_->OnTimer = [this](TObject*) { HoverTimerTick(); };
    }
    Invalidate();
}

void TAdvCustomToolBar::HoverTimerTick() {
    stepHover_ += timeInc_;
    const bool noHotLook = currentToolBarStyler_->ColorHot()->Color() == clNone;
    if ((stepHover_ > 100 && timeInc_ > 0) || (stepHover_ < 0 && timeInc_ < 0) || noHotLook) {
        delete std::exchange(timer_, nullptr);
        if (stepHover_ < 0) {
            glowState_ = gsNone;
        }
    } else {
        Invalidate();
        RepaintHoveredItems();
    }
    if (stepHover_ > 0) {
        RepaintContainerControls();
    }
}

void TAdvCustomToolBar::RepaintHoveredItems() {
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        TControl* const item = ToolBarControls(i);
        if (!PaintsOverToolBar(item)) {
            continue;
        }
        item->Invalidate();
        if (auto* const container = dynamic_cast<TAdvToolBarContainer*>(item)) {
            for (int j = 0; j < container->ControlCount(); ++j) {
                if (auto* const button =
                        dynamic_cast<TAdvCustomGlowButton*>(container->Controls(j))) {
                    button->Invalidate();
                }
            }
        }
    }
}

void TAdvCustomToolBar::RepaintContainerControls() {
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* const container = dynamic_cast<TAdvToolBarContainer*>(Controls(i))) {
            for (int j = 0; j < container->ControlCount(); ++j) {
                container->Controls(j)->Repaint();
            }
        }
    }
}

}  // namespace AdvToolBar
