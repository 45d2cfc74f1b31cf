// The preset engine of the office styler: the classic schemes as tables of colours, one row
// per scheme and one writer per column, and the Metro presets. Internal to the styler.
#pragma once

#include "office/stylers/OfficeStyler.h"

#include <cstddef>
#include <optional>

namespace AdvToolBar {

// The fifteen classic schemes, in the order of their table rows; bsWindowsXP and bsOfficeXP
// share one. The first twelve write the contextual group colours from their own rows.
enum TClassicScheme : std::uint8_t {
    csOffice2003Blue,
    csOffice2003Silver,
    csOffice2003Olive,
    csOffice2003Classic,
    csOffice2007Luna,
    csOffice2007Obsidian,
    csWindowsXP,
    csWhidbey,
    csOffice2007Silver,
    csWindowsVista,
    csWindows7,
    csTerminal,
    csOffice2010Blue,
    csOffice2010Silver,
    csOffice2010Black,
};

inline constexpr int kClassicSchemeCount = 15;
// Rows of the contextual group tables: the schemes before Office 2010.
inline constexpr int kGroupSchemeCount = 12;

// The scheme of a classic style; not for bsCustom or the Metro styles.
TClassicScheme ClassicSchemeOf(TToolBarStyle Style);

// A table cell: a colour, or kKept where the scheme leaves the property as it was.
using TColorCell = std::optional<TColor>;
inline constexpr std::nullopt_t kKept = std::nullopt;

// Writes one colour through the property's own writer (a plain field where the property has
// no notifying writer).
using TColorWriter = void (*)(TAdvToolBarOfficeStyler& Styler, TColor Value);

#define QV_PRESET_WRITER(Path) [](TAdvToolBarOfficeStyler& S, TColor V) { S.Path(V); }

// Each written cell of a row through its column's writer, left to right.
template <std::size_t N>
void WriteColorRow(TAdvToolBarOfficeStyler& Styler, const TColorWriter (&Writers)[N],
                   const TColorCell (&Row)[N]) {
    for (std::size_t column = 0; column < N; ++column) {
        if (Row[column]) {
            Writers[column](Styler, *Row[column]);
        }
    }
}

// The styler's fields that only the presets write.
struct TOfficeStylerPresets {
    static void StoreAdvStyle(TAdvToolBarOfficeStyler& Styler, TAdvStyle Value) {
        Styler.SetAdvStyle(Value);
    }
    static void StoreQatSharpCurve(TAdvToolBarOfficeStyler& Styler, bool Value) {
        Styler.SetQatSharpCurve(Value);
    }
};

// The toolbar side of a classic scheme: backgrounds, right handle, floating window, grip,
// bevel, toolbar button and glow button colours, then the compact glow appearance.
void WriteClassicToolBarSide(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme);
// The ribbon side: caption, tab, page, pager caption, quick access and contextual groups.
void WriteClassicRibbonSide(TAdvToolBarOfficeStyler& Styler, TClassicScheme Scheme);
// Windows 8 and Office 2013: flat colours; a registered pager gets the tones.
void WriteMetroPreset(TAdvToolBarOfficeStyler& Styler, TToolBarStyle Style);

}  // namespace AdvToolBar
