// A horizontal slider for the demo forms: a groove and a thumb the user drags or clicks to a
// place; the position runs from Min to Max.
#pragma once

#include "platform/ui/ControlTypes.h"
#include "platform/ui/CustomControl.h"

class TDemoSlider : public TCustomControl {
public:
    explicit TDemoSlider(TComponent* AOwner);

    int Min() const { return min_; }
    int Max() const { return max_; }
    // Position is kept inside the range.
    void SetRange(int Min, int Max);
    int Position() const { return position_; }
    // Fires OnChange when the position changes.
    void SetPosition(int Value);
    // The x of the thumb's centre for a position, and the position for such an x.
    int ThumbCenter(int Value) const;
    int PositionAt(int X) const;

    TNotifyEvent OnChange;

    static constexpr int kThumbWidth = 10;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
