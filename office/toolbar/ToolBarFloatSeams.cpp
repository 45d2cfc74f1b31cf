// Floating, as far as the position store needs it before toolbars can be dragged off their
// dock panels: the toolbar goes into a floating window at the given place. The window's look
// from the styler, its showing with the form and its polling come with dragging.
#include "office/ribbon/RibbonHosts.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/ui/MouseInput.h"

namespace AdvToolBar {

void TAdvCustomToolBar::MakeFloating(int X, int Y, bool UsePoint) {
    if (dynamic_cast<IRibbonPage*>(Parent()) != nullptr ||
        dynamic_cast<TCompactWindow*>(Parent()) != nullptr || floatingWindow_ != nullptr ||
        toolBarState_ == tsFloating) {
        return;
    }
    const TPoint at = UsePoint ? TPoint(X, Y) : MouseInput::CursorPos();
    auto* const window = new TFloatingWindow(owner_);
    sizeAtDock_ = GetDockedSize(true);
    RestoreAllHiddenControls();
    SetParent(window);
    window->SetAdvCustomToolBar(this);
    SetFloatingWindow(window);
    window->SetWindowSize();
    window->SetLeft(at.X);
    window->SetTop(at.Y);
}

}  // namespace AdvToolBar
