// The colour schemes a glow button takes: the 20 library styles and a flat scheme derived from
// colour tones. Both write through the appearance's setters, so each changed value fires its
// OnChange; what a scheme does not name keeps its value.
#pragma once

#include "gdiplus/AdvStyleIF.h"

class TGlowButtonAppearance;
class TWinControl;

// TranspHover, TextColorChecked and the style's colours (the button adds the rest).
void LoadGlowStyle(TGlowButtonAppearance& Appearance, TAdvStyle Style);
// Whether a style draws square corners.
bool GlowStyleIsSquare(TAdvStyle Style);
// The normal, hot, down, disabled and checked colours from the tones (the Foreground tone is
// not used).
void LoadGlowColorTones(TGlowButtonAppearance& Appearance, const TColorTones& Tones);
// The glow buttons on Parent take back the rounded corners colour tones squared.
void RoundGlowButtonsOn(const TWinControl& Parent);
