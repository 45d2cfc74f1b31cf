/*
 * Carries out each system-parameter action in its own switch case, which takes Param either as a
 * place to write to or as the value itself. The non-client sizes come mostly from
 * GetSystemMetrics, and one font serves all the font fields. The menu-animation flag is a single
 * variable shared by the get and set actions and the scope class.
 */
#include "platform/ui/SystemParameters.h"

#include "platform/ui/Monitors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowBroadcast.h"

namespace {

// On, as the desktop starts.
bool menuAnimation = true;

// The profile's user-interface font: Segoe UI, 9 points at 96 DPI.
LOGFONT SegoeUiLogFont() {
    LOGFONT font;
    // A negative height gives the character height in pixels: 9 points * 96 / 72 = 12.
    font.lfHeight = -12;
    font.lfFaceName = QStringLiteral("Segoe UI");
    return font;
}

// The profile's menu-bar buttons.
constexpr int kMenuButtonSize = 19;

bool FillNonClientMetrics(NONCLIENTMETRICS* Metrics) {
    if (Metrics == nullptr || (Metrics->cbSize != kNonClientMetricsSize &&
                               Metrics->cbSize != kNonClientMetricsSizeWithoutPadding)) {
        return false;
    }
    // Kept aside because the reset below puts the default 504 into cbSize; a caller that passed
    // 500 gets 500 back.
    const UINT size = Metrics->cbSize;
    const LOGFONT font = SegoeUiLogFont();
    *Metrics = NONCLIENTMETRICS{};
    Metrics->cbSize = size;
    Metrics->iBorderWidth = GetSystemMetrics(SM_CXBORDER);
    Metrics->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    Metrics->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    Metrics->iCaptionWidth = GetSystemMetrics(SM_CYCAPTION);
    Metrics->iCaptionHeight = GetSystemMetrics(SM_CYCAPTION);
    Metrics->lfCaptionFont = font;
    Metrics->iSmCaptionWidth = GetSystemMetrics(SM_CYSMCAPTION);
    Metrics->iSmCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION);
    Metrics->lfSmCaptionFont = font;
    Metrics->iMenuWidth = kMenuButtonSize;
    Metrics->iMenuHeight = kMenuButtonSize;
    Metrics->lfMenuFont = font;
    Metrics->lfStatusFont = font;
    Metrics->lfMessageFont = font;
    return true;
}

}  // namespace

bool SystemParametersInfo(UINT Action, UINT /*UiParam*/, void* Param, UINT WinIni) {
    switch (Action) {
        case SPI_GETWORKAREA:
            if (Param == nullptr) {
                return false;
            }
            *static_cast<RECT*>(Param) = CurrentMonitorLayout().front().WorkArea;
            return true;
        case SPI_GETNONCLIENTMETRICS:
            return FillNonClientMetrics(static_cast<NONCLIENTMETRICS*>(Param));
        case SPI_GETMENUANIMATION:
            if (Param == nullptr) {
                return false;
            }
            *static_cast<int*>(Param) = menuAnimation ? 1 : 0;
            return true;
        case SPI_SETMENUANIMATION:
            // The pointer is not followed: a non-null one means on, even if it points to a 0.
            menuAnimation = Param != nullptr;
            // Sent after the flag is stored, so a form that reads the setting in response gets the
            // new value.
            if ((WinIni & SPIF_SENDCHANGE) != 0) {
                SendToWindows(WM_SETTINGCHANGE, Action, false);
            }
            return true;
        default:
            return false;
    }
}

TMenuAnimationScope::TMenuAnimationScope(bool Preset) : previous_(menuAnimation) {
    menuAnimation = Preset;
}

// Also undoes an SPI_SETMENUANIMATION made while the scope lived; nested scopes must end in
// reverse order.
TMenuAnimationScope::~TMenuAnimationScope() {
    menuAnimation = previous_;
}

bool TMenuAnimationScope::Current() {
    return menuAnimation;
}
