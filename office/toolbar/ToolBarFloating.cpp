// A toolbar floating in its own window: making it float, moving the window, docking it again,
// and the window following the visibility of the form the toolbar came from.
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/WindowTimers.h"

#include <utility>

namespace AdvToolBar {

namespace {

// The poll that hides and shows the floating window with its form.
constexpr UINT_PTR kFloatingPollTimer = 500;
constexpr UINT kFloatingPollInterval = 40;

bool FormHidden(const TCustomForm* Form) {
    return !Form->Visible() || Form->WindowState() == wsMinimized;
}

}  // namespace

void TAdvCustomToolBar::MakeFloating(int X, int Y, bool UsePoint) {
    if (OnRibbonLayout() || floatingWindow_ != nullptr || toolBarState_ == tsFloating) {
        return;
    }
    // A toolbar that was never docked follows its own form.
    TCustomForm* const form =
        GetParentForm(lastDock_ != nullptr ? static_cast<TControl*>(lastDock_) : this);

    auto* const window = new TFloatingWindow(owner_);
    // The window manager keeps it with its form: above it (and no other program), and minimised
    // with it. It never takes the focus from the form.
    window->SetWindowOwner(form);
    window->SetNoActivate(true);
    window->SetBorderIcons(0);
    window->SetBorderStyle(bsNone);
    window->SetPosition(poDesigned);
    const TCustomAdvToolBarStyler& styler = *currentToolBarStyler_;
    window->SetBorderWidth(styler.FloatingWindowBorderWidth());
    window->SetBorderColor(styler.FloatingWindowBorderColor());
    const TColor colorTo = styler.Color()->ColorTo();
    window->SetColor(colorTo != clNone ? colorTo : styler.Color()->Color());
    SetFloatingWindow(window);

    const TPoint position = UsePoint ? TPoint(X, Y) : MouseInput::CursorPos();
    sizeAtDock_ = GetDockedSize(true);
    RestoreAllHiddenControls();
    SetParent(window);
    window->SetAdvCustomToolBar(this);
    window->SetWindowSize();
    window->SetBounds(position.X, position.Y, window->Width(), window->Height());

    parentForm_ = form;
    if (form != nullptr) {
        // The form may go before the toolbar, which its owner keeps.
        FreeNotification(form);
    }
    if (form != nullptr && !FormHidden(form)) {
        if (!window->Visible()) {
            window->ShowNoActivate();
        }
    } else {
        autoHiding_ = true;
    }
    timerID_ = int(SetTimer(Handle(), kFloatingPollTimer, kFloatingPollInterval));
}

void TAdvCustomToolBar::SetToolBarFloating(TPoint P) {
    if (floatingWindow_ != nullptr || toolBarState_ == tsFloating) {
        if (floatingWindow_ != nullptr) {
            floatingWindow_->SetBounds(P.X, P.Y, floatingWindow_->Width(),
                                       floatingWindow_->Height());
        }
        return;
    }
    MakeFloating(P.X, P.Y, true);
}

void TAdvCustomToolBar::Dock(TAdvDockPanelBase* NewDockSite) {
    if (NewDockSite == nullptr) {
        return;
    }
    const bool wasFloating = toolBarState_ == tsFloating;
    SetParent(NewDockSite);
    if (wasFloating) {
        FreeFloatingWindow();
    }
}

void TAdvCustomToolBar::FreeFloatingWindow() {
    if (floatingWindow_ != nullptr && Parent() != floatingWindow_) {
        delete std::exchange(floatingWindow_, nullptr);
    }
}

// The floating window is hidden while the form is, and comes back with it unless the toolbar
// was hidden by code meanwhile.
void TAdvCustomToolBar::PollParentForm() {
    if (parentForm_ == nullptr || floatingWindow_ == nullptr) {
        return;
    }
    const bool hidden = FormHidden(parentForm_);
    if (hidden && floatingWindow_->Visible()) {
        floatingWindow_->Hide();
        autoHiding_ = true;
    } else if (!hidden && !floatingWindow_->Visible() && autoHiding_) {
        autoHiding_ = false;
        floatingWindow_->ShowNoActivate();
    }
}

void TAdvCustomToolBar::BeforeFloatingMessage(TMessage& Message) {
    // The window is going: so is its poll.
    if (Message.Msg == WM_DESTROY && timerID_ != 0) {
        KillTimer(Handle(), UINT_PTR(timerID_));
        timerID_ = 0;
    }
}

void TAdvCustomToolBar::AfterFloatingMessage(const TMessage& Message) {
    if (Message.Msg == WM_TIMER && Message.WParam == kFloatingPollTimer) {
        PollParentForm();
    } else if (Message.Msg == CM_VISIBLECHANGED && toolBarState_ == tsFloating &&
               floatingWindow_ != nullptr) {
        // Hidden by code, the toolbar stays hidden whatever its form does.
        autoHiding_ = Visible();
        if (Visible()) {
            floatingWindow_->ShowNoActivate();
        } else {
            floatingWindow_->Hide();
        }
    }
}

}  // namespace AdvToolBar
