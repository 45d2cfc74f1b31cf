// The look the toolbar's popup panels share (the option drop-down's and the check-list's): a
// plain panel, optionally under a two-colour gradient, inside a one-pixel frame, with a margin
// around what it shows. Its form takes its height from GetVisibleHeight.
#pragma once

#include "office/toolbar/ToolBarTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Panel.h"

namespace AdvToolBar {

class TSelectorPanelBase : public TCustomPanel {
public:
    TSelectorPanelBase(TComponent* AOwner, int Margin);

    // clNone: no gradient over the panel's Color.
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor Value) { colorTo_ = Value; }
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection Value) { gradientDirection_ = Value; }
    TColor WindowBorderColor() const { return windowBorderColor_; }
    void SetWindowBorderColor(TColor Value) { windowBorderColor_ = Value; }
    int MarginX() const { return marginX_; }
    int MarginY() const { return marginY_; }

    virtual int GetVisibleHeight() const { return Height(); }

protected:
    void Paint() override;

private:
    TColor colorTo_ = clNone;
    TGradientDirection gradientDirection_ = gdHorizontal;
    TColor windowBorderColor_ = clGray;
    int marginX_;
    int marginY_;
};

}  // namespace AdvToolBar
