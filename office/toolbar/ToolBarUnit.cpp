/*
 * Holds the process-wide message numbers and colour tones; StartToolBarUnit fills them and has to
 * run before the numbers are used.
 */
#include "office/toolbar/ToolBarUnit.h"

#include "office/ribbon/PagerStatusBarLink.h"
#include "platform/ui/Messages.h"

#include <array>
#include <utility>

namespace AdvToolBar {

std::uint16_t WM_TBCOMPACTWINHIDE = 0;
std::uint16_t WM_TBSETAEROVISTA = 0;
std::uint16_t WM_TBPSETIGNOREALT = 0;
std::uint16_t WM_TBFUPDATECONTEXTMENU = 0;
std::uint16_t WM_TBSETMETRO = 0;
std::uint16_t WM_TBSETOFFICE2013 = 0;
std::uint16_t WM_TBSHOWSHORTCUTHINT = 0;

TColorTones CurrentColorTones;
TColorTones AppButtonColorTones;

void StartToolBarUnit() {
    static bool started = false;
    // The flag is set as it is read, so a second call leaves tones applied since the first
    // untouched.
    if (std::exchange(started, true)) {
        return;
    }
    CurrentColorTones = ClearColorTones();
    AppButtonColorTones = ClearColorTones();
    const std::array<std::pair<std::uint16_t*, const char*>, 7> messages{{
        {&WM_TBCOMPACTWINHIDE, "TBCompactWinHide"},
        {&WM_TBSETAEROVISTA, "TBSetAeroVista"},
        {&WM_TBPSETIGNOREALT, "TBPSetIgnoreALT"},
        {&WM_TBFUPDATECONTEXTMENU, "TBFUpdateContextMenu"},
        {&WM_TBSETMETRO, "TBSetMetro"},
        {&WM_TBSETOFFICE2013, "TBSetOffice2013"},
        {&WM_TBSHOWSHORTCUTHINT, "TBShowShortCutHint"},
    }};
    // Windows gives equal strings equal numbers for the whole session, so changing a name cuts the
    // link to modules still using the old one.
    for (const auto& [number, name] : messages) {
        *number = std::uint16_t(RegisterWindowMessage(QLatin1String(name)));
    }
    LinkStatusBarToRibbon();
}

}  // namespace AdvToolBar
