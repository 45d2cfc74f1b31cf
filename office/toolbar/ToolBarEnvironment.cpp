/*
 * Answers the painters' questions about look, system and control state by asking the platform on
 * the spot; it keeps no state of its own.
 */
#include "office/toolbar/ToolBarEnvironment.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/toolbar/AdvDWM.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/AppBar.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowPlacement.h"

namespace AdvToolBar {

int RibbonCornerRadius() {
    return GetWin7ScenicRibbonFlag() ? 0 : 3;
}

bool IsComCtl32V6() {
    const winapi::DWORD version = winapi::GetFileVersion(QStringLiteral("COMCTL32.DLL"));
    // The major number sits in bits 16 to 23: 0x00060000 gives 6, so true, while 0x00050052 gives
    // 5, so false.
    return ((version >> 16) & 0xFF) > 5;
}

bool IsCompositionEnabled() {
    // The flag counts, not the result: a missing library leaves it 0.
    AdvDWM::BOOL flag = 0;
    AdvDWM::DynDwmIsCompositionEnabled(flag);
    return flag != 0;
}

bool IsTaskBarAutoHide() {
    APPBARDATA data;
    data.cbSize = 36;
    // The reply is a set of bits and may report always-on-top as well, hence the mask.
    return (SHAppBarMessage(ABM_GETSTATE, &data) & ABS_AUTOHIDE) != 0;
}

bool IsVisibleWithParents(const TControl* Control) {
    if (Control == nullptr) {
        return false;
    }
    for (const TControl* control = Control; control != nullptr; control = control->Parent()) {
        if (!control->Visible()) {
            return false;
        }
    }
    return true;
}

bool ContainsFocus(TWinControl* Control) {
    if (Control == nullptr || !Control->Enabled() || !Control->HandleAllocated()) {
        return false;
    }
    constexpr int kMaxSteps = 50;
    const HWND handle = Control->Handle();
    HWND window = GetFocus();
    if (window == nullptr) {
        return false;
    }
    // Going to the parent before the first comparison is what leaves out the control's own focus.
    // The loop then compares at most 50 ancestors.
    window = GetParent(window);
    for (int step = 0; step < kMaxSteps && window != nullptr; ++step) {
        if (window == handle) {
            return true;
        }
        window = GetParent(window);
    }
    return false;
}

}  // namespace AdvToolBar
