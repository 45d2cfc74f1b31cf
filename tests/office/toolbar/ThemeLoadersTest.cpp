// The composition and theme libraries bound at run time, over fake libraries installed in the
// version profile: the wrappers' "not available" answers, the composition test, loading and
// releasing the theme library, and nothing kept of a freed library.
#include "office/toolbar/AdvDWM.h"
#include "office/toolbar/DuzUZUDIV.h"

#include "platform/system/OleDragDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using namespace winapi;

// ---- the composition library ----

// What the fake composition library answers, and how often it was asked.
struct FakeDwmState {
    // The defaults describe a library that succeeds with composition on, so a test sets only what
    // differs.
    HRESULT result = S_OK;
    AdvDWM::BOOL flag = 1;
    int calls = 0;
    int version = 1;  // which of two builds of the library answered
};
// The fakes are plain functions called through exported addresses and get no context argument, so
// their state has to be global. The fixture resets it before each test.
FakeDwmState fakeDwm;

HRESULT FakeIsCompositionEnabled(AdvDWM::BOOL* Enabled) {
    ++fakeDwm.calls;
    fakeDwm.version = 1;
    *Enabled = fakeDwm.flag;
    return fakeDwm.result;
}

HRESULT FakeIsCompositionEnabledRebuilt(AdvDWM::BOOL* Enabled) {
    ++fakeDwm.calls;
    fakeDwm.version = 2;
    *Enabled = fakeDwm.flag;
    return fakeDwm.result;
}

// The result is the message plus one, which proves that the message arrived and the result came
// back: 0x86 gives 0x87.
AdvDWM::BOOL FakeDefWindowProc(HWND, UINT Msg, WPARAM, LPARAM, LRESULT* Result) {
    *Result = LRESULT(Msg) + 1;
    return 1;
}

// Hands the top margin back as the result, so a caller that passes 30 and gets 30 knows the
// margins reached the library.
HRESULT FakeExtendFrame(HWND, const AdvDWM::MARGINS* Margins) {
    return Margins->cyTopHeight;
}

// The argument lets a test install a second build under the same export name.
ModuleImage FakeDwmApi(HRESULT (*IsCompositionEnabled)(AdvDWM::BOOL*) = &FakeIsCompositionEnabled) {
    ModuleImage image;
    image.Exports["DwmIsCompositionEnabled"] = reinterpret_cast<FARPROC>(IsCompositionEnabled);
    image.Exports["DwmDefWindowProc"] = reinterpret_cast<FARPROC>(&FakeDefWindowProc);
    image.Exports["DwmExtendFrameIntoClientArea"] = reinterpret_cast<FARPROC>(&FakeExtendFrame);
    return image;
}

class CompositionLoader : public ::testing::Test {
protected:
    void SetUp() override { fakeDwm = FakeDwmState{}; }
    // The unit is ended here, while profile_ still exists, because members are destroyed only
    // after TearDown.
    void TearDown() override { AdvDWM::FinalizeUnit(); }

    ScopedVersionProfile profile_;
};

TEST_F(CompositionLoader, WithoutTheLibraryEveryWrapperAnswersNotAvailableAndTriesAgain) {
    EXPECT_FALSE(AdvDWM::IsDwmCompositionActive());
    EXPECT_EQ(AdvDWM::DynDwmExtendFrameIntoClientArea(nullptr, AdvDWM::MARGINS{}), E_NOTIMPL);
    EXPECT_EQ(E_NOTIMPL, HRESULT(0x80004001));
    // Neither 0 nor 1 is used, so any write by the wrapper would show.
    AdvDWM::BOOL enabled = 7;
    EXPECT_EQ(AdvDWM::DynDwmIsCompositionEnabled(enabled), E_NOTIMPL);
    EXPECT_EQ(enabled, 7) << "left as it was";
    LRESULT result = 42;
    EXPECT_EQ(AdvDWM::DynDwmDefWindowProc(nullptr, 0x86, 0, 0, result), 0);
    EXPECT_EQ(result, 42) << "left as it was";
    EXPECT_EQ(AdvDWM::DwmApiHandle(), 0u);
    // Nothing of the failure is kept: once the library is there, the next call finds it.
    profile_.SetModule("dwmapi.dll", FakeDwmApi());
    EXPECT_TRUE(AdvDWM::IsDwmCompositionActive());
    EXPECT_NE(AdvDWM::DwmApiHandle(), 0u);
    EXPECT_EQ(AdvDWM::DynDwmDefWindowProc(nullptr, 0x86, 0, 0, result), 1);
    EXPECT_EQ(result, 0x87);
    AdvDWM::MARGINS margins;
    margins.cyTopHeight = 30;
    EXPECT_EQ(AdvDWM::DynDwmExtendFrameIntoClientArea(nullptr, margins), 30);
}

TEST_F(CompositionLoader, CompositionIsActiveOnlyFromVersionSixWithSOkAndTheFlag) {
    struct Case {
        DWORD major;
        HRESULT result;
        AdvDWM::BOOL flag;
        bool active;
        int calls;
    };
    const Case cases[] = {
        {6, S_OK, 1, true, 1},
        {6, S_OK, 0, false, 1},     // composition turned off
        {6, S_FALSE, 1, false, 1},  // only S_OK counts
        {5, S_OK, 1, false, 0},     // the library is not touched
    };
    profile_.SetModule("dwmapi.dll", FakeDwmApi());
    for (const Case& c : cases) {
        // Ends the unit before each case, so that no handle is left from the one before. Without
        // this the version 5 case would find the library loaded by the version 6 cases and the
        // handle check would fail.
        AdvDWM::FinalizeUnit();
        // The fields not named go back to their defaults, so calls starts at 0 for each case.
        fakeDwm = FakeDwmState{c.result, c.flag};
        profile_.SetVersion(c.major, 1);
        EXPECT_EQ(AdvDWM::IsDwmCompositionActive(), c.active) << c.major << " " << c.result;
        EXPECT_EQ(fakeDwm.calls, c.calls);
        EXPECT_EQ(AdvDWM::DwmApiHandle() != 0, c.calls > 0) << "loaded only when asked";
    }
}

TEST_F(CompositionLoader, TheUnitsEndFreesTheLibraryAndForgetsItsEntries) {
    profile_.SetModule("dwmapi.dll", FakeDwmApi());
    ASSERT_TRUE(AdvDWM::IsDwmCompositionActive());
    EXPECT_EQ(fakeDwm.version, 1);
    AdvDWM::FinalizeUnit();
    // Two things are checked: the unit has forgotten its handle, and the library itself is no
    // longer loaded.
    EXPECT_EQ(AdvDWM::DwmApiHandle(), 0u);
    EXPECT_EQ(GetModuleHandle("dwmapi.dll"), 0u);
    AdvDWM::FinalizeUnit();  // nothing loaded: nothing to do
    // A library loaded again is asked afresh, not through an entry of the freed one.
    profile_.SetModule("dwmapi.dll", FakeDwmApi(&FakeIsCompositionEnabledRebuilt));
    // The first fake is still callable after its library is freed, so an old entry would not
    // crash. Only the version number shows which function answered.
    ASSERT_TRUE(AdvDWM::IsDwmCompositionActive());
    EXPECT_EQ(fakeDwm.version, 2);
}

// ---- the theme library ----

void AnyThemeFunction() {}

// Which build of DrawThemeTextEx answered.
HRESULT FakeDrawThemeTextEx(DuzUZUDIV::HTHEME, HDC, int, int, const char16_t*, int, DWORD, TRect*,
                            const DuzUZUDIV::DTTOPTS*) {
    return 1;
}

HRESULT FakeDrawThemeTextExRebuilt(DuzUZUDIV::HTHEME, HDC, int, int, const char16_t*, int, DWORD,
                                   TRect*, const DuzUZUDIV::DTTOPTS*) {
    return 2;
}

// Exports every name in the table except Lacking, all at one address. DrawThemeTextEx is added
// separately, and passing nullptr for it gives a library without that function.
ModuleImage FakeUxThemeLibrary(const char* Lacking = nullptr,
                               DuzUZUDIV::TDrawThemeTextEx DrawThemeTextEx = &FakeDrawThemeTextEx) {
    ModuleImage image;
    for (const char* name : AdvSmoothXPVS::kThemeEntryPointNames) {
        // Making a std::string of the name compares the text and not the two pointers.
        if (Lacking == nullptr || std::string(name) != Lacking) {
            image.Exports[name] = &AnyThemeFunction;
        }
    }
    if (DrawThemeTextEx != nullptr) {
        image.Exports["DrawThemeTextEx"] = reinterpret_cast<FARPROC>(DrawThemeTextEx);
    }
    return image;
}

// The theme unit started with no theme library in the profile, so nothing is loaded yet.
class ThemeLoader : public ::testing::Test {
protected:
    void SetUp() override {
        DuzUZUDIV::InitializeUnit();
        ASSERT_FALSE(DuzUZUDIV::UxThemeLoaded.load());
    }
    void TearDown() override {
        // The library is released before the unit ends, because the last FinalizeUnit takes the
        // lock away.
        DuzUZUDIV::FreeUxTheme();
        DuzUZUDIV::FinalizeUnit();
    }
    // The fakes ignore their arguments, so null handles will do. The result alone tells who
    // answered: 1 or 2 for a build of the fake, E_NOTIMPL for none.
    static HRESULT DrawText() {
        TRect rect;
        return DuzUZUDIV::DynDrawThemeTextEx(nullptr, nullptr, 0, 0, u"Tab", 3, 0, rect,
                                             DuzUZUDIV::DTTOPTS{});
    }
    static int ResolvedCount() {
        int resolved = 0;
        for (int index = 0; index < AdvSmoothXPVS::kThemeEntryPointCount; ++index) {
            resolved += DuzUZUDIV::ThemeEntryPoint(index) != nullptr ? 1 : 0;
        }
        return resolved;
    }

    ScopedVersionProfile profile_;
};

TEST_F(ThemeLoader, LoadsOnceAndAReleaseForgetsEverything) {
    profile_.SetModule("uxtheme.dll", FakeUxThemeLibrary());
    DuzUZUDIV::LoadUxTheme();
    // A second load while loaded does not count, so the count stays at 1 and the single release
    // below undoes both calls.
    DuzUZUDIV::LoadUxTheme();
    EXPECT_TRUE(DuzUZUDIV::UxThemeLoaded.load());
    EXPECT_EQ(DuzUZUDIV::UxThemeLoadCount, 1);
    EXPECT_EQ(ResolvedCount(), AdvSmoothXPVS::kThemeEntryPointCount);
    // All names in the table share this address, so the check shows that the entry came from the
    // fake library, not that it is the right one of them.
    EXPECT_EQ(reinterpret_cast<FARPROC>(DuzUZUDIV::GetThemeSysFont()), &AnyThemeFunction);
    EXPECT_EQ(DrawText(), 1);
    DuzUZUDIV::FreeUxTheme();
    EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u) << "loaded once, freed once";
    EXPECT_FALSE(DuzUZUDIV::UxThemeLoaded.load());
    EXPECT_EQ(DuzUZUDIV::UxThemeLoadCount, 0);
    EXPECT_EQ(DuzUZUDIV::UxThemeHandle.load(), 0u);
    EXPECT_EQ(ResolvedCount(), 0);
    EXPECT_EQ(DuzUZUDIV::OpenThemeData(), nullptr);
    EXPECT_EQ(DrawText(), E_NOTIMPL);
    // A load after the release counts again and draws through the new library.
    profile_.SetModule("uxtheme.dll", FakeUxThemeLibrary(nullptr, &FakeDrawThemeTextExRebuilt));
    DuzUZUDIV::LoadUxTheme();
    EXPECT_EQ(DuzUZUDIV::UxThemeLoadCount, 1);
    EXPECT_EQ(DrawText(), 2);
}

TEST_F(ThemeLoader, AMissingFunctionIsAnAssertionFailureThatLeavesTheLibraryLoadedAndUnlocked) {
    for (const char* lacking : {"OpenThemeData", "GetThemeSysFont", "EnableTheming"}) {
        profile_.SetModule("uxtheme.dll", FakeUxThemeLibrary(lacking));
        try {
            DuzUZUDIV::LoadUxTheme();
            ADD_FAILURE() << lacking << " was not missed";
        } catch (const EAssertionFailed& e) {
            // Only the start of the message is compared, as a line number follows it.
            EXPECT_TRUE(
                e.Message().startsWith(QStringLiteral("Assertion failure (DuzUZUDIV, line ")))
                << e.Message().toStdString();
        }
        EXPECT_TRUE(DuzUZUDIV::UxThemeLoaded.load()) << lacking;
        EXPECT_EQ(DuzUZUDIV::UxThemeLoadCount, 1) << lacking;
        int index = 0;
        // The search ends only on a match, so each name listed in the loop must be in the table.
        // Entries are resolved in table order and the load stops at the gap: a name at index 5
        // leaves entries 0 to 4 set, which makes 5.
        while (std::string(AdvSmoothXPVS::kThemeEntryPointNames[index]) != lacking) {
            ++index;
        }
        EXPECT_EQ(ResolvedCount(), index) << "those before it, none after it";
        bool taken = false;
        // The lock is tried from another thread, because a recursive lock would let the thread
        // that holds it in again and hide a missing release.
        std::thread other([&taken] {
            taken = DuzUZUDIV::UxThemeLock->try_lock();
            if (taken) {
                DuzUZUDIV::UxThemeLock->unlock();
            }
        });
        // The join must come before taken is read, as the other thread writes it.
        other.join();
        EXPECT_TRUE(taken) << "the lock was released";
        // The failed load left the library loaded and counted, so it is released before the next
        // name is tried.
        DuzUZUDIV::FreeUxTheme();
    }
}

TEST_F(ThemeLoader, ReleasingFreesALoadedLibraryWhateverTheCount) {
    profile_.SetModule("uxtheme.dll", FakeUxThemeLibrary());
    DuzUZUDIV::LoadUxTheme();
    // The count is forced out of step with the loaded state, to show that the release goes by the
    // latter.
    DuzUZUDIV::UxThemeLoadCount = 0;
    DuzUZUDIV::FreeUxTheme();
    EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);
    EXPECT_FALSE(DuzUZUDIV::UxThemeLoaded.load());
    EXPECT_EQ(DuzUZUDIV::UxThemeLoadCount, 0);
    DuzUZUDIV::FreeUxTheme();  // neither counted nor loaded: nothing to do
    // The count must stop at 0 and not fall to -1.
    EXPECT_EQ(DuzUZUDIV::UxThemeLoadCount, 0);
}

TEST_F(ThemeLoader, DrawThemeTextExLoadsNothing) {
    EXPECT_EQ(DrawText(), E_NOTIMPL) << "before a load";
    // A missing library fails without an exception, unlike a library that lacks a function from
    // the table.
    DuzUZUDIV::LoadUxTheme();  // no library: the load fails
    EXPECT_FALSE(DuzUZUDIV::UxThemeLoaded.load());
    profile_.SetModule("uxtheme.dll", FakeUxThemeLibrary());
    // The library is available by now, but drawing must not load it; only LoadUxTheme does.
    EXPECT_EQ(DrawText(), E_NOTIMPL) << "after a failed load";
    EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);
    DuzUZUDIV::LoadUxTheme();
    profile_.SetModule("uxtheme.dll", FakeUxThemeLibrary(nullptr, nullptr));
    // The release is needed for the replaced library to be picked up, since a load while loaded
    // does nothing. The last check then shows two things: the earlier DrawThemeTextEx was
    // forgotten, and lacking it does not make the load fail.
    DuzUZUDIV::FreeUxTheme();
    DuzUZUDIV::LoadUxTheme();
    EXPECT_TRUE(DuzUZUDIV::UxThemeLoaded.load());
    EXPECT_EQ(DrawText(), E_NOTIMPL) << "an older library without it";
}

// This test does without the ThemeLoader fixture, whose SetUp would already count as a start of
// the unit.
TEST(ThemeLoaderUnit, OnlyTheFirstStartLoadsAndOnlyTheLastEndFrees) {
    ScopedVersionProfile profile;
    // The library is installed before the first start, because that start does the loading.
    profile.SetModule("uxtheme.dll", FakeUxThemeLibrary());
    DuzUZUDIV::InitializeUnit();
    EXPECT_TRUE(DuzUZUDIV::UxThemeLoaded.load());
    ASSERT_NE(DuzUZUDIV::UxThemeLock, nullptr);
    DuzUZUDIV::InitializeUnit();
    // Two starts and one end leave one start open, so the library has to stay.
    DuzUZUDIV::FinalizeUnit();
    EXPECT_TRUE(DuzUZUDIV::UxThemeLoaded.load()) << "not the last end";
    DuzUZUDIV::FinalizeUnit();
    EXPECT_FALSE(DuzUZUDIV::UxThemeLoaded.load());
    EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);
    EXPECT_EQ(DuzUZUDIV::UxThemeLock, nullptr);
    // The library is still in the profile, so the load is refused because the unit has ended and
    // its lock is gone.
    DuzUZUDIV::LoadUxTheme();
    EXPECT_FALSE(DuzUZUDIV::UxThemeLoaded.load()) << "outside the unit's life nothing loads";
}

}  // namespace
