// The level-coloured progress gauge of a progress panel.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"

namespace AdvOfficeStatusBar {

enum TGaugeOrientation { goHorizontal, goVertical };

struct TGaugeSettings {
    TColor Level0Color = clLime;
    TColor Level0ColorTo = clLime;
    TColor Level1Color = clYellow;
    TColor Level1ColorTo = clYellow;
    TColor Level2Color = clRed;
    TColor Level2ColorTo = clRed;
    TColor Level3Color = clRed;
    TColor Level3ColorTo = clRed;
    int Level1Perc = 70;
    int Level2Perc = 90;
    TColor BorderColor = clBlack;
    bool ShowBorder = false;
    bool Stacked = false;
    bool ShowPercentage = true;
    TFont* Font = nullptr;  // not owned; nil keeps the canvas font
    bool CompletionSmooth = false;
    bool ShowGradient = true;
    int Steps = 8;
    int Position = 0;
    TColor BackgroundColor = clNone;
    TGaugeOrientation Orientation = goHorizontal;
    bool IsPercent = true;
    String Suffix;
    String Prefix;
    String Text;
};

// Draws the gauge in Rect. Percent is shown as given; the bar's extent is held to 0..100 %
// so a position outside the range never paints over the neighbouring panels.
void DrawProgressGauge(TCanvas& Canvas, const TRect& Rect, int Percent,
                       const TGaugeSettings& Settings);

}  // namespace AdvOfficeStatusBar
