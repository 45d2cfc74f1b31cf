// The panel's named styles, colour tones and theme file.
#include "smooth/AdvSmoothPanel.h"

#include "platform/core/IniFile.h"

#include <array>

namespace {

// Gives the panel its look in one of three ways: a named style, a set of colour tones, or values
// read from an ini file. A named style first resets some fill settings, then takes its colours
// from a constant table, and last applies the settings that differ between groups of styles. All
// three ways write to the same fill and caption objects, so where they set the same property the
// later call wins.
struct PanelStyle {
    TAdvStyle style;
    TColor captionStart;
    TColor captionEnd;
    TColor line;
    // Hex colours are in blue-green-red order, the reverse of the RGB() arguments: 0xFDDE99 is
    // blue 0xFD, green 0xDE, red 0x99, the same as RGB(153, 222, 253).
    TColor color;
    TColor colorTo;
    // Only the three Office 2007 rows hold mirror colours, and the switch in SetComponentStyle
    // gives those same three a mirror gradient type. The other rows have clNone in both mirror
    // fields.
    TColor mirror;
    TColor mirrorTo;
    TColor border;
};

// Every style but tsCustom; the further fill settings are applied in code.
constexpr std::array<PanelStyle, 19> kPanelStyles{{
    {tsOffice2003Blue, 0x000000, 0x000000, 0x000000, 0xFDEADA, 0xE4AE88, clNone, clNone, 0xDFD2C5},
    {tsOffice2003Silver, 0x000000, 0x000000, 0x000000, 0xF7F3F3, 0xE6D8D8, clNone, clNone,
     0x927476},
    {tsOffice2003Olive, 0x000000, 0x000000, 0x000000, 0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x6B7760},
    {tsOffice2003Classic, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xC9D1D5, clNone, clNone,
     0x808080},
    {tsOffice2007Luna, 0xB0721C, 0x9F661A, 0xB0721C, 0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7,
     0xE3B28D},
    {tsOffice2007Obsidian, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xCFC6C1, 0xC5BBB4, 0xC5BBB4, 0xECECE5,
     0x000000},
    {tsWindowsXP, 0x000000, 0x000000, 0x000000, clBtnFace, clBtnFace, clNone, clNone, 0x000000},
    {tsWhidbey, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xD9E9EC, clNone, clNone, 0x828F92},
    {tsOffice2007Silver, 0xB0721C, 0x9F661A, 0xB0721C, 0xF6F1EE, 0xE7DCD5, 0xE7DCD5, 0xF4F4EE,
     0x74706F},
    {tsWindowsVista, 0x000000, 0x000000, 0xFDDE99, 0xFDF8F1, 0xFCEFD5, clNone, clNone, 0xFDDE99},
    {tsWindows7, 0x000000, 0x000000, 0xCEA27D, 0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D},
    {tsTerminal, 0x000000, 0x000000, 0x000000, clBtnFace, clBtnFace, clNone, clNone, 0x000000},
    {tsOffice2010Blue, 0x5B391E, 0x5B391E, 0x5B391E, 0xFDF6EF, 0xF0DAC7, clNone, clNone, 0xC7B29F},
    {tsOffice2010Silver, 0x5B391E, 0x5B391E, 0x5B391E, 0xFFFFFF, 0xEDE5E0, clNone, clNone,
     0xD2CDC8},
    {tsOffice2010Black, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xBFBFBF, 0x919191, clNone, clNone, 0x6D6D6D},
    {tsWindows8, 0x000000, 0x000000, 0xE4E3E2, 0xFFFFFF, 0xFFFFFF, clNone, clNone, 0xE4E3E2},
    {tsOffice2013White, 0x000000, 0x000000, 0xD4D4D4, 0xFFFFFF, 0xFFFFFF, clNone, clNone, 0xD4D4D4},
    {tsOffice2013LightGray, 0x000000, 0x000000, 0xC6C6C6, 0xFFFFFF, 0xFFFFFF, clNone, clNone,
     0xC6C6C6},
    {tsOffice2013Gray, 0x000000, 0x000000, 0xABABAB, 0xFFFFFF, 0xFFFFFF, clNone, clNone, 0xABABAB},
}};

}  // namespace

void TAdvSmoothPanel::SetComponentStyle(TAdvStyle AStyle) {
    TGDIPFill& fill = *fill_;
    fill.SetGradientType(gtVertical);
    fill.SetGlow(gmNone);
    fill.SetRounding(10);
    fill.SetShadowColor(clGray);
    // A custom style keeps the colours already set, so it leaves here with only the gradient,
    // glow, rounding and shadow colour reset.
    if (AStyle == tsCustom) {
        return;
    }
    caption_->SetBackgroundColor(clNone);
    caption_->SetBackgroundColorTo(clNone);
    // A style with no row in the table would pass through without an error and keep the earlier
    // fill and line colours, so a new style needs a row here as well as any case below.
    for (const PanelStyle& s : kPanelStyles) {
        if (s.style != AStyle) {
            continue;
        }
        caption_->SetColorStart(s.captionStart);
        caption_->SetColorEnd(s.captionEnd);
        caption_->SetLineColor(s.line);
        fill.SetColor(s.color);
        fill.SetColorTo(s.colorTo);
        fill.SetColorMirror(s.mirror);
        fill.SetColorMirrorTo(s.mirrorTo);
        fill.SetBorderColor(s.border);
    }
    // Must come after the common settings at the top, because these cases override them: the
    // Office 2010 styles, for example, replace gmNone with gmRadial.
    switch (AStyle) {
        case tsOffice2007Luna:
            fill.SetGradientMirrorType(gtVertical);
            fill.SetGradientType(gtVertical);
            break;
        case tsOffice2007Obsidian:
        case tsOffice2007Silver:
            fill.SetGradientMirrorType(gtVertical);
            break;
        case tsOffice2010Blue:
        case tsOffice2010Silver:
        case tsOffice2010Black:
            fill.SetGlow(gmRadial);
            break;
        case tsWindows8:
        case tsOffice2013White:
        case tsOffice2013LightGray:
        case tsOffice2013Gray:
            fill.SetGlow(gmRadial);
            // Square corners replace the rounding of 10 set at the start.
            fill.SetRounding(0);
            fill.SetShadowOffset(0);
            break;
        default:
            break;
    }
}

// The caption takes its band and text from the Selected tone, while the body, the borders and the
// ordinary text come from Background. It does not go through the style table.
void TAdvSmoothPanel::SetColorTones(const TColorTones& ATones) {
    caption_->SetBackgroundColor(ATones.Selected.BrushColor);
    caption_->SetBackgroundColorTo(ATones.Selected.BrushColor);
    caption_->SetColorStart(ATones.Selected.TextColor);
    caption_->SetColorEnd(ATones.Selected.TextColor);
    caption_->SetLineColor(ATones.Background.BorderColor);
    caption_->HTMLFont()->SetColor(ATones.Background.TextColor);
    String fontName;
    DefaultUIFontName(fontName);
    caption_->Font()->SetName(fontName);
    Font()->SetName(fontName);
    Font()->SetColor(ATones.Background.TextColor);
    // The same brush colour goes into all four fill colours, so the gradient has equal ends and
    // the body comes out in one flat colour.
    fill_->SetColor(ATones.Background.BrushColor);
    fill_->SetColorTo(ATones.Background.BrushColor);
    fill_->SetColorMirror(ATones.Background.BrushColor);
    fill_->SetColorMirrorTo(ATones.Background.BrushColor);
    fill_->SetBorderColor(ATones.Background.BorderColor);
    fill_->SetRounding(0);
    fill_->SetShadowColor(clNone);
}

// The theme id with a suffix keeps the fill and the caption apart within one file. LoadFromTheme
// has to build exactly the same two names, or it would look for entries that were not written.
void TAdvSmoothPanel::SaveToTheme(const String& FileName) {
    TIniFile ini(FileName);
    fill_->SaveToFile(ini, GetThemeId() + QStringLiteral(".Fill"));
    caption_->SaveToFile(ini, GetThemeId() + QStringLiteral(".Caption"));
}

void TAdvSmoothPanel::LoadFromTheme(const String& FileName) {
    TIniFile ini(FileName);
    fill_->LoadFromFile(ini, GetThemeId() + QStringLiteral(".Fill"));
    caption_->LoadFromfile(ini, GetThemeId() + QStringLiteral(".Caption"));
}
