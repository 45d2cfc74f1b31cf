// The handles text on glass takes while it draws through the visual-styles library: theme data,
// a memory context, GDI objects and their selection, each given back when it goes.
#pragma once

#include "office/toolbar/DuzUZUDIV.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"

#include <memory>

namespace AdvToolBar {

struct ThemeCloser {
    void operator()(void* Theme) const {
        if (const DuzUZUDIV::TCloseThemeData close = DuzUZUDIV::CloseThemeData()) {
            close(Theme);
        }
    }
};

struct ObjectDeleter {
    void operator()(GdiObject* Object) const { DeleteObject(Object); }
};

using ObjectHandle = std::unique_ptr<GdiObject, ObjectDeleter>;

// Selects an object into a context for its lifetime; the previous one comes back after.
class Selection {
public:
    Selection(HDC DC, HGDIOBJ Object) : dc_(DC), previous_(SelectObject(DC, Object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A 32-bit top-down bitmap the library draws glowing text into.
ObjectHandle CreateTopDownDib(HDC DC, int Width, int Height);
// The theme's caption font, or none.
ObjectHandle CaptionFontOf(void* Theme);

}  // namespace AdvToolBar
