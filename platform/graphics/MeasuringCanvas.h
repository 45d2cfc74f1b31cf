// A canvas that only measures text: it has no surface, so drawing on it does nothing. Labels,
// menus and instruments size themselves with it. The application's thread shares one, so that
// sizing thousands of controls does not make a canvas (with its font, pen and brush) for each;
// a measure inside another, or off that thread, gets a canvas of its own. Each measure starts
// with a new canvas's font (measures leave pen and brush alone).
#pragma once

#include "platform/graphics/Canvas.h"

#include <memory>

class MeasuringCanvas {
public:
    MeasuringCanvas();
    ~MeasuringCanvas();
    MeasuringCanvas(const MeasuringCanvas&) = delete;
    MeasuringCanvas& operator=(const MeasuringCanvas&) = delete;

    TCanvas* get() const { return canvas_; }
    TCanvas* operator->() const { return canvas_; }

private:
    std::unique_ptr<TCanvas> own_;
    TCanvas* canvas_ = nullptr;
    bool* sharedInUse_ = nullptr;
};
