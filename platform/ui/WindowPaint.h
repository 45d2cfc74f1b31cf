// The paint context of a window and the platform's paint calls on window handles. During a
// window's paint event, BeginPaint gives a device context on an image of the invalid part of
// the window: what the paint draws there can be read back (GetPixel, BitBlt) until EndPaint
// shows the image on the window. A window over a native widget gets a context on the widget
// itself, after the widget has painted; it cannot be read back.
#pragma once

#include "platform/graphics/DeviceContext.h"
#include "platform/ui/WindowHandles.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <optional>

class QWidget;
class WindowDrawing;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    bool fErase = true;
    RECT rcPaint;  // the invalid part, in client coordinates
};

// The window's paint context while its paint event runs (the same one for a second call),
// else nullptr: drawing outside a paint does nothing.
HDC BeginPaint(HWND Window, PAINTSTRUCT* Paint);
// Shows what the paint drew; false when no paint of the window was begun.
bool EndPaint(HWND Window, const PAINTSTRUCT* Paint);
// A context on the client area (GetDC) or on the whole window, its frame included, with the
// origin at the window's top-left (GetWindowDC). While the window's paint event runs it shares
// that paint; otherwise it draws on the window as it is (see WindowDrawing.h). nullptr for a
// window that is gone. Each must be given back with ReleaseDC.
HDC GetDC(HWND Window);
HDC GetWindowDC(HWND Window);
// Gives back a context from GetDC or GetWindowDC of the window (1), or 0 for another one.
int ReleaseDC(HWND Window, HDC Dc);
// The window a context draws on: a paint's, GetDC's or GetWindowDC's; nullptr for a memory
// context or none.
HWND WindowFromDC(HDC Dc);
// Marks the rectangle (client coordinates; nullptr: the whole client area) for repainting.
// Erase is accepted for the callers' sake: a window's paint always erases first here.
bool InvalidateRect(HWND Window, const RECT* Rect, bool Erase);

// One paint of a window: a device context whose space is the window's client coordinates,
// clipped to the invalid part of the client area, and one on the whole window for its frame.
class WindowPaint {
public:
    // Buffered: draws on an image shown on the window when finished; otherwise on the widget.
    // Region is in widget coordinates; the client area lies ClientInset inside the widget
    // (margins on each side), and the widget at WidgetOrigin of the window (a form's frame is
    // the window manager's).
    WindowPaint(QWidget* Widget, HWND Window, const QRegion& Region, bool Buffered,
                const TRect& ClientInset = TRect(), TPoint WidgetOrigin = TPoint());
    // Shows the image on the window.
    ~WindowPaint();
    WindowPaint(const WindowPaint&) = delete;
    WindowPaint& operator=(const WindowPaint&) = delete;

    HDC Dc() { return &dc_; }
    HDC WindowDc() { return &windowDc_; }
    // The invalid part of the client area, in client coordinates.
    const QRegion& Region() const { return clientRegion_; }
    // Shows, over what the paint drew, what contexts outside a paint left on the window.
    void PaintOver(const WindowDrawing& Drawing);

private:
    QWidget* widget_;
    QRegion region_;
    QRegion clientRegion_;
    QImage buffer_;
    std::optional<QPainter> painter_;
    // Both draw through the one painter: the window's first, then the client's moved inside
    // the frame.
    TDeviceContext windowDc_;
    TDeviceContext dc_;
};
