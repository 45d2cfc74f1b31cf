// TAdvSmoothProgressBar's looks: the library styles and the colour tones.
#include "smooth/AdvSmoothProgressBar.h"

namespace {

// Dresses the progress bar either in a library style or in a set of colour tones. For a style, a
// lookup function returns one record of colours and flags, and SetComponentStyle copies it into
// the background and progress fills after switching the effects on; flat styles then switch
// overlays and shadows off again. Colour tones bypass the lookup and write one solid colour into
// each fill. Both routes also set the glow, which can start or stop the bar's animation timer.
struct TProgressStyleColors {
    TColor BackColor, BackColorTo, BackBorder;
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
    bool MirrorVertical;  // the progress fill's mirror becomes gtVertical
    bool Flat;            // overlays and shadows off
};

// A pure lookup that touches no bar. The two helpers below fill the record for the common shapes,
// so that each case lists only the colours that differ.
TProgressStyleColors ProgressStyleColors(TAdvStyle style) {
    // One background colour stands for both Color and ColorTo.
    const auto solid = [](TColor back, TColor border, TColor c, TColor cTo, TColor m, TColor mTo,
                          TColor b, bool vertical = true, bool flat = false) {
        // The fields are filled by position and most share one type, so changing their order in
        // the struct would shift colours without a compiler error.
        return TProgressStyleColors{back, back, border, c, cTo, m, mTo, b, vertical, flat};
    };
    const auto two = [](TColor back, TColor backTo, TColor border, TColor c, TColor b) {
        // For styles with a background gradient and a single bar colour: the bar's second colour
        // and both mirror colours are clNone.
        return TProgressStyleColors{back,   backTo, border, c,    clNone,
                                    clNone, clNone, b,      true, false};
    };
    switch (style) {
        case tsOffice2003Blue:
            return solid(RGB(175, 210, 255), clSilver, RGB(203, 225, 252), RGB(125, 165, 224),
                         clNone, clNone, RGB(0, 45, 150));
        case tsOffice2003Silver:
            return solid(RGB(216, 216, 230), clSilver, RGB(225, 226, 236), RGB(152, 150, 179),
                         clNone, clNone, RGB(124, 124, 148));
        case tsOffice2003Olive:
            return solid(RGB(234, 240, 207), clSilver, RGB(234, 240, 207), RGB(177, 192, 140),
                         clNone, clNone, RGB(96, 128, 88));
        case tsOffice2003Classic:
            return solid(RGB(242, 242, 242), clSilver, clWhite, RGB(213, 209, 201), clNone, clNone,
                         clGray);
        case tsOffice2007Luna:
            return solid(RGB(175, 210, 255), clSilver, RGB(227, 239, 255), RGB(196, 221, 255),
                         RGB(173, 209, 255), RGB(192, 219, 255), RGB(173, 209, 255));
        case tsOffice2007Obsidian:
            return solid(RGB(76, 83, 92), clSilver, RGB(248, 248, 249), RGB(223, 226, 228),
                         RGB(199, 203, 209), RGB(219, 222, 226), clBlack);
        case tsWindowsXP:
            return solid(RGB(182, 182, 182), clSilver, clWhite, clBtnFace, clNone, clNone, clBlack);
        case tsWhidbey:
            return solid(RGB(250, 249, 245), clSilver, RGB(250, 249, 245), RGB(192, 192, 168),
                         clNone, clNone, RGB(0, 45, 150));
        case tsOffice2007Silver:
            return solid(RGB(186, 193, 202), clSilver, RGB(235, 238, 250), RGB(215, 219, 229),
                         RGB(212, 216, 226), RGB(197, 199, 209), clBlack);
        case tsWindowsVista:
            return solid(RGB(241, 248, 253), RGB(153, 222, 253), RGB(241, 248, 253),
                         RGB(213, 239, 252), clNone, clNone, RGB(153, 222, 253));
        case tsWindows7:
            return solid(RGB(241, 248, 253), RGB(153, 222, 253), RGB(250, 251, 253),
                         RGB(235, 243, 253), clNone, clNone, RGB(184, 214, 251));
        case tsTerminal:
            // The only style that passes false for the vertical mirror, so SetComponentStyle
            // leaves the fill's mirror gradient type as it finds it.
            return solid(clBtnFace, clGray, clSilver, clSilver, clNone, clNone, clGray, false);
        case tsOffice2010Blue:
            // The background runs from RGB(239, 246, 253) to RGB(199, 218, 240); the third colour
            // is its border, the fourth the bar and the last the bar's border.
            return two(RGB(239, 246, 253), RGB(199, 218, 240), RGB(159, 178, 199),
                       RGB(205, 219, 237), RGB(30, 57, 91));
        case tsOffice2010Silver:
            return two(clWhite, RGB(224, 229, 237), RGB(200, 205, 210), RGB(229, 233, 237),
                       RGB(102, 109, 124));
        case tsOffice2010Black:
            return two(RGB(191, 191, 191), RGB(145, 145, 145), RGB(214, 215, 215),
                       RGB(130, 130, 130), RGB(109, 109, 109));
        case tsWindows8:
            // The first true repeats the default for the vertical mirror; it has to be written out
            // to reach the flat flag behind it. The bar keeps one colour and no border.
            return solid(RGB(245, 246, 247), RGB(226, 227, 228), RGB(201, 224, 247), clNone, clNone,
                         clNone, clNone, true, true);
        case tsOffice2013White:
            return solid(clWhite, RGB(212, 212, 212), RGB(200, 226, 252), clNone, clNone, clNone,
                         clNone, true, true);
        case tsOffice2013LightGray:
            return solid(RGB(246, 246, 246), RGB(198, 198, 198), RGB(200, 226, 252), clNone, clNone,
                         clNone, clNone, true, true);
        case tsOffice2013Gray:
            return solid(RGB(229, 229, 229), RGB(171, 171, 171), RGB(200, 226, 252), clNone, clNone,
                         clNone, clNone, true, true);
        default:
            // A style without a case gets zero for every colour, which is black, and false for
            // both flags, so a new style needs its own case above.
            return {};
    }
}

}  // namespace

void TAdvSmoothProgressBar::SetComponentStyle(TAdvStyle AStyle) {
    // Switched on before the custom style returns, so choosing tsCustom after a flat style or
    // colour tones brings the effects back while keeping the colours.
    appearance_->SetOverlays(true);
    appearance_->SetShadows(true);
    SetGlowAnimation(true);
    if (AStyle == tsCustom)
        return;
    const TProgressStyleColors c = ProgressStyleColors(AStyle);
    TGDIPFill* const back = appearance_->BackGroundFill();
    back->SetColor(c.BackColor);
    back->SetColorTo(c.BackColorTo);
    back->SetBorderColor(c.BackBorder);
    TGDIPFill* const bar = appearance_->ProgressFill();
    bar->SetColor(c.Color);
    bar->SetColorTo(c.ColorTo);
    bar->SetColorMirror(c.Mirror);
    bar->SetColorMirrorTo(c.MirrorTo);
    bar->SetBorderColor(c.Border);
    if (c.MirrorVertical)
        bar->SetGradientMirrorType(gtVertical);
    // Has to follow the switching on at the top, which would otherwise undo it. The glow stays on
    // for flat styles.
    if (c.Flat) {
        appearance_->SetOverlays(false);
        appearance_->SetShadows(false);
    }
}

// The Foreground tone colours the bar's background and the Selected tone its filled part, with all
// effects off.
void TAdvSmoothProgressBar::SetColorTones(const TColorTones& ATones) {
    appearance_->SetOverlays(false);
    appearance_->SetShadows(false);
    // Also lets the animation timer stop, unless a move toward a new position still needs it.
    SetGlowAnimation(false);
    const auto paint = [](TGDIPFill* fill, const TColorTone& tone) {
        // The same brush colour in all four places leaves no visible gradient, whatever gradient
        // type an earlier style set.
        fill->SetColor(tone.BrushColor);
        fill->SetColorTo(tone.BrushColor);
        fill->SetColorMirror(tone.BrushColor);
        fill->SetColorMirrorTo(tone.BrushColor);
        fill->SetBorderColor(tone.BorderColor);
    };
    paint(appearance_->BackGroundFill(), ATones.Foreground);
    paint(appearance_->ProgressFill(), ATones.Selected);
    // The text colour comes from the same tone as the filled part, so the two are meant to be
    // chosen as a pair.
    appearance_->Font()->SetColor(ATones.Selected.TextColor);
}
