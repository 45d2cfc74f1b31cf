/*
 * Runs a window's paint and offers the Win32-style calls around it. WindowPaint sets up one
 * painter, on the widget or on a buffer, and attaches two contexts to it: first one for the whole
 * window, then one for the client area. Its destructor takes this apart and puts a buffer on the
 * widget. The free functions look up the handle's host and leave the work to it, so a stale handle
 * gets a null, 0 or false answer.
 */
#include "platform/ui/WindowPaint.h"

#include "platform/graphics/GdiAccounting.h"
#include "platform/graphics/TransparentImage.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowDrawing.h"

#include <QtWidgets/QWidget>

WindowPaint::WindowPaint(QWidget* Widget, HWND Window, const QRegion& Region, bool Buffered,
                         const TRect& ClientInset, TPoint WidgetOrigin)
    : widget_(Widget), region_(Region) {
    const QRect bounds = region_.boundingRect();
    if (Buffered) {
        // Transparent where the paint draws nothing, so that the parent shows there.
        buffer_ = TransparentImage(bounds.size().expandedTo(QSize(1, 1)));
        painter_.emplace(&buffer_);
        // The buffer covers only the region's bounds: with bounds starting at (10, 20), widget
        // point (10, 20) lands on buffer pixel (0, 0).
        painter_->translate(-bounds.topLeft());
    } else {
        painter_.emplace(widget_);
    }
    painter_->setClipRegion(region_);
    painter_->translate(-WidgetOrigin.X, -WidgetOrigin.Y);
    windowDc_.Attach(&*painter_);
    windowDc_.SetWindow(Window);
    const QRect client = widget_->rect().adjusted(ClientInset.Left, ClientInset.Top,
                                                  -ClientInset.Right, -ClientInset.Bottom);
    // Moved into client coordinates, because the painter's clip is set after its origin has moved
    // there. With an inset of 4 left and 24 top, widget point (10, 30) becomes (6, 6).
    clientRegion_ = region_.intersected(client).translated(-ClientInset.Left, -ClientInset.Top);
    painter_->translate(WidgetOrigin.X + ClientInset.Left, WidgetOrigin.Y + ClientInset.Top);
    painter_->setClipRegion(clientRegion_);
    dc_.Attach(&*painter_);
    dc_.SetWindow(Window);
}

WindowPaint::~WindowPaint() {
    // The order matters: the contexts let go of the painter before it ends, and the painter ends
    // before its buffer is drawn on the widget.
    dc_.Detach();
    windowDc_.Detach();
    painter_.reset();
    if (!buffer_.isNull()) {
        QPainter window(widget_);
        window.drawImage(region_.boundingRect().topLeft(), buffer_);
    }
}

void WindowPaint::PaintOver(const WindowDrawing& Drawing) {
    painter_->save();
    // The kept drawing is in widget coordinates, so the client origin is dropped and only the
    // buffer's shift is put back. The clip below widens to the whole region, frame included.
    painter_->resetTransform();
    if (!buffer_.isNull()) {
        painter_->translate(-region_.boundingRect().topLeft());
    }
    painter_->setClipRegion(region_);
    Drawing.PaintOver(*painter_, region_);
    painter_->restore();
}

HDC BeginPaint(HWND Window, PAINTSTRUCT* Paint) {
    ControlHost* const host = WindowHandles::HostOf(Window);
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
    ControlHost* const host = WindowHandles::HostOf(Window);
    return host != nullptr && host->EndWindowPaint();
}

namespace {

// Each context handed out counts as live until it is released, so painting code can show that
// it gives back what it takes.
HDC TakeWindowContext(HWND Window, bool WholeWindow) {
    ControlHost* const host = WindowHandles::HostOf(Window);
    const HDC dc = host != nullptr ? host->WindowContext(WholeWindow) : nullptr;
    // Counted only when a context was really handed out, to match ReleaseDC, which counts only
    // those the host takes back.
    if (dc != nullptr) {
        CountWindowDcTaken();
    }
    return dc;
}

}  // namespace

HDC GetDC(HWND Window) {
    return TakeWindowContext(Window, false);
}

HDC GetWindowDC(HWND Window) {
    return TakeWindowContext(Window, true);
}

int ReleaseDC(HWND Window, HDC Dc) {
    ControlHost* const host = WindowHandles::HostOf(Window);
    if (Dc == nullptr || host == nullptr || !host->ReleaseWindowContext(Dc)) {
        return 0;
    }
    CountWindowDcReleased();
    return 1;
}

HWND WindowFromDC(HDC Dc) {
    if (Dc == nullptr) {
        return nullptr;
    }
    // A context outlives no window it names: a stale one answers none.
    HWND__* const window = Dc->Window();
    return WindowHandles::HostOf(window) != nullptr ? window : nullptr;
}

bool InvalidateRect(HWND Window, const RECT* Rect, bool) {
    ControlHost* const host = WindowHandles::HostOf(Window);
    if (host == nullptr) {
        return false;
    }
    if (host->Painting() && host->Control() != nullptr && host->Control()->PaintsFrameFirst()) {
        // Redrawn after the paint that asks, not inside it.
        const std::optional<RECT> rect =
            Rect != nullptr ? std::optional<RECT>(*Rect) : std::nullopt;
        // The rectangle is captured by value, since the caller's may be gone by then. The handle
        // is looked up afresh in the later call, so a window freed meanwhile is simply refused.
        host->AfterPaint([=] { InvalidateRect(Window, rect ? &*rect : nullptr, true); });
        return true;
    }
    QWidget* const widget = host->Widget();
    const TRect inset = host->Control() != nullptr ? host->Control()->ClientInset() : TRect();
    if (Rect == nullptr) {
        // The client area, so that the frame is left alone.
        host->Invalidate(
            widget->rect().adjusted(inset.Left, inset.Top, -inset.Right, -inset.Bottom));
    } else if (!Rect->IsEmpty()) {
        // From client to widget coordinates: with an inset of 4 left and 24 top, client (0, 0) is
        // widget (4, 24). An empty rectangle invalidates nothing, yet the call still succeeds.
        host->Invalidate(Rect->ToQRect().translated(inset.Left, inset.Top));
    }
    return true;
}
