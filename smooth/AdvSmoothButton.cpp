// TAdvSmoothButton: construction, settings, messages and the font rules.
#include "smooth/AdvSmoothButton.h"

#include "gdiplus/AdvGDIPImage.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Touch.h"

TAdvSmoothButtonStatus::TAdvSmoothButtonStatus(TAdvSmoothButton* AOwner)
    : TSmoothBadge([AOwner] { AOwner->Changed(); }) {}

TAdvSmoothButtonActionLink::TAdvSmoothButtonActionLink(TAdvSmoothButton* AClient)
    : TControlActionLink(AClient) {}

TAdvSmoothButton::TAdvSmoothButton(TComponent* AOwner)
    : TCustomControl(AOwner),
      appearance_(std::make_unique<TGDIPButton>()),
      picture_(std::make_unique<TAdvGDIPPicture>()),
      status_(std::make_unique<TAdvSmoothButtonStatus>(this)),
      officeHint_(std::make_unique<TAdvHintInfo>()) {
    appearance_->OnChange = [this](TObject*) { Changed(); };
    appearance_->OnFontChange = [this](TObject*) {
        if (!copyingParentFont_)
            SetParentFont(false);
    };
    appearance_->OnIsFontStored = [this](TObject*, bool& stored) { stored = !ParentFont(); };
    picture_->OnChange = [this](TObject*) { Changed(); };
    disableCache_ = true;
    SetBounds(Left(), Top(), 120, 35);
    disableCache_ = false;
    SetTabStop(true);
    // Only the button raises its clicks (after the release, before the flash).
    SetControlStyle(ControlStyle() & ~csClickEvents);
    RecreateCache();
}

TAdvSmoothButton::~TAdvSmoothButton() {
    *alive_ = false;
    delete clickTimer_;
}

void TAdvSmoothButton::Changed() {
    validCache_ = false;
    Invalidate();
}

void TAdvSmoothButton::ChangedNow() {
    Changed();
    Repaint();
}

void TAdvSmoothButton::RecreateCache() {
    cache_ = std::make_unique<TGPBitmap>(std::max(Width(), 1), std::max(Height(), 1),
                                         PixelFormat32bppARGB);
    validCache_ = false;
}

void TAdvSmoothButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (HandleAllocated() && !disableCache_)
        RecreateCache();
}

void TAdvSmoothButton::Resize() {
    TCustomControl::Resize();
    if (HandleAllocated() && !disableCache_)
        RecreateCache();
}

void TAdvSmoothButton::SetAppearance(TGDIPButton* v) {
    if (v != appearance_.get())
        appearance_->Assign(v);
    Changed();
}

void TAdvSmoothButton::SetStatus(TAdvSmoothButtonStatus* v) {
    if (v != status_.get())
        status_->Assign(v);
    Changed();
}

void TAdvSmoothButton::SetPicture(TAdvGDIPPicture* v) {
    picture_->Assign(v);
    Changed();
}

void TAdvSmoothButton::SetAllowTimer(bool v) {
    if (allowTimer_ == v)
        return;
    allowTimer_ = v;
    if (v) {
        clickTimer_ = new TTimer(this);
        clickTimer_->SetEnabled(false);
        clickTimer_->SetInterval(500);
        clickTimer_->OnTimer = [this](TObject*) { ClickTimerTick(); };
    } else {
        delete clickTimer_;
        clickTimer_ = nullptr;
    }
    Changed();
}

void TAdvSmoothButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TCustomControl::ActionChange(Sender, CheckDefaults);
    Changed();
}

std::unique_ptr<TControlActionLink> TAdvSmoothButton::CreateActionLink() {
    return std::make_unique<TAdvSmoothButtonActionLink>(this);
}

void TAdvSmoothButton::DoClick() {
    if (TCustomForm* const form = GetParentForm(this))
        form->SetModalResult(modalResult_);
    TCustomControl::Click();
}

void TAdvSmoothButton::Loaded() {
    TCustomControl::Loaded();
    defCursor_ = Cursor();
}

void TAdvSmoothButton::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    appearance_->DoNotification(this, AComponent, Operation);
}

void TAdvSmoothButton::CreateWnd() {
    TCustomControl::CreateWnd();
    touchRegistered_ = RegisterTouchWindow(Handle(), 0);
}

void TAdvSmoothButton::DestroyWnd() {
    if (touchRegistered_ && HandleAllocated())
        UnregisterTouchWindow(Handle());
    touchRegistered_ = false;
    TCustomControl::DestroyWnd();
}

void TAdvSmoothButton::ParentFontChanged() {
    if (!ParentFont() || Parent() == nullptr)
        return;
    copyingParentFont_ = true;
    appearance_->Font()->Assign(Parent()->Font());
    copyingParentFont_ = false;
}

void TAdvSmoothButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            // Drawn over the parent: the window is not opaque and erases nothing.
            Message.Result = 1;
            return;
        case WM_GETDLGCODE:
            Message.Result = TabStop() ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0;
            return;
        case WM_LBUTTONDBLCLK:
            // A double click raises only OnDblClick: neither a press nor a click.
            doubleClickPress_ = true;
            DblClick();
            return;
        case CM_DIALOGCHAR:
            if (DialogChar(Char(char16_t(Message.WParam)))) {
                Message.Result = 1;
                return;
            }
            break;
        case CM_PARENTFONTCHANGED:
            ParentFontChanged();
            break;
        default:
            break;
    }
    const std::shared_ptr<bool> alive = alive_;
    TCustomControl::WndProc(Message);
    if (!*alive)
        return;  // a handler freed the button
    switch (Message.Msg) {
        case CM_MOUSEENTER:
            mouseInside_ = true;
            Changed();
            break;
        case CM_MOUSELEAVE:
            mouseInside_ = false;
            down_ = false;
            Changed();
            break;
        case CM_ENABLEDCHANGED:
        case CM_TEXTCHANGED:
            Changed();
            break;
        default:
            break;
    }
}
