#include "office/toolbar/ToolBarEnvironment.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/AppBar.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowPlacement.h"

#include <cstdint>

namespace AdvToolBar {

int RibbonCornerRadius() {
    return GetWin7ScenicRibbonFlag() ? 0 : 3;
}

bool IsComCtl32V6() {
    const winapi::DWORD version = winapi::GetFileVersion(QStringLiteral("COMCTL32.DLL"));
    return ((version >> 16) & 0xFF) > 5;
}

namespace {

using TDwmIsCompositionEnabledEntry = std::int32_t (*)(std::int32_t* Enabled);

// The composition library, taken for one query and given back after it.
class TDwmLibraryHold {
public:
    TDwmLibraryHold() : handle_(winapi::LoadLibrary(QStringLiteral("DWMAPI.DLL"))) {}
    ~TDwmLibraryHold() {
        if (handle_ != 0) {
            winapi::FreeLibrary(handle_);
        }
    }
    TDwmLibraryHold(const TDwmLibraryHold&) = delete;
    TDwmLibraryHold& operator=(const TDwmLibraryHold&) = delete;
    winapi::HMODULE Handle() const { return handle_; }

private:
    winapi::HMODULE handle_;
};

// The flag DwmIsCompositionEnabled reports, 0 when the library or the entry point is missing.
std::int32_t DwmCompositionFlag() {
    const TDwmLibraryHold library;
    if (library.Handle() == 0) {
        return 0;
    }
    std::int32_t flag = 0;
    const auto entry = reinterpret_cast<TDwmIsCompositionEnabledEntry>(
        winapi::GetProcAddress(library.Handle(), "DwmIsCompositionEnabled"));
    if (entry != nullptr) {
        entry(&flag);
    }
    return flag;
}

}  // namespace

bool IsCompositionEnabled() {
    return DwmCompositionFlag() != 0;
}

bool IsTaskBarAutoHide() {
    APPBARDATA data;
    data.cbSize = 36;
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
