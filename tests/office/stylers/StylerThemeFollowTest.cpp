// Following the Office theme: the theme-to-preset table, AutoThemeAdapt, Loaded, the library
// style, and the whole path from a registry write through the notifier's watch thread.
#include "tests/office/stylers/OfficeStylerFixture.h"

#include "gdiplus/AdvStyleIFNotifier.h"
#include "office/stylers/NotifierWindow.h"
#include "office/stylers/ToolBarAppearances.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LookChange.h"
#include "platform/ui/MessageQueue.h"
#include "tests/gdiplus/OfficeRegistry.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/TestLimits.h"
#include "tests/kit/YieldUntil.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace AdvToolBar {
namespace {

using winapi::FARPROC;
using winapi::ModuleImage;
using winapi::ScopedVersionProfile;

// The colour scheme the fake visual-style library reports.
const char16_t* fakeXPScheme = u"";

// Nonzero is the API's TRUE, so visual styles count as switched on whichever scheme a test picks.
std::int32_t FollowFakeIsThemeActive() {
    return 1;
}

// Answers with the scheme last stored in fakeXPScheme. The export is a plain function pointer with
// no room for context, which is why the scheme travels through a variable at namespace scope. File
// name and size come back as empty strings, and 0 is the success code S_OK.
std::int32_t FollowFakeGetCurrentThemeName(char16_t* FileName, int MaxFile, char16_t* Color,
                                           int MaxColor, char16_t* Size, int MaxSize) {
    const std::u16string scheme(fakeXPScheme);
    std::fill_n(FileName, MaxFile, u'\0');
    std::fill_n(Size, MaxSize, u'\0');
    // The added 1 carries the terminator along: "Metallic" has 8 characters, so 9 are copied when
    // MaxColor allows it.
    std::copy_n(scheme.c_str(), std::min<int>(int(scheme.size()) + 1, MaxColor), Color);
    return 0;
}

// Keeps the pointer and not a copy, so Scheme must stay valid for as long as the fake library can
// be asked; the callers pass string literals.
void InstallFakeXPScheme(ScopedVersionProfile& Profile, const char16_t* Scheme) {
    fakeXPScheme = Scheme;
    ModuleImage uxtheme;
    uxtheme.Exports["IsThemeActive"] = reinterpret_cast<FARPROC>(&FollowFakeIsThemeActive);
    uxtheme.Exports["GetCurrentThemeName"] =
        reinterpret_cast<FARPROC>(&FollowFakeGetCurrentThemeName);
    Profile.SetModule("uxtheme.dll", uxtheme);
}

// Frees the process's shared notifier, if any, so the next one is made for the registry the
// test writes (a notifier looks for Office once, when made).
void FreeSharedNotifier() {
    // Deleting a null pointer does nothing, so this may be called at any time, also twice in a
    // row.
    delete SharedThemeNotifier(nullptr);
}

// Checks a registration from both ends: the window knows its notifier, and the notifier's watch
// thread holds the window's handle. The order of the tests matters, as each one guards the pointer
// that the next one follows.
bool OnNotifierList(TNotifierWindow* Window) {
    TThemeNotifier* const notifier = Window->RegisteredWith();
    return notifier != nullptr && notifier->RegMonitorThread() != nullptr &&
           notifier->RegMonitorThread()->WinList().HasValue(WindowHandleOf(Window));
}

class TDesignedOfficeStyler : public TAdvToolBarOfficeStyler {
public:
    using TAdvToolBarOfficeStyler::TAdvToolBarOfficeStyler;
    // Adds the flag to the state already there, so other component flags survive. It must be
    // called before SetAutoThemeAdapt, which acts on the theme at once.
    void Design() { SetComponentState(ComponentState() | csDesigning); }
};

class StylerThemeFollowTest : public ApplicationFixture {
protected:
    // The temporary registry is a member and so already in place here. Freeing the old notifier
    // after that point means the next one looks for Office in this test's registry.
    void SetUp() override {
        ApplicationFixture::SetUp();
        ASSERT_TRUE(store_.Valid());
        FreeSharedNotifier();
    }
    // The notifier goes while the temporary registry and the application still exist, because
    // members are destroyed only after TearDown.
    void TearDown() override {
        FreeSharedNotifier();
        ApplicationFixture::TearDown();
    }

    // Serves the main thread's queue until Done holds; the bound only keeps a broken build
    // from hanging.
    void ServeUntil(const std::function<bool()>& Done) {
        // Done is tested before the clock, so a condition that already holds returns without
        // serving a message. Running out of time is silent: the caller has to check its condition
        // again afterwards.
        const auto giveUp = std::chrono::steady_clock::now() + ConditionLimit();
        while (!Done() && std::chrono::steady_clock::now() < giveUp) {
            app_->ProcessMessages();
            // The short wait keeps the loop from spinning, yet lets it look at Done and the time
            // limit again when no message comes.
            MessageQueue::WaitForWork(std::chrono::milliseconds(5));
        }
    }

    // Call this before writing to the registry, since a write made before the thread watches could
    // go unnoticed. A finished thread also ends the wait, and the assertion then reports it. The
    // assertion leaves only this helper; the calling test runs on with the failure recorded.
    static void AwaitArmed(TRegMonitorThread& Thread) {
        YieldUntil([&] { return Thread.Watching() || Thread.Finished(); });
        ASSERT_TRUE(Thread.Watching());
    }

    TemporaryRegistry store_;
};

TEST_F(StylerThemeFollowTest, EachOfficeThemeSelectsItsPresetInFull) {
    // A row sets up its theme in one of two ways: the XP rows install a fake scheme in the
    // profile, the Office rows ignore the profile and write the registry. The same number means
    // different themes by version: 1 is blue under 12.0 and 14.0, but silver under 15.0, where
    // white is 0.
    const struct {
        const char* what;
        std::function<void(ScopedVersionProfile&)> setUp;
        TOfficeTheme theme;
        TToolBarStyle style;
    } cases[] = {
        {"XP blue", [](auto& P) { InstallFakeXPScheme(P, u"NormalColor"); }, ot2003Blue,
         bsOffice2003Blue},
        {"XP silver", [](auto& P) { InstallFakeXPScheme(P, u"Metallic"); }, ot2003Silver,
         bsOffice2003Silver},
        {"XP olive", [](auto& P) { InstallFakeXPScheme(P, u"HomeStead"); }, ot2003Olive,
         bsOffice2003Olive},
        {"no Office", [](auto&) {}, ot2003Classic, bsOffice2003Classic},
        {"2007 blue", [](auto&) { WriteOfficeInteger("12.0", "Theme", 1); }, ot2007Blue,
         bsOffice2007Luna},
        {"2007 silver", [](auto&) { WriteOfficeInteger("12.0", "Theme", 2); }, ot2007Silver,
         bsOffice2007Silver},
        {"2007 black", [](auto&) { WriteOfficeInteger("12.0", "Theme", 3); }, ot2007Black,
         bsOffice2007Obsidian},
        {"2010 blue", [](auto&) { WriteOfficeInteger("14.0", "Theme", 1); }, ot2010Blue,
         bsOffice2010Blue},
        {"2010 silver", [](auto&) { WriteOfficeInteger("14.0", "Theme", 2); }, ot2010Silver,
         bsOffice2010Silver},
        {"2010 black", [](auto&) { WriteOfficeInteger("14.0", "Theme", 3); }, ot2010Black,
         bsOffice2010Black},
        {"2013 white", [](auto&) { WriteOfficeInteger("15.0", "UI Theme", 0); }, ot2013White,
         bsOffice2013White},
        {"2013 silver", [](auto&) { WriteOfficeInteger("15.0", "UI Theme", 1); }, ot2013Silver,
         bsOffice2013LightGray},
        {"2013 gray", [](auto&) { WriteOfficeInteger("15.0", "UI Theme", 2); }, ot2013Gray,
         bsOffice2013Gray},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so an Office version written by one row cannot decide the theme
        // of the next.
        TemporaryRegistry registry;
        ScopedVersionProfile profile;
        c.setUp(profile);
        // Supplies the expected colour through SetStyle itself, so the test needs no colour values
        // of its own.
        TAdvToolBarOfficeStyler reference(nullptr);
        reference.SetStyle(c.style);
        // The preset in force with a colour changed by hand: it must run again in full.
        TAdvToolBarOfficeStyler styler(nullptr);
        styler.SetStyle(c.style);
        styler.Color()->SetColor(kPresetSentinelColor);
        styler.SetAutoThemeAdapt(true);
        EXPECT_EQ(styler.Style(), c.style);
        EXPECT_EQ(styler.OldOfficeTheme(), c.theme);
        EXPECT_EQ(styler.Color()->Color(), reference.Color()->Color());
    }
}

// A theme is applied only when it differs from the last one applied. The style set by hand serves
// as the marker: with the theme still at 2, a handler that applied it regardless would bring back
// bsOffice2010Silver. Writing 3 is a real change and replaces the hand-made choice.
TEST_F(StylerThemeFollowTest, TheSameThemeAgainDoesNothing) {
    WriteOfficeInteger("14.0", "Theme", 2);
    TAdvToolBarOfficeStyler styler(nullptr);
    styler.SetAutoThemeAdapt(true);
    ASSERT_EQ(styler.Style(), bsOffice2010Silver);
    styler.SetStyle(bsWindows7);
    SendMessage(styler.NotifierWindow(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(styler.Style(), bsWindows7);
    WriteOfficeInteger("14.0", "Theme", 3);
    SendMessage(styler.NotifierWindow(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(styler.Style(), bsOffice2010Black);
    SendMessage(styler.NotifierWindow(), WM_OFFICETHEMECHANGE, 0, 0);
    EXPECT_EQ(styler.Style(), bsOffice2010Black);
}

// Each of the three stylers has a theme to find, Office 2010 blue, so staying at bsCustom shows
// that the theme was held back and not that it was missing.
TEST_F(StylerThemeFollowTest, NothingFollowsWithoutAutoThemeAdaptOrWhileDesignedOrLoading) {
    InstallOffice("14.0");
    WriteOfficeInteger("14.0", "Theme", 1);
    TAdvToolBarOfficeStyler plain(nullptr);
    SendMessage(plain.NotifierWindow(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(plain.Style(), bsCustom);

    TDesignedOfficeStyler designed(nullptr);
    designed.Design();
    designed.SetAutoThemeAdapt(true);
    SendMessage(designed.NotifierWindow(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(designed.Style(), bsCustom);

    TComponent root(nullptr);
    root.BeginLoading();
    TAdvToolBarOfficeStyler loading(&root);
    // The handle is made first so that the missing registration below can only come from loading,
    // not from a window without a handle.
    loading.NotifierWindow()->HandleNeeded();
    loading.SetAutoThemeAdapt(true);
    SendMessage(loading.NotifierWindow(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(loading.Style(), bsCustom);
    EXPECT_EQ(loading.NotifierWindow()->RegisteredWith(), nullptr);
    // The end of loading catches up on both things held back: the theme is applied and the window
    // registers.
    root.EndLoading();
    EXPECT_EQ(loading.Style(), bsOffice2010Blue);
    EXPECT_TRUE(OnNotifierList(loading.NotifierWindow()));
}

TEST_F(StylerThemeFollowTest, AutoThemeAdaptAppliesAtOnceAndRegistersOnlyAWindowWithAHandle) {
    InstallOffice("14.0");
    WriteOfficeInteger("14.0", "Theme", 1);
    TAdvToolBarOfficeStyler windowless(nullptr);
    // Applying the theme needs no window, and switching the option on does not create one.
    windowless.SetAutoThemeAdapt(true);
    EXPECT_EQ(windowless.Style(), bsOffice2010Blue);
    EXPECT_FALSE(windowless.NotifierWindow()->HandleAllocated());
    EXPECT_EQ(windowless.NotifierWindow()->RegisteredWith(), nullptr);

    TAdvToolBarOfficeStyler styler(nullptr);
    styler.NotifierWindow()->HandleNeeded();
    styler.SetAutoThemeAdapt(true);
    EXPECT_TRUE(OnNotifierList(styler.NotifierWindow()));
    // The sentinel shows that switching off leaves the look alone: a preset run would overwrite
    // it.
    styler.Color()->SetColor(kPresetSentinelColor);
    styler.SetAutoThemeAdapt(false);
    EXPECT_EQ(styler.Style(), bsOffice2010Blue);
    EXPECT_EQ(styler.Color()->Color(), kPresetSentinelColor);
    EXPECT_EQ(styler.NotifierWindow()->RegisteredWith(), nullptr);
    // The notifier outlives its last registration. The empty list also proves that the styler
    // without a handle never got on it.
    EXPECT_EQ(SharedThemeNotifier(nullptr)->RegMonitorThread()->WinList().Count(), 0);
}

// The pager counts preset runs: one SetOfficeTones from SetStyle and one from the end of loading
// make 2. AutoThemeAdapt stays off, so no theme takes part.
TEST_F(StylerThemeFollowTest, LoadedRunsTheMetroPresetAgainAndRegisters) {
    TStylerReceipts receipts;
    TComponent root(nullptr);
    root.BeginLoading();
    auto* const styler = new TAdvToolBarOfficeStyler(&root);  // owned by root
    TTonesPagerDouble pager(receipts, "Pager");
    pager.SetToolBarStyler(styler);
    styler->SetStyle(bsOffice2013Gray);
    root.EndLoading();
    EXPECT_EQ(std::count(pager.toneCalls.begin(), pager.toneCalls.end(), "SetOfficeTones"), 2);
    EXPECT_EQ(styler->Style(), bsOffice2013Gray);
    // Detached while both are alive, as the pager goes out of scope before root and the styler it
    // owns.
    pager.SetToolBarStyler(nullptr);
}

// The owner is a plain component with no window to act as parent. Here the end of loading creates
// the handle itself, unlike SetAutoThemeAdapt outside loading.
TEST_F(StylerThemeFollowTest, LoadedWithAutoThemeAdaptRegistersAStylerWithoutAWindowedOwner) {
    InstallOffice("15.0");
    WriteOfficeInteger("15.0", "UI Theme", 2);
    TComponent root(nullptr);
    root.BeginLoading();
    auto* const styler = new TAdvToolBarOfficeStyler(&root);
    styler->SetAutoThemeAdapt(true);
    root.EndLoading();
    EXPECT_TRUE(styler->NotifierWindow()->HandleAllocated());
    EXPECT_TRUE(OnNotifierList(styler->NotifierWindow()));
    EXPECT_EQ(styler->Style(), bsOffice2013Gray);
}

TEST_F(StylerThemeFollowTest, LibraryStyleSelectsTheSameNamedPreset) {
    const struct {
        TAdvStyle library;
        TToolBarStyle style;
    } cases[] = {
        {tsOffice2003Blue, bsOffice2003Blue},
        {tsWhidbey, bsWhidbeyStyle},
        {tsOffice2007Silver, bsOffice2007Silver},
        {tsWindowsVista, bsWindowsVista},
        {tsWindows8, bsWindows8},
        {tsOffice2013Gray, bsOffice2013Gray},
    };
    for (const auto& c : cases) {
        TAdvToolBarOfficeStyler styler(nullptr);
        styler.SetComponentStyle(c.library);
        EXPECT_EQ(styler.Style(), c.style) << int(c.library);
    }
    // Pins the numeric values, so an entry inserted ahead of these in the enumeration fails here.
    EXPECT_EQ(int(bsWindowsVista), 11);
    EXPECT_EQ(int(bsWindows8), 17);

    TAdvToolBarOfficeStyler styler(nullptr);
    styler.SetStyle(bsWindowsVista);
    styler.Color()->SetColor(kPresetSentinelColor);
    // Passing through tsCustom makes the next call a real change of library style. The preset is
    // already in force, so it must not run again and the sentinel survives; following an Office
    // theme does run it again.
    styler.SetComponentStyle(tsCustom);
    styler.SetComponentStyle(tsWindowsVista);
    EXPECT_EQ(styler.Style(), bsWindowsVista);
    EXPECT_EQ(styler.Color()->Color(), kPresetSentinelColor);
}

TEST_F(StylerThemeFollowTest, SystemThemeChangeReachesAStylerOnAForm) {
    WriteOfficeInteger("12.0", "Theme", 1);
    TForm form(nullptr);
    auto* const styler = new TAdvToolBarOfficeStyler(&form);  // owned by the form
    EXPECT_EQ(styler->NotifierWindow()->Parent(), &form);
    // The form's handle comes first, so that the system-wide notice has a window to arrive at. No
    // message is sent to the notifier window directly in this test.
    form.HandleNeeded();
    styler->SetAutoThemeAdapt(true);
    ASSERT_EQ(styler->Style(), bsOffice2007Luna);
    WriteOfficeInteger("12.0", "Theme", 3);
    NotifyThemeChanged();
    EXPECT_EQ(styler->Style(), bsOffice2007Obsidian);
}

// The watch thread's message reaches every registered styler on the main thread; freeing the
// styler whose window came first keeps the notifier for the others and takes that window off
// its list.
TEST_F(StylerThemeFollowTest, OfficeThemeChangeReachesEveryRegisteredStyler) {
    InstallOffice("14.0");
    WriteOfficeInteger("14.0", "Theme", 1);
    auto first = std::make_unique<TAdvToolBarOfficeStyler>(nullptr);
    TAdvToolBarOfficeStyler second(nullptr);
    for (TAdvToolBarOfficeStyler* styler : {first.get(), &second}) {
        styler->NotifierWindow()->HandleNeeded();
        styler->SetAutoThemeAdapt(true);
        EXPECT_EQ(styler->Style(), bsOffice2010Blue);
    }
    TThemeNotifier* const notifier = first->NotifierWindow()->RegisteredWith();
    ASSERT_NE(notifier, nullptr);
    TRegMonitorThread& thread = *notifier->RegMonitorThread();

    AwaitArmed(thread);
    WriteOfficeInteger("14.0", "Theme", 3);
    ServeUntil(
        [&] { return first->Style() == bsOffice2010Black && second.Style() == bsOffice2010Black; });
    EXPECT_EQ(first->Style(), bsOffice2010Black);
    EXPECT_EQ(second.Style(), bsOffice2010Black);

    // Read before the styler is freed, since its window cannot be asked afterwards.
    const NativeInt freedWindow = WindowHandleOf(first->NotifierWindow());
    first.reset();
    // Fatal on purpose: thread belongs to this notifier, so the lines below may use it only if the
    // notifier is still the same one.
    ASSERT_EQ(second.NotifierWindow()->RegisteredWith(), notifier);
    EXPECT_FALSE(thread.WinList().HasValue(freedWindow));
    // The thread has to be watching again after the first change before a second write can count.
    AwaitArmed(thread);
    WriteOfficeInteger("14.0", "Theme", 2);
    ServeUntil([&] { return second.Style() == bsOffice2010Silver; });
    EXPECT_EQ(second.Style(), bsOffice2010Silver);
}

}  // namespace
}  // namespace AdvToolBar
