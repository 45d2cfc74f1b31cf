/*
 * Creates a control's canvas on demand and, in builds without NDEBUG, logs drawing attempted
 * outside a paint.
 */
#include "platform/ui/ControlCanvas.h"

#include "platform/ui/Control.h"

#include <QtCore/QDebug>

void TControlCanvas::DrawingWithoutSurface() {
#ifndef NDEBUG
    // The flag is per canvas, so repeated drawing logs one line.
    if (!warned_) {
        warned_ = true;
        qWarning().noquote() << QStringLiteral(
                                    "Drawing on the canvas of %1 (%2) outside its paint does "
                                    "nothing; invalidate the area instead")
                                    .arg(control_->Name(), control_->ClassName());
    }
#endif
}

TCanvas* ControlCanvasIn(std::unique_ptr<TCanvas>& Slot, const TControl* Control) {
    if (!Slot) {
        Slot = std::make_unique<TControlCanvas>(Control);
    }
    // Slot keeps ownership; the pointer dies with its canvas.
    return Slot.get();
}
