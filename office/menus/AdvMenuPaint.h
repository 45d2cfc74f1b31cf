// The painting primitives of the owner-drawn menus: gradients, boxes, fading lines and the
// background picture. Each draws on the canvas with its pen and brush.
#pragma once

#include "office/menus/AdvMenuTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TBackground;
class TCanvas;

// A two-colour linear gradient over R; an end colour of clNone is a solid fill.
void FillMenuGradient(TCanvas* Canvas, const TRect& R, TGradientDirection Direction, TColor ColorTo,
                      TColor Color);
// The part of the gradient over GradientRect that lies in ClipRect, so that items painted
// one after another show one continuous gradient.
void FillClippedGradient(TCanvas* Canvas, const TRect& GradientRect, const TRect& ClipRect,
                         TColor Color, TColor ColorTo, TGradientDirection Direction);
// A gradient (when Fill and Color is set) framed in BorderColor (when set).
void DrawGradientBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor BorderColor,
                     TGradientDirection Direction, TColor ColorTo, TColor Color);
// As DrawGradientBox; with a mirror colour the lower half is Mirror..MirrorTo.
void DrawMirrorGradientBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor BorderColor,
                           TGradientDirection Direction, TColor MirrorTo, TColor Mirror,
                           TColor ColorTo, TColor Color);
// A separator or splitter line as thick as R, inset by Margin along its length, whose ends
// fade over GradientWidth by GradientType.
void DrawGradientLine(TCanvas* Canvas, const TRect& R, int Margin, int GradientWidth,
                      TGradientType GradientType, TGradientDirection Direction, TColor ColorTo,
                      TColor Color);
// The background's gradient and picture in R less its margins, through its render buffer.
// The buffer is filled with the gradient first unless Transparent is set and an opaque tiled or
// stretched picture covers it. Margins that leave nothing draw nothing.
void DrawMenuBackground(TCanvas* Canvas, const TRect& R, TBackground* Background, bool Transparent);
