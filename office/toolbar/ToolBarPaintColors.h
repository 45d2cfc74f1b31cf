// The colours one paint of a toolbar works out: the background's (with the lower part of the
// ribbon's two-part look), the border, and the tab group's border shared by caption and border.
#pragma once

#include "office/toolbar/AdvToolBar.h"
#include "platform/graphics/Colors.h"

namespace AdvToolBar {

struct TToolBarPaintColors {
    TColor start = clNone;
    TColor end = clNone;
    TColor lowerStart = clNone;
    TColor lowerEnd = clNone;
    TColor border = clNone;
    TColor groupBorder = clNone;
    int steps = 64;
    bool rounded = true;
};

}  // namespace AdvToolBar
