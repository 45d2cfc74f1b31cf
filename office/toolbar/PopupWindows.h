// The borderless forms a toolbar lives in or opens: the floating window that holds a toolbar
// torn off its dock panel, the compact window that shows a compacted ribbon toolbar, and the
// option drop-down. The toolbar tells them apart by class.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/ui/Forms.h"

#include <memory>

class TCanvas;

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

class TCompactWindow : public TToolBarPopupForm {
public:
    using TToolBarPopupForm::TToolBarPopupForm;
};

class TOptionSelectorWindow : public TToolBarPopupForm {
public:
    using TToolBarPopupForm::TToolBarPopupForm;
};

}  // namespace AdvToolBar
