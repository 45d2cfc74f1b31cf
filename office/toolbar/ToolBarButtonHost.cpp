// What the toolbar does for its buttons: re-measuring them, their shades after an images
// change, the turning buttons' extent and the one hot button.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// Runs over the toolbar's controls and treats the buttons among them, and keeps at most one of
// them recorded as hot. ButtonAt yields null for a control of another class, so the loops skip it.
// The hot button is settled in a round trip: a button's SetHot reports to MenuButtonHotChanged,
// which may call SetHot on the previous one.
TAdvCustomToolBarButton* ButtonAt(const TAdvCustomToolBar& ToolBar, int Index) {
    return dynamic_cast<TAdvCustomToolBarButton*>(ToolBar.ToolBarControls(Index));
}

}  // namespace

void TAdvCustomToolBar::AdjustItemSizes(bool MenuButtonsOnly) {
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        TAdvCustomToolBarButton* const button = ButtonAt(*this, i);
        if (button != nullptr && (!MenuButtonsOnly || button->IsMenuButton())) {
            button->AdjustSize();
        }
    }
}

int TAdvCustomToolBar::GetMaxButtonExtent() const {
    int extent = 0;
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        if (const TAdvCustomToolBarButton* const button = ButtonAt(*this, i)) {
            // A button that can turn counts with its width, another with its height: 60 x 22
            // turning and 30 x 24 fixed give 60.
            extent = std::max(extent, button->CanRotate() ? button->Width() : button->Height());
        }
    }
    return extent;
}

void TAdvCustomToolBar::UpdateImagesShade() {
    if (images_ == nullptr) {
        return;
    }
    ReMeasureToolBarControls();
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        if (TAdvCustomToolBarButton* const button = ButtonAt(*this, i)) {
            button->GenerateShade();
        }
    }
}

void TAdvCustomToolBar::ImagesFreed() {
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        if (TAdvCustomToolBarButton* const button = ButtonAt(*this, i)) {
            // The old index would otherwise point into a list that is gone.
            button->SetImageIndex(-1);
        }
    }
}

TAdvCustomToolBarButton* TAdvCustomToolBar::HotButton() const {
    return dynamic_cast<TAdvCustomToolBarButton*>(hotButton_);
}

void TAdvCustomToolBar::MenuButtonHotChanged(TAdvCustomToolBarButton* Button) {
    if (Button->Hot()) {
        TAdvCustomToolBarButton* const previous = HotButton();
        // The new button is recorded before the old one is cooled: that call comes back here, and
        // must no longer find the old button in hotButton_, or it would clear the record.
        hotButton_ = Button;
        if (previous != nullptr && previous != Button && previous->Hot()) {
            previous->SetHot(false);
        }
    } else if (hotButton_ == Button) {
        hotButton_ = nullptr;
    }
}

bool TAdvCustomToolBar::SetHotMenuButton(TAdvCustomToolBarButton* Button) {
    if (Button != nullptr) {
        Button->SetHot(true);
        return true;
    }
    // Null means that no button should be hot; the result tells whether there was one to cool.
    if (TAdvCustomToolBarButton* const hot = HotButton()) {
        hot->SetHot(false);
        return true;
    }
    return false;
}

}  // namespace AdvToolBar
