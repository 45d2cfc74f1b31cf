#include "platform/ui/CustomControl.h"

#include "platform/ui/ControlCanvas.h"

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

TCustomControl::~TCustomControl() = default;

TCanvas* TCustomControl::Canvas() const {
    return ControlCanvasIn(canvas_, this);
}

void TCustomControl::PaintWindow(HDC DC) {
    // Let go again whatever Paint does, so the canvas never outlives the paint.
    const TControlCanvas::PaintScope scope(Canvas(), DC);
    Paint();
}
