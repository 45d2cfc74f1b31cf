// The classic schemes' toolbar side: the toolbar and dock backgrounds, the right handle, the
// floating window border, grip and bevel, the toolbar button and the glow button colours.
#include "office/glow/GlowAppearance.h"
#include "office/stylers/StylerPresets.h"
#include "office/stylers/ToolBarAppearances.h"

namespace AdvToolBar {

namespace {

// Color (with its Mirror), the styler's BorderColor, DockColor.
constexpr TColorWriter kBackgroundWriters[] = {
    QV_PRESET_WRITER(Color()->SetColor),
    QV_PRESET_WRITER(Color()->SetColorTo),
    QV_PRESET_WRITER(Color()->Mirror()->SetColor),
    QV_PRESET_WRITER(Color()->Mirror()->SetColorTo),
    QV_PRESET_WRITER(Color()->Mirror()->SetColorMirror),
    QV_PRESET_WRITER(Color()->Mirror()->SetColorMirrorTo),
    QV_PRESET_WRITER(SetBorderColor),
    QV_PRESET_WRITER(DockColor()->SetColor),
    QV_PRESET_WRITER(DockColor()->SetColorTo),
};
// Each row is picked by the scheme's enumerator value, and each column pairs by position with
// kBackgroundWriters, so a new scheme or property must be inserted at the same place in both. In
// the first row 0xFDEADA and 0xE4AE88 are Color's two ends, the next four cells are its mirror,
// 0xE0C7AD is the border and the last two are DockColor. The fourth and fourteenth rows hold kKept
// for the border, so they bring no border colour. The clBtnFace rows use a system colour, so they
// follow the user's Windows colours, while their 0x808080 border is fixed.
constexpr TColorCell kBackgroundRows[kClassicSchemeCount][9] = {
    {0xFDEADA, 0xE4AE88, 0xFADAC4, 0xFADAC4, 0xF9D2B9, 0xFCE1CE, 0xE0C7AD, 0xF5BFA0, 0xFADAC4},
    {0xECE2E1, 0xB39698, 0xEBDEDE, 0xEBDEDE, 0xE3D2D2, 0xEEE6E6, 0xF7F3F3, 0xE6D8D8, 0xF7F3F3},
    {0xCFF0EA, 0x8CC0B1, 0xB9EAE1, 0xB9EAE1, 0xA6E3D9, 0xC3ECE5, 0x8CC0B1, 0xAADADA, 0xE4F1F2},
    {0xFFFFFF, 0xC9D1D5, 0xDFE3E6, 0xDFE3E6, 0xCAD2D6, 0xEAEDEF, kKept, 0xD2BDB6, 0xD2BDB6},
    {0xEDD8C7, 0xF6E9D9, 0xF3E5DA, 0xF0DED0, 0xEDD9C8, 0xFBEDDC, 0xD7C8B7, 0xEDD8C7, 0xFAF1E9},
    {0xC5BBB4, 0xECECE5, 0xE0DBD7, 0xCFC7C2, 0xC6BCB5, 0xE4E2D9, 0xB4B0AE, 0xCFC6C1, 0xC5BBB4},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x808080, clBtnFace,
     clBtnFace},
    {0xF5F9FA, 0xA8C0C0, 0xD2E6E8, 0xD2E6E8, 0xC5DDE0, 0xE4F3F4, 0xC0C0C0, 0xD7E5E5, 0xE7F2F3},
    {0xE7DCD5, 0xF4F4EE, 0xF8F4F1, 0xF0E8E3, 0xE7DCD5, 0xF2EFE8, 0x939291, 0xE5D7D7, 0xF7F3F3},
    {0xFDF8F1, 0xFCEFD5, 0xFEF9F0, 0xFEF9F0, 0xFDF0D7, 0xFEF9F0, 0xFCF2DA, 0xFCEFD5, 0xFCEFD5},
    {0xDBC9BA, 0xDBC9BA, 0xFFFDFB, 0xF9EFE5, 0xF9EFE5, 0xF5E7DC, 0xDBC9BA, 0xDBC9BA, 0xDBC9BA},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x808080, clBtnFace,
     clBtnFace},
    {0xFDF6EF, 0xF0DAC7, 0xFFFAF5, 0xFAEFE5, 0xFAEFE5, 0xF6E9DC, 0xC7B29F, 0xF0DAC7, 0xFDF6EF},
    {0xFFFFFF, 0xEDE5E0, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xF2EFED, kKept, 0xEDE5E0, 0xFFFFFF},
    {0xBFBFBF, 0x919191, 0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xA7A7A7, 0x6D6D6D, 0x919191, 0xBFBFBF},
};

// ColorHot (with its Mirror) and the styler's BorderColorHot.
constexpr TColorWriter kHotBackgroundWriters[] = {
    QV_PRESET_WRITER(ColorHot()->SetColor),
    QV_PRESET_WRITER(ColorHot()->SetColorTo),
    QV_PRESET_WRITER(ColorHot()->Mirror()->SetColor),
    QV_PRESET_WRITER(ColorHot()->Mirror()->SetColorTo),
    QV_PRESET_WRITER(ColorHot()->Mirror()->SetColorMirror),
    QV_PRESET_WRITER(ColorHot()->Mirror()->SetColorMirrorTo),
    QV_PRESET_WRITER(SetBorderColorHot),
};
// Same row order as kBackgroundRows, with seven columns because the dock has no hot colour. The
// last cell is the hot border: the first three schemes repeat their normal border here (0xE0C7AD,
// 0xF7F3F3, 0x8CC0B1), so changing one of the two tables alone makes the border change colour on
// hover. The fourth scheme has a hot border, 0xD8D5D4, although its normal border is kKept.
constexpr TColorCell kHotBackgroundRows[kClassicSchemeCount][7] = {
    {0xFFF1E6, 0xFAEADE, 0xFBE2D2, 0xFBE2D2, 0xFBDCC8, 0xFDE7D7, 0xE0C7AD},
    {0xE6D8D8, 0xE6D8D8, 0xF0E8E8, 0xF0E8E8, 0xEBDEDE, 0xF3EDED, 0xF7F3F3},
    {0xCFF0EA, 0xCFF0EA, 0xCEF0EA, 0xCEF0EA, 0xC4ECE4, 0xD3F1EC, 0x8CC0B1},
    {0xF5F9FA, 0xF5F9FA, 0xEDEFF6, 0xEDEFF6, 0xDFE3E6, 0xF4F5F7, 0xD8D5D4},
    {0xFFF1E6, 0xFAEADE, 0xFDEFE5, 0xFCF0E7, 0xFBE9DB, 0xFBEDDC, 0xE0C7AD},
    {0xF2F0EE, 0xF8F8F6, 0xF0EEEC, 0xEDEAE8, 0xE6E1DF, 0xF6F6F3, 0xB4B0AE},
    {0xEFD3C6, 0xEFD3C6, 0xE8F2F4, 0xE8F2F4, 0xE8F2F4, 0xE8F2F4, clHighlight},
    {0xF5F9FA, 0xF5F9FA, 0xE4F0F1, 0xE4F0F1, 0xDCEBED, 0xF7FBFB, 0xE0C7AD},
    {0xF4F0EE, 0xF9F9F7, 0xFAF8F7, 0xF8F5F3, 0xF2EEEC, 0xF9F9F7, 0x91908F},
    {0xFDF4E6, 0xFDF4E6, 0xFDF0D7, 0xFEF9F0, 0xFDF4E6, 0xFDF4E6, 0xFEDF9A},
    {0xFFFDFB, 0xFFFDFB, 0xFFFFFD, 0xFBF5EB, 0xFBF5EB, 0xFBF5EB, 0xDBC9BA},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x808080},
    {0xF7EDE3, 0xFDF6EF, 0xFFFAF5, 0xFAEFE5, 0xFAEFE5, 0xF5EFE9, 0xD6C0B1},
    {0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xF7F5F3, 0xEDE5E0},
    {0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xB7B7B7, 0x6D6D6D},
};

// The styler's settings.
struct TStylerSettingsRow {
    // Either 1 or 2 in the table. The rows with width 1 are exactly those with dsNone and no step
    // count, so these three settings change together.
    int floatingWindowBorderWidth;
    bool roundEdges;
    TDragGripStyle dragGripStyle;
    // Goes with useBevel: the one row with bvRaised is also the one that sets useBevel to true,
    // and the others pair bvNone with false.
    TBevelCut bevel;
    bool useBevel;
    // Empty when the scheme has no step count of its own; kKept in the table produces that state,
    // and WriteStylerSettings then leaves Color's steps alone.
    std::optional<int> colorSteps;
};
// Two schemes share a line, so line n, counted from zero, holds schemes 2n and 2n+1: the
// square-edged, bevelled row opening the fourth line is scheme 6. A row left out at the end would
// still compile and give zero width, false flags and an empty step count, so check the number of
// rows against kClassicSchemeCount when adding a scheme.
constexpr TStylerSettingsRow kStylerSettingsRows[kClassicSchemeCount] = {
    {2, true, dsDots, bvNone, false, 64},         {2, true, dsDots, bvNone, false, 64},
    {2, true, dsDots, bvNone, false, 64},         {2, true, dsDots, bvNone, false, 64},
    {1, true, dsNone, bvNone, false, kKept},      {1, true, dsNone, bvNone, false, kKept},
    {2, false, dsSingleLine, bvRaised, true, 64}, {2, true, dsDots, bvNone, false, 64},
    {1, true, dsNone, bvNone, false, kKept},      {2, true, dsDots, bvNone, false, 64},
    {2, true, dsDots, bvNone, false, 64},         {2, true, dsDots, bvNone, false, 64},
    {2, true, dsDots, bvNone, false, 64},         {2, true, dsDots, bvNone, false, 64},
    {2, true, dsDots, bvNone, false, 64},
};

// The right-handle colours and FloatingWindowBorderColor.
constexpr TColorWriter kRightHandleWriters[] = {
    QV_PRESET_WRITER(SetRightHandleColor),          QV_PRESET_WRITER(SetRightHandleColorTo),
    QV_PRESET_WRITER(SetRightHandleColorHot),       QV_PRESET_WRITER(SetRightHandleColorHotTo),
    QV_PRESET_WRITER(SetRightHandleColorDown),      QV_PRESET_WRITER(SetRightHandleColorDownTo),
    QV_PRESET_WRITER(SetFloatingWindowBorderColor),
};
// The columns run in pairs, start colour then To colour, for normal, hot and down, with the
// floating window border last. The second and third schemes hold kKept for both down colours. In
// the first row 0x913500 appears twice, as the normal To colour and as the window border, so a
// change to one probably needs the other changed too. A clNone in a To column says there is no
// second colour, unlike kKept, which supplies no value.
constexpr TColorCell kRightHandleRows[kClassicSchemeCount][7] = {
    {0xF1A675, 0x913500, 0xD3F8FF, 0x76C1FF, 0x087FE8, 0x7CDAF7, 0x913500},
    {0xC8B2B3, 0x927476, 0xD3F8FF, 0x76C1FF, kKept, kKept, 0x927476},
    {0x8CC2B0, 0x6B7760, 0xD3F8FF, 0x76C1FF, kKept, kKept, 0x6B7760},
    {0x808080, 0x808080, 0xD2BDB6, clNone, 0xB59285, clNone, 0x828F92},
    {0xDFD2C5, 0xE0C7AD, 0xD3F8FF, 0x76C1FF, 0x087FE8, 0x7CDAF7, 0xE3B28D},
    {0xCAC7C6, 0xB4B0AE, 0xD3F8FF, 0x76C1FF, 0x087FE8, 0x7CDAF7, 0xB4B0AE},
    {clBtnFace, clNone, 0xEFD3C6, clNone, 0xB59284, clNone, clHighlight},
    {0xEBEEEF, 0x7E9898, 0xEED2C1, clNone, 0xE8E6E1, clNone, 0x828F92},
    {0xC6B0B1, 0x947779, 0xD3F8FF, 0x76C1FF, 0x087FE8, 0x7CDAF7, 0xC6B0B1},
    {0xF7DAA2, 0xF7DAA2, 0xFFFDF9, 0xFFFAF0, 0xFEF9F0, 0xFDF0D7, 0xFCF2DA},
    {0xECB58C, 0xECB58C, 0xFDFBFA, 0xFDF3EB, 0xFCEBDC, 0xFCDBC1, 0xCEA27D},
    {0x808080, 0x808080, 0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, 0x808080},
    {0xFDF6EF, 0xF0DAC7, 0xD9F9FD, 0x8AE3FD, 0x7BEEFF, 0x6CD0FF, 0xD6C0B1},
    {0xFFFFFF, 0xEDE5E0, 0xD9F9FD, 0x8AE3FD, 0x7BEEFF, 0x6CD0FF, 0xCDCAC6},
    {0xBFBFBF, 0x919191, 0xD9F9FD, 0x8AE3FD, 0x7BEEFF, 0x6CD0FF, 0x848484},
};

// ButtonAppearance; BorderHotColor and BorderDownColor are plain fields.
constexpr TColorWriter kButtonWriters[] = {
    QV_PRESET_WRITER(ButtonAppearance()->SetColor),
    QV_PRESET_WRITER(ButtonAppearance()->SetColorTo),
    QV_PRESET_WRITER(ButtonAppearance()->SetColorHot),
    QV_PRESET_WRITER(ButtonAppearance()->SetColorHotTo),
    QV_PRESET_WRITER(ButtonAppearance()->SetColorDown),
    QV_PRESET_WRITER(ButtonAppearance()->SetColorDownTo),
    QV_PRESET_WRITER(ButtonAppearance()->SetColorChecked),
    QV_PRESET_WRITER(ButtonAppearance()->SetColorCheckedTo),
    QV_PRESET_WRITER(ButtonAppearance()->SetBorderHotColor),
    QV_PRESET_WRITER(ButtonAppearance()->SetBorderDownColor),
    QV_PRESET_WRITER(ButtonAppearance()->SetBorderCheckedColor),
};
// Eight fill columns in pairs (normal, hot, down, checked), then the hot, down and checked
// borders. The rows at indexes 2, 4, 5 and 8 are identical but stored separately, so an edit to
// one does not reach the other three. Scheme 6 holds kKept for all three borders, while schemes 3
// and 7 hold it for the checked border only.
constexpr TColorCell kButtonRows[kClassicSchemeCount][11] = {
    {0xFDEADA, 0xE4AE88, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF, 0x800000,
     0x800000, 0x800000},
    {0xECE2E1, 0xB39698, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF, 0x6F4B4B,
     0x6F4B4B, 0x6F4B4B},
    {0xCFF0EA, 0x8CC0B1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF, 0x385D3F,
     0x385D3F, 0x385D3F},
    {clBtnFace, clNone, 0xD2BDB6, clNone, 0xE2B598, clNone, 0xD8D5D4, clNone, 0x000000, 0x000000,
     kKept},
    {0xCFF0EA, 0x8CC0B1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF, 0x385D3F,
     0x385D3F, 0x385D3F},
    {0xCFF0EA, 0x8CC0B1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF, 0x385D3F,
     0x385D3F, 0x385D3F},
    {clBtnFace, clBtnFace, 0xEFD3C6, clNone, 0xB59284, clNone, clBtnFace, clNone, kKept, kKept,
     kKept},
    {clBtnFace, clNone, 0xEED2C1, clNone, 0xE2B598, clNone, clBtnFace, clNone, 0xC56A31, 0x6F4B4B,
     kKept},
    {0xCFF0EA, 0x8CC0B1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF, 0x385D3F,
     0x385D3F, 0x385D3F},
    {0xFDF8F1, 0xFCEFD5, 0xFFFDF9, 0xFFFAF0, 0xFEF9F0, 0xFDF0D7, 0xFBEDD3, 0xFAE9C6, 0xFCF2DA,
     0xFEDF9A, 0xFCF2DA},
    {0xFCEBDC, 0xFCDBC1, 0xFDFBFA, 0xFDF3EB, 0xFCEBDC, 0xFCDBC1, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8,
     0xCEA27D, 0xFBD6B8},
    {clBtnFace, clBtnFace, 0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, 0xFFFFFF, 0xFFFFFF,
     0x808080, 0x808080, 0x808080},
    {0xFDF6EF, 0xF0DAC7, 0x8AE3FD, 0xD9F9FD, 0x6CD0FF, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF, 0x58CAF1,
     0x308AC2, 0x308AC2},
    {0xFFFFFF, 0xEDE5E0, 0x8AE3FD, 0xD9F9FD, 0x6CD0FF, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF, 0x58CAF1,
     0x308AC2, 0x308AC2},
    {0xBFBFBF, 0x919191, 0x8AE3FD, 0xD9F9FD, 0x6CD0FF, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF, 0x58CAF1,
     0x308AC2, 0x308AC2},
};

// The five colours of one glow state, in the tables' column order.
#define QV_GLOW_STATE_WRITERS(Appearance, Suffix)                   \
    QV_PRESET_WRITER(Appearance()->SetColor##Suffix),               \
        QV_PRESET_WRITER(Appearance()->SetColor##Suffix##To),       \
        QV_PRESET_WRITER(Appearance()->SetColorMirror##Suffix),     \
        QV_PRESET_WRITER(Appearance()->SetColorMirror##Suffix##To), \
        QV_PRESET_WRITER(Appearance()->SetBorderColor##Suffix)

// GlowButtonAppearance, normal and hot.
constexpr TColorWriter kGlowNormalHotWriters[] = {
    QV_GLOW_STATE_WRITERS(GlowButtonAppearance, ),
    QV_GLOW_STATE_WRITERS(GlowButtonAppearance, Hot),
};
// Cells 0 to 4 are the normal state and cells 5 to 9 the hot state, each ordered as colour, To,
// mirror, mirror To, border. The empty suffix in the first macro use yields the plain SetColor and
// SetColorTo names. In the first row the normal border is therefore 0xE0B99B and the hot border
// 0x99CEDB. Eight schemes repeat the same five hot colours, each in its own row.
constexpr TColorCell kGlowNormalHotRows[kClassicSchemeCount][10] = {
    {0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xE6E9E2, 0xE6D8D8, 0xE6E9E2, 0xC8B2B3, 0x927476, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0x8CC0B1, 0x8CC0B1, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xFFFFFF, 0xC9D1D5, 0xFFFFFF, 0xC9D1D5, 0x000000, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xDFDED6, 0xE4E2DB, 0xD7D5CE, 0xE7E5E0, 0xC0BCB2, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xFFFFFF, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6,
     clHighlight},
    {0xFFFFFF, 0xDFEDF0, 0xDFEDF0, 0xDFEDF0, 0x99A8AC, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xF3F3F1, 0xF2F2F0, 0xF8F7F6, 0xEEEAE7, 0xCAC7C6, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF,
     0x99CEDB},
    {0xFDF8F1, 0xFDF8F1, 0xFCEFD5, 0xFCEFD5, 0xFDDE99, 0xFFFDF9, 0xFFFDF9, 0xFFFAF0, 0xFFFAF0,
     0xFCF2DA},
    {0xFBF8F6, 0xF5EEE6, 0xF1E8DF, 0xF4EAE1, 0xD2BEB0, 0xE1F0FD, 0x69CEFF, 0xCBFFFF, 0x69CEFF,
     0x00B7FF},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x808080, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0,
     0x808080},
    {0xFDF6EF, 0xF0DAC7, 0xF0DAC7, 0xF0DAC7, 0xC7B29F, 0x8AE3FD, 0xD9F9FD, 0xD9F9FD, 0x8AE3FD,
     0x58CAF1},
    {0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xEDE5E0, 0xD2CDC8, 0x8AE3FD, 0xD9F9FD, 0xD9F9FD, 0x8AE3FD,
     0x58CAF1},
    {0xBFBFBF, 0x919191, 0x919191, 0x919191, 0x6D6D6D, 0x8AE3FD, 0xD9F9FD, 0xD9F9FD, 0x8AE3FD,
     0x58CAF1},
};

// GlowButtonAppearance, down and checked.
constexpr TColorWriter kGlowDownCheckedWriters[] = {
    QV_GLOW_STATE_WRITERS(GlowButtonAppearance, Down),
    QV_GLOW_STATE_WRITERS(GlowButtonAppearance, Checked),
};
// Cells 0 to 4 are the down state and cells 5 to 9 the checked state, in the same five-colour
// order as the normal and hot table. kKept occurs only in the last column, the checked border, for
// six schemes; the first row, for example, sets the down border to 0x45667B but brings no checked
// border.
constexpr TColorCell kGlowDownCheckedRows[kClassicSchemeCount][10] = {
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     kKept},
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     kKept},
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     kKept},
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     kKept},
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     0x45667B},
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     0x45667B},
    {0xB59284, 0xB59284, 0xB59284, 0xB59284, clHighlight, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC,
     0x000000},
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     kKept},
    {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, 0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE,
     0x45667B},
    {0xFEF9F0, 0xFEF9F0, 0xFDF0D7, 0xFDF0D7, 0xFEDF9A, 0xFBEDD3, 0xFBEDD3, 0xFAE9C6, 0xFAE9C6,
     kKept},
    {0x8BC9EE, 0x7AC7F5, 0x93EBF3, 0x56BBF5, 0x299BC2, 0x98CDF6, 0x8FD0FC, 0x5EC4FF, 0x83D7FF,
     0x3B92C2},
    {clHighlight, clHighlight, clHighlight, clHighlight, clHighlight, 0x808080, 0x808080, 0x808080,
     0x808080, 0x808080},
    {0x6CD0FF, 0x7BEEFF, 0x7BEEFF, 0x6CD0FF, 0x308AC2, 0xD9F9FD, 0x6CD0FF, 0x6CD0FF, 0x6CD0FF,
     0x308AC2},
    {0x6CD0FF, 0x7BEEFF, 0x7BEEFF, 0x6CD0FF, 0x308AC2, 0xD9F9FD, 0x6CD0FF, 0x6CD0FF, 0x6CD0FF,
     0x308AC2},
    {0x6CD0FF, 0x7BEEFF, 0x7BEEFF, 0x6CD0FF, 0x308AC2, 0xD9F9FD, 0x6CD0FF, 0x6CD0FF, 0x6CD0FF,
     0x308AC2},
};

// CompactGlowButtonAppearance after the copy, for the two schemes that give it their own hot
// and down colours; its checked colours repeat the down ones.
constexpr TColorWriter kCompactGlowWriters[] = {
    QV_GLOW_STATE_WRITERS(CompactGlowButtonAppearance, Hot),
    QV_GLOW_STATE_WRITERS(CompactGlowButtonAppearance, Down),
    QV_GLOW_STATE_WRITERS(CompactGlowButtonAppearance, Checked),
};
// Fifteen cells, five for each of three states. The normal state has no cells because it stays as
// copied from GlowButtonAppearance. The down and checked lines are separate copies, so edit both
// to keep them equal.
constexpr TColorCell kCompactGlowLunaRow[15] = {
    0xF7F7EF, 0xF7E7D6, 0xF7EAC3, 0xF7E7D6, 0xE7D6B5,  // hot
    0xDEC6AD, 0xCEAD8C, 0xFFD6B5, 0xC69473, 0xB7A38E,  // down
    0xDEC6AD, 0xCEAD8C, 0xFFD6B5, 0xC69473, 0xB7A38E,  // checked
};
// Same layout as the Luna row, since both go through kCompactGlowWriters. The border is the fifth
// cell of each line: 0xC1B8A0 when hot, 0x8A8A8A when down or checked.
constexpr TColorCell kCompactGlowSilverRow[15] = {
    0xF7F4F2, 0xEBE9E2, 0xEBEBEA, 0xEBE9E2, 0xC1B8A0,  // hot
    0xCCC3BF, 0xD6D6D4, 0xDEE4E4, 0xD6D6D4, 0x8A8A8A,  // down
    0xCCC3BF, 0xD6D6D4, 0xDEE4E4, 0xD6D6D4, 0x8A8A8A,  // checked
};

#undef QV_GLOW_STATE_WRITERS

// Applies the settings that are not plain colours: gradient directions and steps, border width,
// edges, grip and bevel. Values equal for all schemes are written as constants here, and the rest
// come from the scheme's row.
void WriteStylerSettings(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme) {
    // Scheme is used as an index with no range check, so it must be a real scheme below
    // kClassicSchemeCount.
    const TStylerSettingsRow& row = kStylerSettingsRows[Scheme];
    Styler.Color()->SetDirection(gdVertical);
    // Tests whether a step count is present, not whether it is nonzero. For schemes 4, 5 and 8 the
    // call is skipped, so Color keeps the steps it had before, which may come from a previously
    // applied scheme.
    if (row.colorSteps) {
        Styler.Color()->SetSteps(*row.colorSteps);
    }
    // ColorHot gets a direction only; its step count is not touched for any scheme.
    Styler.ColorHot()->SetDirection(gdVertical);
    Styler.DockColor()->SetDirection(gdHorizontal);
    // The dock always gets 128 steps, independent of the row's colorSteps, which concerns Color
    // alone.
    Styler.DockColor()->SetSteps(128);
    Styler.SetFloatingWindowBorderWidth(row.floatingWindowBorderWidth);
    Styler.SetRoundEdges(row.roundEdges);
    Styler.SetDragGripStyle(row.dragGripStyle);
    Styler.SetBevel(row.bevel);
    Styler.SetUseBevel(row.useBevel);
}

// Caption text is black in all four states for every scheme, which is why it has no columns in
// kButtonRows. A scheme that needs light captions would have to get its own columns or a branch.
void WriteButtonCaptionColors(TButtonAppearance& Appearance) {
    Appearance.SetCaptionTextColor(0x000000);
    Appearance.SetCaptionTextColorHot(0x000000);
    Appearance.SetCaptionTextColorDown(0x000000);
    Appearance.SetCaptionTextColorChecked(0x000000);
}

// Makes both halves of the glow, main and mirror, vertical in the four listed states. The disabled
// state is not in the list.
void WriteGlowGradients(TGlowButtonAppearance& Appearance) {
    for (const GlowSet state : {GlowSet::Normal, GlowSet::Hot, GlowSet::Down, GlowSet::Checked}) {
        // This is a local copy of the state's whole colour set. Only the two gradient fields
        // change, so the colours already written go back as they were read.
        TGlowColorSet set = Appearance.Set(state);
        set.Gradient = ggVertical;
        set.GradientMirror = ggVertical;
        // Without this write-back the edits would stay in the local copy and the appearance would
        // not change.
        Appearance.SetSet(state, set);
    }
}

// Gives disabled glow buttons no fill, only a grey border. Other schemes write no disabled colours
// here, so theirs stay as the appearance already held them.
void WriteWindows7DisabledGlow(TGlowButtonAppearance& Appearance) {
    Appearance.SetColorDisabled(clNone);
    Appearance.SetColorDisabledTo(clNone);
    Appearance.SetColorMirrorDisabled(clNone);
    Appearance.SetColorMirrorDisabledTo(clNone);
    Appearance.SetBorderColorDisabled(0x808080);
}

// Starts the compact buttons as a copy of the normal glow buttons, then overrides hot, down and
// checked for Luna and Silver. It must run after GlowButtonAppearance is complete, because later
// changes there are not carried over.
void WriteCompactGlow(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme) {
    TGlowButtonAppearance& compact = *Styler.CompactGlowButtonAppearance();
    // Replaces what an earlier scheme left in the compact appearance, so Luna's or Silver's
    // special colours do not linger after a switch to another scheme.
    compact.Assign(Styler.GlowButtonAppearance());
    if (Scheme == csOffice2007Luna) {
        WriteColorRow(Styler, kCompactGlowWriters, kCompactGlowLunaRow);
    } else if (Scheme == csOffice2007Silver) {
        WriteColorRow(Styler, kCompactGlowWriters, kCompactGlowSilverRow);
    } else {
        // The other schemes want the plain copy, so they finish here.
        return;
    }
    // Reached only by Luna and Silver, after their own colours are in place.
    WriteGlowGradients(compact);
}

}  // namespace

// Writes the whole toolbar side of one scheme into the styler. Most steps touch separate
// properties and could be reordered, but the glow button steps must stay ahead of
// WriteCompactGlow, which copies their result.
void WriteClassicToolBarSide(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme) {
    WriteColorRow(Styler, kBackgroundWriters, kBackgroundRows[Scheme]);
    WriteColorRow(Styler, kHotBackgroundWriters, kHotBackgroundRows[Scheme]);
    WriteColorRow(Styler, kRightHandleWriters, kRightHandleRows[Scheme]);
    WriteStylerSettings(Styler, Scheme);
    WriteColorRow(Styler, kButtonWriters, kButtonRows[Scheme]);
    WriteButtonCaptionColors(*Styler.ButtonAppearance());
    WriteColorRow(Styler, kGlowNormalHotWriters, kGlowNormalHotRows[Scheme]);
    WriteColorRow(Styler, kGlowDownCheckedWriters, kGlowDownCheckedRows[Scheme]);
    WriteGlowGradients(*Styler.GlowButtonAppearance());
    // Done before the compact copy so that the disabled colours are already in
    // GlowButtonAppearance when it is assigned.
    if (Scheme == csWindows7) {
        WriteWindows7DisabledGlow(*Styler.GlowButtonAppearance());
    }
    // Keep this last: a glow colour written after it would reach the normal glow buttons but not
    // the compact ones.
    WriteCompactGlow(Styler, Scheme);
}

}  // namespace AdvToolBar
