// The collapsed ribbon's popup: its window, its paint, and the hide that follows one timer
// tick after it loses the activation.
#include "office/ribbon/MinimizedRibbonWindow.h"

#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/ControlCanvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowStyles.h"

namespace AdvToolBar {

namespace {

// The fill reaches past the client, so no edge stays unpainted.
constexpr int kRibbonWindowFillOverhang = 4;

// Drop shadows came with Windows XP (NT 5.1).
bool HasDropShadows() {
    winapi::OSVERSIONINFO version;
    winapi::GetVersionEx(version);
    return version.dwMajorVersion > 5 ||
           (version.dwMajorVersion == 5 && version.dwMinorVersion >= 1);
}

}  // namespace

TMinimizedRibbonWindow::TMinimizedRibbonWindow(TComponent* AOwner)
    : TMinimizedRibbonWindow(AOwner, 0) {}

TMinimizedRibbonWindow::TMinimizedRibbonWindow(TComponent* AOwner, int Dummy)
    : TCustomForm(AOwner, Dummy),
      formOwner_(AOwner),
      hideTimer_(std::make_unique<TTimer>(nullptr)),
      activationWords_(*this),
      activationReactions_{[this] { Activated(); }, [this] { return HidesOnDeactivation(); },
                           [this] { return RibbonPopupHidesOnDeactivate(); }} {
    hideTimer_->SetInterval(1);
    hideTimer_->SetEnabled(false);
    hideTimer_->OnTimer = [this](TObject*) { HideTimerTick(); };
    SetBorderStyle(bsNone);
    SetWidth(0);
    SetHeight(0);
}

TMinimizedRibbonWindow::~TMinimizedRibbonWindow() = default;

IRibbonPager* TMinimizedRibbonWindow::Pager() const {
    return pager_;
}

void TMinimizedRibbonWindow::SetWindowSize() {
    if (pager_ == nullptr || page_ == nullptr) {
        return;
    }
    SetHeight(page_->Height() + 3);
    SetWidth(page_->Width() + 3);
    page_->SetLeft(2);
    page_->SetTop(0);
}

void TMinimizedRibbonWindow::CreateParams(TCreateParams& Params) {
    TCustomForm::CreateParams(Params);
    Params.Style = (Params.Style | WS_POPUP) & ~WS_CHILD;
}

void TMinimizedRibbonWindow::CreateWnd() {
    TCustomForm::CreateWnd();
    if (HasDropShadows()) {
        SetClassLongPtr(Handle(), GCL_STYLE, GetClassLongPtr(Handle(), GCL_STYLE) | CS_DROPSHADOW);
    }
    activationWords_.WindowMade();
}

void TMinimizedRibbonWindow::DoShow() {
    activationWords_.Shown();
    TCustomForm::DoShow();
}

void TMinimizedRibbonWindow::PaintWindow(HDC DC) {
    TCustomForm::PaintWindow(DC);
    TCanvas* const canvas = ControlCanvasIn(canvas_, this);
    const TControlCanvas::PaintScope scope(canvas, DC);
    canvas->Brush()->SetColor(Color());
    canvas->Pen()->SetColor(Color());
    TRect area = ClientRect();
    InflateRect(&area, kRibbonWindowFillOverhang, kRibbonWindowFillOverhang);
    canvas->Rectangle(area);
}

void TMinimizedRibbonWindow::WndProc(TMessage& Message) {
    TCustomForm::WndProc(Message);
    // The form may be gone after any other message (a release).
    if (Message.Msg == WM_ACTIVATE || Message.Msg == WM_ACTIVATEAPP) {
        activationWords_.Heard(Message, *hideTimer_, activationReactions_);
    } else if (Message.Msg == CM_CONTROLCHANGE && Message.LParam == 0 &&
               reinterpret_cast<TControl*>(Message.WParam) == static_cast<TControl*>(page_)) {
        page_ = nullptr;  // the page shown here is being freed
    }
}

void TMinimizedRibbonWindow::Activated() {
    if (!Visible() || page_ == nullptr) {
        return;
    }
    TAdvToolBar* const first = page_->GetFirstToolBar(true);
    if (first != nullptr && first->CanFocus()) {
        first->SetFocus();
    }
}

bool TMinimizedRibbonWindow::PagerHasFocus() const {
    return pager_ != nullptr && pager_->HandleAllocated() && GetFocus() == pager_->Handle();
}

// Losing the activation to the pager itself (a click on its tabs) keeps the popup: the
// pager decides what the click does.
bool TMinimizedRibbonWindow::HidesOnDeactivation() {
    return RibbonPopupHidesOnDeactivate() && !PagerHasFocus();
}

// A refusal keeps the timer running: the hide is asked again on every tick.
void TMinimizedRibbonWindow::HideTimerTick() {
    const auto hideAllowed = [this] {
        bool canHide = true;
        if (pager_ != nullptr && pager_->OnFloatingRibbonHide) {
            pager_->OnFloatingRibbonHide(this, canHide);
        }
        return canHide;
    };
    if (!activationWords_.TickHides(*hideTimer_, hideAllowed)) {
        return;
    }
    Hide();
    hideTimer_->SetEnabled(false);
    if (pager_ != nullptr && pager_->MinimizedRibbonWindow() == this) {
        inHideTick_ = true;
        pager_->FreeMinimizedRibbonWindow();  // defers the window's deletion past this tick
        inHideTick_ = false;
    }
}

}  // namespace AdvToolBar
