// The customize dialogs build their controls in code: a control or a label placed on a parent.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/WinControl.h"

namespace AdvToolBar {

template <typename Control>
Control* NewDialogControl(TComponent* Owner, TWinControl* Parent, int Left, int Top, int Width,
                          int Height) {
    auto* const control = new Control(Owner);
    control->SetParent(Parent);
    control->SetBounds(Left, Top, Width, Height);
    return control;
}

// A label sized to its caption that names FocusControl.
inline TLabel* NewDialogLabel(TComponent* Owner, TWinControl* Parent, int Left, int Top,
                              TWinControl* FocusControl) {
    auto* const label = new TLabel(Owner);
    label->SetParent(Parent);
    label->SetAutoSize(true);
    label->SetBounds(Left, Top, label->Width(), label->Height());
    label->SetFocusControl(FocusControl);
    return label;
}

}  // namespace AdvToolBar
