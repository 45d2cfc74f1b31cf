/*
 * Gives out drawing contexts for a window outside its paint and keeps what they changed. Begin
 * renders the widget into an image and attaches a context to it; End compares that image with a
 * copy taken beforehand and copies the rectangle of changes into one image per window. The kept
 * region says which part of that image counts, and PaintOver draws just that part. Each Begin
 * needs its End, as drawing is kept only there.
 */
#include "platform/ui/WindowDrawing.h"

#include <QtWidgets/QWidget>

#include <algorithm>

struct WindowDrawing::Open {
    QImage before;
    QImage surface;
    // Declared after the image it paints on, so that it is destroyed before it.
    QPainter painter;
    TDeviceContext dc;
};

namespace {

// The bounding rectangle of the pixels that differ between two images of one size.
QRect ChangedPixels(const QImage& Before, const QImage& After) {
    int left = Before.width(), top = Before.height(), right = -1, bottom = -1;
    for (int y = 0; y < Before.height(); ++y) {
        const auto* const was = reinterpret_cast<const QRgb*>(Before.constScanLine(y));
        const auto* const now = reinterpret_cast<const QRgb*>(After.constScanLine(y));
        const auto* const first = std::mismatch(was, was + Before.width(), now).first;
        if (first == was + Before.width()) {
            continue;
        }
        int last = Before.width() - 1;
        // Needs no lower bound, since the row is known to differ somewhere. With differences at
        // columns 3 and 7, first gives 3 and this stops at 7.
        while (was[last] == now[last]) {
            --last;
        }
        left = std::min(left, int(first - was));
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

WindowDrawing::WindowDrawing() = default;

WindowDrawing::~WindowDrawing() {
    for (const auto& open : open_) {
        // A context never given back is detached while its painter still exists; what it drew is
        // lost.
        open->dc.Detach();
    }
}

HDC WindowDrawing::Begin(QWidget* Widget, HWND__* Window, TPoint Origin) {
    auto open = std::make_unique<Open>();
    open->surface = QImage(Widget->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    open->surface.fill(Qt::transparent);
    // The window as it looks now, so that raster operations read what is there.
    // (Its paint shows what earlier contexts left.)
    Widget->render(&open->surface, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Must be taken before drawing starts. QImage shares pixels until one side is written, so the
    // copy stays as it is.
    open->before = open->surface;
    open->painter.begin(&open->surface);
    open->painter.translate(Origin.X, Origin.Y);
    open->dc.Attach(&open->painter);
    open->dc.SetWindow(Window);
    open_.push_back(std::move(open));
    return &open_.back()->dc;
}

bool WindowDrawing::End(QWidget* Widget, HDC Dc) {
    const auto found = std::find_if(open_.begin(), open_.end(),
                                    [Dc](const auto& open) { return &open->dc == Dc; });
    if (found == open_.end()) {
        return false;
    }
    const std::unique_ptr<Open> open = std::move(*found);
    open_.erase(found);
    open->dc.Detach();
    open->painter.end();
    const QRect changed = ChangedPixels(open->before, open->surface);
    if (changed.isEmpty()) {
        return true;
    }
    // After a resize the old pixels no longer fit the window, so everything kept so far is
    // forgotten.
    if (image_.size() != open->surface.size()) {
        image_ = QImage(open->surface.size(), QImage::Format_ARGB32);
        image_.fill(Qt::transparent);
        kept_ = QRegion();
    }
    QPainter keep(&image_);
    // Replaces the kept pixels, alpha included, instead of blending with what an earlier context
    // left.
    keep.setCompositionMode(QPainter::CompositionMode_Source);
    keep.drawImage(changed.topLeft(), open->surface, changed);
    kept_ += changed;
    Widget->update(changed);
    return true;
}

void WindowDrawing::PaintOver(QPainter& Painter, const QRegion& Region) const {
    const QRegion over = kept_.intersected(Region);
    if (over.isEmpty()) {
        return;
    }
    Painter.save();
    Painter.setClipRegion(over, Qt::IntersectClip);
    Painter.drawImage(0, 0, image_);
    Painter.restore();
}
