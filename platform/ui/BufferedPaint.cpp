/*
 * Draws the area into an off-screen bitmap and shows it with a single copy.
 */
#include "platform/ui/BufferedPaint.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"

#include <memory>

void PaintDoubleBuffered(HDC Target, int Width, int Height, const std::function<void(HDC)>& Paint) {
    const MemoryDc memory(CreateCompatibleDC(Target));
    const GdiHandle bitmap(memory ? CreateCompatibleBitmap(Target, Width, Height) : nullptr);
    if (!memory || bitmap.Get() == nullptr) {
        Paint(Target);
        return;
    }
    const HGDIOBJ previous = SelectObject(memory.get(), bitmap.Get());
    Paint(memory.get());
    BitBlt(Target, 0, 0, Width, Height, memory.get(), 0, 0, SRCCOPY);
    // The bitmap is released before the context, and GDI does not delete a bitmap that is still
    // selected, so the old one goes back first.
    SelectObject(memory.get(), previous);
}
