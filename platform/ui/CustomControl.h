// TCustomControl: a windowed control that paints itself on its Canvas in Paint.
#pragma once

#include "platform/ui/WinControl.h"

#include <memory>

class TCanvas;

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    // Draws only while a paint is running (it is attached to the paint's painter).
    TCanvas* Canvas() const { return canvas_.get(); }

protected:
    virtual void Paint() {}
    void PaintWindow(QPainter* Painter) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};
