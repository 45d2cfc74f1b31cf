#include "platform/ui/GraphicControl.h"

#include "platform/ui/ControlCanvas.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() = default;

TCanvas* TGraphicControl::Canvas() const {
    return ControlCanvasIn(canvas_, this);
}

void TGraphicControl::WndProc(TMessage& Message) {
    if (Message.Msg != WM_PAINT) {
        TControl::WndProc(Message);
        return;
    }
    // Without a window of its own there is nothing to paint into but a given context.
    const auto dc = HDC(Message.WParam);
    if (dc == nullptr) {
        return;
    }
    const SelfPaintScope painting(this);
    const TControlCanvas::PaintScope scope(Canvas(), dc);
    Paint();
}
