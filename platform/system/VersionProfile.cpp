/*
 * Answers the Windows version, module and high-contrast queries from an in-memory profile instead
 * of asking the running system. One process-wide Profile, built on first use, holds all the state,
 * and each public function locks ProfileMutex() before it works on CurrentProfile(). Modules are
 * stored by normalised name, and a handle leads back to its module by a search. A
 * ScopedVersionProfile copies the whole profile when it is made, edits the shared one in place and
 * puts the copy back when it goes, so nested scopes have to end in reverse order.
 */
#include "platform/system/VersionProfile.h"

#include <mutex>

namespace winapi {

namespace {

// Stands for the kernel's locale query, whose presence marks Vista or later; nothing here
// calls it.
int LocaleInfoExStub() {
    return 0;
}

// The layered-window entry points: found, as on Windows 7, but nothing here draws layered
// windows, so they answer FALSE.
int LayeredWindowStub() {
    return 0;
}

// A module the profile knows, loaded or not: IsLoaded() tells which from Image.Resident and
// LoadCount. AddModule() assigns the handle in either case.
struct LoadedModule {
    ModuleImage Image;
    HMODULE Handle = 0;
    int LoadCount = 0;
};

struct Profile {
    OSVERSIONINFO Version;
    std::map<String, LoadedModule> Modules;  // by normalised name
    HMODULE NextHandle = 0x10000000;
    bool HighContrast = false;
};

// Reduces a name to its map key. For example "C:\Windows\UxTheme" becomes "uxtheme.dll", while
// "comctl32.ocx" keeps its own extension.
String NormalisedModuleName(const String& name) {
    String result = name.trimmed().toLower();
    const qsizetype slash = std::max(result.lastIndexOf(u'\\'), result.lastIndexOf(u'/'));
    if (slash >= 0) {
        result = result.mid(slash + 1);
    }
    // Tested after the folder is cut off, so a dot in a folder name does not pass for an
    // extension.
    if (!result.contains(u'.')) {
        result += QStringLiteral(".dll");
    }
    return result;
}

// Replacing an entry gives it a new handle and a load count of 0, so a handle handed out earlier
// no longer finds it. The default profile gives kernel32 0x10000000, comctl32 0x10010000 and
// user32 0x10020000.
void AddModule(Profile& profile, const String& name, ModuleImage image) {
    LoadedModule& module = profile.Modules[NormalisedModuleName(name)];
    module.Image = std::move(image);
    module.Handle = profile.NextHandle;
    module.LoadCount = 0;
    profile.NextHandle += 0x10000;
}

Profile DefaultProfile() {
    Profile profile;
    profile.Version.dwMajorVersion = 6;
    profile.Version.dwMinorVersion = 1;
    profile.Version.dwBuildNumber = 7601;
    profile.Version.dwPlatformId = VER_PLATFORM_WIN32_NT;
    profile.Version.szCSDVersion = QStringLiteral("Service Pack 1");
    ModuleImage kernel;
    kernel.Exports["GetLocaleInfoEx"] = reinterpret_cast<FARPROC>(&LocaleInfoExStub);
    kernel.FileVersion = (6u << 16) | 1u;
    kernel.Resident = true;
    AddModule(profile, QStringLiteral("kernel32.dll"), std::move(kernel));
    ModuleImage commonControls;
    commonControls.FileVersion = (6u << 16) | 10u;
    commonControls.Resident = true;
    AddModule(profile, QStringLiteral("comctl32.dll"), std::move(commonControls));
    ModuleImage user;
    user.Exports["UpdateLayeredWindow"] = reinterpret_cast<FARPROC>(&LayeredWindowStub);
    user.Exports["SetLayeredWindowAttributes"] = reinterpret_cast<FARPROC>(&LayeredWindowStub);
    user.FileVersion = (6u << 16) | 1u;
    user.Resident = true;
    AddModule(profile, QStringLiteral("user32.dll"), std::move(user));
    return profile;
}

// Not recursive: the helpers in this namespace rely on their caller holding it, and locking it
// again on the same thread would deadlock.
std::mutex& ProfileMutex() {
    static std::mutex mutex;
    return mutex;
}

// Under ProfileMutex().
Profile& CurrentProfile() {
    static Profile profile = DefaultProfile();
    return profile;
}

// The pointer leads into the shared map, so use it only while holding the lock; another thread
// could otherwise replace or remove the module.
LoadedModule* FindModule(const String& name) {
    auto& modules = CurrentProfile().Modules;
    const auto found = modules.find(NormalisedModuleName(name));
    return found == modules.end() ? nullptr : &found->second;
}

// The map is keyed by name, hence the walk. Handle 0 finds nothing, because AddModule() counts up
// from 0x10000000.
LoadedModule* FindModule(HMODULE handle) {
    for (auto& [name, module] : CurrentProfile().Modules) {
        if (module.Handle == handle) {
            return &module;
        }
    }
    return nullptr;
}

bool IsLoaded(const LoadedModule& module) {
    return module.Image.Resident || module.LoadCount > 0;
}

}  // namespace

bool GetVersionEx(OSVERSIONINFO& Info) {
    const std::lock_guard lock(ProfileMutex());
    Info = CurrentProfile().Version;
    return true;
}

HMODULE GetModuleHandle(const String& ModuleName) {
    const std::lock_guard lock(ProfileMutex());
    const LoadedModule* module = FindModule(ModuleName);
    // A module that is in the profile but neither resident nor loaded yet still answers 0.
    return module != nullptr && IsLoaded(*module) ? module->Handle : 0;
}

HMODULE LoadLibrary(const String& FileName) {
    const std::lock_guard lock(ProfileMutex());
    LoadedModule* module = FindModule(FileName);
    if (module == nullptr) {
        return 0;
    }
    // Resident modules are counted too, so each load can be paired with a FreeLibrary().
    ++module->LoadCount;
    return module->Handle;
}

bool FreeLibrary(HMODULE Module) {
    const std::lock_guard lock(ProfileMutex());
    LoadedModule* module = FindModule(Module);
    if (module == nullptr || !IsLoaded(*module)) {
        return false;
    }
    // A resident module may already be at 0: the call still succeeds, and the count never goes
    // negative.
    if (module->LoadCount > 0) {
        --module->LoadCount;
    }
    return true;
}

FARPROC GetProcAddress(HMODULE Module, const char* ProcName) {
    const std::lock_guard lock(ProfileMutex());
    const LoadedModule* module = FindModule(Module);
    if (module == nullptr || !IsLoaded(*module) || ProcName == nullptr) {
        return nullptr;
    }
    // Export names are matched with regard to case, unlike module names.
    const auto found = module->Image.Exports.find(ProcName);
    return found == module->Image.Exports.end() ? nullptr : found->second;
}

// The module need not be loaded; being in the profile is enough.
DWORD GetFileVersion(const String& FileName) {
    const std::lock_guard lock(ProfileMutex());
    const LoadedModule* module = FindModule(FileName);
    return module == nullptr ? 0 : module->Image.FileVersion;
}

struct ScopedVersionProfile::Saved {
    Profile profile;
};

bool HighContrastOn() {
    const std::lock_guard lock(ProfileMutex());
    return CurrentProfile().HighContrast;
}

ScopedVersionProfile::ScopedVersionProfile() {
    const std::lock_guard lock(ProfileMutex());
    saved_ = std::make_unique<Saved>(Saved{CurrentProfile()});
}

ScopedVersionProfile::~ScopedVersionProfile() {
    const std::lock_guard lock(ProfileMutex());
    // Handles keep counting up, so a handle from inside the scope never names a module after.
    const HMODULE next = CurrentProfile().NextHandle;
    // Load counts go back to their saved values too, so loads and frees made inside the scope
    // leave no trace.
    CurrentProfile() = std::move(saved_->profile);
    CurrentProfile().NextHandle = next;
}

// The platform id and the service pack text keep the values they had.
void ScopedVersionProfile::SetVersion(DWORD Major, DWORD Minor, DWORD Build) {
    const std::lock_guard lock(ProfileMutex());
    OSVERSIONINFO& version = CurrentProfile().Version;
    version.dwMajorVersion = Major;
    version.dwMinorVersion = Minor;
    version.dwBuildNumber = Build;
}

void ScopedVersionProfile::SetHighContrast(bool On) {
    const std::lock_guard lock(ProfileMutex());
    CurrentProfile().HighContrast = On;
}

void ScopedVersionProfile::SetModule(const String& Name, ModuleImage Image) {
    const std::lock_guard lock(ProfileMutex());
    AddModule(CurrentProfile(), Name, std::move(Image));
}

void ScopedVersionProfile::RemoveModule(const String& Name) {
    const std::lock_guard lock(ProfileMutex());
    CurrentProfile().Modules.erase(NormalisedModuleName(Name));
}

}  // namespace winapi
