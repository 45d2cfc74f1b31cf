// SystemParametersInfo: the system settings the libraries read (the work area, the non-client
// metrics of the Windows 7 profile) and the menu-animation setting, which is this program's
// own: a change is seen by this program alone and ends with it.
#pragma once

#include "platform/graphics/GdiObjects.h"
#include "platform/ui/Messages.h"

#include <cstdint>

inline constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;
inline constexpr UINT SPI_GETWORKAREA = 0x0030;
inline constexpr UINT SPI_GETMENUANIMATION = 0x1002;
inline constexpr UINT SPI_SETMENUANIMATION = 0x1003;
// fWinIni flags: write the user profile (nothing here keeps one), tell the top-level windows.
inline constexpr UINT SPIF_UPDATEINIFILE = 1;
inline constexpr UINT SPIF_SENDCHANGE = 2;

// The sizes of the platform's structure with and without iPaddedBorderWidth; a caller sets
// cbSize to one of them.
inline constexpr UINT kNonClientMetricsSize = 504;
inline constexpr UINT kNonClientMetricsSizeWithoutPadding = 500;

struct NONCLIENTMETRICS {
    UINT cbSize = kNonClientMetricsSize;
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
    int iPaddedBorderWidth = 0;  // filled only for the larger size
};

// Action SPI_GETWORKAREA: Param points to a RECT. SPI_GETNONCLIENTMETRICS: Param points to a
// NONCLIENTMETRICS whose cbSize is one of the two sizes. SPI_GETMENUANIMATION: Param points to
// an int (0 or 1). SPI_SETMENUANIMATION: Param itself is the value (null: off). With
// SPIF_SENDCHANGE a change sends WM_SETTINGCHANGE (WParam the action) to every form. False for
// another action, a null Param where one is read, or a wrong size.
bool SystemParametersInfo(UINT Action, UINT UiParam, void* Param, UINT WinIni);

// A test hook: the menu-animation setting is Preset while the scope lives, then what it was.
class TMenuAnimationScope {
public:
    explicit TMenuAnimationScope(bool Preset);
    ~TMenuAnimationScope();
    TMenuAnimationScope(const TMenuAnimationScope&) = delete;
    TMenuAnimationScope& operator=(const TMenuAnimationScope&) = delete;

    // The setting now.
    static bool Current();

private:
    bool previous_;
};
