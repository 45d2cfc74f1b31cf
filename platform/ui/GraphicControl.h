// TGraphicControl: a control without a window of its own. Its parent paints it (after the
// parent's own paint, in z-order, with the window origin of the parent's device context moved
// to the control and clipped to its bounds) and passes it the mouse messages over it. Its
// WM_PAINT takes that context from WParam (0: nothing to paint into). Its Canvas reads back
// what the parent and the controls below have painted so far (see DeviceContext.h).
#pragma once

#include "platform/ui/Control.h"

#include <memory>

class TCanvas;

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    void WndProc(TMessage& Message) override;
    // Draws only while a paint is running, into the parent's device context (made on first use).
    TCanvas* Canvas() const;

protected:
    virtual void Paint() {}

private:
    mutable std::unique_ptr<TCanvas> canvas_;
};
