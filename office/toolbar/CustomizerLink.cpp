// The toolbar's side of its customizer: the link, the dialog on request, and the customized
// layout applied once the toolbar has loaded.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PositionStore.h"

namespace AdvToolBar {

void TAdvCustomToolBar::SetCustomizer(ROdeVavaZirUrezivedez* Value) {
    customizer_ = Value;
    FreeNotification(Value);
    if (optionWindowPanel_ != nullptr) {
        optionWindowPanel_->SetCustomizer(Value);
    }
}

void TAdvCustomToolBar::ShowCustomizer() {
    if (customizer_ != nullptr) {
        customizer_->ShowCustomizeDialog();
    }
}

// The snapshot first, so that it holds the layout as designed. A file that cannot be written
// is reported; the form still loads.
void TAdvCustomToolBar::LoadCustomizedLayout() {
    if (customizer_ != nullptr) {
        SaveReportingErrors(this, [this] {
            customizer_->SaveInitialLayout();
            customizer_->LoadToolBarLayout();
        });
    }
}

void TAdvCustomToolBar::CustomizerLinkRemoved(TComponent* AComponent) {
    if (AComponent == customizer_) {
        SetCustomizer(nullptr);
    }
}

}  // namespace AdvToolBar
