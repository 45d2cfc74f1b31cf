// The borderless forms a toolbar lives in or opens: the floating window that holds a toolbar
// torn off its dock panel, the compact window that shows a compacted ribbon toolbar, and the
// option drop-down. The toolbar tells them apart by class.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/ui/Forms.h"

namespace AdvToolBar {

class TAdvCustomToolBar;

// A popup form that keeps a link to its toolbar.
class TToolBarPopupForm : public TCustomForm {
public:
    explicit TToolBarPopupForm(TComponent* AOwner);

    TAdvCustomToolBar* AdvCustomToolBar() const { return toolBar_; }
    void SetAdvCustomToolBar(TAdvCustomToolBar* Value) { toolBar_ = Value; }

private:
    TAdvCustomToolBar* toolBar_ = nullptr;
};

class TFloatingWindow : public TToolBarPopupForm {
public:
    explicit TFloatingWindow(TComponent* AOwner);

    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int Value);
    // clNone draws no frame.
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value) { borderColor_ = Value; }

    // Fits the window around its toolbar, inside the frame.
    void SetWindowSize();

private:
    int borderWidth_ = 2;
    TColor borderColor_ = TColor(0x006D6D6D);
};

class TCompactWindow : public TToolBarPopupForm {
public:
    using TToolBarPopupForm::TToolBarPopupForm;
};

class TOptionSelectorWindow : public TToolBarPopupForm {
public:
    using TToolBarPopupForm::TToolBarPopupForm;
};

}  // namespace AdvToolBar
