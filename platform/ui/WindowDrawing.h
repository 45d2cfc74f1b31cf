// Drawing on a window outside its paint (GetDC and GetWindowDC while no paint of the window
// runs). A context draws on an image of the window as it looks now; when it is given back,
// the pixels it changed are kept over the window and shown at the end of each of its paints,
// until that part of the window is next invalidated, which repaints it from scratch.
#pragma once

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Geometry.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <memory>
#include <vector>

class QWidget;

class WindowDrawing {
public:
    WindowDrawing();
    ~WindowDrawing();
    WindowDrawing(const WindowDrawing&) = delete;
    WindowDrawing& operator=(const WindowDrawing&) = delete;

    // A context whose origin lies at Origin of the widget (the client area's, or the whole
    // window's, which may lie outside the widget).
    HDC Begin(QWidget* Widget, HWND__* Window, TPoint Origin);
    // Keeps what the context drew; false when it is not one of this window's.
    bool End(QWidget* Widget, HDC Dc);
    // Forgets what lies in Region (widget coordinates), which is about to be repainted.
    void Drop(const QRegion& Region) { kept_ -= Region; }
    // Draws what is kept over the part of a paint in Region (widget coordinates).
    void PaintOver(QPainter& Painter, const QRegion& Region) const;
    bool Empty() const { return kept_.isEmpty() && open_.empty(); }

private:
    struct Open;
    std::vector<std::unique_ptr<Open>> open_;
    QImage image_;
    QRegion kept_;
};
