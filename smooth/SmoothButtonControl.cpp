// TSmoothButtonControl: touch registration, the parent font rule and the shared messages.
#include "smooth/SmoothButtonControl.h"

#include "platform/ui/Touch.h"

TSmoothButtonControl::TSmoothButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {}

void TSmoothButtonControl::CreateWnd() {
    TCustomControl::CreateWnd();
    // Registration belongs to the window handle, so each newly created window registers again.
    touchRegistered_ = RegisterTouchWindow(Handle(), 0);
}

void TSmoothButtonControl::DestroyWnd() {
    // Unregistering needs the live handle, so it comes before the inherited destruction.
    if (touchRegistered_ && HandleAllocated())
        UnregisterTouchWindow(Handle());
    touchRegistered_ = false;
    TCustomControl::DestroyWnd();
}

void TSmoothButtonControl::FollowParentFont(TGDIPButton& Appearance) {
    // Only the address is kept: the appearance stays the caller's and must outlive its use here.
    fontAppearance_ = &Appearance;
    Appearance.OnFontChange = [this](TObject*) {
        // A font change counts as the user's own unless ParentFontChanged is copying at that
        // moment; without the flag the first copy would clear ParentFont and end the following.
        if (!copyingParentFont_)
            SetParentFont(false);
    };
    Appearance.OnIsFontStored = [this](TObject*, bool& stored) { stored = !ParentFont(); };
}

void TSmoothButtonControl::ParentFontChanged() {
    if (fontAppearance_ == nullptr || !ParentFont() || Parent() == nullptr)
        return;
    copyingParentFont_ = true;
    fontAppearance_->Font()->Assign(Parent()->Font());
    copyingParentFont_ = false;
}

bool TSmoothButtonControl::ButtonMessage(TMessage&) {
    return false;
}

void TSmoothButtonControl::WndProc(TMessage& Message) {
    // The button's own messages come first, then those answered here without the default handling.
    // Reactions to a change wait until the default handling is done.
    if (ButtonMessage(Message))
        return;
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            // Drawn over the parent: the window is not opaque and erases nothing.
            Message.Result = 1;
            return;
        case WM_GETDLGCODE:
            // With a tab stop the button asks for arrows and all keys, so that Return reaches
            // KeyDown instead of the dialog's default button.
            Message.Result = TabStop() ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0;
            return;
        case WM_LBUTTONDBLCLK:
            // A double click raises only OnDblClick: neither a press nor a click.
            doubleClickPress_ = true;
            // The handler may free the button, so the mark is set before the call and no member is
            // used after it.
            DblClick();
            return;
        case CM_DIALOGCHAR:
            if (DialogChar(Char(char16_t(Message.WParam)))) {
                Message.Result = 1;
                return;
            }
            // An accelerator that was not taken goes on to the default handling.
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
            LookChanged();
            break;
        case CM_MOUSELEAVE:
            MouseLeft();
            break;
        case CM_ENABLEDCHANGED:
        case CM_TEXTCHANGED:
            LookChanged();
            break;
        default:
            break;
    }
}
