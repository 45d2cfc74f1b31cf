// The theme-library loader of the smooth controls: loads the visual-style library at start-up
// and looks up its drawing entry points. This platform has no such library, so the loader
// normally finds nothing and the controls take their classic paths.
#pragma once

#include "platform/core/Exception.h"
#include "platform/system/VersionProfile.h"

#include <array>

// A failed assertion: "Assertion failure (<source>, line <n>)".
QV_DECLARE_EXCEPTION(EAssertionFailed, Exception)

namespace AdvSmoothXPVS {

inline constexpr int kThemeEntryPointCount = 45;
// The entry points looked up, in lookup order.
extern const std::array<const char*, kThemeEntryPointCount> kThemeEntryPointNames;

// Loads "UXTHEME.DLL" and resolves every entry point; nothing when already loaded. A library
// lacking an entry point raises EAssertionFailed (and stays loaded, as the flag says).
void LoadThemeLibrary();
// Frees the library when loaded and clears the flag.
void FreeThemeLibrary();

bool ThemeLibraryLoaded();
// The resolved address of one entry point; nullptr while not resolved.
winapi::FARPROC ThemeEntryPoint(int Index);

}  // namespace AdvSmoothXPVS
