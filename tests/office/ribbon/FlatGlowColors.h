// A glow button colour set of one flat colour per half, so a sampled pixel shows the state.
#pragma once

#include "office/glow/GlowAppearance.h"

inline TGlowColorSet FlatGlowColors(TColor Face, TColor Border) {
    TGlowColorSet colors;
    colors.Color = Face;
    colors.ColorTo = Face;
    colors.ColorMirror = Face;
    colors.ColorMirrorTo = Face;
    colors.BorderColor = Border;
    return colors;
}
