/*
 * Turns a toolbar style value into its identifier text by indexing a constant table; the result
 * points to a string literal, so callers must not free it.
 */
#include "office/stylers/ToolBarStyles.h"

#include <array>

namespace AdvToolBar {

namespace {

// Entries follow the enum's order because the value is the index: bsCustom is 8 and picks the
// ninth.
constexpr std::array<const char*, kToolBarStyleCount> kToolBarStyleNames{
    "bsOffice2003Blue",  "bsOffice2003Silver",   "bsOffice2003Olive", "bsOffice2003Classic",
    "bsOffice2007Luna",  "bsOffice2007Obsidian", "bsWindowsXP",       "bsWhidbeyStyle",
    "bsCustom",          "bsOffice2007Silver",   "bsOfficeXP",        "bsWindowsVista",
    "bsWindows7",        "bsTerminal",           "bsOffice2010Blue",  "bsOffice2010Silver",
    "bsOffice2010Black", "bsWindows8",           "bsOffice2013White", "bsOffice2013LightGray",
    "bsOffice2013Gray",
};

}  // namespace

const char* ToolBarStyleName(TToolBarStyle Style) {
    return kToolBarStyleNames[Style];
}

}  // namespace AdvToolBar
