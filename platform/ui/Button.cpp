/*
 * Joins a native push button to the control's click, caption and dialog key handling. Native
 * clicks, Return, Escape and the accelerator all end in Click, which sets the form's modal result
 * before the inherited click runs. WndProc answers the dialog messages itself and passes the
 * others to TWinControl.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"

#include <QtWidgets/QPushButton>

namespace {

using ButtonHost = ControlHostT<QPushButton>;

}  // namespace

void ShowCaption(QAbstractButton* Button, const String& Caption) {
    Button->setText(Caption);
    // Must follow setText, which derives a shortcut from the "&" in the text.
    Button->setShortcut(QKeySequence());
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    // The native button decides what a click is (press and release, or the space bar).
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

// The native button's click handler holds this, so the handle is destroyed while the members still
// exist.
TButton::~TButton() {
    Destroying();
    DestroyHandle();
}

ControlHost* TButton::CreateWindowHandle(const TCreateParams& Params) {
    auto* const host = new ButtonHost(this, Params.WndParent);
    ShowCaption(host, Caption());
    // Qt would otherwise let a focused button in a dialog take Return by itself; AnswersReturn
    // decides that here.
    host->setAutoDefault(false);
    host->setDefault(default_);
    QObject::connect(host, &QPushButton::clicked, host,
                     [this] { GuardedCall([this] { Click(); }, this); });
    return host;
}

void TButton::SetDefault(bool Value) {
    default_ = Value;
    if (HandleAllocated()) {
        static_cast<ButtonHost*>(Host())->setDefault(Value);
    }
}

// The result is set first, so code run by the inherited Click sees it and can still change it.
// Zero leaves the form's result alone.
void TButton::Click() {
    if (modalResult_ != 0) {
        if (TCustomForm* const form = GetParentForm(this)) {
            form->SetModalResult(modalResult_);
        }
    }
    TWinControl::Click();
}

bool TButton::AnswersReturn() const {
    if (!default_) {
        return false;
    }
    const TCustomForm* const form = GetParentForm(this);
    // Null without a form, without a focused control, or when that control is no TButton. With the
    // focus in an edit the default button therefore answers; with it on another TButton it does
    // not.
    const auto* const focusedButton =
        form != nullptr ? dynamic_cast<const TButton*>(form->FocusedControl()) : nullptr;
    return focusedButton == nullptr || focusedButton == this;
}

void TButton::HandleDialogKey(TMessage& Message) {
    const auto key = std::uint16_t(Message.WParam);
    // Shift, Ctrl or Alt held down leaves the key unanswered, so Shift+Return does not click.
    // Result becomes 1 only when the key was used.
    const bool plain = (CurrentShiftState() & (ssShift | ssCtrl | ssAlt)) == 0;
    const bool mine = (key == VK_RETURN && AnswersReturn()) || (key == VK_ESCAPE && cancel_);
    if (mine && plain && CanFocus()) {
        Click();
        Message.Result = 1;
    }
}

void TButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_DIALOGKEY:
            HandleDialogKey(Message);
            return;
        case CM_DIALOGCHAR:
            if (IsAccel(Char(char16_t(Message.WParam)), Caption()) && CanFocus()) {
                Click();
                Message.Result = 1;
            }
            return;
        // Breaks instead of returning, so the base class hears of the new caption too.
        case CM_TEXTCHANGED:
            if (HandleAllocated()) {
                ShowCaption(static_cast<ButtonHost*>(Host()), Caption());
            }
            break;
        case WM_GETDLGCODE:
            Message.Result =
                default_ ? DLGC_BUTTON | DLGC_DEFPUSHBUTTON : DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            return;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

// Only native event messages go on to the inherited default handling; others end here with Result
// untouched.
void TButton::DefaultHandler(TMessage& Message) {
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}
