// The tab pager's and its pages' looks: the library styles (tab colours, face, page fill,
// pager fill) and the colour tones.
#include "smooth/AdvSmoothTabPager.h"

#include <array>

namespace {

// One row holds a style's complete set of face and bevel colours. Two of them serve twice, as the
// selected state looks like the pressed one in each style. Caption colours are not part of a
// style.
struct TabStyle {
    TAdvStyle style;
    TColor color;
    TColor colorDown;  // also ColorSelected
    TColor colorDisabled;
    TColor colorHot;
    TColor bevel;
    TColor bevelDown;  // also BevelColorSelected
    TColor bevelHot;
    TColor bevelDisabled;
    bool flat;  // Rounding 0 and SimpleLayout
};

// Every style but tsCustom, as they end up after the page fill has been set.
constexpr std::array<TabStyle, 19> kTabStyles{{
    {tsOffice2003Blue, RGB(141, 178, 227), RGB(255, 217, 170), RGB(242, 242, 242), clWhite,
     RGB(0, 45, 150), RGB(0, 45, 150), RGB(0, 45, 150), RGB(0, 45, 150), false},
    {tsOffice2003Silver, RGB(225, 226, 236), RGB(255, 217, 170), RGB(124, 124, 148), clWhite,
     RGB(124, 124, 148), RGB(118, 116, 146), RGB(118, 116, 146), RGB(118, 116, 146), false},
    {tsOffice2003Olive, RGB(234, 240, 207), RGB(255, 217, 170), RGB(124, 124, 148), clWhite,
     RGB(96, 128, 88), RGB(99, 122, 68), RGB(99, 122, 68), RGB(99, 122, 68), false},
    {tsOffice2003Classic, clWhite, RGB(255, 217, 170), RGB(173, 209, 255), clWhite, clGray,
     RGB(213, 209, 201), RGB(213, 209, 201), RGB(213, 209, 201), false},
    {tsOffice2007Luna, RGB(227, 239, 255), RGB(255, 217, 170), RGB(173, 209, 255), clWhite,
     RGB(173, 209, 255), RGB(218, 234, 253), RGB(218, 234, 253), RGB(218, 234, 253), false},
    {tsOffice2007Obsidian, RGB(248, 248, 249), RGB(255, 217, 170), RGB(173, 209, 255), clWhite,
     clBlack, RGB(109, 110, 110), RGB(109, 110, 110), RGB(109, 110, 110), false},
    {tsWindowsXP, clWhite, RGB(255, 217, 170), RGB(173, 209, 255), clWhite, clBlack,
     RGB(220, 216, 185), RGB(220, 216, 185), RGB(220, 216, 185), false},
    {tsWhidbey, RGB(250, 249, 245), RGB(255, 217, 170), RGB(173, 209, 255), clWhite,
     RGB(0, 45, 150), RGB(146, 143, 130), RGB(146, 143, 130), RGB(146, 143, 130), false},
    {tsOffice2007Silver, RGB(235, 238, 250), RGB(255, 217, 170), RGB(173, 209, 255), clWhite,
     clBlack, RGB(213, 220, 231), RGB(213, 220, 231), RGB(213, 220, 231), false},
    {tsWindowsVista, RGB(249, 253, 255), RGB(162, 218, 247), RGB(173, 209, 255), clWhite,
     RGB(218, 242, 252), RGB(249, 253, 255), RGB(249, 253, 255), RGB(249, 253, 255), false},
    {tsWindows7, RGB(220, 235, 252), RGB(220, 235, 252), RGB(173, 209, 255), clWhite,
     RGB(125, 162, 206), RGB(250, 251, 253), RGB(250, 251, 253), RGB(250, 251, 253), false},
    {tsTerminal, clSilver, clHighlight, clBtnFace, clWhite, clGray, clSilver, clSilver, clSilver,
     false},
    {tsOffice2010Blue, RGB(248, 250, 253), RGB(199, 218, 240), RGB(242, 242, 242),
     RGB(228, 235, 242), RGB(248, 250, 253), RGB(159, 178, 199), RGB(177, 181, 186),
     RGB(248, 250, 253), false},
    {tsOffice2010Silver, RGB(228, 239, 249), clWhite, RGB(242, 242, 242), clWhite,
     RGB(228, 239, 249), RGB(200, 205, 210), RGB(243, 245, 248), RGB(228, 239, 249), false},
    {tsOffice2010Black, RGB(130, 130, 130), RGB(201, 201, 201), RGB(242, 242, 242),
     RGB(148, 148, 148), RGB(130, 130, 130), RGB(109, 109, 109), RGB(177, 181, 186),
     RGB(130, 130, 130), false},
    {tsWindows8, clWhite, RGB(245, 246, 247), RGB(242, 242, 242), RGB(253, 253, 255), clWhite,
     clWhite, clWhite, clWhite, true},
    {tsOffice2013White, clWhite, clWhite, RGB(238, 238, 238), clWhite, clWhite, clWhite, clWhite,
     clWhite, true},
    {tsOffice2013LightGray, RGB(246, 246, 246), RGB(250, 250, 250), RGB(238, 238, 238),
     RGB(250, 250, 250), RGB(246, 246, 246), RGB(246, 246, 246), RGB(246, 246, 246),
     RGB(246, 246, 246), true},
    {tsOffice2013Gray, RGB(229, 229, 229), RGB(243, 243, 243), RGB(238, 238, 238),
     RGB(243, 243, 243), RGB(229, 229, 229), RGB(229, 229, 229), RGB(229, 229, 229),
     RGB(229, 229, 229), true},
}};

// One row describes a gradient from color to colorTo, a second one from mirror to mirrorTo, and
// the border. clNone in the mirror colours means the style has no second gradient.
struct FillStyle {
    TAdvStyle style;
    TColor color;
    TColor colorTo;
    TColor mirror;
    TColor mirrorTo;
    TColor border;
    // False leaves the fill's mirror type as it was rather than resetting it.
    bool verticalMirror;  // GradientMirrorType := gtVertical
};

// The pages' fills (and the pager's where kPagerFills has no row); tsCustom keeps the fill.
constexpr std::array<FillStyle, 19> kPageFills{{
    {tsOffice2003Blue, RGB(203, 225, 252), RGB(125, 165, 224), clNone, clNone, RGB(0, 45, 150),
     true},
    {tsOffice2003Silver, RGB(225, 226, 236), RGB(152, 150, 179), clNone, clNone, RGB(124, 124, 148),
     true},
    {tsOffice2003Olive, RGB(234, 240, 207), RGB(177, 192, 140), clNone, clNone, RGB(96, 128, 88),
     true},
    {tsOffice2003Classic, clWhite, RGB(213, 209, 201), clNone, clNone, clGray, true},
    {tsOffice2007Luna, RGB(218, 229, 243), RGB(208, 222, 240), RGB(200, 217, 237),
     RGB(227, 244, 255), RGB(173, 209, 255), true},
    {tsOffice2007Obsidian, RGB(215, 219, 224), RGB(194, 199, 207), RGB(181, 188, 198),
     RGB(231, 240, 240), clBlack, true},
    {tsWindowsXP, clWhite, clBtnFace, clNone, clNone, clBlack, true},
    {tsWhidbey, RGB(250, 249, 245), RGB(192, 192, 168), clNone, clNone, RGB(0, 45, 150), true},
    {tsOffice2007Silver, RGB(241, 244, 248), RGB(227, 232, 240), RGB(217, 222, 232),
     RGB(239, 246, 247), clBlack, true},
    {tsWindowsVista, RGB(249, 253, 255), RGB(240, 250, 255), RGB(240, 249, 254), RGB(215, 240, 253),
     RGB(218, 242, 252), true},
    {tsWindows7, RGB(220, 235, 252), RGB(193, 219, 252), clNone, clNone, RGB(125, 162, 206), true},
    {tsTerminal, clBtnFace, clBtnFace, clNone, clNone, clGray, false},
    {tsOffice2010Blue, RGB(239, 246, 253), RGB(199, 218, 240), clNone, clNone, RGB(159, 178, 199),
     true},
    {tsOffice2010Silver, clWhite, RGB(224, 229, 237), clNone, clNone, RGB(200, 205, 210), true},
    {tsOffice2010Black, RGB(191, 191, 191), RGB(145, 145, 145), clNone, clNone, RGB(109, 109, 109),
     true},
    {tsWindows8, RGB(245, 246, 247), RGB(245, 246, 247), RGB(245, 246, 247), RGB(245, 246, 247),
     RGB(218, 219, 220), true},
    {tsOffice2013White, clWhite, clWhite, clWhite, clWhite, RGB(212, 212, 212), true},
    {tsOffice2013LightGray, RGB(250, 250, 250), RGB(250, 250, 250), RGB(250, 250, 250),
     RGB(250, 250, 250), RGB(198, 198, 198), true},
    {tsOffice2013Gray, RGB(243, 243, 243), RGB(243, 243, 243), RGB(243, 243, 243),
     RGB(243, 243, 243), RGB(171, 171, 171), true},
}};

// The pager's fill where it differs from the pages'; the other styles share the page's.
constexpr std::array<FillStyle, 7> kPagerFills{{
    {tsOffice2007Luna, RGB(227, 239, 255), RGB(196, 221, 255), RGB(173, 209, 255),
     RGB(192, 219, 255), RGB(173, 209, 255), true},
    {tsOffice2007Obsidian, RGB(248, 248, 249), RGB(223, 226, 228), RGB(199, 203, 209),
     RGB(219, 222, 226), clBlack, true},
    {tsOffice2007Silver, RGB(235, 238, 250), RGB(215, 219, 229), RGB(212, 216, 226),
     RGB(197, 199, 209), clBlack, true},
    {tsWindows8, clWhite, clWhite, clNone, clNone, clWhite, true},
    {tsOffice2013White, clWhite, clWhite, clNone, clNone, clWhite, true},
    {tsOffice2013LightGray, RGB(246, 246, 246), RGB(246, 246, 246), clNone, clNone,
     RGB(198, 198, 198), true},
    {tsOffice2013Gray, RGB(229, 229, 229), RGB(229, 229, 229), clNone, clNone, RGB(171, 171, 171),
     true},
}};

// Searches row by row and returns null for a style without one, which callers use to tell tsCustom
// or a missing pager fill apart. N is deduced, so the same function serves the tables of 19 and of
// 7 rows. The pointer leads into a constant table and stays valid.
template <typename Row, std::size_t N>
const Row* FindStyle(const std::array<Row, N>& Table, TAdvStyle Style) {
    for (const Row& row : Table) {
        if (row.style == Style)
            return &row;
    }
    return nullptr;
}

// A null Style leaves the fill untouched, which is how tsCustom keeps it. Opacity and border width
// are not part of a style and stay as they are too.
void ApplyFillStyle(TGDIPFill& Fill, const FillStyle* Style) {
    if (Style == nullptr)
        return;
    Fill.SetColor(Style->color);
    Fill.SetColorTo(Style->colorTo);
    Fill.SetColorMirror(Style->mirror);
    Fill.SetColorMirrorTo(Style->mirrorTo);
    Fill.SetBorderColor(Style->border);
    // Switching from tsOffice2007Luna to tsTerminal keeps gtVertical from the earlier style, while
    // both mirror colours become clNone.
    if (Style->verticalMirror)
        Fill.SetGradientMirrorType(gtVertical);
}

// The same brush colour goes into all four gradient colours, so the fill comes out flat whatever
// gradient type it has.
void ApplyTones(TGDIPFill& Fill, const TColorTone& Tone) {
    Fill.SetColor(Tone.BrushColor);
    Fill.SetColorTo(Tone.BrushColor);
    Fill.SetColorMirror(Tone.BrushColor);
    Fill.SetColorMirrorTo(Tone.BrushColor);
    Fill.SetBorderColor(Tone.BorderColor);
}

}  // namespace

// Gives the tab and its page one library style. Fonts and caption colours are not touched, so
// whatever was set for them before, by SetColorTones for instance, stays in force.
void TAdvSmoothTabPage::SetComponentStyle(TAdvStyle AStyle) {
    // Leaving the metro look lets TabFace round the corners on the tab's side again.
    metroStyle_ = false;
    TAdvSmoothTabAppearance& look = *tabAppearance_;
    TGDIPButton& face = *look.Appearance();
    // These three values are what tsCustom ends up with; a style found in the table overwrites
    // them below.
    face.SetSimpleLayout(false);
    face.SetRounding(8);
    look.SetColorHot(clWhite);
    if (const TabStyle* s = FindStyle(kTabStyles, AStyle)) {
        look.SetColor(s->color);
        look.SetColorDown(s->colorDown);
        look.SetColorDisabled(s->colorDisabled);
        look.SetColorHot(s->colorHot);
        // The flat rows are tsWindows8 and the three Office 2013 styles; they get square corners,
        // and the others a rounding of 8.
        face.SetSimpleLayout(s->flat);
        face.SetRounding(s->flat ? 0 : 8);
        look.SetBevelColor(s->bevel);
        // Selected takes the pressed colours. With tsWindowsVista both the pressed and the
        // selected face become RGB(162, 218, 247), and both their bevels RGB(249, 253, 255).
        look.SetColorSelected(s->colorDown);
        look.SetBevelColorDown(s->bevelDown);
        look.SetBevelColorSelected(s->bevelDown);
        look.SetBevelColorHot(s->bevelHot);
        look.SetBevelColorDisabled(s->bevelDisabled);
    } else {
        // tsCustom: the colours stay; the bevels follow the face colour.
        look.SetBevelColor(look.Color());
        look.SetColorSelected(look.ColorDown());
        // The plain bevel has to be set first, since this line and the next three read it back.
        // With a face of clSilver and a pressed colour of clGray, all five bevels become clSilver
        // and the selected face clGray.
        look.SetBevelColorDown(look.BevelColor());
        look.SetBevelColorSelected(look.BevelColor());
        look.SetBevelColorHot(look.BevelColor());
        look.SetBevelColorDisabled(look.BevelColor());
    }
    // The fill comes from its own table, so the page's colours can differ from the tab's:
    // tsOffice2007Luna gives a tab of RGB(227, 239, 255) on a page starting at RGB(218, 229, 243).
    ApplyFillStyle(*pageAppearance_, FindStyle(kPageFills, AStyle));
    TabChanged();  // the tab is rounded again
}

// Gives the tab and its page the flat metro look. Background serves the page and the plain tab,
// Selected both the selected and the pressed state, Hover the hot one and Disabled the disabled
// one.
void TAdvSmoothTabPage::SetColorTones(const TColorTones& ATones) {
    // Makes TabFace drop the rounding; the button's own rounding value is not changed here.
    metroStyle_ = true;
    String fontName;
    DefaultUIFontName(fontName);
    // The name goes to the page's own font only; the button's font, which writes the tab's
    // caption, gets just a new colour below.
    Font()->SetName(fontName);
    Font()->SetColor(ATones.Background.TextColor);
    TAdvSmoothTabAppearance& look = *tabAppearance_;
    look.Appearance()->SetSimpleLayout(true);
    // A plain tab's caption takes its colour from this font, while the other states have colour
    // settings of their own, filled further down.
    look.Appearance()->Font()->SetColor(ATones.Background.TextColor);
    ApplyTones(*pageAppearance_, ATones.Background);
    look.SetColor(ATones.Background.BrushColor);
    look.SetColorDown(ATones.Selected.BrushColor);
    look.SetColorDisabled(ATones.Disabled.BrushColor);
    look.SetColorHot(ATones.Hover.BrushColor);
    look.SetColorSelected(ATones.Selected.BrushColor);
    // This setter does not notify by itself; the TabChanged at the end covers it.
    look.SetColorTextHot(ATones.Hover.TextColor);
    look.SetColorTextSelected(ATones.Selected.TextColor);
    look.SetColorTextDisabled(ATones.Disabled.TextColor);
    // Each bevel gets the brush colour of its state's face, so no edge stands out around the tab.
    look.SetBevelColor(ATones.Background.BrushColor);
    look.SetBevelColorDown(ATones.Selected.BrushColor);
    look.SetBevelColorSelected(ATones.Selected.BrushColor);
    look.SetBevelColorDisabled(ATones.Disabled.BrushColor);
    look.SetBevelColorHot(ATones.Hover.BrushColor);
    // The tab loses its rounding even when no colour changed.
    TabChanged();
}

// Styles the pager's fill, then the pages it holds at the time of the call.
void TAdvSmoothTabPager::SetComponentStyle(TAdvStyle AStyle) {
    // A row of the pager's own wins over the page's. tsOffice2007Luna starts the pager at RGB(227,
    // 239, 255) and its pages at RGB(218, 229, 243), while tsWindows7 has no pager row and gives
    // both the same fill. tsCustom is in neither table, so the null reaches ApplyFillStyle and the
    // fill stays.
    const FillStyle* own = FindStyle(kPagerFills, AStyle);
    ApplyFillStyle(*fill_, own != nullptr ? own : FindStyle(kPageFills, AStyle));
    for (int i = 0; i < pages_.Count(); ++i)
        Page(i)->SetComponentStyle(AStyle);
}

// The pager is filled with the Foreground tone while pages and plain tabs use Background, so the
// strip behind the tabs can be set apart from them.
void TAdvSmoothTabPager::SetColorTones(const TColorTones& ATones) {
    ApplyTones(*fill_, ATones.Foreground);
    for (int i = 0; i < pages_.Count(); ++i)
        Page(i)->SetColorTones(ATones);
}
