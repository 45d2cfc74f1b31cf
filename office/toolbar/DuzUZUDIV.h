// The visual-styles library, bound at run time: "UXTHEME.DLL" is loaded when the program starts,
// its 45 theme functions are resolved in the smooth controls' list order, and DrawThemeTextEx is
// looked up on first use. This platform's profile has no such library, so nothing loads, every
// entry stays nil and the toolbars and ribbon paint without themes. The loaded state is this
// unit's own.
#pragma once

#include "gdiplus/AdvSmoothXPVS.h"
#include "office/toolbar/AdvDWM.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Geometry.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace DuzUZUDIV {

using HTHEME = void*;
using AdvDWM::BOOL;

// DrawThemeTextEx's options.
using DTT_CALLBACK_PROC = int (*)(HDC DC, char16_t* Text, int TextLength, TRect* Rect, UINT Flags,
                                  LPARAM LParam);
struct DTTOPTS {
    winapi::DWORD dwSize = sizeof(DTTOPTS);
    winapi::DWORD dwFlags = 0;
    COLORREF crText = 0;
    COLORREF crBorder = 0;
    COLORREF crShadow = 0;
    int iTextShadowType = 0;
    TPoint ptShadowOffset;
    int iBorderSize = 0;
    int iFontPropId = 0;
    int iColorPropId = 0;
    int iStateId = 0;
    BOOL fApplyOverlay = 0;
    int iGlowSize = 0;
    DTT_CALLBACK_PROC pfnDrawTextCallback = nullptr;
    LPARAM lParam = 0;
};

// The theme functions this family calls, with their signatures.
using TOpenThemeData = HTHEME (*)(HWND Wnd, const char16_t* ClassList);
using TCloseThemeData = HRESULT (*)(HTHEME Theme);
using TGetThemeSysFont = HRESULT (*)(HTHEME Theme, int FontId, LOGFONT* Font);
using TDrawThemeTextEx = HRESULT (*)(HTHEME Theme, HDC DC, int PartId, int StateId,
                                     const char16_t* Text, int CharCount, winapi::DWORD TextFlags,
                                     TRect* Rect, const DTTOPTS* Options);

// The loaded library; 0 while not loaded.
extern std::atomic<winapi::HMODULE> UxThemeHandle;
// Loaded and resolved; read without the lock by LoadUxTheme's early test.
extern std::atomic<bool> UxThemeLoaded;
// Successful loads not yet released (0 or 1 in practice).
extern int UxThemeLoadCount;
// Guards loading and freeing; exists from the unit's start to its end.
extern std::unique_ptr<std::mutex> UxThemeLock;

// Loads the library and resolves the 45 functions in list order; nothing when loaded already,
// or outside the unit's life (no lock). A library lacking one raises EAssertionFailed
// "Assertion failure (DuzUZUDIV, line N)"; it stays loaded and counted, the functions after
// the missing one stay nil.
void LoadUxTheme();
// Releases one load: the count goes down, and a loaded library is freed (at the first release,
// whatever the count) with every function and DrawThemeTextEx forgotten.
void FreeUxTheme();

// A resolved function by its index in AdvSmoothXPVS::kThemeEntryPointNames; nil while not
// resolved.
winapi::FARPROC ThemeEntryPoint(int Index);
TOpenThemeData OpenThemeData();
TCloseThemeData CloseThemeData();
TGetThemeSysFont GetThemeSysFont();

// DrawThemeTextEx of the loaded library, looked up on first use; E_NOTIMPL (0x80004001) while
// the library is not loaded or lacks it. Loads nothing.
HRESULT DynDrawThemeTextEx(HTHEME Theme, HDC DC, int PartId, int StateId, const char16_t* Text,
                           int CharCount, winapi::DWORD TextFlags, TRect& Rect,
                           const DTTOPTS& Options);

// The unit's start and end: the first start creates the lock and loads; the last end releases
// every load, then frees the lock.
void InitializeUnit();
void FinalizeUnit();

}  // namespace DuzUZUDIV
