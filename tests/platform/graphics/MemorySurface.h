// A memory device context with a bitmap of its own selected, freed in the platform's order.
#pragma once

#include "platform/graphics/Gdi.h"

struct MemorySurface {
    MemorySurface(int width, int height)
        : dc(CreateCompatibleDC(nullptr)),
          bitmap(CreateCompatibleBitmap(dc, width, height)),
          previous(SelectObject(dc, bitmap)) {}
    ~MemorySurface() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    MemorySurface(const MemorySurface&) = delete;
    MemorySurface& operator=(const MemorySurface&) = delete;
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }

    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
};
