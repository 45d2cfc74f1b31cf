/*
 * Binds the visual-styles library at run time and hands out its functions as typed pointers, null
 * while they are not resolved. The first InitializeUnit creates the lock and loads; the last
 * FinalizeUnit frees the load and then drops the lock, so loading and freeing do nothing outside
 * that span. The getters go from a name to its index and from there to the table LoadUxTheme
 * filled. DynDrawThemeTextEx takes a separate path, through an entry that is given the current
 * handle on each call.
 */
#include "office/toolbar/DuzUZUDIV.h"

#include "platform/system/OleDragDrop.h"

#include <array>
#include <string_view>

namespace DuzUZUDIV {

using AdvSmoothXPVS::kThemeEntryPointCount;
using AdvSmoothXPVS::kThemeEntryPointNames;
using namespace winapi;

std::atomic<HMODULE> UxThemeHandle{0};
std::atomic<bool> UxThemeLoaded{false};
int UxThemeLoadCount = 0;
std::unique_ptr<std::mutex> UxThemeLock;

namespace {

// The 45 functions, written under UxThemeLock.
std::array<FARPROC, kThemeEntryPointCount>& ThemeFunctions() {
    static std::array<FARPROC, kThemeEntryPointCount> functions{};
    return functions;
}

AdvDWM::TLazyEntryPoint& DrawThemeTextExEntry() {
    static AdvDWM::TLazyEntryPoint entry("DrawThemeTextEx");
    return entry;
}

// Starts minus ends; only the first start and the last end act. Main thread only.
int& UnitStarts() {
    static int starts = 0;
    return starts;
}

// Handles below this count as a failed load: 31 is refused, 32 accepted.
constexpr HMODULE kFirstValidModule = 32;

// Searching by name keeps the getters independent of the list's order. An unknown name and an
// unresolved function both come back as null.
template <typename Proc>
Proc ThemeFunction(std::string_view Name) {
    for (int index = 0; index < kThemeEntryPointCount; ++index) {
        if (Name == kThemeEntryPointNames[index]) {
            return reinterpret_cast<Proc>(ThemeEntryPoint(index));
        }
    }
    return nullptr;
}

}  // namespace

void LoadUxTheme() {
    if (UxThemeLoaded.load() || UxThemeLock == nullptr) {
        return;
    }
    const std::lock_guard lock(*UxThemeLock);
    const HMODULE handle = LoadLibrary(QStringLiteral("UXTHEME.DLL"));
    UxThemeHandle.store(handle);
    if (handle < kFirstValidModule) {
        UxThemeLoaded.store(false);
        return;
    }
    // Counted and flagged before the functions are resolved, so that FreeUxTheme still releases
    // the library after the loop below has thrown.
    ++UxThemeLoadCount;
    UxThemeLoaded.store(true);
    std::array<FARPROC, kThemeEntryPointCount>& functions = ThemeFunctions();
    for (int index = 0; index < kThemeEntryPointCount; ++index) {
        functions[index] = GetProcAddress(handle, kThemeEntryPointNames[index]);
        if (functions[index] == nullptr) {
            throw EAssertionFailed(
                QStringLiteral("Assertion failure (DuzUZUDIV, line %1)").arg(__LINE__));
        }
    }
}

void FreeUxTheme() {
    if (UxThemeLock == nullptr) {
        return;
    }
    const std::lock_guard lock(*UxThemeLock);
    // Lowered before the loaded test, so each call brings FinalizeUnit's loop nearer its end. With
    // a count of 2, the first call frees the library and the second only lowers the count to 0.
    if (UxThemeLoadCount > 0) {
        --UxThemeLoadCount;
    }
    if (!UxThemeLoaded.load()) {
        return;
    }
    FreeLibrary(UxThemeHandle.exchange(0));
    UxThemeLoaded.store(false);
    // Nothing may call into the freed library, nor find a stale entry after a new load.
    ThemeFunctions().fill(nullptr);
    DrawThemeTextExEntry().Clear();
}

FARPROC ThemeEntryPoint(int Index) {
    return Index >= 0 && Index < kThemeEntryPointCount ? ThemeFunctions()[Index] : nullptr;
}

TOpenThemeData OpenThemeData() {
    return ThemeFunction<TOpenThemeData>("OpenThemeData");
}

TCloseThemeData CloseThemeData() {
    return ThemeFunction<TCloseThemeData>("CloseThemeData");
}

TGetThemeSysFont GetThemeSysFont() {
    return ThemeFunction<TGetThemeSysFont>("GetThemeSysFont");
}

HRESULT DynDrawThemeTextEx(HTHEME Theme, HDC DC, int PartId, int StateId, const char16_t* Text,
                           int CharCount, DWORD TextFlags, TRect& Rect, const DTTOPTS& Options) {
    const auto proc =
        reinterpret_cast<TDrawThemeTextEx>(DrawThemeTextExEntry().Get(UxThemeHandle.load()));
    return proc != nullptr
               ? proc(Theme, DC, PartId, StateId, Text, CharCount, TextFlags, &Rect, &Options)
               : E_NOTIMPL;
}

void InitializeUnit() {
    if (UnitStarts()++ > 0) {
        return;
    }
    UxThemeLock = std::make_unique<std::mutex>();
    LoadUxTheme();
}

void FinalizeUnit() {
    // An end without a start is ignored, so the count cannot go negative. After two starts, the
    // first end leaves 1 and returns; the second reaches 0 and cleans up.
    if (UnitStarts() == 0 || --UnitStarts() > 0) {
        return;
    }
    while (UxThemeLoadCount > 0) {
        FreeUxTheme();
    }
    // Comes last because FreeUxTheme returns at once without the lock, and the loop above would
    // then never end.
    UxThemeLock.reset();
}

}  // namespace DuzUZUDIV
