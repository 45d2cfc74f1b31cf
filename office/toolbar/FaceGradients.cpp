/*
 * Fills an area with a radial or a linear GDI+ gradient, converting the colours to ARGB and
 * building the path and brush anew for each call.
 */
#include "office/toolbar/FaceGradients.h"

#include "office/toolbar/ToolBarColors.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPathGradient.h"

namespace AdvToolBar {

LinearGradientMode LinearModeOf(TGDIPGradient Kind) {
    switch (Kind) {
        case ggDiagonalForward:
            return LinearGradientModeForwardDiagonal;
        case ggDiagonalBackward:
            return LinearGradientModeBackwardDiagonal;
        // A radial kind has no linear direction and falls back to vertical.
        case ggRadial:
        case ggVertical:
            break;
    }
    return LinearGradientModeVertical;
}

void FillRadialGradient(TGPGraphics& Graphics, const TGPRectF& Box, const TGPPointF& Centre,
                        TColor CentreColor, TColor SurroundColor, const TGPRectF& Area) {
    TGPGraphicsPath path;
    path.AddEllipse(Box);
    // A path gradient paints only inside its path, so the parts of Area outside the ellipse keep
    // what was there.
    TGPPathGradientBrush brush(&path);
    brush.SetCenterPoint(Centre);
    brush.SetCenterColor(ColorToARGB(CentreColor));
    const ARGB surround = ColorToARGB(SurroundColor);
    // One surround colour serves the ellipse's whole edge.
    INT count = 1;
    brush.SetSurroundColors(&surround, count);
    Graphics.FillRectangle(&brush, Area);
}

void FillLinearGradient(TGPGraphics& Graphics, const TGPRectF& Over, TColor FromColor,
                        TColor ToColor, TGDIPGradient Kind, const TGPRectF& Area) {
    // Over fixes where the two colours lie, Area only which pixels are painted.
    const TGPLinearGradientBrush brush(Over, ColorToARGB(FromColor), ColorToARGB(ToColor),
                                       LinearModeOf(Kind));
    Graphics.FillRectangle(&brush, Area);
}

}  // namespace AdvToolBar
