// A compact toolbar's popup closing with the pointer over another compact button of the active
// page: that button opens its popup at once, as a press from the keyboard.
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowHandles.h"

namespace AdvToolBar {

void TAdvToolBarPager::SetLastDroppedCompactBtn(TAdvCustomGlowButton* Button) {
    lastDroppedCompactBtn_ = Button;
}

void TAdvToolBarPager::ClickGlowButtonUnderCursor() {
    TAdvPage* const page = ActivePage();
    if (HasState(csDesigning) || page == nullptr || changeByKeyPress_) {
        changeByKeyPress_ = false;
        lastDroppedCompactBtn_ = nullptr;
        return;
    }
    changeByKeyPress_ = false;
    const TPoint cursor = MouseInput::CursorPos();
    const HWND window = WindowFromPoint(cursor);
    const TWinControl* const control = WindowHandles::ControlOf(window);
    if (control == nullptr || control->ClassName().toUpper() != QStringLiteral("TADVGLOWBUTTON")) {
        return;
    }
    TAdvCustomGlowButton* const button = page->FindCompactButton(window);
    if (button == nullptr || button == lastDroppedCompactBtn_) {
        return;
    }
    button->SetFocus();
    button->Repaint();
    button->KeyboardClick();
}

}  // namespace AdvToolBar
