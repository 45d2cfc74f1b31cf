// AutoMDIButtons: the owner form's window procedure hooked while a full-size menu-bar toolbar
// shows the MDI buttons, so that the toolbar repaints whenever the form's window changes. The
// replaced procedure is the toolbar's own link of the form's procedure chain: other parties
// hooking the same form keep theirs, whatever order the links are removed in.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarMDI.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Forms.h"
#include "platform/ui/WindowPlacement.h"

#include <unordered_map>
#include <utility>

namespace AdvToolBar {

namespace {

struct TMDIFormLink {
    WNDPROC previous;
    TAdvCustomToolBar* toolBar;  // repainted when the form's window changes
};

// One link per hooked form window; a second toolbar on the same form adds none.
std::unordered_map<HWND, TMDIFormLink>& MDIFormLinks() {
    static std::unordered_map<HWND, TMDIFormLink> links;
    return links;
}

}  // namespace

LRESULT MDIFormWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const auto found = MDIFormLinks().find(Window);
    if (found == MDIFormLinks().end()) {
        return DefWindowProc(Window, Msg, WParam, LParam);
    }
    // Read before the repaint: nothing the toolbar does may leave the link dangling here.
    const TMDIFormLink link = found->second;
    if (Msg == WM_WINDOWPOSCHANGED && link.toolBar != nullptr) {
        link.toolBar->Invalidate();
    }
    return CallWindowProc(link.previous, Window, Msg, WParam, LParam);
}

void TAdvCustomToolBar::SetAutoMDIButtons(bool Value) {
    const bool onPager = dynamic_cast<IRibbonPager*>(Parent()) != nullptr;
    if (Value == autoMDIButtons_ || (Value && onPager)) {
        return;
    }
    autoMDIButtons_ = Value;
    if (HasState(csDesigning) || HasState(csLoading)) {
        return;  // Loaded sets it again
    }
    if (Value && fullSize_ && menu_ != nullptr) {
        TCustomForm* const form = GetOwnerForm();
        if (form == nullptr) {
            SetAutoMDIButtons(false);
            return;
        }
        const HWND window = form->Handle();
        if (MDIFormLinks().count(window) == 0) {
            const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
                window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MDIFormWndProc)));
            MDIFormLinks()[window] = {previous, this};
            mdiHookedWindow_ = window;
        }
        Invalidate();
        return;
    }
    UnhookMDIForm();
    autoMDIButtons_ = false;
    Invalidate();
}

// The toolbar's link leaves the form's chain wherever it stands; a form freed meanwhile took
// its window and chain with it.
void TAdvCustomToolBar::UnhookMDIForm() {
    const HWND window = std::exchange(mdiHookedWindow_, nullptr);
    if (window == nullptr) {
        return;
    }
    const auto link = MDIFormLinks().find(window);
    if (link != MDIFormLinks().end()) {
        const WNDPROC previous = link->second.previous;
        MDIFormLinks().erase(link);
        SetWindowRgn(window, nullptr, true);
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
}

void TAdvCustomToolBar::LoadedAutoMDIButtons() {
    if (autoMDIButtons_) {
        autoMDIButtons_ = false;
        SetAutoMDIButtons(true);
    }
}

void TAdvCustomToolBar::ReleaseMDISupport() {
    UnhookMDIForm();
    autoMDIButtons_ = false;
    RemoveMDIChildItems();
    RemoveAllMDIChildMenu();
    mdiLinkWatch_.reset();
}

}  // namespace AdvToolBar
