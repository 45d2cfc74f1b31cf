// The graphic-control base of the serial library and the display a port can notify at the
// start of every event dispatch.
#pragma once

#include "platform/ui/GraphicControl.h"

class TVaCustomComm;

class TVaGraphicControl : public TGraphicControl {
public:
    explicit TVaGraphicControl(TComponent* AOwner) : TGraphicControl(AOwner) {}

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);

    // OnMouseEnter and OnMouseLeave are the control's own (fired by TControl).
    TNotifyEvent OnFontChanged;
    TNotifyEvent OnTextChanged;

    void WndProc(TMessage& Message) override;

protected:
    // Repaints unless loading or inside an update bracket.
    virtual void UpdateControl();
    // With AutoSize (and no client or custom alignment) re-applies the bounds so that a
    // derived SetBounds can fit them; repaints when they stay as they were.
    virtual void AdjustControlSize();
    virtual void ResetBounds();
    virtual void DoMouseEnter() {}
    virtual void DoMouseLeave() {}
    virtual void DoFontChanged();
    virtual void DoTextChanged();

private:
    void ReapplyBounds();

    int updateCount_ = 0;
    bool autoSize_ = false;
};

class TVaDisplay : public TVaGraphicControl {
public:
    using TVaGraphicControl::TVaGraphicControl;
    virtual void UpdateDisplay(TVaCustomComm* Comm) = 0;
};
