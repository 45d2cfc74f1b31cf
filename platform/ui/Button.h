// TButton: a push button over QPushButton. The caption's "&" marks its accelerator; a Default
// button answers Return in its form, a Cancel button Escape; a ModalResult closes a modal form
// with that result when the button is clicked.
#pragma once

#include "platform/ui/WinControl.h"

class QAbstractButton;

// Shows a caption on a native button with its accelerator underlined, but leaves the
// accelerator to the control's own dialog-character handling (the native button would click
// itself on its mnemonic, past the form's rules).
void ShowCaption(QAbstractButton* Button, const String& Caption);

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    ~TButton() override;

    void WndProc(TMessage& Message) override;
    void Click() override;

    bool Default() const { return default_; }
    void SetDefault(bool Value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool Value) { cancel_ = Value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Value) { modalResult_ = Value; }

protected:
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void DefaultHandler(TMessage& Message) override;

private:
    // Whether Return clicks this button now: it is the default one and the focus is not on
    // another button.
    bool AnswersReturn() const;
    void HandleDialogKey(TMessage& Message);

    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};
