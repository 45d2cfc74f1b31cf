// The order of the theme file's lines 2 to 303 and the kind of each: one walk that the writer
// and the reader both follow, so the two can never disagree. Each line hands the visitor its
// key, a codec for its kind, the property's reader and its writer.
#pragma once

#include "office/glow/GlowAppearance.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ThemeFileCodecs.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Font.h"

#include <utility>

namespace AdvToolBar {

// One line of property Name of Object; the writer is only called by the reader.
#define QV_THEME_LINE(Lines, Codec, Object, Name)        \
    (Lines).Line(                                        \
        Codec{}, #Name, [&] { return (Object).Name(); }, \
        [&](auto ThemeValue) { (Object).Set##Name(ThemeValue); })

// The key prefix ("ButtonAppearance.CaptionFont.") in front of a visitor.
template <typename Visitor>
class TThemeLines {
public:
    // V is held by reference and must outlive this object and those made from it by Under. The
    // empty default prefix yields top-level keys such as "DragGripStyle".
    TThemeLines(Visitor& V, String Prefix = {}) : visitor_(V), prefix_(std::move(Prefix)) {}

    // Returns a new front over the same visitor with Path and a dot added, so calls nest:
    // Under("GroupAppearance"), then Under("TabAppearance"), then Under("Font") make the key of
    // Color "GroupAppearance.TabAppearance.Font.Color".
    TThemeLines Under(const char* Path) const {
        return TThemeLines(visitor_, prefix_ + QString::fromLatin1(Path) + u'.');
    }
    // Passes one line to the visitor under its full key. Read and Write are lambdas that capture
    // by reference and live only for this call, so a visitor must use them at once. Key is the
    // accessor's name as the macro spells it, so renaming an accessor changes the file's keys.
    template <typename Codec, typename Get, typename Set>
    void Line(Codec C, const char* Key, Get&& Read, Set&& Write) const {
        // Read and Write go on as named lvalues because the visitors take them as Get& and Set&;
        // forwarded as rvalues they would not bind.
        visitor_.Line(C, prefix_ + QString::fromLatin1(Key), Read, Write);
    }

private:
    // A reference member, so the const Under and Line can still drive a visitor that counts or
    // collects lines.
    Visitor& visitor_;
    // Empty, or a path that ends in a dot, so a key can be appended directly.
    String prefix_;
};

// Gives four lines, or three without the name. A font walked without it keeps its current name on
// loading, since no line carries one.
template <typename Lines>
void WalkThemeFont(const Lines& L, TFont& Font, bool WithName = true) {
    QV_THEME_LINE(L, TColorCodec, Font, Color);
    QV_THEME_LINE(L, TFontStyleCodec, Font, Style);
    QV_THEME_LINE(L, TIntCodec, Font, Size);
    if (WithName) {
        QV_THEME_LINE(L, TFontNameCodec, Font, Name);
    }
}

// Gives four lines. With the prefix "DockColor" the keys run from "DockColor.Color" to
// "DockColor.Steps".
template <typename Lines>
void WalkThemeGradient(const Lines& L, TGradientBackground& Gradient) {
    QV_THEME_LINE(L, TColorCodec, Gradient, Color);
    QV_THEME_LINE(L, TColorCodec, Gradient, ColorTo);
    QV_THEME_LINE(L, TDirectionCodec, Gradient, Direction);
    QV_THEME_LINE(L, TIntCodec, Gradient, Steps);
}

// Gives eight lines: the four plain gradient ones, then four of the mirror, one prefix deeper.
// Under "ColorHot" the last key is "ColorHot.Mirror.ColorMirrorTo".
template <typename Lines>
void WalkThemeVista(const Lines& L, TVistaGradientBackground& Gradient) {
    WalkThemeGradient(L, Gradient);
    const Lines mirrorLines = L.Under("Mirror");
    // Dereferenced unchecked, so the gradient must already have its mirror when the walk gets
    // here.
    TMirrorGradient& mirror = *Gradient.Mirror();
    QV_THEME_LINE(mirrorLines, TColorCodec, mirror, Color);
    QV_THEME_LINE(mirrorLines, TColorCodec, mirror, ColorTo);
    QV_THEME_LINE(mirrorLines, TColorCodec, mirror, ColorMirror);
    QV_THEME_LINE(mirrorLines, TColorCodec, mirror, ColorMirrorTo);
}

// Gives eight lines, the normal state's four before the hot state's four. The styler's own caption
// and the group's both use it.
template <typename Lines>
void WalkThemeCaption(const Lines& L, TCaptionAppearance& Caption) {
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionColor);
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionColorTo);
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionTextColor);
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionBorderColor);
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionColorHot);
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionColorHotTo);
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionTextColorHot);
    QV_THEME_LINE(L, TColorCodec, Caption, CaptionBorderColorHot);
}

// Gives 35 lines: 25 colours, then 10 gradient kinds. It runs for GlowButtonAppearance and again
// for CompactGlowButtonAppearance, so one more line here lengthens the file by two.
template <typename Lines>
void WalkThemeGlow(const Lines& L, TGlowButtonAppearance& Glow) {
    QV_THEME_LINE(L, TColorCodec, Glow, BorderColor);
    QV_THEME_LINE(L, TColorCodec, Glow, BorderColorHot);
    QV_THEME_LINE(L, TColorCodec, Glow, BorderColorDown);
    QV_THEME_LINE(L, TColorCodec, Glow, BorderColorChecked);
    QV_THEME_LINE(L, TColorCodec, Glow, BorderColorDisabled);
    QV_THEME_LINE(L, TColorCodec, Glow, Color);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorChecked);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorCheckedTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorDisabled);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorDisabledTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorDown);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorDownTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorHot);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorHotTo);
    // The mirror colours go normal, hot, down, checked, disabled, while the fills above go normal,
    // checked, disabled, down, hot. Evening out either run would break the match with saved files,
    // which are read by position.
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirror);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorHot);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorHotTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorDown);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorDownTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorChecked);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorCheckedTo);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorDisabled);
    QV_THEME_LINE(L, TColorCodec, Glow, ColorMirrorDisabledTo);
    QV_THEME_LINE(L, TGradientCodec, Glow, Gradient);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientMirror);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientHot);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientMirrorHot);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientDown);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientMirrorDown);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientChecked);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientMirrorChecked);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientDisabled);
    QV_THEME_LINE(L, TGradientCodec, Glow, GradientMirrorDisabled);
}

// Gives 44 lines: 22 border and fill colours, the font's 4, 8 gradient kinds and 10 text, shadow
// and highlight colours. BackGround has no line here; WalkThemeRibbonSide adds it for the styler's
// own tabs, not for the group's.
template <typename Lines>
void WalkThemeTab(const Lines& L, TCustomTabAppearance& Tab) {
    QV_THEME_LINE(L, TColorCodec, Tab, BorderColor);
    QV_THEME_LINE(L, TColorCodec, Tab, BorderColorHot);
    QV_THEME_LINE(L, TColorCodec, Tab, BorderColorSelected);
    QV_THEME_LINE(L, TColorCodec, Tab, BorderColorSelectedHot);
    QV_THEME_LINE(L, TColorCodec, Tab, BorderColorDown);
    QV_THEME_LINE(L, TColorCodec, Tab, BorderColorDisabled);
    QV_THEME_LINE(L, TColorCodec, Tab, Color);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorTo);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorSelected);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorSelectedTo);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorDisabled);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorDisabledTo);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorHot);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorHotTo);
    // The states change order here too: fills run normal, selected, disabled, hot, but mirrors run
    // normal, hot, selected, disabled.
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirror);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirrorTo);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirrorHot);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirrorHotTo);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirrorSelected);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirrorSelectedTo);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirrorDisabled);
    QV_THEME_LINE(L, TColorCodec, Tab, ColorMirrorDisabledTo);
    WalkThemeFont(L.Under("Font"), *Tab.Font());
    QV_THEME_LINE(L, TGradientCodec, Tab, Gradient);
    QV_THEME_LINE(L, TGradientCodec, Tab, GradientMirror);
    QV_THEME_LINE(L, TGradientCodec, Tab, GradientHot);
    QV_THEME_LINE(L, TGradientCodec, Tab, GradientMirrorHot);
    QV_THEME_LINE(L, TGradientCodec, Tab, GradientSelected);
    QV_THEME_LINE(L, TGradientCodec, Tab, GradientMirrorSelected);
    QV_THEME_LINE(L, TGradientCodec, Tab, GradientDisabled);
    QV_THEME_LINE(L, TGradientCodec, Tab, GradientMirrorDisabled);
    QV_THEME_LINE(L, TColorCodec, Tab, TextColor);
    QV_THEME_LINE(L, TColorCodec, Tab, TextColorHot);
    QV_THEME_LINE(L, TColorCodec, Tab, TextColorSelected);
    QV_THEME_LINE(L, TColorCodec, Tab, TextColorDisabled);
    QV_THEME_LINE(L, TColorCodec, Tab, ShadowColor);
    QV_THEME_LINE(L, TColorCodec, Tab, HighLightColor);
    QV_THEME_LINE(L, TColorCodec, Tab, HighLightColorHot);
    QV_THEME_LINE(L, TColorCodec, Tab, HighLightColorSelected);
    QV_THEME_LINE(L, TColorCodec, Tab, HighLightColorSelectedHot);
    QV_THEME_LINE(L, TColorCodec, Tab, HighLightColorDown);
}

// The border and four colours of a two-band background.
template <typename Lines, typename Background>
void WalkThemeBands(const Lines& L, Background& Bands) {
    // Only these five properties are asked of Background, so the group, both page appearances and
    // the pager caption all fit.
    QV_THEME_LINE(L, TColorCodec, Bands, BorderColor);
    QV_THEME_LINE(L, TColorCodec, Bands, Color);
    QV_THEME_LINE(L, TColorCodec, Bands, ColorTo);
    QV_THEME_LINE(L, TColorCodec, Bands, ColorMirror);
    QV_THEME_LINE(L, TColorCodec, Bands, ColorMirrorTo);
}

// Separate from WalkThemeBands, since the styler's page has its ShadowColor line between the two;
// the other callers run them back to back.
template <typename Lines>
void WalkThemeBandGradients(const Lines& L, TVistaBackground& Bands) {
    QV_THEME_LINE(L, TGradientCodec, Bands, Gradient);
    QV_THEME_LINE(L, TGradientCodec, Bands, GradientMirror);
    QV_THEME_LINE(L, TIntCodec, Bands, Steps);
}

template <typename Lines>
void WalkThemeButtons(const Lines& L, TButtonAppearance& Button) {
    QV_THEME_LINE(L, TColorCodec, Button, Color);
    QV_THEME_LINE(L, TColorCodec, Button, ColorTo);
    QV_THEME_LINE(L, TColorCodec, Button, ColorChecked);
    QV_THEME_LINE(L, TColorCodec, Button, ColorCheckedTo);
    QV_THEME_LINE(L, TColorCodec, Button, ColorDown);
    QV_THEME_LINE(L, TColorCodec, Button, ColorDownTo);
    QV_THEME_LINE(L, TColorCodec, Button, ColorHot);
    QV_THEME_LINE(L, TColorCodec, Button, ColorHotTo);
    // The fills above run normal, checked, down, hot; the caption colours and directions from here
    // run normal, hot, down, checked.
    QV_THEME_LINE(L, TColorCodec, Button, CaptionTextColor);
    QV_THEME_LINE(L, TColorCodec, Button, CaptionTextColorHot);
    QV_THEME_LINE(L, TColorCodec, Button, CaptionTextColorDown);
    QV_THEME_LINE(L, TColorCodec, Button, CaptionTextColorChecked);
    QV_THEME_LINE(L, TDirectionCodec, Button, GradientDirection);
    QV_THEME_LINE(L, TDirectionCodec, Button, GradientDirectionHot);
    QV_THEME_LINE(L, TDirectionCodec, Button, GradientDirectionDown);
    QV_THEME_LINE(L, TDirectionCodec, Button, GradientDirectionChecked);
    // The state sits inside the name here (BorderDownColor, where the glow and tab walks have
    // BorderColorDown), and down comes before hot. Evening out the names would change the keys in
    // the file.
    QV_THEME_LINE(L, TColorCodec, Button, BorderColor);
    QV_THEME_LINE(L, TColorCodec, Button, BorderDownColor);
    QV_THEME_LINE(L, TColorCodec, Button, BorderHotColor);
    QV_THEME_LINE(L, TColorCodec, Button, BorderCheckedColor);
    WalkThemeFont(L.Under("CaptionFont"), *Button.CaptionFont());
}

// Gives 107 lines, 3 to 109 of the file. Styler is deduced as const when SaveToFile walks and as
// non-const when LoadFromFile does. The macro's writer lambdas take auto, so their bodies are
// compiled only where a visitor calls them, and the saving walk needs no setter on a const styler.
// The appearance pointers are dereferenced unchecked, so the objects must exist before the walk.
template <typename Styler, typename Lines>
void WalkThemeToolBarSide(const Lines& L, Styler& S) {
    WalkThemeButtons(L.Under("ButtonAppearance"), *S.ButtonAppearance());
    WalkThemeVista(L.Under("Color"), *S.Color());
    WalkThemeGradient(L.Under("DockColor"), *S.DockColor());
    WalkThemeFont(L.Under("Font"), *S.Font());
    QV_THEME_LINE(L, TGripCodec, S, DragGripStyle);
    QV_THEME_LINE(L, TColorCodec, S, RightHandleColor);
    QV_THEME_LINE(L, TColorCodec, S, RightHandleColorHot);
    QV_THEME_LINE(L, TColorCodec, S, RightHandleColorTo);
    QV_THEME_LINE(L, TColorCodec, S, RightHandleColorHotTo);
    QV_THEME_LINE(L, TColorCodec, S, RightHandleColorDown);
    QV_THEME_LINE(L, TColorCodec, S, RightHandleColorDownTo);
    QV_THEME_LINE(L, TColorCodec, S, FloatingWindowBorderColor);
    QV_THEME_LINE(L, TIntCodec, S, FloatingWindowBorderWidth);
    WalkThemeCaption(L.Under("CaptionAppearance"), *S.CaptionAppearance());
    QV_THEME_LINE(L, TColorCodec, S, BorderColor);
    QV_THEME_LINE(L, TColorCodec, S, BorderColorHot);
    WalkThemeVista(L.Under("ColorHot"), *S.ColorHot());
    WalkThemeFont(L.Under("CaptionFont"), *S.CaptionFont(), false);
    const Lines container = L.Under("ContainerAppearance");
    QV_THEME_LINE(container, TColorCodec, *S.ContainerAppearance(), LineColor);
    QV_THEME_LINE(container, TBoolCodec, *S.ContainerAppearance(), Line3D);
    WalkThemeGlow(L.Under("GlowButtonAppearance"), *S.GlowButtonAppearance());
}

// Gives 82 lines: 5 bands, 4 font, 2 gradient kinds, the text colour, 8 caption, 8 page, 44 tab
// and 10 toolbar. The group's prefix keeps "GroupAppearance.PageAppearance.Color" apart from the
// styler's "PageAppearance.Color".
template <typename Lines>
void WalkThemeGroup(const Lines& L, TGroupAppearance& Group) {
    WalkThemeBands(L, Group);
    WalkThemeFont(L.Under("Font"), *Group.Font());
    // Not WalkThemeBandGradients, which would add a Steps line that the group itself does not have
    // in the file.
    QV_THEME_LINE(L, TGradientCodec, Group, Gradient);
    QV_THEME_LINE(L, TGradientCodec, Group, GradientMirror);
    QV_THEME_LINE(L, TColorCodec, Group, TextColor);
    WalkThemeCaption(L.Under("CaptionAppearance"), *Group.CaptionAppearance());
    const Lines page = L.Under("PageAppearance");
    WalkThemeBands(page, *Group.PageAppearance());
    WalkThemeBandGradients(page, *Group.PageAppearance());
    WalkThemeTab(L.Under("TabAppearance"), *Group.TabAppearance());
    const Lines toolBar = L.Under("ToolBarAppearance");
    QV_THEME_LINE(toolBar, TColorCodec, *Group.ToolBarAppearance(), BorderColor);
    QV_THEME_LINE(toolBar, TColorCodec, *Group.ToolBarAppearance(), BorderColorHot);
    // Plain gradients of four lines each, where the styler's own Color and ColorHot are walked
    // with a mirror and take eight each.
    WalkThemeGradient(toolBar.Under("Color"), *Group.ToolBarAppearance()->Color());
    WalkThemeGradient(toolBar.Under("ColorHot"), *Group.ToolBarAppearance()->ColorHot());
}

// Gives 194 lines, 110 to 303: 13 for the pager caption, 4 for the tab background, 44 for the tab,
// 9 for the page, 82 for the group, 35 for the compact glow and 7 for quick access.
template <typename Styler, typename Lines>
void WalkThemeRibbonSide(const Lines& L, Styler& S) {
    const Lines caption = L.Under("PagerCaption");
    WalkThemeBands(caption, *S.PagerCaption());
    WalkThemeBandGradients(caption, *S.PagerCaption());
    QV_THEME_LINE(caption, TColorCodec, *S.PagerCaption(), TextColor);
    WalkThemeFont(caption.Under("Font"), *S.PagerCaption()->Font());
    // These four lines come before the tab's other 44 under the same prefix, hence a call of their
    // own with a dotted path.
    WalkThemeGradient(L.Under("TabAppearance.BackGround"), *S.TabAppearance()->BackGround());
    WalkThemeTab(L.Under("TabAppearance"), *S.TabAppearance());
    const Lines page = L.Under("PageAppearance");
    WalkThemeBands(page, *S.PageAppearance());
    QV_THEME_LINE(page, TColorCodec, *S.PageAppearance(), ShadowColor);
    WalkThemeBandGradients(page, *S.PageAppearance());
    WalkThemeGroup(L.Under("GroupAppearance"), *S.GroupAppearance());
    WalkThemeGlow(L.Under("CompactGlowButtonAppearance"), *S.CompactGlowButtonAppearance());
    const Lines qat = L.Under("QATAppearance");
    TQATAppearance& quickAccess = *S.QATAppearance();
    QV_THEME_LINE(qat, TColorCodec, quickAccess, BorderColor);
    QV_THEME_LINE(qat, TColorCodec, quickAccess, Color);
    QV_THEME_LINE(qat, TColorCodec, quickAccess, ColorTo);
    QV_THEME_LINE(qat, TColorCodec, quickAccess, FullSizeBorderColor);
    QV_THEME_LINE(qat, TColorCodec, quickAccess, FullSizeColor);
    QV_THEME_LINE(qat, TColorCodec, quickAccess, FullSizeColorTo);
    QV_THEME_LINE(qat, TIntCodec, quickAccess, Steps);
}

// Lines 3 to 303 (line 2, AutoThemeAdapt, and line 304, FormBorderColor, have rules of their
// own).
template <typename Styler, typename Visitor>
void WalkThemeFile(Styler& S, Visitor& V) {
    // The visitor gets 107 + 194 = 301 calls, one per line. The reader takes lines by position
    // from a vector of kThemeFileLineCount entries, so adding or dropping a call means changing
    // that count too. LoadFromFile walks twice: first checking, when getters run but no setter
    // does, then applying. The second time the style is set before the walk, so the lines
    // overwrite the preset's values, and a line that decodes to Keep leaves them.
    const TThemeLines<Visitor> lines(V);
    WalkThemeToolBarSide(lines, S);
    WalkThemeRibbonSide(lines, S);
}

#undef QV_THEME_LINE

}  // namespace AdvToolBar
