// TGraphicControl: a control without a window of its own. Its parent paints it (after the
// parent's own paint, in z-order, with the origin moved to the control and clipped to its
// bounds) and passes it the mouse messages over it.
#pragma once

#include "platform/ui/Control.h"

#include <memory>

class TCanvas;

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    void WndProc(TMessage& Message) override;
    // Draws only while a paint is running (it is attached to the parent's painter).
    TCanvas* Canvas() const { return canvas_.get(); }

protected:
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> canvas_;
};
