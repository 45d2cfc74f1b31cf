/*
 * Clears a glow button appearance by walking a fixed table of setter pointers and passing clNone
 * to each, so a further colour joins the reset by being added to the table.
 */
#include "office/toolbar/ToolBarColors.h"

namespace AdvToolBar {

void ClearGlowButtonAppearance(TGlowButtonAppearance* Appearance) {
    if (Appearance == nullptr) {
        return;
    }
    using Setter = void (TGlowButtonAppearance::*)(TColor);
    // Members are listed as setters, not fields, so anything a setter does beyond storing the
    // value also happens, once per colour and in table order.
    static constexpr Setter kClearedInOrder[] = {
        &TGlowButtonAppearance::SetBorderColor,       &TGlowButtonAppearance::SetBorderColorHot,
        &TGlowButtonAppearance::SetBorderColorDown,   &TGlowButtonAppearance::SetColor,
        &TGlowButtonAppearance::SetColorTo,           &TGlowButtonAppearance::SetColorDown,
        &TGlowButtonAppearance::SetColorDownTo,       &TGlowButtonAppearance::SetColorHot,
        &TGlowButtonAppearance::SetColorHotTo,        &TGlowButtonAppearance::SetColorMirror,
        &TGlowButtonAppearance::SetColorMirrorTo,     &TGlowButtonAppearance::SetColorMirrorHot,
        &TGlowButtonAppearance::SetColorMirrorHotTo,  &TGlowButtonAppearance::SetColorMirrorDown,
        &TGlowButtonAppearance::SetColorMirrorDownTo, &TGlowButtonAppearance::SetColorDisabled,
        &TGlowButtonAppearance::SetColorDisabledTo,
    };
    for (const Setter set : kClearedInOrder) {
        (Appearance->*set)(clNone);
    }
}

}  // namespace AdvToolBar
