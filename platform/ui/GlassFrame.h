// A form's glass frame: whether the frame extends into the client area, and by how much on
// each side. Without desktop composition it is only stored.
#pragma once

#include "platform/core/Classes.h"

class TGlassFrame : public TPersistent {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value) { enabled_ = Value; }
    int Left() const { return left_; }
    void SetLeft(int Value) { left_ = Value; }
    int Top() const { return top_; }
    void SetTop(int Value) { top_ = Value; }
    int Right() const { return right_; }
    void SetRight(int Value) { right_ = Value; }
    int Bottom() const { return bottom_; }
    void SetBottom(int Value) { bottom_ = Value; }

private:
    bool enabled_ = false;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};
