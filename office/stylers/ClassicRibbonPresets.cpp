// The classic schemes' ribbon side: the caption, tab, page, pager caption and quick access
// appearances and the colours of a ribbon's contextual tab groups.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/StylerPresets.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

namespace {

// CaptionAppearance.
constexpr TColorWriter kCaptionWriters[] = {
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionColor),
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionColorTo),
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionColorHot),
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionColorHotTo),
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionTextColor),
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionTextColorHot),
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionBorderColor),
    QV_PRESET_WRITER(CaptionAppearance()->SetCaptionBorderColorHot),
};
// Indexed by the scheme's value, with columns in the order of kCaptionWriters: value 4 takes the
// fifth row and gives CaptionColor 0xF2DAC2. A TColor literal reads blue, green, red from the high
// byte down, while clHighlight and clBtnFace stand for colours of the user's Windows theme. Only
// the last three rows give a hot border, and there both borders equal the first colour of their
// fill, so no separate outline shows.
constexpr TColorCell kCaptionRows[kClassicSchemeCount][8] = {
    {clHighlight, clHighlight, 0xCCF4FF, 0x91D0FF, 0xFFFFFF, 0x000000, clHighlight, kKept},
    {clHighlight, clHighlight, 0xCCF4FF, 0x91D0FF, 0xFFFFFF, 0x000000, clHighlight, kKept},
    {clHighlight, clHighlight, 0xCCF4FF, 0x91D0FF, 0xFFFFFF, 0x000000, 0xFFFFFF, kKept},
    {0x808080, 0x808080, 0xD2BDB6, 0xD2BDB6, 0xFFFFFF, 0xFFFFFF, 0x000000, kKept},
    {0xF2DAC2, 0xF0D9C1, 0xFFE0C8, 0xFFEDD6, 0xAA6A3E, 0xAA6A3E, kKept, kKept},
    {0xB8B8B6, 0xA0A09E, 0xAAAAA9, 0x6E6E6D, 0xFFFFFF, 0xFFFFFF, kKept, kKept},
    {clHighlight, clHighlight, clHighlight, clHighlight, 0xFFFFFF, 0xFFFFFF, clHighlight, kKept},
    {0x99A8AC, 0x99A8AC, 0xADC4C4, 0xADC4C4, 0xFFFFFF, 0xFFFFFF, 0x828F92, kKept},
    {0xEFE3DF, 0xD1C7C3, 0xEEE2DE, 0xC7B9B3, 0x595453, 0x595453, 0xC6B0B1, kKept},
    {0xFBEDD3, 0xFBEDD3, 0xFDF0D7, 0xFEF9F0, 0x000000, 0x000000, clHighlight, kKept},
    {0xF5E7DC, 0xF5E7DC, 0xFBF5EB, 0xFBF5EB, 0x998373, 0x998373, clNone, kKept},
    {0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, 0x000000, 0xFFFFFF, clHighlight, kKept},
    {0xF6E9DC, 0xF6E9DC, 0xF5EFE9, 0xF5EFE9, 0x5B391E, 0x5B391E, 0xF6E9DC, 0xF5EFE9},
    {0xF2EFED, 0xF2EFED, 0xF7F5F3, 0xF7F5F3, 0x675F58, 0x675F58, 0xF2EFED, 0xF2EFED},
    {0xA7A7A7, 0xA7A7A7, 0xB7B7B7, 0xB7B7B7, 0x242424, 0x242424, 0xA7A7A7, 0xB7B7B7},
};

// TabAppearance: background, selected and hot colours.
constexpr TColorWriter kTabFillWriters[] = {
    QV_PRESET_WRITER(TabAppearance()->BackGround()->SetColor),
    QV_PRESET_WRITER(TabAppearance()->BackGround()->SetColorTo),
    QV_PRESET_WRITER(TabAppearance()->SetColorSelected),
    QV_PRESET_WRITER(TabAppearance()->SetColorSelectedTo),
    QV_PRESET_WRITER(TabAppearance()->SetColorMirrorSelected),
    QV_PRESET_WRITER(TabAppearance()->SetColorMirrorSelectedTo),
    QV_PRESET_WRITER(TabAppearance()->SetColorHot),
    QV_PRESET_WRITER(TabAppearance()->SetColorHotTo),
    QV_PRESET_WRITER(TabAppearance()->SetColorMirrorHot),
    QV_PRESET_WRITER(TabAppearance()->SetColorMirrorHotTo),
};
// Each row is ten cells over two lines: the background pair, four selected colours, then four hot
// ones. The last row uses 0xCFCFCF for the background and for the whole selected fill, so in that
// scheme the fill alone does not set a selected tab apart.
constexpr TColorCell kTabFillRows[kClassicSchemeCount][10] = {
    {0xE4AE88, 0xFADAC4, 0xFCDCC4, 0xFAF1E9, 0xFAF1E9, 0xF6EAE0, 0xCCF4FF, 0xCCF4FF, 0xCCF4FF,
     0x91D0FF},
    {0xE6D8D8, 0xE6D8D8, 0x927476, 0xF7F3F3, 0xE6D8D8, 0xF7F3F3, 0xCCF4FF, 0xCCF4FF, 0xCCF4FF,
     0x91D0FF},
    {0x8CC0B1, 0xCFF0EA, 0x8CC0B1, 0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0xCCF4FF, 0xCCF4FF, 0xCCF4FF,
     0x91D0FF},
    {0xC9D1D5, 0xFFFFFF, 0xC9D1D5, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xCCF4FF, 0xCCF4FF, 0xCCF4FF,
     0x91D0FF},
    {0xFFDBBF, clNone, 0xFEF6F0, 0xFAF1E9, 0xFAF1E9, 0xF6EAE0, 0xDDE5E4, 0xFFDEC5, 0xD5DFDD,
     0xA3D3E1},
    {0x535353, 0x3A3A3A, 0xEFEEED, 0xEFEEED, 0xD2D2CE, 0xD2D2CE, 0x5B7078, 0x959697, 0x43575F,
     0x18AEED},
    {clBtnFace, clBtnFace, 0xFFFFFF, clBtnFace, clBtnFace, clBtnFace, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6,
     0xEFD3C6},
    {0x859D9D, 0xADC4C4, 0xADC4C4, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xCCF4FF, 0xCCF4FF, 0xCCF4FF,
     0x91D0FF},
    {0xDDD4D0, clNone, 0xF6F6F6, 0xF6F6F6, 0xF6F6F6, 0xEFE6E1, 0xDDE5E4, 0xFFDEC5, 0xD5DFDD,
     0xA3D3E1},
    {0xFFFDF9, 0xFFFAF0, 0xFEF9F0, 0xFDF0D7, 0xFDF0D7, 0xFEF9F0, 0xFFFDF9, 0xFFFAF0, 0xFFFAF0,
     0xFFFDF9},
    {0xF5E9DF, 0xF5E9DF, 0xFFFDFB, 0xFFFDFB, 0xFFFDFB, 0xFFFDFB, 0xF9F0EA, 0xF9F0EA, 0xF9F0EA,
     0xF9F0EA},
    {clBtnFace, clBtnFace, clHighlight, clHighlight, clHighlight, clHighlight, 0xC0C0C0, 0xC0C0C0,
     0xC0C0C0, 0xC0C0C0},
    {0xFAF4ED, 0xFEFCFA, 0xFFFAF5, 0xFFFAF5, 0xFFFAF5, 0xFFFAF5, 0xFAF4ED, 0xFEFCF7, 0xFEFCFA,
     0xFEFCFA},
    {0xFAF4ED, 0xFEFCFA, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xFFFFFE,
     0xFFFFFE},
    {0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0x999086, 0x999086, 0x999086,
     0x585B5D},
};

// TabAppearance: borders and text; BorderColorHot is a plain field.
constexpr TColorWriter kTabBorderWriters[] = {
    QV_PRESET_WRITER(TabAppearance()->SetBorderColor),
    QV_PRESET_WRITER(TabAppearance()->SetBorderColorHot),
    QV_PRESET_WRITER(TabAppearance()->SetBorderColorSelected),
    QV_PRESET_WRITER(TabAppearance()->SetBorderColorSelectedHot),
    QV_PRESET_WRITER(TabAppearance()->SetTextColor),
    QV_PRESET_WRITER(TabAppearance()->SetTextColorHot),
    QV_PRESET_WRITER(TabAppearance()->SetTextColorSelected),
};
// Four border colours, then three text colours. The text has to contrast with the same row of
// kTabFillRows: the sixth row has white text over 0x535353 but black when selected over 0xEFEEED,
// and the twelfth goes the other way, black over clBtnFace and white over clHighlight. Change the
// two tables together.
constexpr TColorCell kTabBorderRows[kClassicSchemeCount][7] = {
    {clNone, clHighlight, 0x000000, 0x60CCF9, 0x000000, 0x000000, 0x000000},
    {clNone, 0x927476, 0x927476, 0x60CCF9, 0x000000, 0x000000, 0x000000},
    {clNone, 0x000000, 0x000000, 0x60CCF9, 0x000000, 0x000000, 0x000000},
    {clNone, 0xE3B28D, 0x000000, 0x60CCF9, 0x000000, 0x000000, 0x000000},
    {clNone, 0xEABC99, 0xE3B28D, 0x60CCF9, 0x8B4215, 0x8B4215, 0x8B4215},
    {clNone, 0x969C9E, 0xE3B28D, 0x60CCF9, 0xFFFFFF, 0xFFFFFF, 0x000000},
    {clNone, clHighlight, 0x000000, clHighlight, 0x000000, 0x000000, 0x000000},
    {clNone, 0xC0C0C0, 0x000000, 0x60CCF9, 0xFFFFFF, 0x000000, 0x000000},
    {clNone, 0xC1BEBD, 0xC1BFBD, 0x60CCF9, 0x5C534C, 0x5C534C, 0x5C534C},
    {0xFCF2DA, 0xFEDF9A, 0xFEDF9A, clHighlight, 0x000000, 0x000000, 0x000000},
    {0xDBC9BA, 0x00B7FF, 0xDBC9BA, 0x00B7FF, 0x5B391E, 0x5B391E, 0x8B4215},
    {0x808080, 0x808080, clHighlight, 0x808080, 0x000000, 0x000000, 0xFFFFFF},
    {0xC7B29F, 0xBAB5B1, 0xDBC9B8, 0xDBC9B8, 0x5B391E, 0x5B391E, 0x5B391E},
    {0xD2CDC8, 0xBAB5B1, 0xBFBAB6, 0xBAB5B1, 0x615F5E, 0x675F58, 0x675F58},
    {0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0xFFFFFF, 0xF4F4F4, 0x000000},
};

// TabAppearance: shadow and highlights, all plain fields.
constexpr TColorWriter kTabShadowWriters[] = {
    QV_PRESET_WRITER(TabAppearance()->SetShadowColor),
    QV_PRESET_WRITER(TabAppearance()->SetHighLightColor),
    QV_PRESET_WRITER(TabAppearance()->SetHighLightColorHot),
    QV_PRESET_WRITER(TabAppearance()->SetHighLightColorSelected),
    QV_PRESET_WRITER(TabAppearance()->SetHighLightColorSelectedHot),
    QV_PRESET_WRITER(TabAppearance()->SetHighLightColorDown),
};
// kKept and clNone are not interchangeable: kKept stands where a row has no colour to give, as for
// HighLightColor in five of the rows, while clNone is itself a colour value, as in the five
// highlights of the eleventh row.
constexpr TColorCell kTabShadowRows[kClassicSchemeCount][6] = {
    {0xA3673F, 0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0xBCADA7, 0xF0EAEA, 0xF7F4F3, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0x648C82, 0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0xA1A7AA, 0xFFFABF, 0xF7F4F3, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0xE8C7AE, 0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0x000000, 0x959899, 0x959899, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0xA4BCBF, 0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0x648C82, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0x808080},
    {0xD6CDC9, 0xFFFABF, 0xF7F4F3, 0x63CCF8, 0xBDFFFF, 0xFFFBD0},
    {0xFBEDD3, kKept, 0xFEDF9A, 0xFAE9C6, 0xFCF2DA, 0xFEF8EC},
    {0xF5E7DC, clNone, clNone, clNone, clNone, clNone},
    {0x808080, kKept, 0x808080, clBtnFace, clHighlight, clHighlight},
    {0xC7B29F, kKept, 0xFDF6EF, 0xC7B29F, 0xF0DAC7, 0xF6E7D9},
    {0xBFBAB6, kKept, 0xFFFFFE, 0xD2CDC8, 0xEDE5E0, 0xF5F4F2},
    {0xBEBEBE, kKept, 0x999086, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
};

// PageAppearance; ShadowColor and HighLightColor are plain fields.
constexpr TColorWriter kPageWriters[] = {
    QV_PRESET_WRITER(PageAppearance()->SetColor),
    QV_PRESET_WRITER(PageAppearance()->SetColorTo),
    QV_PRESET_WRITER(PageAppearance()->SetColorMirror),
    QV_PRESET_WRITER(PageAppearance()->SetColorMirrorTo),
    QV_PRESET_WRITER(PageAppearance()->SetBorderColor),
    QV_PRESET_WRITER(PageAppearance()->SetShadowColor),
    QV_PRESET_WRITER(PageAppearance()->SetHighLightColor),
};
// Two fill pairs, then border, shadow and highlight. The rows of the Office 2010 schemes have a
// second use: WriteOffice2010Groups copies the page appearance they fill into the contextual
// groups, so an edit there changes both.
constexpr TColorCell kPageRows[kClassicSchemeCount][7] = {
    {0xFADAC4, 0xFADAC4, 0xF9D2B9, 0xFDE8D7, 0xE3B28D, 0xCD9D7A, 0xFDF9CE},
    {0xEBDEDE, 0xEBDEDE, 0xE3D2D2, 0xF4EFEF, 0x927476, 0xB59FA2, 0xEFDCCF},
    {0xB9EAE1, 0xB9EAE1, 0xA6E3D9, 0xCFF0EA, 0x8CC0B1, 0x85BCAB, 0xB9EAE1},
    {0xDFE3E6, 0xDFE3E6, 0xCAD2D6, 0xFAFAFB, 0x000000, 0xB9BDBF, 0x768A92},
    {0xF3E5DA, 0xF0DED0, 0xEDD9C8, 0xFFF4E3, 0xE3B28D, 0xC4AA96, 0xFDF9CE},
    {0xE0DBD7, 0xCFC7C2, 0xC6BCB5, 0xF0F0E7, 0xB4B0AE, 0x505050, 0xECEBE7},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x000000, 0x99A8AC, 0x000000},
    {0xD2E6E8, 0xD2E6E8, 0xC5DDE0, 0xFBFDFD, 0x000000, 0x6B9191, 0x768A92},
    {0xF8F4F1, 0xF0E8E3, 0xE8DED9, 0xF7F6EF, 0xC1BFBD, 0xABA49E, 0xECEBE7},
    {0xFEF9F0, 0xFEF9F0, 0xFDF0D7, 0xFEF9F0, 0xFCF2DA, 0xCCCCCC, 0xFCF2DA},
    {0xFFFDFB, 0xF9EFE5, 0xF9EFE5, 0xF5E7DC, 0xDBC9BA, 0xC0C0C0, clNone},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x808080, 0x808080, 0xC0C0C0},
    {0xFFFAF5, 0xFAEFE5, 0xFAEFE5, 0xF6E9DC, 0xC7B29F, 0xE6D1BF, 0xCCB9A9},
    {0xFFFFFE, 0xFFFFFE, 0xFFFFFE, 0xF2EFED, 0xF2EFED, 0x808080, 0xC0C0C0},
    {0xCFCFCF, 0xCFCFCF, 0xCFCFCF, 0xA7A7A7, 0x6D6D6D, 0x808080, 0xC0C0C0},
};

// PagerCaption.
constexpr TColorWriter kPagerCaptionWriters[] = {
    QV_PRESET_WRITER(PagerCaption()->SetColor),
    QV_PRESET_WRITER(PagerCaption()->SetColorTo),
    QV_PRESET_WRITER(PagerCaption()->SetColorMirror),
    QV_PRESET_WRITER(PagerCaption()->SetColorMirrorTo),
    QV_PRESET_WRITER(PagerCaption()->SetBorderColor),
};
// Ten of the fifteen rows repeat one colour in all four fill cells. These captions stay flat even
// though WritePageGradients gives them a vertical gradient; a visible fade needs differing cells,
// as in the sixth row.
constexpr TColorCell kPagerCaptionRows[kClassicSchemeCount][5] = {
    {0xE4AE88, 0xE4AE88, 0xE4AE88, 0xE4AE88, 0xF0CAAE},
    {0xE6D8D8, 0xE6D8D8, 0xE6D8D8, 0xE6D8D8, 0xE6D8D8},
    {0x8CC0B1, 0x8CC0B1, 0x8CC0B1, 0x8CC0B1, 0x8CC0B1},
    {0x808080, 0x859D9D, 0x859D9D, 0xC9D1D5, 0xF0CAAE},
    {0xECE7E2, 0xEDE5DE, 0xECE1D8, 0xEFEBDF, 0xF0CAAE},
    {0x524743, 0x4A403C, 0x30302F, 0x3E3E3E, 0x000000},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x000000},
    {0x859D9D, 0x859D9D, 0x859D9D, 0x859D9D, 0xF0CAAE},
    {0xEBE8E7, 0xD1CDCA, 0xCAC1BA, 0xF7EEE9, 0x989898},
    {0xFEF9F0, 0xFEF9F0, 0xFEF9F0, 0xFEF9F0, 0xFCF2DA},
    {0xF5E9DF, 0xF5E9DF, 0xF5E9DF, 0xF5E9DF, 0xDBC9BA},
    {clBtnFace, clBtnFace, clBtnFace, clBtnFace, 0x808080},
    {0xFFFAF5, 0xEAD3BF, 0xEAD3BF, 0xEAD3BF, 0xC7B29F},
    {0xD4CFCB, 0xD4CFCB, 0xD4CFCB, 0xD4CFCB, 0xD2CDC8},
    {0x656565, 0x656565, 0x656565, 0x656565, 0x6D6D6D},
};

// QATAppearance.
constexpr TColorWriter kQATWriters[] = {
    QV_PRESET_WRITER(QATAppearance()->SetColor),
    QV_PRESET_WRITER(QATAppearance()->SetColorTo),
    QV_PRESET_WRITER(QATAppearance()->SetBorderColor),
    QV_PRESET_WRITER(QATAppearance()->SetFullSizeColor),
    QV_PRESET_WRITER(QATAppearance()->SetFullSizeColorTo),
    QV_PRESET_WRITER(QATAppearance()->SetFullSizeBorderColor),
};
// The first three cells colour the bar in its normal form, the last three in its full-size form.
// In the first three rows the full-size cells equal the pager caption fill of kPagerCaptionRows,
// 0xE4AE88 in the first, so the two blend; keep them in step when changing either.
constexpr TColorCell kQATRows[kClassicSchemeCount][6] = {
    {0xFDEADA, 0xE4AE88, 0x913500, 0xE4AE88, 0xE4AE88, 0xE4AE88},
    {0xECE2E1, 0xB39698, 0x927476, 0xE6D8D8, 0xE6D8D8, 0xE6D8D8},
    {0xCFF0EA, 0x8CC0B1, 0x6B7760, 0x8CC0B1, 0x8CC0B1, 0x8CC0B1},
    {0xFFFFFF, 0xC9D1D5, 0x828F92, 0x808080, 0x859D9D, 0x828F92},
    {0xF4E7DE, 0xEED8C9, 0xD5B39A, 0xEDCDB2, 0xEAC5AA, 0xCDA17E},
    {0x847E7B, 0x474747, 0x292929, 0x8F8D8A, 0x8F8D8A, 0xCECCCB},
    {clBtnFace, clBtnFace, 0x808080, clBtnFace, clBtnFace, 0x808080},
    {0xF5F9FA, 0xA8C0C0, 0x828F92, 0x859D9D, 0x859D9D, 0x828F92},
    {0xE7DCD5, 0xF4F4EE, 0x939291, 0xE6DED9, 0xE6DED9, 0xF3EFED},
    {0xFDF8F1, 0xFCEFD5, 0xFEDF9A, 0xFCEFD5, 0xFCEFD5, 0xFCEFD5},
    {0xF5E9DF, 0xF5E9DF, 0xD2BFB2, 0xF5E9DF, 0xF5E9DF, 0xD2BFB2},
    {clBtnFace, clBtnFace, 0x808080, clBtnFace, clBtnFace, clBtnFace},
    {0xFDF6EF, 0xF0DAC7, 0xC7B29F, 0xFDF6EF, 0xF0DAC7, 0xC7B29F},
    {0xFFFFFF, 0xEDE5E0, 0xD2CDC8, 0xFFFFFF, 0xEDE5E0, 0xD2CDC8},
    {0xBFBFBF, 0x919191, 0x6D6D6D, 0xBFBFBF, 0x919191, 0x6D6D6D},
};

// GroupAppearance itself.
constexpr TColorWriter kGroupWriters[] = {
    QV_PRESET_WRITER(GroupAppearance()->SetTextColor),
    QV_PRESET_WRITER(GroupAppearance()->SetColor),
    QV_PRESET_WRITER(GroupAppearance()->SetColorTo),
    QV_PRESET_WRITER(GroupAppearance()->SetColorMirror),
    QV_PRESET_WRITER(GroupAppearance()->SetColorMirrorTo),
    QV_PRESET_WRITER(GroupAppearance()->SetBorderColor),
};
// The group tables hold twelve rows against the fifteen of the tables above. The Office 2010
// schemes have no row here and must not be used as an index; WriteClassicRibbonSide sends them to
// WriteOffice2010Groups instead.
constexpr TColorCell kGroupRows[kGroupSchemeCount][6] = {
    {0x000000, 0xFDEADA, 0xF1DECC, 0xF1DECC, 0xFDEADA, 0xC2C2C2},
    {0xFFFFFF, 0xC8B2B3, 0x927476, 0x927476, 0x927476, 0xC2C2C2},
    {0x000000, 0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0xC2C2C2},
    {0xFFFFFF, 0xB59285, 0xB59285, 0xB59285, 0xB59285, 0xFFFFFF},
    {0x8B4215, 0xF1DECC, 0xD8E2E1, 0xD8E2E1, 0xA5E1E9, 0xC2C2C2},
    {0xFFFFFF, 0x43575F, 0x373E40, 0x43575F, 0x18AEED, 0x877B73},
    {0x000000, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, clHighlight},
    {0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFDDBB, 0xFFFFFF},
    {0x5C534C, 0xD1CDCA, 0xC3DEE0, 0xE3E2E1, 0x1BE5FE, 0xB7AFAC},
    {0x000000, 0xF7DAA2, 0xF7DAA2, 0xF7DAA2, 0xF7DAA2, 0xF7DAA2},
    {0x5B391E, 0x00B7FF, 0x00B7FF, 0x00B7FF, 0x00B7FF, 0x00B7FF},
    {0x000000, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0x808080},
};

// GroupAppearance.TabAppearance: hot and selected colours.
constexpr TColorWriter kGroupTabFillWriters[] = {
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorHot),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorHotTo),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorMirrorHot),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorMirrorHotTo),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorSelected),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorSelectedTo),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorMirrorSelected),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetColorMirrorSelectedTo),
};
// The hot colours come before the selected ones, the reverse of kTabFillRows, and there is no
// background pair, so cells cannot be carried over by position. Six rows are identical: the first
// four, the eighth and the tenth.
constexpr TColorCell kGroupTabFillRows[kGroupSchemeCount][8] = {
    {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0x91D0FF, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0x91D0FF, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0x91D0FF, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0x91D0FF, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0xDDE5E4, 0xFFDEC5, 0xD5DFDD, 0xA3D3E1, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0x5B7078, 0x959697, 0x43575F, 0x18AEED, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6},
    {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0x91D0FF, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0xDCE1E0, 0x9CDADF, 0x9CDADF, 0x63E2ED, 0x9FF5FF, 0xB8F7FF, 0xB8F7FF, 0xD0F9FE},
    {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0x91D0FF, 0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    {0xF9F0EA, 0xF9F0EA, 0xF9F0EA, 0xF9F0EA, 0xFFFDFB, 0xFFFDFB, 0xFFFDFB, 0xFFFDFB},
    {0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, clHighlight, clHighlight},
};

// GroupAppearance.TabAppearance: borders and text (BorderColorHot a plain field), then the two
// gradient kinds.
constexpr TColorWriter kGroupTabBorderWriters[] = {
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetBorderColor),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetBorderColorHot),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetBorderColorSelected),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetBorderColorSelectedHot),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetTextColor),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetTextColorHot),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetTextColorSelected),
};
// One scheme's border and text colours together with the two gradient kinds of the group's tab, so
// that a single lookup in WriteGroupRows yields them all.
struct TGroupTabBorderRow {
    // In the order of kGroupTabBorderWriters: four borders, then three text colours.
    TColorCell colors[7];
    // Written only when it holds a value; an empty one leaves the tab's present gradient alone.
    std::optional<TGDIPGradient> gradient;
    // Tested apart from gradient, so a row can set one kind and not the other.
    std::optional<TGDIPGradient> gradientMirror;
};
// Indexed by scheme like the other group tables. Three rows use ggRadial for both kinds; the
// eleventh sets only the first kind and has kKept for the mirror.
constexpr TGroupTabBorderRow kGroupTabBorderRows[kGroupSchemeCount] = {
    {{clHighlight, clHighlight, 0xA0BFCC, 0xA0BFCC, 0x000000, 0x000000, 0x000000},
     ggVertical,
     ggVertical},
    {{0x927476, 0x927476, 0xA0BFCC, 0xA0BFCC, 0x000000, 0x000000, 0x000000},
     ggVertical,
     ggVertical},
    {{clNone, 0x000000, 0xA0BFCC, 0xA0BFCC, 0x000000, 0x000000, 0x000000}, ggVertical, ggVertical},
    {{clHighlight, clHighlight, 0xA0BFCC, 0xA0BFCC, 0x000000, 0x000000, 0x000000},
     ggVertical,
     ggVertical},
    {{0xA0BFCC, 0xA0BFCC, 0xA0BFCC, 0xA0BFCC, 0x8B4215, 0x8B4215, 0x8B4215}, ggRadial, ggRadial},
    {{0xA0BFCC, 0x969C9E, 0xA0BFCC, 0xA0BFCC, 0xFFFFFF, 0xFFFFFF, 0x8B4215}, ggRadial, ggRadial},
    {{clHighlight, clHighlight, 0x000000, clHighlight, 0x000000, 0x000000, 0x000000},
     ggVertical,
     ggVertical},
    {{clHighlight, clHighlight, 0xA0BFCC, 0xA0BFCC, 0xFFFFFF, 0x000000, 0x000000},
     ggVertical,
     ggVertical},
    {{0xA0BFCC, 0xC1BEBD, 0xAEC6C9, 0xA0BFCC, 0x5C534C, 0x5C534C, 0x5C534C}, ggRadial, ggRadial},
    {{clHighlight, clHighlight, 0xA0BFCC, 0xA0BFCC, 0x000000, 0x000000, 0x000000},
     ggVertical,
     ggVertical},
    {{0xDBC9BA, 0x00B7FF, 0x00B7FF, 0x00B7FF, 0x5B391E, 0x5B391E, 0x8B4215}, ggVertical, kKept},
    {{0x808080, 0x808080, 0x808080, 0x808080, 0x000000, 0x000000, 0xFFFFFF},
     ggVertical,
     ggVertical},
};

// GroupAppearance.TabAppearance: shadow and highlights, plain fields; four schemes only.
constexpr TColorWriter kGroupTabShadowWriters[] = {
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetShadowColor),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetHighLightColor),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetHighLightColorHot),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetHighLightColorSelected),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetHighLightColorSelectedHot),
    QV_PRESET_WRITER(GroupAppearance()->TabAppearance()->SetHighLightColorDown),
};
// Carries its own scheme as a key, since the table covers only some schemes and cannot be indexed
// by scheme value.
struct TGroupTabShadowRow {
    // Compared with the wanted scheme by WriteGroupTabShadows.
    TClassicScheme scheme;
    // In the order of kGroupTabShadowWriters: the shadow, then five highlights.
    TColorCell colors[6];
};
// The order of the rows does not matter, but a scheme should appear once: the search does not stop
// at a match, so a later duplicate would overwrite the earlier row. The colours repeat four rows
// of kTabShadowRows, which makes contextual and ordinary tabs match; change both places together.
constexpr TGroupTabShadowRow kGroupTabShadowRows[] = {
    {csOffice2007Luna, {0xE8C7AE, 0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0}},
    {csOffice2007Obsidian, {0x000000, 0x959899, 0x959899, 0x63CCF8, 0xBDFFFF, 0xFFFBD0}},
    {csWindowsXP, {0xA4BCBF, 0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0}},
    {csWindows7, {0xF5E7DC, clNone, clNone, clNone, clNone, clNone}},
};

// GroupAppearance.PageAppearance (ShadowColor and HighLightColor plain fields); its gradient
// kinds are ggVertical in every scheme.
constexpr TColorWriter kGroupPageWriters[] = {
    QV_PRESET_WRITER(GroupAppearance()->PageAppearance()->SetColor),
    QV_PRESET_WRITER(GroupAppearance()->PageAppearance()->SetColorTo),
    QV_PRESET_WRITER(GroupAppearance()->PageAppearance()->SetColorMirror),
    QV_PRESET_WRITER(GroupAppearance()->PageAppearance()->SetColorMirrorTo),
    QV_PRESET_WRITER(GroupAppearance()->PageAppearance()->SetBorderColor),
    QV_PRESET_WRITER(GroupAppearance()->PageAppearance()->SetShadowColor),
    QV_PRESET_WRITER(GroupAppearance()->PageAppearance()->SetHighLightColor),
};
// Nine of the twelve rows have kKept for shadow and highlight. The eleventh equals the eleventh
// row of kPageRows cell for cell, so that scheme's contextual pages look like its ordinary ones.
constexpr TColorCell kGroupPageRows[kGroupSchemeCount][7] = {
    {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, kKept, kKept},
    {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, kKept, kKept},
    {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, kKept, kKept},
    {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, kKept, kKept},
    {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, 0xC4AA96, 0xFDF9CE},
    {0xECF8FD, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, 0x000000, 0xECEBE7},
    {0xEFD3C6, clBtnFace, clBtnFace, clBtnFace, 0x000000, kKept, kKept},
    {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, kKept, kKept},
    {0xC8F8FF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xC2C2C2, kKept, kKept},
    {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2, kKept, kKept},
    {0xFFFDFB, 0xF9EFE5, 0xF9EFE5, 0xF5E7DC, 0xDBC9BA, 0xC0C0C0, clNone},
    {0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0x808080, kKept, kKept},
};

// GroupAppearance.ToolBarAppearance.
constexpr TColorWriter kGroupToolBarWriters[] = {
    QV_PRESET_WRITER(GroupAppearance()->ToolBarAppearance()->Color()->SetColor),
    QV_PRESET_WRITER(GroupAppearance()->ToolBarAppearance()->Color()->SetColorTo),
    QV_PRESET_WRITER(GroupAppearance()->ToolBarAppearance()->SetBorderColor),
    QV_PRESET_WRITER(GroupAppearance()->ToolBarAppearance()->ColorHot()->SetColor),
    QV_PRESET_WRITER(GroupAppearance()->ToolBarAppearance()->ColorHot()->SetColorTo),
    QV_PRESET_WRITER(GroupAppearance()->ToolBarAppearance()->SetBorderColorHot),
};
// Fill pair and border for the normal state, then the same three for the hot state. Eight rows
// share the normal colours 0xECF8FD, 0xF9F9F9 and 0xCCD1D3, so those schemes differ at most in the
// hot half.
constexpr TColorCell kGroupToolBarRows[kGroupSchemeCount][6] = {
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xEEF4F5, 0xFDFBFA, 0xC7C7C7},
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xF7F3F3, 0xE6D8D8, 0xC7C7C7},
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xE4F1F2, 0xE4F1F2, 0xC7C7C7},
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xEEF4F5, 0xFDFBFA, 0xC7C7C7},
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xEEF4F5, 0xFDFBFA, 0xC7C7C7},
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xEEF4F5, 0xFDFBFA, 0xC7C7C7},
    {clBtnFace, clBtnFace, 0x000000, 0xEFD3C6, 0xEFD3C6, clHighlight},
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xEEF4F5, 0xFDFBFA, 0xC7C7C7},
    {0xF2FCFD, 0xFFFFFF, 0xB3C2C4, 0xF7FDFE, 0xFEFEFE, 0xB3C2C4},
    {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xEEF4F5, 0xFDFBFA, 0xC7C7C7},
    {0xFFFDFB, 0xF5E7DC, 0xD2BEB0, 0xFFFDFB, 0xFBF5EB, 0xD2BEB0},
    {clBtnFace, clBtnFace, 0x808080, clBtnFace, clBtnFace, 0x808080},
};

// GroupAppearance.CaptionAppearance.
constexpr TColorWriter kGroupCaptionWriters[] = {
    QV_PRESET_WRITER(GroupAppearance()->CaptionAppearance()->SetCaptionColor),
    QV_PRESET_WRITER(GroupAppearance()->CaptionAppearance()->SetCaptionColorTo),
    QV_PRESET_WRITER(GroupAppearance()->CaptionAppearance()->SetCaptionColorHot),
    QV_PRESET_WRITER(GroupAppearance()->CaptionAppearance()->SetCaptionColorHotTo),
    QV_PRESET_WRITER(GroupAppearance()->CaptionAppearance()->SetCaptionTextColor),
    QV_PRESET_WRITER(GroupAppearance()->CaptionAppearance()->SetCaptionTextColorHot),
};
// Two columns fewer than kCaptionRows, because the caption borders of a group are not table
// driven: WriteWindows7GroupExtras sets them for csWindows7, and the Office 2010 groups take over
// the styler's caption appearance.
constexpr TColorCell kGroupCaptionRows[kGroupSchemeCount][6] = {
    {0xF2DAC2, 0xF0D9C1, 0xFFE0C8, 0xFFEDD6, 0x000000, 0x000000},
    {0xE6D8D8, 0xE6D8D8, 0xCCF4FF, 0x91D0FF, 0x000000, 0x000000},
    {0xF2DAC2, 0xF0D9C1, 0xCCF4FF, 0x91D0FF, 0x000000, 0x000000},
    {0xD9E9EC, 0xD9E9EC, 0xC9D1D5, 0xC9D1D5, 0x000000, 0x000000},
    {0xF2DAC2, 0xF0D9C1, 0xFFE0C8, 0xFFEDD6, 0xAA6A3E, 0xAA6A3E},
    {0xB8B8B6, 0xA0A09E, 0xAAAAA9, 0x6E6E6D, 0xFFFFFF, 0xFFFFFF},
    {0xF2DAC2, 0xF2DAC2, 0xF2DAC2, 0xF2DAC2, 0x000000, 0x000000},
    {0xD9E9EC, 0xD9E9EC, 0xDFEDF0, 0xDFEDF0, 0x000000, 0x000000},
    {0xEFE3DF, 0xD1C7C3, 0xEEE2DE, 0xC7B9B3, 0x595453, 0x595453},
    {0xF2DAC2, 0xF0D9C1, 0xFFE0C8, 0xFFEDD6, 0x000000, 0x000000},
    {0xF5E7DC, 0xF5E7DC, 0xFBF5EB, 0xFBF5EB, 0x998373, 0x998373},
    {0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, 0x000000, 0xFFFFFF},
};

// Names its schemes one by one, so it does not depend on their order in the enum, unlike
// IsOffice2010Scheme.
bool IsOffice2007Scheme(TClassicScheme Scheme) {
    return Scheme == csOffice2007Luna || Scheme == csOffice2007Obsidian ||
           Scheme == csOffice2007Silver;
}

// Relies on the enum order: every value from csOffice2010Blue upwards counts. A scheme appended at
// the end would be treated as Office 2010 and get the computed groups instead of rows in the group
// tables.
bool IsOffice2010Scheme(TClassicScheme Scheme) {
    return Scheme >= csOffice2010Blue;
}

// The one colour of the tabs' disabled fill in three families; the others fade white into
// silver.
std::optional<TColor> TabDisabledFillOf(TClassicScheme Scheme) {
    // WriteWindows7GroupExtras writes this same grey for the contextual tabs; the two places have
    // to agree for both kinds of tab to look alike.
    if (Scheme == csWindows7) {
        return 0xF5F5F5;
    }
    if (Scheme == csTerminal) {
        return 0x808080;
    }
    if (IsOffice2010Scheme(Scheme)) {
        return 0xF2F2F2;
    }
    // An empty result tells WriteTabExtras to use its pair of two different colours.
    return std::nullopt;
}

// Upper starts both the main and the mirror part and Lower ends both, so two different colours
// fade twice: 0xFFFFFF and 0xC0C0C0 run from white to silver in each part. Passing the same colour
// twice gives a flat fill.
void WriteTabDisabledFill(TCustomTabAppearance& Tab, TColor Upper, TColor Lower) {
    Tab.SetColorDisabled(Upper);
    Tab.SetColorMirrorDisabled(Upper);
    Tab.SetColorDisabledTo(Lower);
    Tab.SetColorMirrorDisabledTo(Lower);
}

// Only the hot state varies between schemes. The selected and disabled kinds are fixed to
// ggVertical here, so a caller wanting another kind for them would have to set it afterwards.
void WriteTabStateGradients(TCustomTabAppearance& Tab, TGDIPGradient Hot, TGDIPGradient MirrorHot) {
    Tab.SetGradientSelected(ggVertical);
    Tab.SetGradientMirrorSelected(ggVertical);
    Tab.SetGradientDisabled(ggVertical);
    Tab.SetGradientMirrorDisabled(ggVertical);
    Tab.SetGradientHot(Hot);
    Tab.SetGradientMirrorHot(MirrorHot);
}

// Fills the normal state, which kTabFillRows and kGroupTabFillRows do not cover. Both callers use
// it for csWindows7 only.
void WriteWhiteTabFill(TCustomTabAppearance& Tab) {
    Tab.SetColor(0xFFFFFF);
    Tab.SetColorTo(0xFFFFFF);
    Tab.SetColorMirror(0xFFFFFF);
    Tab.SetColorMirrorTo(0xFFFFFF);
}

// The tab appearance's writes beside its tables.
void WriteTabExtras(TTabAppearance& Tab, TClassicScheme Scheme) {
    Tab.SetBorderColorDisabled(Scheme == csWindows7 ? 0x808080 : clNone);
    // The lighter grey needs both an Office 2010 scheme and the Windows 8 flag. The flag is read
    // at the moment the scheme is written, so a later change of it shows only after the scheme is
    // applied again.
    Tab.SetTextColorDisabled(IsOffice2010Scheme(Scheme) && GetWindows8Flag() ? 0xC0C0C0 : 0x808080);
    if (const std::optional<TColor> fill = TabDisabledFillOf(Scheme)) {
        // One colour for both ends gives a flat fill: csWindows7 ends up with 0xF5F5F5 in all four
        // cells.
        WriteTabDisabledFill(Tab, *fill, *fill);
    } else {
        WriteTabDisabledFill(Tab, 0xFFFFFF, 0xC0C0C0);
    }
    Tab.SetGradient(ggVertical);
    // The Office 2007 schemes get a radial hot fill, but only csOffice2007Obsidian has it in the
    // mirror part too. For csOffice2007Luna the call passes ggRadial and ggVertical, for
    // csWindows7 ggVertical twice.
    WriteTabStateGradients(Tab, IsOffice2007Scheme(Scheme) ? ggRadial : ggVertical,
                           Scheme == csOffice2007Obsidian ? ggRadial : ggVertical);
    if (Scheme == csOffice2007Obsidian) {
        Tab.BackGround()->SetDirection(gdVertical);
    }
    if (Scheme == csWindows7) {
        // The same colour as this scheme's group tabs get in WriteWindows7GroupExtras.
        Tab.SetBorderColorDown(0xDBC9BA);
        WriteWhiteTabFill(Tab);
    }
}

// Takes the common base type, so it serves the ribbon's page, the contextual page and the pager
// caption alike. It sets only the gradient kinds; the colours come from the tables.
void WritePageGradients(TVistaBackground& Page) {
    Page.SetGradient(ggVertical);
    Page.SetGradientMirror(ggVertical);
}

// The Office 2007 schemes' own caption text colours and system-button colour.
void WriteOffice2007PagerCaption(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme) {
    TVistaTextBackground& caption = *Styler.PagerCaption();
    caption.SetTextColor(0xAA6A3E);
    // White for csOffice2007Obsidian and a mid grey for the other two, while the main text colour
    // above is the same for the whole family.
    caption.SetTextColorExtended(Scheme == csOffice2007Obsidian ? 0xFFFFFF : 0x797069);
    caption.Font()->SetSize(10);
    // The last arm stands for csOffice2007Silver without testing for it. The caller must have
    // checked IsOffice2007Scheme, or another scheme would silently get Silver's colour.
    const TColor sysButton = Scheme == csOffice2007Luna       ? 0xB99A82
                             : Scheme == csOffice2007Obsidian ? 0xB3A69C
                                                              : 0xA59180;
    Styler.SetSysButtonColor(sysButton);
}

// Looks the scheme up by key. Without a matching row nothing is written, and the group tab keeps
// the shadow and highlights it already had.
void WriteGroupTabShadows(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme) {
    for (const TGroupTabShadowRow& row : kGroupTabShadowRows) {
        if (row.scheme == Scheme) {
            WriteColorRow(Styler, kGroupTabShadowWriters, row.colors);
        }
    }
}

// Adds what the group tables have no columns for: the disabled and down colours, the normal fill,
// the state gradients and the caption borders. The tab values match what WriteTabExtras gives the
// ordinary tabs of csWindows7, so a change to one belongs in the other.
void WriteWindows7GroupExtras(TGroupAppearance& Group) {
    TCustomTabAppearance& tab = *Group.TabAppearance();
    tab.SetBorderColorDisabled(0x808080);
    tab.SetBorderColorDown(0xDBC9BA);
    tab.SetTextColorDisabled(0x808080);
    WriteTabDisabledFill(tab, 0xF5F5F5, 0xF5F5F5);
    WriteTabStateGradients(tab, ggVertical, ggVertical);
    WriteWhiteTabFill(tab);
    // clNone is also the normal caption border in the eleventh row of kCaptionRows; here the hot
    // border gets it as well.
    Group.CaptionAppearance()->SetCaptionBorderColor(clNone);
    Group.CaptionAppearance()->SetCaptionBorderColorHot(clNone);
}

// The contextual groups of the schemes before Office 2010, from their own rows.
void WriteGroupRows(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme) {
    // Scheme indexes the group tables without a range check, so it must be below
    // kGroupSchemeCount. WriteClassicRibbonSide ensures this by branching on IsOffice2010Scheme
    // first.
    TGroupAppearance& group = *Styler.GroupAppearance();
    WriteColorRow(Styler, kGroupWriters, kGroupRows[Scheme]);
    // csOffice2007Obsidian is radial in both parts and csOffice2007Silver only in the mirror part;
    // the remaining schemes are vertical throughout.
    group.SetGradient(Scheme == csOffice2007Obsidian ? ggRadial : ggVertical);
    group.SetGradientMirror(
        Scheme == csOffice2007Obsidian || Scheme == csOffice2007Silver ? ggRadial : ggVertical);
    WriteColorRow(Styler, kGroupTabFillWriters, kGroupTabFillRows[Scheme]);
    const TGroupTabBorderRow& border = kGroupTabBorderRows[Scheme];
    WriteColorRow(Styler, kGroupTabBorderWriters, border.colors);
    // The two kinds are tested separately because a row may leave either one empty; dereferencing
    // an empty optional is undefined behaviour.
    if (border.gradient) {
        group.TabAppearance()->SetGradient(*border.gradient);
    }
    if (border.gradientMirror) {
        group.TabAppearance()->SetGradientMirror(*border.gradientMirror);
    }
    WriteGroupTabShadows(Styler, Scheme);
    WriteColorRow(Styler, kGroupPageWriters, kGroupPageRows[Scheme]);
    WritePageGradients(*group.PageAppearance());
    WriteColorRow(Styler, kGroupToolBarWriters, kGroupToolBarRows[Scheme]);
    WriteColorRow(Styler, kGroupCaptionWriters, kGroupCaptionRows[Scheme]);
    // Of the schemes handled here only csWindows7 needs values beyond the tables.
    if (Scheme == csWindows7) {
        WriteWindows7GroupExtras(group);
    }
}

// The Office 2010 contextual groups: orange, with the styler's own tab, page and caption
// colours copied in.
void WriteOffice2010Groups(TAdvToolBarOfficeStyler& Styler) {
    // Reads the styler's tab, page and caption appearances, so those must already hold the new
    // scheme's colours. Run any earlier, it would copy those of the scheme before.
    TGroupAppearance& group = *Styler.GroupAppearance();
    group.SetTextColor(0xFFFFFF);
    // Red FF, green C0, blue 46 in TColor's byte order. The same value in all four cells makes the
    // fill flat, whatever the gradient kinds set below.
    group.SetColor(0x46C0FF);
    group.SetColorTo(0x46C0FF);
    group.SetColorMirror(0x46C0FF);
    group.SetColorMirrorTo(0x46C0FF);
    group.SetGradient(ggVertical);
    group.SetGradientMirror(ggVertical);
    // A deeper orange, red FF, green 75, blue 14. It returns below as the border of hot and
    // selected tabs, which ties them to the group's outline.
    group.SetBorderColor(0x1475FF);
    group.TabAppearance()->Assign(Styler.TabAppearance());
    group.PageAppearance()->Assign(Styler.PageAppearance());
    group.CaptionAppearance()->Assign(Styler.CaptionAppearance());
    TToolBarAppearance& toolBar = *group.ToolBarAppearance();
    const TVistaPageBackground& page = *Styler.PageAppearance();
    // The toolbar runs from the page's first colour to its last one. With the thirteenth row of
    // kPageRows in place that is 0xFFFAF5 to 0xF6E9DC, inside a border of 0xC7B29F.
    toolBar.Color()->SetColor(page.Color());
    toolBar.Color()->SetColorTo(page.ColorMirrorTo());
    toolBar.SetBorderColor(page.BorderColor());
    toolBar.ColorHot()->SetColor(page.Color());
    // The styler's own hot colours are not written by this function or by WriteClassicRibbonSide,
    // so the value used is the one the styler holds on entry; it has to be set for the scheme
    // before the ribbon side is written.
    toolBar.ColorHot()->SetColorTo(Styler.ColorHot()->Mirror()->ColorMirrorTo());
    // These three have to follow the Assign of the tab appearance, which would otherwise replace
    // the orange borders with the ordinary tab's.
    group.TabAppearance()->SetBorderColorHot(0x1475FF);
    group.TabAppearance()->SetBorderColorSelected(0x1475FF);
    group.TabAppearance()->SetBorderColorSelectedHot(0x1475FF);
}

}  // namespace

// Writes the ribbon's own appearances first and the contextual groups last, because the Office
// 2010 groups are derived from the tab, page and caption values written here. Scheme indexes each
// table directly, so a new scheme needs a row at the same position in every one of them.
void WriteClassicRibbonSide(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme) {
    WriteColorRow(Styler, kCaptionWriters, kCaptionRows[Scheme]);
    WriteColorRow(Styler, kTabFillWriters, kTabFillRows[Scheme]);
    WriteColorRow(Styler, kTabBorderWriters, kTabBorderRows[Scheme]);
    WriteColorRow(Styler, kTabShadowWriters, kTabShadowRows[Scheme]);
    // Adds what the tab tables have no columns for, chiefly the disabled state and the gradient
    // kinds.
    WriteTabExtras(*Styler.TabAppearance(), Scheme);
    WriteColorRow(Styler, kPageWriters, kPageRows[Scheme]);
    WritePageGradients(*Styler.PageAppearance());
    WriteColorRow(Styler, kPagerCaptionWriters, kPagerCaptionRows[Scheme]);
    WritePageGradients(*Styler.PagerCaption());
    // The other schemes get no caption text colours, font size or system-button colour from this
    // function.
    if (IsOffice2007Scheme(Scheme)) {
        WriteOffice2007PagerCaption(Styler, Scheme);
    }
    WriteColorRow(Styler, kQATWriters, kQATRows[Scheme]);
    // The sharp curve is only ever switched on here; for the other schemes this function does not
    // touch the setting.
    if (Scheme == csOffice2007Obsidian) {
        TOfficeStylerPresets::StoreQatSharpCurve(Styler, true);
    }
    // This test also guards the shorter group tables: a scheme from csOffice2010Blue upwards must
    // not reach WriteGroupRows, where it would index past their end.
    if (IsOffice2010Scheme(Scheme)) {
        WriteOffice2010Groups(Styler);
    } else {
        WriteGroupRows(Styler, Scheme);
    }
}

}  // namespace AdvToolBar
