/*
 * Checks the pair of up and down buttons beside a spin edit: how it shares out its area, when a
 * held button clicks again, and which look it paints. The layout, timing and colour tests work on
 * a real shown form, with a fake clock for the repeats and rendered pixels for the looks. The
 * theme tests put a fake visual-styles library into the version profile, and its functions log
 * their calls to a shared list. Loading is counted, so each start needs its matching end.
 */
#include "edits/ASXPVS.h"
#include "edits/AdvSpinButton.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Forms.h"

#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>

using UiPixels::PixelIs;

namespace {

// A shown form with a spin button pair of the given size, counting its clicks.
struct PairForm {
    // The click handlers capture this, so the object has to stay where it was built; the tests
    // create it in place. The form owns the pair.
    explicit PairForm(int Width = 15, int Height = 17) : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 200, 120);
        pair = new TAdvSpinButton(form.get());
        pair->SetParent(form.get());
        pair->SetBounds(20, 20, Width, Height);
        pair->OnUpClick = [this](TObject*) { ++ups; };
        pair->OnDownClick = [this](TObject*) { ++downs; };
        UiInput::ShowForm(form.get());
    }
    std::unique_ptr<TForm> form;
    TAdvSpinButton* pair = nullptr;
    int ups = 0;
    int downs = 0;
};

TEST(AdvSpinButtonTest, VerticalPairSplitsItsHeight) {
    // The up button gets half the height rounded down and the down button the rest: 17 gives 8 and
    // 9, 25 gives 12 and 13.
    const struct {
        int height, upHeight, downTop, downHeight;
    } cases[] = {{17, 8, 8, 9}, {25, 12, 12, 13}};
    for (const auto& c : cases) {
        PairForm f(15, c.height);
        EXPECT_EQ(f.pair->UpButton()->BoundsRect(), Bounds(0, 0, 15, c.upHeight));
        EXPECT_EQ(f.pair->DownButton()->BoundsRect(), Bounds(0, c.downTop, 15, c.downHeight));
    }
    PairForm narrow(9, 17);
    // A width of 9 is raised to the minimum of 15.
    EXPECT_EQ(narrow.pair->Width(), 15);
}

TEST(AdvSpinButtonTest, HorizontalPairIsAtLeastTwentyWide) {
    PairForm f;
    f.pair->SetDirection(AdvSpin::spHorizontal);
    f.pair->SetBounds(20, 20, 15, 17);
    EXPECT_EQ(f.pair->Width(), 20);
    // Lying flat, down is on the left and up on the right. Each is 20 / 2 = 10 wide, and up starts
    // at 11, so column 10 stays free between them.
    EXPECT_EQ(f.pair->DownButton()->BoundsRect(), Bounds(0, 0, 10, 17));
    EXPECT_EQ(f.pair->UpButton()->BoundsRect(), Bounds(11, 0, 10, 17));
    EXPECT_EQ(f.pair->UpButton()->ButtonDirection(), AdvSpin::bdRight);
    EXPECT_EQ(f.pair->DownButton()->ButtonDirection(), AdvSpin::bdLeft);
}

TEST(AdvSpinButtonTest, HeldButtonRepeatsAfter400MsThenEvery100Ms) {
    // Declared before the form so that it outlives it: locals are destroyed in reverse order.
    FakeClock clock;
    PairForm f;
    TAdvTimerSpeedButton* const up = f.pair->UpButton();
    UiInput::MouseMove(up, 5, 4);
    UiInput::MousePress(up, mbLeft, 5, 4);
    // One millisecond short of the first delay, so nothing has clicked yet.
    clock.Advance(399);
    EXPECT_EQ(f.ups, 0);
    clock.Advance(1);
    EXPECT_EQ(f.ups, 1);
    clock.Advance(100);
    EXPECT_EQ(f.ups, 2);
    // Two more intervals of 100 ms, so two more clicks: 2 + 2 = 4.
    clock.Advance(200);
    EXPECT_EQ(f.ups, 4);
    UiInput::MouseRelease(up, mbLeft, 5, 4);
    EXPECT_EQ(f.ups, 5) << "one more on release over the button";
    // The release must have stopped the timer; if it still ran, this second would add clicks.
    clock.Advance(1000);
    EXPECT_EQ(f.ups, 5);

    // A short press clicks once; the right button never clicks.
    UiInput::MousePress(up, mbLeft, 5, 4);
    // Shorter than the first delay of 400 ms, so the only click is the one on release.
    clock.Advance(150);
    UiInput::MouseRelease(up, mbLeft, 5, 4);
    EXPECT_EQ(f.ups, 6);
    TAdvTimerSpeedButton* const down = f.pair->DownButton();
    UiInput::MouseMove(down, 5, 4);
    UiInput::MousePress(down, mbRight, 5, 4);
    clock.Advance(1000);
    UiInput::MouseRelease(down, mbRight, 5, 4);
    EXPECT_EQ(f.downs, 0);
}

TEST(AdvSpinButtonTest, NoGlyphBringsTheDefaultArrowBackWhole) {
    PairForm f;
    // The count of 2 says that the bitmap holds two pictures side by side. The default arrow is a
    // single picture of 9 x 6, so the count must go back to 1 with it, or only half of the arrow
    // would be drawn.
    f.pair->SetDownNumGlyphs(2);
    f.pair->SetDownGlyph(nullptr);
    EXPECT_EQ(f.pair->DownNumGlyphs(), 1);
    EXPECT_EQ(f.pair->DownGlyph()->Width(), 9);
    EXPECT_EQ(f.pair->DownGlyph()->Height(), 6);
}

TEST(AdvSpinButtonTest, HighContrastAndCustomColourLooks) {
    PairForm f(15, 17);
    // The normal, hot and pressed colours are all set to red, so the expected face does not depend
    // on the state of the button.
    f.pair->SetButtonColor(clRed);
    f.pair->SetButtonColorHot(clRed);
    f.pair->SetButtonColorDown(clRed);
    // The up button is 15 x 8: the custom triangle points up from (4, 4)-(8, 4) to (6, 2).
    QImage image = UiPixels::Render(f.pair->UpButton());
    EXPECT_TRUE(PixelIs(image, 1, 1, clRed));
    // This point lies inside the triangle, between its tip at y 2 and its base at y 4, while (1,
    // 1) lies outside and shows the face.
    EXPECT_TRUE(PixelIs(image, 6, 3, clBlack));
    {
        // High contrast lasts only as long as this block; the classic check below needs the normal
        // setting back.
        winapi::ScopedVersionProfile profile;
        profile.SetHighContrast(true);
        image = UiPixels::Render(f.pair->UpButton());
        // High contrast: black, with a white triangle (15-10, 6)-(15-4, 6) up to (15-7, 3).
        EXPECT_TRUE(PixelIs(image, 1, 1, clBlack)) << "the custom colour is ignored";
        // For a width of 15 the base runs from x 5 to 11 at y 6 and the tip is at (8, 3), so (8,
        // 5) is inside.
        EXPECT_TRUE(PixelIs(image, 8, 5, clWhite));
    }
    // Classic: the speed button face and its glyph's black arrow.
    f.pair->SetButtonColor(clNone);
    image = UiPixels::Render(f.pair->DownButton());
    EXPECT_TRUE(PixelIs(image, 0, 0, clBtnHighlight));
    // The rectangle covers the whole down button, 15 x 9 in a pair 17 high. A count is used
    // because the exact shape of the arrow does not matter here.
    EXPECT_GT(UiPixels::CountPixels(image, TRect(0, 0, 15, 9), clBlack), 10);
}

// ---- the theme library, faked ----

QStringList themeCalls;

// Gives names that no test calls by purpose an address, so that the loader finds them.
void AnyThemeEntryPoint() {}
std::int32_t ActiveTheme() {
    return 1;
}
ASXPVS::HTHEME OpenSpinTheme(QWidget*, const char16_t* ClassList) {
    themeCalls.append("open " + QString::fromUtf16(ClassList));
    // Any non-null pointer will do as a handle, since the fakes never look at it; null would mean
    // that no theme data could be opened.
    return &themeCalls;
}
std::int32_t DrawSpinTheme(ASXPVS::HTHEME, HDC, int Part, int State, const TRect*, const TRect*) {
    themeCalls.append(QStringLiteral("draw %1 %2").arg(Part).arg(State));
    return 0;
}
std::int32_t CloseSpinTheme(ASXPVS::HTHEME) {
    themeCalls.append("close");
    return 0;
}

// A visual-styles library with every entry point, less the one named; the four the buttons
// use record their calls.
winapi::ModuleImage FakeSpinUxTheme(const char* lacking = nullptr) {
    winapi::ModuleImage image;
    for (const char* name : AdvSmoothXPVS::kThemeEntryPointNames) {
        image.Exports[name] = &AnyThemeEntryPoint;
    }
    image.Exports["IsThemeActive"] = reinterpret_cast<winapi::FARPROC>(&ActiveTheme);
    image.Exports["OpenThemeData"] = reinterpret_cast<winapi::FARPROC>(&OpenSpinTheme);
    image.Exports["DrawThemeBackground"] = reinterpret_cast<winapi::FARPROC>(&DrawSpinTheme);
    image.Exports["CloseThemeData"] = reinterpret_cast<winapi::FARPROC>(&CloseSpinTheme);
    // Removed last, so that the name is missing even when it is one of the four set just above.
    if (lacking != nullptr) {
        image.Exports.erase(lacking);
    }
    return image;
}

class SpinThemeLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { themeCalls.clear(); }
    // Runs before profile_ is destroyed, so the fake library is still in place while it is being
    // unloaded. Without it, loaded entry points would carry over into the next test.
    void TearDown() override { ASXPVS::UnloadUxTheme(); }
    winapi::ScopedVersionProfile profile_;
};

TEST_F(SpinThemeLoaderTest, TheLibraryIsAbsentAndTheButtonsPaintClassic) {
    // The profile names no theme library here, so starting the unit loads nothing, and the entry
    // point read below is null.
    ASXPVS::InitializeUnit();
    EXPECT_FALSE(ASXPVS::UxThemeLoaded());
    EXPECT_EQ(ASXPVS::IsThemeActive(), nullptr);
    PairForm f;
    UiPixels::Render(f.pair->UpButton());
    EXPECT_TRUE(themeCalls.isEmpty());
    ASXPVS::FinalizeUnit();
}

TEST_F(SpinThemeLoaderTest, NestedStartsLoadOnceAndTheLastEndFrees) {
    profile_.SetModule("uxtheme.dll", FakeSpinUxTheme());
    ASXPVS::InitializeUnit();
    // The second start only raises the count. The first end therefore leaves the library loaded
    // and the second one frees it.
    ASXPVS::InitializeUnit();
    EXPECT_TRUE(ASXPVS::UxThemeLoaded());
    ASXPVS::FinalizeUnit();
    EXPECT_TRUE(ASXPVS::UxThemeLoaded());
    EXPECT_NE(winapi::GetModuleHandle("uxtheme.dll"), 0u);
    ASXPVS::FinalizeUnit();
    EXPECT_FALSE(ASXPVS::UxThemeLoaded());
    EXPECT_EQ(winapi::GetModuleHandle("uxtheme.dll"), 0u) << "one load, one free";
}

TEST_F(SpinThemeLoaderTest, AMissingNameIsAnAssertionWithItsLine) {
    // Each missing name is reported with its own line number, so the message tells which entry
    // point was not found.
    const struct {
        const char* name;
        int line;
    } cases[] = {{"OpenThemeData", 1537}, {"CloseThemeData", 1540}, {"EnableTheming", 1669}};
    for (const auto& c : cases) {
        profile_.SetModule("uxtheme.dll", FakeSpinUxTheme(c.name));
        try {
            ASXPVS::LoadUxThemeEntryPoints();
            ADD_FAILURE() << c.name;
        } catch (const EAssertionFailed& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Assertion failure (asxpvs, line %1)").arg(c.line));
        }
        // Clears what was loaded before the failure, so that the next case starts from an unloaded
        // state with its own fake.
        ASXPVS::UnloadUxTheme();
    }
}

TEST_F(SpinThemeLoaderTest, AnActiveThemePaintsTheButtonsThroughTheLibrary) {
    profile_.SetModule("uxtheme.dll", FakeSpinUxTheme());
    ASXPVS::LoadUxThemeEntryPoints();
    PairForm f;
    // Showing the form may have painted the buttons already; only the calls of the render below
    // should count.
    themeCalls.clear();
    // The pair paints both buttons: up (part 1) above down (part 2), each in its own theme data.
    UiPixels::Render(f.pair);
    // Each button opens, draws and closes for itself, so no handle stays open between paints.
    // State 1 is the normal state.
    EXPECT_EQ(themeCalls,
              QStringList({"open spin", "draw 1 1", "close", "open spin", "draw 2 1", "close"}));
    themeCalls.clear();
    f.pair->DownButton()->SetEnabled(false);
    UiPixels::Render(f.pair);
    EXPECT_TRUE(themeCalls.contains("draw 2 4")) << "disabled";
}

}  // namespace
