/*
 * Provides the toolbar's borderless windows: a frame around a floating toolbar, and drop-downs
 * that size themselves to a content panel and hide when they lose the activation. Activation
 * messages go from WndProc to activationWords_, which also decides on each timer tick whether the
 * form hides. The option drop-down differs in refusing the window system's focus: its opener input
 * exists from DoShow to DoHide, and the focus is handed back to the owner's top-level window.
 */
#include "office/toolbar/PopupWindows.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/OpenerInput.h"
#include "office/toolbar/OptionSelector.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TopLevelHints.h"
#include "platform/ui/XTopLevelProperties.h"

#include <QtWidgets/QWidget>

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
    // The border plus a one-pixel line on both sides. With a border of 3 the frame is 8, so a 200
    // by 26 toolbar gets a 208 by 34 form and sits at (4, 4).
    const int frame = 2 * borderWidth_ + 2;
    SetBounds(Left(), Top(), toolBar->Width() + frame, toolBar->Height() + frame);
    toolBar->SetBounds(borderWidth_ + 1, borderWidth_ + 1, toolBar->Width(), toolBar->Height());
    Invalidate();
}

namespace {

// The corner a drag sizes the form from.
constexpr int kSizeGripExtent = 10;

}  // namespace

TSelfHidingPopupForm::TSelfHidingPopupForm(TComponent* AOwner)
    : TToolBarPopupForm(AOwner),
      formOwner_(AOwner),
      hideTimer_(std::make_unique<TTimer>(nullptr)),
      activationWords_(*this),
      activationReactions_{[this] { Activated(); }, [this] { return CanHideOnDeactivate(); },
                           [this] { return CanHideOnDeactivate(); }} {
    // The timer stays off until an activation message calls for it; hiding then happens on a tick,
    // outside the handling of that message.
    hideTimer_->SetInterval(1);
    hideTimer_->SetEnabled(false);
    hideTimer_->OnTimer = [this](TObject*) { HideTimerTick(); };
}

TSelfHidingPopupForm::~TSelfHidingPopupForm() = default;

void TSelfHidingPopupForm::SetWindowSize() {
    if (const TSelectorPanelBase* const panel = ContentPanel()) {
        SetBounds(Left(), Top(), panel->Width(), panel->GetVisibleHeight());
    }
}

TWinControl* TSelfHidingPopupForm::RootWindowOf(TWinControl* Window) {
    while (Window != nullptr && Window->Parent() != nullptr) {
        Window = Window->Parent();
    }
    return Window;
}

TWinControl* TSelfHidingPopupForm::GetRootOwnerWindow() const {
    // The cast gives null for an owner that is no windowed control, and so does this method;
    // callers have to check.
    return RootWindowOf(dynamic_cast<TWinControl*>(formOwner_));
}

// Needs a content panel, which both callers check first. WM_NCACTIVATE with 1 has the owner's
// top-level window draw its caption as active although the focus has moved to the popup.
void TSelfHidingPopupForm::FocusPanelKeepingCaption() {
    TSelectorPanelBase* const panel = ContentPanel();
    if (panel->CanFocus()) {
        panel->SetFocus();
    }
    if (TWinControl* const root = GetRootOwnerWindow()) {
        root->Perform(WM_NCACTIVATE, 1);
    }
}

void TSelfHidingPopupForm::Activated() {
    if (ContentPanel() != nullptr) {
        FocusPanelKeepingCaption();
    }
}

void TSelfHidingPopupForm::CreateWnd() {
    TToolBarPopupForm::CreateWnd();
    activationWords_.WindowMade();
}

void TSelfHidingPopupForm::DoShow() {
    activationWords_.Shown();
    TToolBarPopupForm::DoShow();
}

void TSelfHidingPopupForm::HideTimerTick() {
    if (activationWords_.TickHides(*hideTimer_)) {
        hideTimer_->SetEnabled(false);
        TimedHide();
    }
}

void TSelfHidingPopupForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        // WM_ACTIVATE ends here and never reaches the base form, while WM_ACTIVATEAPP is passed on
        // after being heard.
        case WM_ACTIVATE:
            activationWords_.Heard(Message, *hideTimer_, activationReactions_);
            return;
        case WM_ACTIVATEAPP:
            activationWords_.Heard(Message, *hideTimer_, activationReactions_);
            TToolBarPopupForm::WndProc(Message);
            return;
        case CM_DIALOGKEY:
            if (Message.WParam == VK_ESCAPE && Visible()) {
                // Escape closes this drop-down alone: the one it was opened from takes the
                // activation back.
                Hide();
                Message.Result = 1;
                return;
            }
            TToolBarPopupForm::WndProc(Message);
            return;
        case WM_NCHITTEST: {
            // The message carries screen coordinates. On a 200 by 100 form, (195, 95) falls in the
            // sizing corner, but (190, 95) doesn't, as both comparisons are strict.
            const TWMMouse mouse(Message);
            const TPoint at = ScreenToClient(TPoint(mouse.XPos(), mouse.YPos()));
            Message.Result = at.X > Width() - kSizeGripExtent && at.Y > Height() - kSizeGripExtent
                                 ? HTBOTTOMRIGHT
                                 : 0;
            return;
        }
        default:
            TToolBarPopupForm::WndProc(Message);
    }
}

TOptionSelectorWindow::TOptionSelectorWindow(TComponent* AOwner) : TSelfHidingPopupForm(AOwner) {}

TOptionSelectorWindow::~TOptionSelectorWindow() = default;

TSelectorPanelBase* TOptionSelectorWindow::ContentPanel() const {
    return optionsPanel_;
}

void TOptionSelectorWindow::Activated() {
    if (optionsPanel_ == nullptr) {
        return;
    }
    // An activation can also arrive while the drop-down is hidden; the focus then goes to the
    // toolbar, if it can take it.
    if (Visible()) {
        FocusPanelKeepingCaption();
        KeepTheFocusOnTheForm();
    } else if (TAdvCustomToolBar* const toolBar = AdvCustomToolBar();
               toolBar != nullptr && toolBar->CanFocus()) {
        toolBar->SetFocus();
    }
}

void TOptionSelectorWindow::KeepTheFocusOnTheForm() {
    TWinControl* const root = GetRootOwnerWindow();
    if (openerInput_ != nullptr && root != nullptr && root->HandleAllocated()) {
        openerInput_->AskFocusBack(root->Widget()->window());
    }
}

void TOptionSelectorWindow::DoShow() {
    // Taking the focus from its form would make the menu the window manager's active window:
    // its Alt+Tab would then go from the menu to the form, not to the other program. The keys
    // come through the form's window instead, as a menu's do.
    SetTopLevelFlags(Widget(), Widget()->windowFlags() | Qt::WindowDoesNotAcceptFocus);
    WriteTakesFocus(Widget(), false);
    // Has to exist before WindowActivated below, because KeepTheFocusOnTheForm does nothing
    // without it.
    openerInput_ = std::make_unique<TOpenerInput>(*this);
    TSelfHidingPopupForm::DoShow();
    // Active without asking the window system, which would refuse it.
    WindowActivated();
}

void TOptionSelectorWindow::DoHide() {
    // Dropped before the panel hears of the hiding, so nothing WindowHide does can ask for the
    // focus through it.
    openerInput_.reset();
    TSelfHidingPopupForm::DoHide();
    if (optionsPanel_ != nullptr) {
        optionsPanel_->WindowHide();
    }
}

}  // namespace AdvToolBar
