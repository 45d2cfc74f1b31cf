// The customize dialogs build their controls in code: a control or a label placed on a parent.
#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/TextMetrics.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WinControl.h"

#include <QtGui/QGuiApplication>

#include <algorithm>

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

// Widens a check box so that its caption shows whole in the face it is drawn in (the designed
// widths were measured for a face this system may not have): the box, the gap after it and the
// text. The native box may draw in the desktop's face rather than the dialog's, so the wider of
// the two counts. It never gets narrower than designed; the answer is how much wider it got.
inline int FitCheckBoxToCaption(TCheckBox* Box) {
    constexpr int kBoxToTextGap = 10;
    const String text = StripHotkey(Box->Caption());
    const int textWidth = std::max(TextMetrics().Width(Box->Font()->ToQFont(), text),
                                   TextMetrics().Width(QGuiApplication::font(), text));
    const int needed = GetSystemMetrics(SM_CXMENUCHECK) + kBoxToTextGap + textWidth;
    const int growth = std::max(0, needed - Box->Width());
    Box->SetBounds(Box->Left(), Box->Top(), Box->Width() + growth, Box->Height());
    return growth;
}

}  // namespace AdvToolBar
