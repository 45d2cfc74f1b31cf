// The 1 x 1 glow button a glass ribbon part keeps in its top-left corner: its paint brings the
// glass composition up to date around the part.
#pragma once

class TAdvGlowButton;
class TWinControl;

namespace AdvToolBar {

TAdvGlowButton* NewGlassReferenceButton(TWinControl* Parent);

}  // namespace AdvToolBar
