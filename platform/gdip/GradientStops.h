// Colour stops of the gradient brushes: positions 0..1 with ARGB colours, as the preset
// blends give them, and the extra stops that make a blend gamma-corrected.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <vector>

struct ColorStop {
    REAL position = 0;
    ARGB color = 0;
};
using ColorStops = std::vector<ColorStop>;

// Validates a preset blend: at least two stops, positions rising from 0 to 1.
Status MakePresetBlend(const ARGB* colors, const REAL* positions, INT count, ColorStops& stops);
// The colour at a position (clamped to the first and last stop).
ARGB ColorAt(const ColorStops& stops, REAL position);
// The stops with extra ones between each pair, blended in linear light (gamma 2.2), so that a
// gradient drawn by plain interpolation between them looks gamma-corrected.
ColorStops GammaCorrected(const ColorStops& stops);
ARGB LerpColor(ARGB from, ARGB to, double t);
