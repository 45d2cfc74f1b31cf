/*
 * Builds a glow button's default colours and reports later changes to them. The constructor writes
 * the normal and hot sets by hand and derives the other three by shading, without raising
 * OnChange. Afterwards SetSet and Assign pass the colours field by field through Change, which
 * leads to Changed and OnChange where a field differs.
 */
#include "office/glow/GlowAppearance.h"

#include "platform/core/Rounding.h"

#include <algorithm>

namespace {

int ShadeChannel(int Channel, int Percent) {
    if (Channel == 0) {
        return Percent >= 0 ? Percent & 0xFF : 0;
    }
    // The factor is capped at 100, so a positive percent leaves a non-zero channel as it is. At
    // -10, 225 gives 202.5, which rounds to the even 202.
    return int(Round(Channel * std::min(100 + Percent, 100) / 100.0)) & 0xFF;
}

// The four colours of a set moved by the same percents; border and kinds stay.
TGlowColorSet ShadedSet(TGlowColorSet Set, int R, int G, int B) {
    for (TColor* colour : {&Set.Color, &Set.ColorTo, &Set.ColorMirror, &Set.ColorMirrorTo}) {
        *colour = ShadeColorRGB(*colour, R, G, B);
    }
    return Set;
}

}  // namespace

TColor ShadeColorRGB(TColor Color, int RedPercent, int GreenPercent, int BluePercent) {
    // A system colour holds an index, not channels, so it must be resolved before the split; the
    // result is a fixed RGB value.
    const COLORREF rgb = ColorToRGB(Color);
    return TColor(RGB(ShadeChannel(GetRValue(rgb), RedPercent),
                      ShadeChannel(GetGValue(rgb), GreenPercent),
                      ShadeChannel(GetBValue(rgb), BluePercent)));
}

TColor ShadeColor(TColor Color, int Percent) {
    return ShadeColorRGB(Color, Percent, Percent, Percent);
}

TGlowButtonAppearance::TGlowButtonAppearance() {
    TGlowColorSet& normal = sets_[int(GlowSet::Normal)];
    normal = {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xC0C0C0, ggVertical, ggVertical};
    // Must be filled before down and checked are derived from it: hot Color 0xF5F0E1 becomes
    // 0xF5D8CA there, blue being the high byte.
    TGlowColorSet& hot = sets_[int(GlowSet::Hot)];
    hot = {0xF5F0E1, 0xF9D2B2, 0xF5C8AD, 0xFFF8F4, 0xFF0000, ggRadial, ggRadial};
    // Down and checked are the hot colours a tenth darker in red and green; disabled is the
    // normal set a twentieth darker.
    TGlowColorSet down = ShadedSet(hot, -10, -10, 0);
    down.BorderColor = 0x800000;
    sets_[int(GlowSet::Down)] = down;
    TGlowColorSet checked = ShadedSet(hot, -10, -10, 0);
    checked.GradientMirror = ggVertical;
    sets_[int(GlowSet::Checked)] = checked;
    TGlowColorSet disabled = ShadedSet(normal, -5, -5, -5);
    disabled.BorderColor = 0x808080;
    disabled.Gradient = ggRadial;
    disabled.GradientMirror = ggRadial;
    sets_[int(GlowSet::Disabled)] = disabled;
}

void TGlowButtonAppearance::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

void TGlowButtonAppearance::SetSet(GlowSet Which, const TGlowColorSet& Value) {
    TGlowColorSet& set = sets_[int(Which)];
    // Fields are stored one at a time, so an OnChange handler can see a set that is part old, part
    // new.
    Change(set.Color, Value.Color);
    Change(set.ColorTo, Value.ColorTo);
    Change(set.ColorMirror, Value.ColorMirror);
    Change(set.ColorMirrorTo, Value.ColorMirrorTo);
    Change(set.BorderColor, Value.BorderColor);
    Change(set.Gradient, Value.Gradient);
    Change(set.GradientMirror, Value.GradientMirror);
}

void TGlowButtonAppearance::Assign(TPersistent* Source) {
    const auto* const other = dynamic_cast<const TGlowButtonAppearance*>(Source);
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    for (int set = 0; set < kGlowSetCount; ++set) {
        SetSet(GlowSet(set), other->sets_[set]);
    }
    SetBorderColorFocused(other->borderColorFocused_);
    SetTextColorHot(other->textColorHot_);
    SetTextColorDown(other->textColorDown_);
    SetTextColorChecked(other->textColorChecked_);
    SetSystemFont(other->systemFont_);
    // The two flags bypass Change, so a difference in them alone raises no OnChange.
    transpHover_ = other->transpHover_;
    noBorderDefault_ = other->noBorderDefault_;
}
