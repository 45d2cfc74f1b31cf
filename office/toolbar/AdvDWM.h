// The desktop-composition library, bound at run time: "DWMAPI.DLL" is loaded on first use and
// its three entry points are looked up when first called. Where the library or an entry point
// is missing the wrappers answer fixed "not available" results, so callers need no test of
// their own. This platform's profile has no such library: composition is always off.
#pragma once

#include "platform/core/ComStream.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowHandles.h"

#include <atomic>
#include <cstdint>

namespace AdvDWM {

using BOOL = std::int32_t;

struct MARGINS {
    int cxLeftWidth = 0;
    int cxRightWidth = 0;
    int cyTopHeight = 0;
    int cyBottomHeight = 0;
};

// An entry point of a run-time bound library, looked up by name when first wanted and kept. A
// failed look-up is not kept, so the next use looks again; Clear forgets the entry when its
// library is freed. Safe to use from several threads.
class TLazyEntryPoint {
public:
    explicit TLazyEntryPoint(const char* Name) : name_(Name) {}
    // The kept entry, else Module's (kept when found); nullptr when Module is 0 or lacks it.
    winapi::FARPROC Get(winapi::HMODULE Module);
    void Clear() { entry_.store(nullptr); }

private:
    const char* name_;
    std::atomic<winapi::FARPROC> entry_{nullptr};
};

// The loaded library; 0 while not loaded.
winapi::HMODULE DwmApiHandle();
// Loads "DWMAPI.DLL" unless it is loaded already. Nothing is remembered of a failure.
void LoadDwmLibrary();

// DwmDefWindowProc's answer; 0 (not handled) without the library or the entry, Result then
// left as it is.
BOOL DynDwmDefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
// DwmExtendFrameIntoClientArea's answer; E_NOTIMPL (0x80004001) when not available.
HRESULT DynDwmExtendFrameIntoClientArea(HWND Wnd, const MARGINS& Margins);
// DwmIsCompositionEnabled's answer; E_NOTIMPL when not available, Enabled then left as it is.
HRESULT DynDwmIsCompositionEnabled(BOOL& Enabled);
// Composition is on: Windows 6 or later (earlier versions leave the library alone), and the
// library answers S_OK with the flag set.
bool IsDwmCompositionActive();

// The unit's end: frees the library when loaded and forgets its entry points.
void FinalizeUnit();

}  // namespace AdvDWM
