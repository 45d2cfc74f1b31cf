/*
 * Converts between a position in a range and a place on a horizontal track, and paints the thumb
 * there. Mouse presses and drags go through PositionAt into SetPosition, which clamps, repaints
 * and fires OnChange, so changes from the mouse and from code take one path.
 */
#include "tools/office-demo/DemoSlider.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"

#include <algorithm>

TDemoSlider::TDemoSlider(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 200, 24);
}

void TDemoSlider::SetRange(int Min, int Max) {
    min_ = Min;
    // A Max below Min is raised to Min, as std::clamp needs ordered bounds.
    max_ = std::max(Min, Max);
    SetPosition(position_);
    // The thumb can move although the position stays, and SetPosition then returns without
    // repainting.
    Invalidate();
}

void TDemoSlider::SetPosition(int Value) {
    Value = std::clamp(Value, min_, max_);
    if (Value == position_) {
        return;
    }
    position_ = Value;
    Invalidate();
    if (OnChange) {
        OnChange(this);
    }
}

int TDemoSlider::ThumbCenter(int Value) const {
    const int track = std::max(Width() - kThumbWidth, 1);
    const int range = std::max(max_ - min_, 1);
    return kThumbWidth / 2 + (Value - min_) * track / range;
}

int TDemoSlider::PositionAt(int X) const {
    const int track = std::max(Width() - kThumbWidth, 1);
    const int range = max_ - min_;
    const int along = std::clamp(X - kThumbWidth / 2, 0, track);
    // Adding half the track rounds to the nearest position. At width 200 the track is 190, so in
    // the range 0 to 100 position 50 is drawn at x 100, and x 100 gives 9595 / 190, cut to 50.
    return min_ + (along * range + track / 2) / track;
}

void TDemoSlider::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
    const int middle = Height() / 2;
    canvas.Brush()->SetColor(clBtnShadow);
    canvas.FillRect(TRect(kThumbWidth / 2, middle - 2, Width() - kThumbWidth / 2, middle + 2));
    const int center = ThumbCenter(position_);
    canvas.Brush()->SetColor(Enabled() ? clHighlight : clBtnShadow);
    canvas.FillRect(TRect(center - kThumbWidth / 2, 2, center + kThumbWidth / 2, Height() - 2));
}

void TDemoSlider::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && Enabled()) {
        SetPosition(PositionAt(X));
    }
}

void TDemoSlider::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if ((Shift & ssLeft) != 0 && Enabled()) {
        SetPosition(PositionAt(X));
    }
}
