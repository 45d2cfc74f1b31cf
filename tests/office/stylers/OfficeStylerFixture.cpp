/*
 * Overwrites the colours, gradients, step counts and font names of an office styler with fixed
 * marker values, so that a test can tell afterwards which of them a later step replaced.
 * FillWithPresetSentinels is the entry point; it walks the styler and hands each owned appearance
 * to a helper for its type. The helpers are shared wherever a type occurs twice, as with the
 * captions, tabs and page bands that both the styler and its group appearance hold. Owned objects
 * are changed in place through their accessors, so those accessors must not return null.
 */
#include "tests/office/stylers/OfficeStylerFixture.h"

#include "office/glow/GlowAppearance.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

namespace {

// Short alias for the shared sentinel colour, which is passed to every colour setter below.
constexpr TColor kS = kPresetSentinelColor;
// Has to differ from what a test expects to find later. It is not ggVertical, the Gradient that an
// untouched TTabAppearance starts with.
constexpr TGDIPGradient kSentinelGradient = ggDiagonalBackward;

// Writes both colours and the step count but not Direction, which keeps its earlier value. A test
// cannot use Direction to detect an overwrite after this call.
void FillGradient(TGradientBackground& Gradient) {
    Gradient.SetColor(kS);
    Gradient.SetColorTo(kS);
    Gradient.SetSteps(kPresetSentinelSteps);
}

// The mirror is a separate owned object with four colours of its own, so filling the outer
// gradient does not reach it.
void FillVistaGradient(TVistaGradientBackground& Gradient) {
    FillGradient(Gradient);
    Gradient.Mirror()->SetColor(kS);
    Gradient.Mirror()->SetColorTo(kS);
    Gradient.Mirror()->SetColorMirror(kS);
    Gradient.Mirror()->SetColorMirrorTo(kS);
}

// Loops over pointers to member functions. The braced list deduces a single element type, so a
// setter with another signature cannot join it and needs its own call. The button's gradient
// directions and caption font are not written here.
void FillButton(TButtonAppearance& Button) {
    for (auto setter :
         {&TButtonAppearance::SetColor, &TButtonAppearance::SetColorTo,
          &TButtonAppearance::SetColorHot, &TButtonAppearance::SetColorHotTo,
          &TButtonAppearance::SetColorDown, &TButtonAppearance::SetColorDownTo,
          &TButtonAppearance::SetColorChecked, &TButtonAppearance::SetColorCheckedTo,
          &TButtonAppearance::SetCaptionTextColor, &TButtonAppearance::SetCaptionTextColorHot,
          &TButtonAppearance::SetCaptionTextColorDown,
          &TButtonAppearance::SetCaptionTextColorChecked, &TButtonAppearance::SetBorderColor,
          &TButtonAppearance::SetBorderHotColor, &TButtonAppearance::SetBorderDownColor,
          &TButtonAppearance::SetBorderCheckedColor}) {
        (Button.*setter)(kS);
    }
}

// Replaces each colour set whole: five colours and two gradients. The loop runs from 0 to
// kGlowSetCount - 1, so the GlowSet values must be consecutive from zero.
void FillGlow(TGlowButtonAppearance& Glow) {
    for (int state = 0; state < kGlowSetCount; ++state) {
        Glow.SetSet(GlowSet(state),
                    TGlowColorSet{kS, kS, kS, kS, kS, kSentinelGradient, kSentinelGradient});
    }
}

void FillCaption(TCaptionAppearance& Caption) {
    for (auto setter :
         {&TCaptionAppearance::SetCaptionColor, &TCaptionAppearance::SetCaptionColorTo,
          &TCaptionAppearance::SetCaptionColorHot, &TCaptionAppearance::SetCaptionColorHotTo,
          &TCaptionAppearance::SetCaptionBorderColor, &TCaptionAppearance::SetCaptionBorderColorHot,
          &TCaptionAppearance::SetCaptionTextColor, &TCaptionAppearance::SetCaptionTextColorHot}) {
        (Caption.*setter)(kS);
    }
}

// Takes the base type so that one helper serves the pager caption and both page appearances. The
// pager caption's text colours and font lie outside this list and are written by
// FillWithPresetSentinels.
void FillBands(TVistaBackground& Bands) {
    for (auto setter : {&TVistaBackground::SetColor, &TVistaBackground::SetColorTo,
                        &TVistaBackground::SetColorMirror, &TVistaBackground::SetColorMirrorTo,
                        &TVistaBackground::SetBorderColor, &TVistaBackground::SetShadowColor,
                        &TVistaBackground::SetHighLightColor}) {
        (Bands.*setter)(kS);
    }
    Bands.SetGradient(kSentinelGradient);
    Bands.SetGradientMirror(kSentinelGradient);
    Bands.SetSteps(kPresetSentinelSteps);
}

// Used for the styler's tab appearance and for the one inside its group appearance. A colour added
// to the class must be added to the list as well, or it keeps its old value and carries no marker.
void FillTab(TCustomTabAppearance& Tab) {
    using T = TCustomTabAppearance;
    for (auto setter : {&T::SetColor,
                        &T::SetColorTo,
                        &T::SetColorMirror,
                        &T::SetColorMirrorTo,
                        &T::SetBorderColor,
                        &T::SetTextColor,
                        &T::SetColorHot,
                        &T::SetColorHotTo,
                        &T::SetColorMirrorHot,
                        &T::SetColorMirrorHotTo,
                        &T::SetBorderColorHot,
                        &T::SetTextColorHot,
                        &T::SetColorSelected,
                        &T::SetColorSelectedTo,
                        &T::SetColorMirrorSelected,
                        &T::SetColorMirrorSelectedTo,
                        &T::SetBorderColorSelected,
                        &T::SetBorderColorSelectedHot,
                        &T::SetTextColorSelected,
                        &T::SetColorDisabled,
                        &T::SetColorDisabledTo,
                        &T::SetColorMirrorDisabled,
                        &T::SetColorMirrorDisabledTo,
                        &T::SetBorderColorDisabled,
                        &T::SetTextColorDisabled,
                        &T::SetBorderColorDown,
                        &T::SetShadowColor,
                        &T::SetHighLightColor,
                        &T::SetHighLightColorHot,
                        &T::SetHighLightColorSelected,
                        &T::SetHighLightColorSelectedHot,
                        &T::SetHighLightColorDown}) {
        (Tab.*setter)(kS);
    }
    // A separate loop because these setters take a gradient rather than a colour, and one braced
    // list cannot mix the two pointer types.
    for (auto setter :
         {&T::SetGradient, &T::SetGradientMirror, &T::SetGradientHot, &T::SetGradientMirrorHot,
          &T::SetGradientSelected, &T::SetGradientMirrorSelected, &T::SetGradientDisabled,
          &T::SetGradientMirrorDisabled}) {
        (Tab.*setter)(kSentinelGradient);
    }
    FillGradient(*Tab.BackGround());
    // Marks the font by name alone; its size is left as it was.
    Tab.Font()->SetName(QStringLiteral("Courier New"));
}

// Fills the group's own properties and then the caption, page, tab and toolbar appearances it
// owns, reusing the helpers that also serve the styler's own parts.
void FillGroup(TGroupAppearance& Group) {
    for (auto setter : {&TGroupAppearance::SetColor, &TGroupAppearance::SetColorTo,
                        &TGroupAppearance::SetColorMirror, &TGroupAppearance::SetColorMirrorTo,
                        &TGroupAppearance::SetBorderColor, &TGroupAppearance::SetTextColor}) {
        (Group.*setter)(kS);
    }
    Group.SetGradient(kSentinelGradient);
    Group.SetGradientMirror(kSentinelGradient);
    Group.Font()->SetName(QStringLiteral("Courier New"));
    FillCaption(*Group.CaptionAppearance());
    FillBands(*Group.PageAppearance());
    FillTab(*Group.TabAppearance());
    TToolBarAppearance& toolBar = *Group.ToolBarAppearance();
    // Color and ColorHot of the toolbar appearance are gradient objects rather than plain colours,
    // so they are filled member by member while the two border colours are set directly.
    FillGradient(*toolBar.Color());
    FillGradient(*toolBar.ColorHot());
    toolBar.SetBorderColor(kS);
    toolBar.SetBorderColorHot(kS);
}

void FillQAT(TQATAppearance& QAT) {
    for (auto setter :
         {&TQATAppearance::SetColor, &TQATAppearance::SetColorTo, &TQATAppearance::SetBorderColor,
          &TQATAppearance::SetFullSizeColor, &TQATAppearance::SetFullSizeColorTo,
          &TQATAppearance::SetFullSizeBorderColor}) {
        (QAT.*setter)(kS);
    }
    QAT.SetSteps(kPresetSentinelSteps);
}

// The listed setters are taken from the base styler class; a pointer to a base member can be
// called on the derived object. SetFormBorderColor is called directly, outside that list.
void FillStylerColors(TAdvToolBarOfficeStyler& Styler) {
    using T = TCustomAdvToolBarStyler;
    for (auto setter :
         {&T::SetRightHandleColor, &T::SetRightHandleColorTo, &T::SetRightHandleColorHot,
          &T::SetRightHandleColorHotTo, &T::SetRightHandleColorDown, &T::SetRightHandleColorDownTo,
          &T::SetFloatingWindowBorderColor, &T::SetBorderColor, &T::SetBorderColorHot,
          &T::SetSysButtonColor}) {
        (Styler.*setter)(kS);
    }
    Styler.SetFormBorderColor(kS);
}

}  // namespace

// Call this before the step under test, since it overwrites whatever the styler already holds in
// these properties.
void FillWithPresetSentinels(TAdvToolBarOfficeStyler& Styler) {
    FillStylerColors(Styler);
    FillVistaGradient(*Styler.Color());
    FillVistaGradient(*Styler.ColorHot());
    FillGradient(*Styler.DockColor());
    FillButton(*Styler.ButtonAppearance());
    // FillButton writes colours only, so the caption font is marked here.
    Styler.ButtonAppearance()->CaptionFont()->SetName(QStringLiteral("Courier New"));
    FillGlow(*Styler.GlowButtonAppearance());
    FillGlow(*Styler.CompactGlowButtonAppearance());
    FillCaption(*Styler.CaptionAppearance());
    Styler.ContainerAppearance()->SetLineColor(kS);
    FillBands(*Styler.PagerCaption());
    // Completes the pager caption after FillBands, which covers only the band properties.
    Styler.PagerCaption()->SetTextColor(kS);
    Styler.PagerCaption()->SetTextColorExtended(kS);
    Styler.PagerCaption()->Font()->SetName(QStringLiteral("Courier New"));
    FillTab(*Styler.TabAppearance());
    FillBands(*Styler.PageAppearance());
    FillGroup(*Styler.GroupAppearance());
    FillQAT(*Styler.QATAppearance());
    // The styler has two fonts of its own, apart from those in its button, pager, tab and group
    // appearances.
    Styler.Font()->SetName(QStringLiteral("Courier New"));
    Styler.CaptionFont()->SetName(QStringLiteral("Courier New"));
}

}  // namespace AdvToolBar
