#include "platform/ui/CustomControl.h"

#include "platform/ui/ControlCanvas.h"

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), canvas_(std::make_unique<TControlCanvas>(this)) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(HDC DC) {
    // Let go again whatever Paint does, so the canvas never outlives the paint.
    const TControlCanvas::PaintScope scope(canvas_.get(), DC);
    Paint();
}
