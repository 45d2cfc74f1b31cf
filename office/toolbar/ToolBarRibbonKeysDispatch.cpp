// The messages a toolbar on a ribbon page handles for the page: its first showing, showing
// and hiding it on the page, the focus, keys, the hover glow, and hints of disabled items.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"

#include "office/toolbar/RibbonHosts.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

bool TAdvCustomToolBar::HandleRibbonMessage(TMessage& Message) {
    switch (Message.Msg) {
        case WM_KEYDOWN:
            return RibbonKeyDown(Message);
        case CM_FOCUSCHANGED:
            TCustomControl::WndProc(Message);
            RibbonFocusChanged(Message);
            return true;
        case CM_SHOWINGCHANGED:
            // The first showing on a page lays the items out with the sizes they now have.
            TCustomControl::WndProc(Message);
            if (firstShowing_ && dynamic_cast<IRibbonPage*>(Parent()) != nullptr) {
                PositionControls(true);
            }
            firstShowing_ = false;
            return true;
        case CM_VISIBLECHANGED:
            return RibbonVisibilityChanged(Message);
        case CM_MOUSEENTER:
            TCustomControl::WndProc(Message);
            if (!HasState(csDesigning) && OnPageOrCompactWindow()) {
                StartHover(true);
            }
            return true;
        case CM_CONTROLCHANGE:
            // The item under the mouse left: its hint is not shown any more.
            if (Message.LParam == 0 && reinterpret_cast<TControl*>(Message.WParam) == hintCtrl_) {
                hintCtrl_ = nullptr;
            }
            return false;
        default:
            return false;
    }
}

// Shown or hidden on a page, the toolbar has the page arrange its toolbars and make room for
// it or take back the room it left. A docked or floating toolbar is left to the window
// procedure's own handling.
bool TAdvCustomToolBar::RibbonVisibilityChanged(TMessage& Message) {
    auto* const page = dynamic_cast<IRibbonPage*>(Parent());
    if (page == nullptr || currentDock_ != nullptr ||
        (toolBarState_ != tsDocked && toolBarState_ != tsFixed)) {
        return false;
    }
    TCustomControl::WndProc(Message);
    page->ToolBarVisibilityChanged(Visible());
    return true;
}

bool TAdvCustomToolBar::ShowsDisabledControlHints() const {
    const IRibbonPager* const pager = KeyPager();
    return pager != nullptr && pager->ShowDisabledControlsHint();
}

// A disabled item under the mouse shows its own hint in place of the toolbar's.
void TAdvCustomToolBar::ShowDisabledControlHint(THintInfo& Info) const {
    if (!ShowsDisabledControlHints() || HasState(csDesigning) ||
        !(Info.HintStr.isEmpty() || Info.HintStr == Hint())) {
        return;
    }
    if (hintCtrl_ != nullptr && !hintCtrl_->Enabled() && hintCtrl_->ShowHint()) {
        Info.HintStr = hintCtrl_->Hint();
        Info.HintControl = hintCtrl_;
    }
}

bool TAdvCustomToolBar::OnPageOrCompactWindow() const {
    return dynamic_cast<IRibbonPage*>(Parent()) != nullptr ||
           dynamic_cast<TCompactWindow*>(Parent()) != nullptr;
}

}  // namespace AdvToolBar
