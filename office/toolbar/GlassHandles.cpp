/*
 * Creates the bitmap and the caption font for drawing themed text, each returned in a handle that
 * deletes it.
 */
#include "office/toolbar/GlassHandles.h"

namespace AdvToolBar {

namespace {
// The theme's system-font id of the window caption.
constexpr int kThemeCaptionFontId = 801;
}  // namespace

ObjectHandle CreateTopDownDib(HDC DC, int Width, int Height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = Width;
    // A negative height puts the top row first in memory.
    info.bmiHeader.biHeight = -Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The bitmap owns its pixels, so the bits pointer can be dropped.
    return ObjectHandle(CreateDIBSection(DC, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

ObjectHandle CaptionFontOf(void* Theme) {
    const DuzUZUDIV::TGetThemeSysFont getFont = DuzUZUDIV::GetThemeSysFont();
    LOGFONT font{};
    // Without the library the getter is null, and the caller gets no font.
    if (getFont == nullptr || getFont(Theme, kThemeCaptionFontId, &font) != S_OK) {
        return nullptr;
    }
    return ObjectHandle(CreateFontIndirect(&font));
}

}  // namespace AdvToolBar
