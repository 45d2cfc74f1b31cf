#include "platform/ui/GraphicControl.h"

#include "platform/ui/CanvasAttachment.h"

#include <QtGui/QPainter>

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WndProc(TMessage& Message) {
    if (Message.Msg != WM_PAINT) {
        TControl::WndProc(Message);
        return;
    }
    auto* const painter = reinterpret_cast<QPainter*>(Message.WParam);
    if (painter == nullptr) {
        return;
    }
    // Detached again whatever Paint does, so the canvas never outlives the painter.
    const CanvasAttachment attachment(canvas_.get(), painter);
    Paint();
}
