// The canvas of a control: it draws through the device context of the paint that is running
// (PaintScope) and nowhere else. Drawing on it outside a paint does nothing; a debug build
// warns once, naming the control, since such drawing is lost (invalidate the area instead).
#pragma once

#include "platform/graphics/Canvas.h"

#include <memory>

class TControl;

class TControlCanvas final : public TCanvas {
public:
    explicit TControlCanvas(const TControl* Control) : control_(Control) {}

    // Lends the canvas a paint's device context for one scope.
    class PaintScope {
    public:
        PaintScope(TCanvas* Canvas, HDC DC) : canvas_(Canvas) {
            canvas_->Lock();
            canvas_->SetHandle(DC);
        }
        ~PaintScope() {
            canvas_->SetHandle(nullptr);
            canvas_->Unlock();
        }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;

    private:
        TCanvas* canvas_;
    };

protected:
    void DrawingWithoutSurface() override;

private:
    const TControl* control_;
    bool warned_ = false;
};

// The canvas a control keeps in Slot, made on first use: most controls of a large form are
// built long before they paint, and many never do (pages not shown).
TCanvas* ControlCanvasIn(std::unique_ptr<TCanvas>& Slot, const TControl* Control);
