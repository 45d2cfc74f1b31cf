// TGroupBox: a container that draws an etched frame round its children with its caption set
// into the frame's top edge. The children keep the box's top-left as their origin; the
// aligned ones share what lies inside the frame, below the caption.
#pragma once

#include "platform/ui/CustomControl.h"

class TCustomGroupBox : public TCustomControl {
public:
    // 185 x 105.
    explicit TCustomGroupBox(TComponent* AOwner);

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void AdjustClientRect(TRect& Rect) override;

private:
    // The caption's line height in the box's font.
    int CaptionHeight() const;
};

class TGroupBox : public TCustomGroupBox {
public:
    using TCustomGroupBox::TCustomGroupBox;
};
