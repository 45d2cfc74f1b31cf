#include "office/toolbar/PopupWindows.h"

#include "office/toolbar/AdvToolBar.h"

namespace AdvToolBar {

TToolBarPopupForm::TToolBarPopupForm(TComponent* AOwner) : TCustomForm(AOwner, 0) {
    SetBorderStyle(bsNone);
}

TFloatingWindow::TFloatingWindow(TComponent* AOwner) : TToolBarPopupForm(AOwner) {}

void TFloatingWindow::SetBorderWidth(int Value) {
    if (Value != borderWidth_) {
        borderWidth_ = Value;
        SetWindowSize();
    }
}

void TFloatingWindow::SetWindowSize() {
    TAdvCustomToolBar* const toolBar = AdvCustomToolBar();
    if (toolBar == nullptr) {
        return;
    }
    const int frame = 2 * borderWidth_ + 2;
    SetBounds(Left(), Top(), toolBar->Width() + frame, toolBar->Height() + frame);
    toolBar->SetBounds(borderWidth_ + 1, borderWidth_ + 1, toolBar->Width(), toolBar->Height());
    Invalidate();
}

}  // namespace AdvToolBar
