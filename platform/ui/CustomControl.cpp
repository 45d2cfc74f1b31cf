#include "platform/ui/CustomControl.h"

#include "platform/ui/CanvasAttachment.h"

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(QPainter* Painter) {
    // Detached again whatever Paint does, so the canvas never outlives the painter.
    const CanvasAttachment attachment(canvas_.get(), Painter);
    Paint();
}
