// The spin buttons' binding of the visual-styles library: loaded once when the program starts
// (the module start-up below), its entry points resolved into process-wide pointers, freed at
// exit. The library is absent in this platform's profile, so normally nothing loads and the
// buttons paint in the classic look. The entry point list is the smooth controls' loader's; the
// loaded state is this unit's own.
#pragma once

#include "gdiplus/AdvSmoothXPVS.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

class QWidget;

namespace ASXPVS {

using HTHEME = void*;
using TOpenThemeData = HTHEME (*)(QWidget* Window, const char16_t* ClassList);
using TCloseThemeData = std::int32_t (*)(HTHEME Theme);
using TDrawThemeBackground = std::int32_t (*)(HTHEME Theme, HDC DC, int PartId, int StateId,
                                              const TRect* Rect, const TRect* ClipRect);
using TIsThemeActive = std::int32_t (*)();

// Loads "UXTHEME.DLL" and resolves the entry points in list order; nothing when already
// loaded. A name the loaded library lacks raises EAssertionFailed
// "Assertion failure (asxpvs, line N)", N = 1537 + 3 x the name's index; the library stays
// loaded with the pointers resolved so far.
void LoadUxThemeEntryPoints();
// Frees the library when loaded.
void UnloadUxTheme();
bool UxThemeLoaded();

// The unit's start and end: only the first start loads, only the last end frees.
void InitializeUnit();
void FinalizeUnit();

// The resolved pointers the spin buttons call; nullptr while not loaded.
TOpenThemeData OpenThemeData();
TCloseThemeData CloseThemeData();
TDrawThemeBackground DrawThemeBackground();
TIsThemeActive IsThemeActive();

}  // namespace ASXPVS
