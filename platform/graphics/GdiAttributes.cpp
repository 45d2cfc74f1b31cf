// Selection of objects and the device context's attributes.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ScreenDpi.h"

#include <QtGui/QImage>

// Finds the object's kind by trying each in turn. For a pen, brush or font it answers the handle
// selected before, which the caller needs to put the old object back.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (dc == nullptr) {
        return nullptr;
    }
    DcState& s = dc->State();
    if (const GdiPen* pen = AsPen(object)) {
        // Drawing code reads the spec and not the handle, so the two have to change together.
        s.penSpec = pen->spec;
        return std::exchange(s.pen, object);
    }
    if (const GdiBrush* brush = AsBrush(object)) {
        s.brushSpec = brush->spec;
        return std::exchange(s.brush, object);
    }
    if (const GdiFont* font = AsFont(object)) {
        s.logFont = font->logFont;
        return std::exchange(s.font, object);
    }
    if (AsBitmap(object) != nullptr) {
        return dc->SelectBitmap(object);
    }
    // This result is a number dressed as a handle, not the earlier region, so it must not be
    // selected again or deleted.
    if (AsRegion(object) != nullptr) {
        // The platform answers the region's complexity here.
        return reinterpret_cast<HGDIOBJ>(std::intptr_t(SelectClipRgn(dc, object)));
    }
    return nullptr;
}

int GetObject(HGDIOBJ object, int size, LOGFONT* logFont) {
    const GdiFont* font = AsFont(object);
    // Only fonts are answered. `size` is the room the caller has, and a buffer too small for a
    // whole LOGFONT gets nothing written and 0 back.
    if (font == nullptr || logFont == nullptr || size < int(sizeof(LOGFONT))) {
        return 0;
    }
    *logFont = font->logFont;
    return int(sizeof(LOGFONT));
}

int SetBkMode(HDC dc, int mode) {
    // A mode that is neither of the two leaves the state alone and answers 0, which cannot be
    // mistaken for an earlier mode.
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    return std::exchange(dc->State().bkMode, mode);
}

int GetBkMode(HDC dc) {
    return dc ? dc->State().bkMode : 0;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return dc ? std::exchange(dc->State().bkColor, color) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) {
    return dc ? dc->State().bkColor : CLR_INVALID;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return dc ? std::exchange(dc->State().textColor, color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc) {
    return dc ? dc->State().textColor : CLR_INVALID;
}

int SetROP2(HDC dc, int mode) {
    // The R2 codes are consecutive numbers from R2_BLACK to R2_WHITE, so two comparisons reject
    // whatever is not one.
    if (dc == nullptr || mode < R2_BLACK || mode > R2_WHITE) {
        return 0;
    }
    return std::exchange(dc->State().rop2, mode);
}

int GetROP2(HDC dc) {
    return dc ? dc->State().rop2 : 0;
}

int SetPolyFillMode(HDC dc, int mode) {
    if (dc == nullptr || (mode != ALTERNATE && mode != WINDING)) {
        return 0;
    }
    return std::exchange(dc->State().polyFillMode, mode);
}

namespace {

using Origin = TPoint DcState::*;

// One body serves both the window and the viewport origin: the member pointer picks the field. The
// earlier value is reported only if the caller gave somewhere to put it.
bool SetOrigin(HDC dc, Origin origin, int x, int y, POINT* previous) {
    if (dc == nullptr) {
        return false;
    }
    const TPoint old = std::exchange(dc->State().*origin, TPoint(x, y));
    if (previous != nullptr) {
        *previous = old;
    }
    return true;
}

bool OffsetOrigin(HDC dc, Origin origin, int dx, int dy, POINT* previous) {
    if (dc == nullptr) {
        return false;
    }
    // Goes through SetOrigin, so `previous` receives the origin from before the move: (10, 5)
    // offset by (3, -2) becomes (13, 3) and reports (10, 5).
    const TPoint old = dc->State().*origin;
    return SetOrigin(dc, origin, old.X + dx, old.Y + dy, previous);
}

bool GetOrigin(HDC dc, Origin origin, POINT* value) {
    // Unlike in the setters, a null pointer is a failure here, since the value is all the call has
    // to give.
    if (dc == nullptr || value == nullptr) {
        return false;
    }
    *value = dc->State().*origin;
    return true;
}

}  // namespace

bool SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
    return SetOrigin(dc, &DcState::windowOrg, x, y, previous);
}

bool OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous) {
    return OffsetOrigin(dc, &DcState::windowOrg, dx, dy, previous);
}

bool GetWindowOrgEx(HDC dc, POINT* origin) {
    return GetOrigin(dc, &DcState::windowOrg, origin);
}

bool SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
    return SetOrigin(dc, &DcState::viewportOrg, x, y, previous);
}

bool OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous) {
    return OffsetOrigin(dc, &DcState::viewportOrg, dx, dy, previous);
}

bool GetViewportOrgEx(HDC dc, POINT* origin) {
    return GetOrigin(dc, &DcState::viewportOrg, origin);
}

int GetDeviceCaps(HDC dc, int index) {
    // A null context is not refused outright: the density and colour answers do not depend on it,
    // and only the two sizes fall to 0.
    const QImage* surface = dc ? dc->Surface() : nullptr;
    switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return ScreenPixelsPerInch();
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMCOLORS:
            // The platform's answer for a device of more than 8 bits per pixel, in keeping with
            // the 32 given for BITSPIXEL.
            return -1;
        case HORZRES:
            // The size of the surface this context draws on, in that surface's own pixels, so no
            // origin or mapping affects it.
            return surface ? surface->width() : 0;
        case VERTRES:
            return surface ? surface->height() : 0;
        default:
            return 0;
    }
}
