// The 21 ready-made colour schemes of the office toolbar styler and the library style each one
// hands to the ribbon pagers.
#pragma once

#include "gdiplus/AdvStyleIF.h"

#include <cstdint>

namespace AdvToolBar {

enum TToolBarStyle : std::uint8_t {
    bsOffice2003Blue,
    bsOffice2003Silver,
    bsOffice2003Olive,
    bsOffice2003Classic,
    bsOffice2007Luna,
    bsOffice2007Obsidian,
    bsWindowsXP,
    bsWhidbeyStyle,
    bsCustom,
    bsOffice2007Silver,
    bsOfficeXP,
    bsWindowsVista,
    bsWindows7,
    bsTerminal,
    bsOffice2010Blue,
    bsOffice2010Silver,
    bsOffice2010Black,
    bsWindows8,
    bsOffice2013White,
    bsOffice2013LightGray,
    bsOffice2013Gray,
};

inline constexpr int kToolBarStyleCount = 21;

// bsOfficeXP is the XP scheme under a second name; the values after it lost their own slot.
constexpr TAdvStyle LibraryStyleOf(TToolBarStyle Style) {
    if (Style == bsOfficeXP) {
        return tsWindowsXP;
    }
    return Style < bsOfficeXP ? TAdvStyle(Style) : TAdvStyle(Style - 1);
}

// Windows 8 and the three Office 2013 schemes: flat colours, the ribbon coloured by tones.
constexpr bool IsMetroStyle(TToolBarStyle Style) {
    return Style >= bsWindows8;
}

constexpr bool IsOffice2010Style(TToolBarStyle Style) {
    return Style >= bsOffice2010Blue && Style <= bsOffice2010Black;
}

constexpr bool IsOffice2013Style(TToolBarStyle Style) {
    return Style >= bsOffice2013White;
}

// The identifier, "bsOffice2007Luna" ...
const char* ToolBarStyleName(TToolBarStyle Style);

}  // namespace AdvToolBar
