// FillGradientRect: one gradient-filled rectangle or path with an optional outline, as the
// fill model paints its layers.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"

class TGPGraphics;
class TGPGraphicsPath;
class TAdvGDIPPicture;

struct TGradientFillParams {
    TGPGraphics* Graphics = nullptr;
    TGPGraphicsPath* Path = nullptr;
    // Fill and outline Path instead of R.
    bool UsePath = false;
    // The rectangle; also the gradient's extent when a path is used.
    TGPRectF R;
    TAdvGradientType GradientType = gtSolid;
    TColor Color = clNone;
    TColor ColorTo = clNone;
    BYTE Opacity = 255;
    BYTE OpacityTo = 255;
    ::HatchStyle HatchStyle = HatchStyleHorizontal;
    // Degrees, for gtAngle.
    INT Angle = 0;
    // The texture for gtTexture; may be nil.
    TAdvGDIPPicture* Picture = nullptr;
    // clNone: no outline.
    TColor BorderColor = clNone;
    INT BorderWidth = 1;
    DashStyle BorderStyle = DashStyleSolid;
    // The shape is the mirror half of a fill: the linear types add a line of the first
    // colour along the top of R.
    bool Mirror = false;
};

void FillGradientRect(const TGradientFillParams& Params);
