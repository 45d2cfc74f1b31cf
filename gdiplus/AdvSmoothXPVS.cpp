/*
 * Loads the visual-style library and keeps its handle and resolved addresses in one shared record.
 * LoadThemeLibrary fills the record, ThemeEntryPoint reads it by index and FreeThemeLibrary resets
 * it. Without the library the record stays empty and lookups give nullptr.
 */
#include "gdiplus/AdvSmoothXPVS.h"

namespace AdvSmoothXPVS {

using namespace winapi;

// A name's position is the index ThemeEntryPoint takes: 0 is OpenThemeData, 2 is
// DrawThemeBackground. Inserting or moving a name shifts the indexes after it, and the length must
// match kThemeEntryPointCount.
const std::array<const char*, kThemeEntryPointCount> kThemeEntryPointNames = {
    "OpenThemeData",
    "CloseThemeData",
    "DrawThemeBackground",
    "DrawThemeText",
    "GetThemeBackgroundContentRect",
    "GetThemeBackgroundExtent",
    "GetThemeTextExtent",
    "GetThemeTextMetrics",
    "GetThemeBackgroundRegion",
    "HitTestThemeBackground",
    "DrawThemeEdge",
    "DrawThemeIcon",
    "IsThemePartDefined",
    "IsThemeBackgroundPartiallyTransparent",
    "GetThemeColor",
    "GetThemeMetric",
    "GetThemeString",
    "GetThemeBool",
    "GetThemeInt",
    "GetThemeEnumValue",
    "GetThemePosition",
    "GetThemeFont",
    "GetThemeRect",
    "GetThemeMargins",
    "GetThemeIntList",
    "SetWindowTheme",
    "GetThemeFilename",
    "GetThemeSysColor",
    "GetThemeSysColorBrush",
    "GetThemeSysBool",
    "GetThemeSysSize",
    "GetThemeSysFont",
    "GetThemeSysString",
    "GetThemeSysInt",
    "IsThemeActive",
    "IsAppThemed",
    "GetWindowTheme",
    "EnableThemeDialogTexture",
    "IsThemeDialogTextureEnabled",
    "GetThemeAppProperties",
    "SetThemeAppProperties",
    "GetCurrentThemeName",
    "GetThemeDocumentationProperty",
    "DrawThemeParentBackground",
    "EnableTheming",
};

namespace {

// The unit's state: loaded once at start-up, kept until exit. Main thread only.
struct ThemeLibrary {
    bool loaded = false;
    HMODULE handle = 0;
    std::array<FARPROC, kThemeEntryPointCount> entryPoints{};
};

// Built on first use, so it is ready even when called during another unit's static initialisation.
ThemeLibrary& Library() {
    static ThemeLibrary library;
    return library;
}

// Throws instead of aborting, in every build; line is that of the failed check, passed in by the
// caller.
void Assert(bool condition, int line) {
    if (!condition) {
        throw EAssertionFailed(
            QStringLiteral("Assertion failure (AdvSmoothXPVS.cpp, line %1)").arg(line));
    }
}

}  // namespace

void LoadThemeLibrary() {
    ThemeLibrary& library = Library();
    if (library.loaded) {
        return;
    }
    const HMODULE handle = LoadLibrary(QStringLiteral("UXTHEME.DLL"));
    // Results below 32, 0 included, count as failure, after the old LoadLibrary convention. The
    // record is untouched, so a later call tries again.
    if (handle < 32) {
        return;
    }
    library.handle = handle;
    // Set before the lookups, so FreeThemeLibrary can still release the handle when one of them
    // throws. Until then another load returns at once, and the entries from the missing one
    // onwards stay null.
    library.loaded = true;
    for (int index = 0; index < kThemeEntryPointCount; ++index) {
        library.entryPoints[index] = GetProcAddress(handle, kThemeEntryPointNames[index]);
        Assert(library.entryPoints[index] != nullptr, __LINE__);
    }
}

void FreeThemeLibrary() {
    ThemeLibrary& library = Library();
    if (!library.loaded) {
        return;
    }
    FreeLibrary(library.handle);
    // Clears the addresses along with the flag, since they point into a library that has been
    // released.
    library = ThemeLibrary{};
}

bool ThemeLibraryLoaded() {
    return Library().loaded;
}

// Valid indexes run from 0 to 44; -1 or 45 gives nullptr, the same answer as an unresolved entry.
FARPROC ThemeEntryPoint(int Index) {
    return Index >= 0 && Index < kThemeEntryPointCount ? Library().entryPoints[Index] : nullptr;
}

}  // namespace AdvSmoothXPVS
