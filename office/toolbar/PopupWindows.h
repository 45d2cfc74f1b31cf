// The borderless forms a toolbar lives in or opens: the floating window that holds a toolbar
// torn off its dock panel, the compact window that shows a compacted ribbon toolbar, and the
// option drop-down. The toolbar tells them apart by class.
#pragma once

#include "office/toolbar/ActivationWordWatch.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Forms.h"

#include <memory>

class TAdvGlowButton;
class TOpenerInput;
class TTimer;

namespace AdvToolBar {

class TAdvCustomToolBar;
class TOptionSelectorPanel;
class TSelectorPanelBase;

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

    void WndProc(TMessage& Message) override;

protected:
    void Loaded() override;
    // The frame in BorderColor, its inner corners squared off.
    void PaintWindow(HDC DC) override;
    // A press in an edge zone starts reshaping the toolbar into more or fewer rows.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    enum TResizingClip { rcLeft, rcTop, rcRight, rcBottom };
    // The edge zone under (X, Y) in the order a press tests them, or none.
    bool EdgeAt(int X, int Y, TResizingClip& Clip) const;
    // Tries the row count; true when the toolbar took it.
    bool TryFloatingRows(int Rows);
    bool StepBack(int X, int Y);
    void KeepOppositeEdge(int OldWidth, int OldHeight);
    void HoldMouseOnEdge();

    int borderWidth_ = 2;
    TColor borderColor_ = TColor(0x006D6D6D);
    std::unique_ptr<TCanvas> canvas_;
    TCursor oldCursor_ = crDefault;
    bool resizing_ = false;
    TResizingClip resizingClip_ = rcRight;
    int resizingDir_ = 0;  // 0 no step yet, 1 the last step went outward, 2 inward
    int mouseX_ = 0;       // the dragged edge after the last step
    int mouseY_ = 0;
};

// A drop-down form that takes its size from its panel, keeps the caption of the form it
// belongs to active while it has the activation, hides one tick after losing it and lets the
// user drag its bottom-right corner.
class TSelfHidingPopupForm : public TToolBarPopupForm {
public:
    explicit TSelfHidingPopupForm(TComponent* AOwner);
    ~TSelfHidingPopupForm() override;

    bool HideOnDeActivate() const { return hideOnDeActivate_; }
    void SetHideOnDeActivate(bool Value) { hideOnDeActivate_ = Value; }
    // Height from the panel's visible height, width from the panel; nothing without a panel.
    void SetWindowSize();
    // The top-level window of the control the form belongs to.
    virtual TWinControl* GetRootOwnerWindow() const;
    TComponent* FormOwner() const { return formOwner_; }
    bool HidesWithOpener() const override { return true; }

    void WndProc(TMessage& Message) override;

protected:
    virtual TSelectorPanelBase* ContentPanel() const = 0;
    // The panel takes the focus and the owning form's caption stays active.
    virtual void Activated();
    // The hide one tick after losing activation.
    virtual void TimedHide() { TCustomForm::Hide(); }
    // Whether losing the activation starts the hide.
    virtual bool CanHideOnDeactivate() { return hideOnDeActivate_; }
    // The panel, when it can take the focus, and the root window's caption kept active.
    void FocusPanelKeepingCaption();
    // The top-level ancestor of Window (itself when it has no parent); none for none.
    static TWinControl* RootWindowOf(TWinControl* Window);
    void CreateWnd() override;
    void DoShow() override;

private:
    void HideTimerTick();

    TComponent* formOwner_;
    bool hideOnDeActivate_ = true;
    std::unique_ptr<TTimer> hideTimer_;
    TActivationWordWatch activationWords_;
    TActivationWordWatch::TReactions activationReactions_;
};

// The popup of a compact ribbon toolbar's button: it shows the clone toolbar that holds the
// compact toolbar's controls, in rounded corners, and hides one tick after losing activation
// unless a drop-down menu of one of its buttons took it.
class TCompactWindow : public TSelfHidingPopupForm {
public:
    explicit TCompactWindow(TComponent* AOwner);
    // Without a designed layout (the toolbar makes the window this way).
    TCompactWindow(TComponent* AOwner, int Dummy);

    // Fits the window around the clone, one pixel on every side, in the styler's colour.
    void SetWindowSize();
    // Cuts the window to a rectangle with 4 x 4 rounded corners.
    void SetRoundRegion();
    TAdvGlowButton* DropDownButton() const { return dropDownButton_; }
    void SetDropDownButton(TAdvGlowButton* Value) { dropDownButton_ = Value; }

protected:
    TSelectorPanelBase* ContentPanel() const override { return nullptr; }
    void Activated() override;
    bool CanHideOnDeactivate() override;
    void TimedHide() override;
    void DoHide() override;
    void PaintWindow(HDC DC) override;

private:
    TAdvGlowButton* dropDownButton_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
};

// The option drop-down of a toolbar (or of the quick access toolbar): the items that did not
// fit and the option entries, on its options panel.
class TOptionSelectorWindow : public TSelfHidingPopupForm {
public:
    explicit TOptionSelectorWindow(TComponent* AOwner);
    ~TOptionSelectorWindow() override;

    TOptionSelectorPanel* OptionsPanel() const { return optionsPanel_; }
    void SetOptionsPanel(TOptionSelectorPanel* Value) { optionsPanel_ = Value; }

protected:
    TSelectorPanelBase* ContentPanel() const override;
    // Not yet shown: the toolbar takes the focus instead of the panel.
    void Activated() override;
    // Shown as a menu is: the program's active form, while the window system keeps the focus
    // on the form it was opened from.
    void DoShow() override;
    // The panel frees what it made for this showing.
    void DoHide() override;

private:
    // Activated again by the program (a drop-down opened from it went): the window system's
    // focus goes back to the form its keys come through.
    void KeepTheFocusOnTheForm();

    TOptionSelectorPanel* optionsPanel_ = nullptr;
    std::unique_ptr<TOpenerInput> openerInput_;
};

}  // namespace AdvToolBar
