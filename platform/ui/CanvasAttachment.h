// Attaches a control's canvas to the painter of a running paint for one scope.
#pragma once

#include "platform/graphics/Canvas.h"

class CanvasAttachment {
public:
    CanvasAttachment(TCanvas* Canvas, QPainter* Painter) : canvas_(Canvas) {
        canvas_->Attach(Painter);
    }
    ~CanvasAttachment() { canvas_->Detach(); }
    CanvasAttachment(const CanvasAttachment&) = delete;
    CanvasAttachment& operator=(const CanvasAttachment&) = delete;

private:
    TCanvas* canvas_;
};
