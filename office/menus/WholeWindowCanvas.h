// A canvas over a window's whole area (frame included), given back when done: what the menu
// painting draws on outside an item's own rectangle.
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/WindowPaint.h"

class WholeWindowCanvas {
public:
    explicit WholeWindowCanvas(HWND Window) : window_(Window), dc_(GetWindowDC(Window)) {
        if (dc_ != nullptr) {
            canvas_.SetHandle(dc_);
        }
    }
    ~WholeWindowCanvas() {
        if (dc_ != nullptr) {
            canvas_.SetHandle(nullptr);
            ReleaseDC(window_, dc_);
        }
    }
    WholeWindowCanvas(const WholeWindowCanvas&) = delete;
    WholeWindowCanvas& operator=(const WholeWindowCanvas&) = delete;

    bool Valid() const { return dc_ != nullptr; }
    TCanvas* Canvas() { return &canvas_; }

private:
    HWND window_;
    HDC dc_;
    TCanvas canvas_;
};
