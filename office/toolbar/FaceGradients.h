// The two GDI+ gradient fills the button-face painters build their halves from: a path
// gradient over an ellipse, and a linear gradient in the direction of a gradient kind.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowTypes.h"
#include "platform/graphics/Colors.h"

class TGPGraphics;

namespace AdvToolBar {

// Vertical, forward or backward diagonal; ggRadial counts as vertical.
LinearGradientMode LinearModeOf(TGDIPGradient Kind);

// Fills Area with a path gradient over the ellipse in Box: CentreColor at Centre, fading to
// SurroundColor at the ellipse's edge.
void FillRadialGradient(TGPGraphics& Graphics, const TGPRectF& Box, const TGPPointF& Centre,
                        TColor CentreColor, TColor SurroundColor, const TGPRectF& Area);
// Fills Area with a linear gradient from FromColor to ToColor laid over Over.
void FillLinearGradient(TGPGraphics& Graphics, const TGPRectF& Over, TColor FromColor,
                        TColor ToColor, TGDIPGradient Kind, const TGPRectF& Area);

}  // namespace AdvToolBar
