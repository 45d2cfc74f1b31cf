/*
 * Checks the Windows version and module set that the platform layer reports, first as it stands
 * and then under a ScopedVersionProfile. The default is version 6.1 with no theme libraries. A
 * profile changes version, modules or high contrast until its scope ends, after which the default
 * answers return.
 */
#include "platform/system/Ole.h"
#include "platform/system/VersionProfile.h"

#include <gtest/gtest.h>

namespace {

using namespace winapi;

int FortyTwo() {
    return 42;
}

TEST(VersionProfileTest, IsWindows7WithoutThemeLibraries) {
    OSVERSIONINFO info;
    ASSERT_TRUE(GetVersionEx(info));
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(info.dwMinorVersion, 1u);

    const HMODULE kernel = GetModuleHandle("kernel32");
    EXPECT_NE(kernel, 0u);
    EXPECT_EQ(GetModuleHandle("KERNEL32.DLL"), kernel);
    EXPECT_NE(GetProcAddress(kernel, "GetLocaleInfoEx"), nullptr);
    EXPECT_EQ(GetProcAddress(kernel, "NoSuchExport"), nullptr);
    // The major version sits in bits 16 to 23: a value of 0x00060000 gives 6.
    EXPECT_EQ((GetFileVersion("COMCTL32.DLL") >> 16) & 0xFF, 6u);

    for (const char* name : {"uxtheme.dll", "UXTHEME.DLL", "dwmapi.dll", "DwmApi", "nothing.dll"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LoadLibrary(name), 0u);
        EXPECT_EQ(GetModuleHandle(name), 0u);
        EXPECT_EQ(GetFileVersion(name), 0u);
    }
    EXPECT_FALSE(FreeLibrary(0));
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    OleUninitialize();
}

TEST(VersionProfileTest, HookChangesTheProfileForItsScope) {
    {
        ScopedVersionProfile profile;
        profile.SetVersion(5, 0);
        ModuleImage fake;
        // FARPROC merely carries the address; it is cast back to the real signature before the
        // call below.
        fake.Exports["IsThemeActive"] = reinterpret_cast<FARPROC>(&FortyTwo);
        profile.SetModule("uxtheme.dll", fake);
        // The replacement has an empty export table, so GetLocaleInfoEx, present by default, is
        // not found.
        profile.SetModule("kernel32.dll", ModuleImage{{}, 0x00050001, true});

        OSVERSIONINFO info;
        GetVersionEx(info);
        EXPECT_EQ(info.dwMajorVersion, 5u);
        EXPECT_EQ(GetProcAddress(GetModuleHandle("kernel32"), "GetLocaleInfoEx"), nullptr);

        EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);  // not resident: loaded on request
        const HMODULE first = LoadLibrary("UXTHEME.DLL");
        // Case and a missing extension make no difference to the name, so this is a second load of
        // the same module and needs its own FreeLibrary.
        const HMODULE second = LoadLibrary("uxtheme");
        ASSERT_NE(first, 0u);
        EXPECT_EQ(second, first);
        const auto call = reinterpret_cast<int (*)()>(GetProcAddress(first, "IsThemeActive"));
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call(), 42);
        EXPECT_TRUE(FreeLibrary(first));
        EXPECT_EQ(GetModuleHandle("uxtheme.dll"), first);  // one load still holds it
        EXPECT_TRUE(FreeLibrary(first));
        EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);
        // Both loads are paid back: the count went 1, 2, 1, 0, so a third free fails and the old
        // handle finds no export.
        EXPECT_FALSE(FreeLibrary(first));
        EXPECT_EQ(GetProcAddress(first, "IsThemeActive"), nullptr);

        profile.RemoveModule("COMCTL32");
        EXPECT_EQ(GetFileVersion("comctl32.dll"), 0u);
    }
    OSVERSIONINFO info;
    GetVersionEx(info);
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(LoadLibrary("uxtheme.dll"), 0u);
    EXPECT_NE(GetProcAddress(GetModuleHandle("kernel32"), "GetLocaleInfoEx"), nullptr);
    EXPECT_EQ((GetFileVersion("comctl32.dll") >> 16) & 0xFF, 6u);
}

TEST(VersionProfileTest, HighContrastIsOffUntilAScopeTurnsItOn) {
    EXPECT_FALSE(HighContrastOn());
    {
        ScopedVersionProfile profile;
        profile.SetHighContrast(true);
        EXPECT_TRUE(HighContrastOn());
    }
    EXPECT_FALSE(HighContrastOn());
}

}  // namespace
