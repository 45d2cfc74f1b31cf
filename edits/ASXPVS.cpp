/*
 * Loads the visual-styles library and hands out its functions as typed pointers. InitializeUnit
 * and FinalizeUnit count the starts and ends and call the loader and unloader at the outer pair.
 * The getters look their function up by name in the shared UxTheme state on each call, so a
 * pointer must not be kept past the unloading.
 */
#include "edits/ASXPVS.h"

#include <array>
#include <string_view>

namespace ASXPVS {

using AdvSmoothXPVS::kThemeEntryPointCount;
using AdvSmoothXPVS::kThemeEntryPointNames;
using namespace winapi;

namespace {

// The line numbers the assertion reports: the first name's, then one every three lines.
constexpr int kFirstAssertionLine = 1537;
constexpr int kAssertionLineStep = 3;

// Main thread only: loaded at start-up, kept until exit.
struct UxTheme {
    bool loaded = false;
    HMODULE handle = 0;
    std::array<FARPROC, kThemeEntryPointCount> entryPoints{};
    int unitStarts = 0;
};

UxTheme& State() {
    // Created on first use, so it is ready however early a caller runs.
    static UxTheme state;
    return state;
}

int IndexOf(const char* Name) {
    for (int index = 0; index < kThemeEntryPointCount; ++index) {
        if (std::string_view(kThemeEntryPointNames[index]) == Name) {
            return index;
        }
    }
    return -1;
}

// Name must be in kThemeEntryPointNames: the index is used without a test for -1.
template <class Proc>
Proc EntryPoint(const char* Name) {
    const UxTheme& state = State();
    return state.loaded ? reinterpret_cast<Proc>(state.entryPoints[IndexOf(Name)]) : nullptr;
}

}  // namespace

void LoadUxThemeEntryPoints() {
    UxTheme& state = State();
    if (state.loaded) {
        return;
    }
    const HMODULE handle = LoadLibrary(QStringLiteral("UXTHEME.DLL"));
    // Handles below 32 count as failure, as in the old LoadLibrary convention. The state is then
    // left untouched, and a later call tries again.
    if (handle < 32) {
        return;
    }
    state.handle = handle;
    // Set before the names are resolved, so that UnloadUxTheme can still free the library after
    // the assertion below is raised.
    state.loaded = true;
    for (int index = 0; index < kThemeEntryPointCount; ++index) {
        state.entryPoints[index] = GetProcAddress(handle, kThemeEntryPointNames[index]);
        if (state.entryPoints[index] == nullptr) {
            throw EAssertionFailed(QStringLiteral("Assertion failure (asxpvs, line %1)")
                                       .arg(kFirstAssertionLine + kAssertionLineStep * index));
        }
    }
}

void UnloadUxTheme() {
    UxTheme& state = State();
    if (!state.loaded) {
        return;
    }
    FreeLibrary(state.handle);
    // The start count outlives the reset, so a direct call between start and end doesn't upset
    // FinalizeUnit.
    const int starts = state.unitStarts;
    state = UxTheme{};
    state.unitStarts = starts;
}

bool UxThemeLoaded() {
    return State().loaded;
}

void InitializeUnit() {
    if (State().unitStarts++ == 0) {
        LoadUxThemeEntryPoints();
    }
}

void FinalizeUnit() {
    UxTheme& state = State();
    // An end without a start is ignored, which keeps the count from going negative.
    if (state.unitStarts > 0 && --state.unitStarts == 0) {
        UnloadUxTheme();
    }
}

TOpenThemeData OpenThemeData() {
    return EntryPoint<TOpenThemeData>("OpenThemeData");
}

TCloseThemeData CloseThemeData() {
    return EntryPoint<TCloseThemeData>("CloseThemeData");
}

TDrawThemeBackground DrawThemeBackground() {
    return EntryPoint<TDrawThemeBackground>("DrawThemeBackground");
}

TIsThemeActive IsThemeActive() {
    return EntryPoint<TIsThemeActive>("IsThemeActive");
}

}  // namespace ASXPVS
