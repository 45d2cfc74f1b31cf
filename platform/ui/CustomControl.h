// TCustomControl: a windowed control that paints itself on its Canvas in Paint.
#pragma once

#include "platform/ui/WinControl.h"

#include <memory>

class TCanvas;

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    // Draws only while a paint is running, into the paint's device context (made on first use).
    TCanvas* Canvas() const;

protected:
    virtual void Paint() {}
    void PaintWindow(HDC DC) override;

private:
    mutable std::unique_ptr<TCanvas> canvas_;
};
