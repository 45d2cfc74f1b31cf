// The Windows version profile the component libraries see: Windows 7 (6.1), common controls
// version 6, a kernel32 that exports "GetLocaleInfoEx", and no visual-style or composition
// library ("uxtheme.dll" and "dwmapi.dll" answer "not loaded"), so every control takes its
// classic, unthemed paths. Module names are matched without regard to case, with ".dll"
// implied when no extension is given. Safe to call from any thread.
#pragma once

#include "platform/core/String.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace winapi {

using DWORD = std::uint32_t;
// A module handle: 0 means "not loaded"; loaded modules have handles of 32 or more.
using HMODULE = std::uintptr_t;
// An exported entry point; callers cast it to the function type they expect.
using FARPROC = void (*)();

struct OSVERSIONINFO {
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    String szCSDVersion;
};

inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// Always succeeds.
bool GetVersionEx(OSVERSIONINFO& Info);

// A module already in the process (kernel32, comctl32, or one loaded by LoadLibrary).
HMODULE GetModuleHandle(const String& ModuleName);
// 0 for a module the profile does not have.
HMODULE LoadLibrary(const String& FileName);
// Takes back one LoadLibrary; false for a handle that is not loaded.
bool FreeLibrary(HMODULE Module);
// nullptr for an unknown module or a name it does not export.
FARPROC GetProcAddress(HMODULE Module, const char* ProcName);
// The file version as (major << 16) | minor; 0 for a file the profile does not have.
DWORD GetFileVersion(const String& FileName);
// The system's high-contrast accessibility mode: off unless a test turns it on.
bool HighContrastOn();

// One module of the profile.
struct ModuleImage {
    std::map<std::string, FARPROC> Exports;
    DWORD FileVersion = 0;
    // Resident modules are found by GetModuleHandle without a LoadLibrary.
    bool Resident = false;
};

// Test hook: changes the profile for its own scope and restores it when it goes. Scopes nest.
// While one is active the changed profile is seen by every thread.
class ScopedVersionProfile {
public:
    ScopedVersionProfile();
    ~ScopedVersionProfile();
    ScopedVersionProfile(const ScopedVersionProfile&) = delete;
    ScopedVersionProfile& operator=(const ScopedVersionProfile&) = delete;

    void SetVersion(DWORD Major, DWORD Minor, DWORD Build = 0);
    void SetHighContrast(bool On);
    // Registers a module, or replaces one of the same name (a fake library with its exports).
    void SetModule(const String& Name, ModuleImage Image);
    // Takes a module out of the profile: loading it answers "not loaded".
    void RemoveModule(const String& Name);

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;  // the profile as it was
};

}  // namespace winapi
