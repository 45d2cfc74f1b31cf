/*
 * Paints in layers whose order matters: the base panel first, then the optional gradient over the
 * whole client area, and the frame last so that no fill covers it.
 */
#include "office/toolbar/OptionSelectorBase.h"

#include "office/toolbar/ToolBarGradients.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"

namespace AdvToolBar {

namespace {
constexpr TColor kSelectorPanelColor = TColor(0x00F7F8F9);
constexpr int kSelectorGradientSteps = 40;
}  // namespace

TSelectorPanelBase::TSelectorPanelBase(TComponent* AOwner, int Margin)
    : TCustomPanel(AOwner), marginX_(Margin), marginY_(Margin) {
    SetBevelOuter(bvNone);
    SetBevelWidth(1);
    SetColor(kSelectorPanelColor);
}

void TSelectorPanelBase::Paint() {
    TCustomPanel::Paint();
    TCanvas& canvas = *Canvas();
    if (colorTo_ != clNone) {
        DrawGradient(canvas, Color(), colorTo_, kSelectorGradientSteps, ClientRect(),
                     gradientDirection_ == gdHorizontal);
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Pen()->SetColor(windowBorderColor_);
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, Height());
    canvas.MoveTo(0, 0);
    canvas.LineTo(Width() - 1, 0);
    canvas.MoveTo(0, Height() - 1);
    canvas.LineTo(Width() - 1, Height() - 1);
    // LineTo leaves out its end point, so this edge runs up to -1 to include row 0. With a height
    // of 50 it covers rows 49 to 0.
    canvas.MoveTo(Width() - 1, Height());
    canvas.LineTo(Width() - 1, -1);
}

}  // namespace AdvToolBar
