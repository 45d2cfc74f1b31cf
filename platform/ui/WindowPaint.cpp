#include "platform/ui/WindowPaint.h"

#include "platform/graphics/GdiAccounting.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/WinControl.h"

#include <QtWidgets/QWidget>

WindowPaint::WindowPaint(QWidget* Widget, const QRegion& Region, bool Buffered, int FrameWidth)
    : widget_(Widget), region_(Region) {
    const QRect bounds = region_.boundingRect();
    if (Buffered) {
        // Transparent where the paint draws nothing, so that the parent shows there.
        buffer_ =
            QImage(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        buffer_.fill(Qt::transparent);
        painter_.emplace(&buffer_);
        painter_->translate(-bounds.topLeft());
    } else {
        painter_.emplace(widget_);
    }
    painter_->setClipRegion(region_);
    windowDc_.Attach(&*painter_);
    const QRect client = widget_->rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    clientRegion_ = region_.intersected(client).translated(-FrameWidth, -FrameWidth);
    painter_->translate(FrameWidth, FrameWidth);
    painter_->setClipRegion(clientRegion_);
    dc_.Attach(&*painter_);
}

WindowPaint::~WindowPaint() {
    dc_.Detach();
    windowDc_.Detach();
    painter_.reset();
    if (!buffer_.isNull()) {
        QPainter window(widget_);
        window.drawImage(region_.boundingRect().topLeft(), buffer_);
    }
}

HDC BeginPaint(HWND Window, PAINTSTRUCT* Paint) {
    ControlHost* const host = Window ? ControlHost::FromWidget(Window) : nullptr;
    WindowPaint* const paint = host ? host->BeginWindowPaint() : nullptr;
    if (Paint != nullptr) {
        *Paint = PAINTSTRUCT();
        if (paint != nullptr) {
            Paint->hdc = paint->Dc();
            Paint->rcPaint = TRect::FromQRect(paint->Region().boundingRect());
        }
    }
    return paint ? paint->Dc() : nullptr;
}

bool EndPaint(HWND Window, const PAINTSTRUCT*) {
    ControlHost* const host = Window ? ControlHost::FromWidget(Window) : nullptr;
    return host != nullptr && host->EndWindowPaint();
}

namespace {

HDC PaintWindowDc(HWND Window) {
    ControlHost* const host = Window ? ControlHost::FromWidget(Window) : nullptr;
    WindowPaint* const paint = host ? host->BeginWindowPaint() : nullptr;
    return paint ? paint->WindowDc() : nullptr;
}

}  // namespace

// Each context handed out counts as live until it is released, so painting code can show that
// it gives back what it takes.
HDC GetWindowDC(HWND Window) {
    const HDC dc = PaintWindowDc(Window);
    if (dc != nullptr) {
        CountWindowDcTaken();
    }
    return dc;
}

int ReleaseDC(HWND Window, HDC Dc) {
    if (Dc == nullptr || Dc != PaintWindowDc(Window)) {
        return 0;
    }
    CountWindowDcReleased();
    return 1;
}

bool InvalidateRect(HWND Window, const RECT* Rect, bool) {
    if (Window == nullptr) {
        return false;
    }
    ControlHost* const host = ControlHost::FromWidget(Window);
    const int frame =
        host != nullptr && host->Control() != nullptr ? host->Control()->WindowFrameWidth() : 0;
    if (Rect == nullptr) {
        // The client area, so that the frame is left alone.
        Window->update(Window->rect().adjusted(frame, frame, -frame, -frame));
    } else if (!Rect->IsEmpty()) {
        Window->update(Rect->ToQRect().translated(frame, frame));
    }
    return true;
}
