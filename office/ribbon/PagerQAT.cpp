// What the pager tells its quick access toolbar: its size changes, the tones, the styler's
// changes and the glass switch.
#include "office/glow/GlowStyles.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/QuickAccessToolBar.h"

namespace AdvToolBar {

// Size comes first, then the hidden controls, then the positions; PlaceQAT settles the positions
// before the hidden controls instead.
void TAdvToolBarPager::QATPagerSized() {
    if (quickAccessToolBar_ != nullptr) {
        quickAccessToolBar_->UpdateSize();
        quickAccessToolBar_->UpdateHiddenControls();
        quickAccessToolBar_->UpdateControlPositions(false);
    }
}

// Only the size is refreshed here; TabSettingsChanged asks for the repaint itself after this call.
void TAdvToolBarPager::QATTabSettingsChanged() {
    if (quickAccessToolBar_ != nullptr) {
        quickAccessToolBar_->UpdateSize();
    }
}

void TAdvToolBarPager::QATTonesApplied(const TColorTones& Tones, TColor Background) {
    if (quickAccessToolBar_ == nullptr) {
        return;
    }
    // Colour and tones are both set before PlaceQAT, so the layout runs once, on the finished
    // look.
    quickAccessToolBar_->SetColor(Background);
    quickAccessToolBar_->ApplyColorTones(Tones);
    PlaceQAT();
}

void TAdvToolBarPager::QATTonesLeft() {
    if (quickAccessToolBar_ != nullptr) {
        RoundGlowButtonsOn(*quickAccessToolBar_);
        PlaceQAT();
    }
}

// Uses the toolbar without a null check, so a caller must have ruled out null first, as
// QATTonesApplied and QATTonesLeft do.
void TAdvToolBarPager::PlaceQAT() {
    quickAccessToolBar_->UpdateAppIcon();
    quickAccessToolBar_->UpdateSize();
    quickAccessToolBar_->UpdateControlPositions(false);
    quickAccessToolBar_->UpdateHiddenControls();
}

void TAdvToolBarPager::QATStylerChanged(int Code) {
    if (quickAccessToolBar_ != nullptr) {
        quickAccessToolBar_->Invalidate();
        quickAccessToolBar_->StylerChanged(Code);
    }
}

void TAdvToolBarPager::QATAeroVistaChanged(bool Value) {
    if (quickAccessToolBar_ != nullptr) {
        quickAccessToolBar_->SetAeroVista(Value);
    }
}

}  // namespace AdvToolBar
