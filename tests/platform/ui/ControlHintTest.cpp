/*
 * Checks when hints appear, what they say and what takes them away, with mouse input from UiInput
 * and time from a FakeClock, so that no test has to wait. A swatch on the form answers
 * CM_HINTSHOW: it records the THintInfo it is offered and may then rewrite or refuse it. Most
 * tests move the pointer to 30,30 on the swatch, advance the clock by HintPause and look at
 * HintManager::ActiveHintWindow, which is null while no hint shows. Moving to 150,150 leaves the
 * swatch for the bare form, which ends its hint and lets a new one start on return.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/graphics/Font.h"
#include "platform/ui/Application.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Screen.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using ControlTestParts::OverlapForm;

namespace {

// B shows the hint "Blue|The blue one"; its CM_HINTSHOW can be refused or changed.
class HintedSwatch : public ControlTestParts::Swatch {
public:
    using Swatch::Swatch;
    // Answers CM_HINTSHOW without the base class and passes on the rest. LParam points to the
    // manager's own THintInfo, so writing to it changes the hint that shows. The replacement is
    // applied before adjust, which therefore has the last word on the text. A Result of 1 refuses
    // the hint, 0 lets it show.
    void WndProc(TMessage& message) override {
        if (message.Msg == CM_HINTSHOW) {
            auto* info = reinterpret_cast<THintInfo*>(message.LParam);
            // Copied before anything is changed: tests find here what the manager offered, not
            // what the control made of it.
            seen = *info;
            // Counted before adjust runs, so an adjust that reads the count finds 1 on the first
            // request.
            ++asked;
            if (replacement.has_value()) {
                info->HintStr = *replacement;
            }
            if (adjust) {
                adjust(*info);
            }
            message.Result = refuse ? 1 : 0;
            return;
        }
        Swatch::WndProc(message);
    }
    THintInfo seen;
    int asked = 0;
    bool refuse = false;
    // Unset, it leaves the offered text alone; once set, it replaces the text even when it is
    // empty.
    std::optional<String> replacement;
    std::function<void(THintInfo&)> adjust;
};

// A hint window kind of a control's own, noting the data it shows.
class NotingHintWindow : public THintWindow {
public:
    using THintWindow::THintWindow;
    // Static, so that its address fits THintInfo::HintWindowClass, through which the manager makes
    // the window. The window has no owner component; the unique_ptr holds it.
    static std::unique_ptr<THintWindow> Make() {
        return std::make_unique<NotingHintWindow>(nullptr);
    }
    // AData is the HintData that the control put into its THintInfo. It is noted here and the
    // showing is left to the base class.
    void ActivateHintData(const TRect& Rect, const String& AHint, void* AData) override {
        data = AData;
        THintWindow::ActivateHintData(Rect, AHint, AData);
    }
    void* data = nullptr;
};

class ControlHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<TApplication>();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 200, 200);
        // Covers 20 to 60 on the form both ways, so a point on the form less 20 is the same point
        // within the swatch.
        hinted = new HintedSwatch(form.get(), form.get(), "H", Bounds(20, 20, 40, 40), clBlue,
                                  clBlue, nullptr);
        // The part before the bar is the short text for the hint window, the part after it the
        // long text for the application's Hint.
        hinted->SetHint("Blue|The blue one");
        hinted->SetShowHint(true);
        UiInput::ShowForm(form.get());
    }
    // Taken down from the user to the used: first any hint, while its control still exists, then
    // the form with its controls, then the application.
    void TearDown() override {
        HintManager::CancelHint();
        form.reset();
        app.reset();
    }

    // Declared first, so it is there before the application and the form are made and outlives
    // them both.
    FakeClock clock;
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm> form;
    HintedSwatch* hinted = nullptr;
};

TEST_F(ControlHintTest, HintShowsAfterThePauseWithItsShortText) {
    UiInput::MouseMove(form.get(), 30, 30);
    // Stops one tick short of the pause, so that the single tick below proves the exact moment of
    // the request.
    clock.Advance(HintManager::HintPause() - 1);
    EXPECT_EQ(hinted->asked, 0);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
    clock.Advance(1);
    ASSERT_EQ(hinted->asked, 1);
    EXPECT_EQ(hinted->seen.HintControl, hinted);
    EXPECT_EQ(hinted->seen.HintStr, "Blue");
    // In the swatch's own coordinates: 30,30 on the form less its corner at 20,20.
    EXPECT_EQ(hinted->seen.CursorPos, TPoint(10, 10));
    THintWindow* const window = HintManager::ActiveHintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Blue");
    EXPECT_TRUE(window->Visible());
    // The hint window paints the info colour.
    EXPECT_TRUE(UiPixels::PixelIs(UiPixels::Render(window), 1, 1, clInfoBk));
    // The pointer has not moved; the hint goes away by itself once its time is up.
    clock.Advance(HintManager::HintHidePause());
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
}

TEST_F(ControlHintTest, ControlMayRefuseOrRewriteItsHint) {
    hinted->refuse = true;
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    // The control was asked all the same: a refusal is its answer to the request, not the lack of
    // one.
    EXPECT_EQ(hinted->asked, 1);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);

    hinted->refuse = false;
    hinted->replacement = "Anchor title";
    UiInput::MouseMove(form.get(), 150, 150);  // away and back again
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Anchor title");
}

TEST_F(ControlHintTest, LeavingOrPressingHidesTheHint) {
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    UiInput::MousePress(form.get(), mbLeft, 30, 30);
    UiInput::MouseRelease(form.get(), mbLeft, 30, 30);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);

    // After the press the swatch brings no hint while the pointer stays on it, so the pointer has
    // to leave and return before the second half can begin.
    UiInput::MouseMove(form.get(), 150, 150);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    UiInput::MouseMove(form.get(), 150, 150);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
}

// A press hides the hint of the control under the pointer for as long as the pointer stays on
// it: the window losing the pointer to a menu the press opened and getting it back (a pointer
// that never left the control) brings no hint, with a key press alike. Leaving the control
// ends it.
TEST_F(ControlHintTest, APressKeepsTheHintAwayUntilThePointerLeavesTheControl) {
    // A click and a key press go through the same steps, since both must hold the hint back.
    const std::function<void()> presses[] = {
        [&] {
            UiInput::MousePress(form.get(), mbLeft, 30, 30);
            UiInput::MouseRelease(form.get(), mbLeft, 30, 30);
        },
        [&] { UiInput::KeyDown(form.get(), VK_F4); },
    };
    for (const auto& press : presses) {
        // In the second round the pointer still rests on the swatch with a hint showing, so it
        // moves off first to start afresh.
        UiInput::MouseMove(form.get(), 150, 150);
        UiInput::MouseMove(form.get(), 30, 30);
        clock.Advance(HintManager::HintPause());
        ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
        press();
        EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);

        UiInput::LeaveWindow(form.get());
        // Comes back one pixel further on but still within the swatch, which must not count as
        // having left it.
        UiInput::MouseMove(form.get(), 31, 30);
        clock.Advance(HintManager::HintPause());
        EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr) << "the pointer is still on it";
        // Still the request that brought the first hint: while the hint is held back, the control
        // is not even asked.
        EXPECT_EQ(hinted->asked, 1);

        UiInput::MouseMove(form.get(), 150, 150);
        UiInput::MouseMove(form.get(), 30, 30);
        clock.Advance(HintManager::HintPause());
        EXPECT_NE(HintManager::ActiveHintWindow(), nullptr) << "left and come back to";
        // Coming back made a second request; starting again from 0 lets the next round expect 1 as
        // well.
        hinted->asked = 0;
    }
}

TEST_F(ControlHintTest, ControlsWithoutShowHintTakeTheirParentsHint) {
    form->SetHint("Form hint");
    form->SetShowHint(true);
    // The pointer is on the swatch, but with its ShowHint off the form's hint is the one that
    // shows.
    hinted->SetShowHint(false);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Form hint");
}

// An empty Hint does not prevent the request as long as ShowHint is on: the control may still fill
// in a text of its own, as one with several areas would.
TEST_F(ControlHintTest, ControlsWithoutHintTextAreAskedForTheirAreasHints) {
    hinted->SetHint("");
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    EXPECT_EQ(hinted->asked, 1);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr) << "no text, no hint";

    int data = 0;
    hinted->adjust = [&data](THintInfo& info) {
        info.HintStr = "Area";
        // Serves as a mark: the same address has to arrive in the window's ActivateHintData.
        info.HintData = &data;
        info.HintWindowClass = &NotingHintWindow::Make;
    };
    UiInput::MouseMove(form.get(), 150, 150);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    auto* const window = dynamic_cast<NotingHintWindow*>(HintManager::ActiveHintWindow());
    ASSERT_NE(window, nullptr) << "the window kind the control named";
    EXPECT_EQ(window->Caption(), "Area");
    EXPECT_EQ(window->data, &data);

    // Without adjust, the next request names no window kind. The one chosen for the last hint must
    // not stick.
    hinted->adjust = nullptr;
    hinted->replacement = "Plain";
    UiInput::MouseMove(form.get(), 150, 150);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(dynamic_cast<NotingHintWindow*>(HintManager::ActiveHintWindow()), nullptr)
        << "back to the plain window";
}

TEST_F(ControlHintTest, FreeingTheHintedControlHidesItsHint) {
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    delete hinted;
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
    // Runs past the time at which the hint would have hidden itself, so that a timer still meant
    // for the freed swatch would go off within this test.
    clock.Advance(HintManager::HintHidePause());
}

TEST_F(ControlHintTest, LeavingAHintAreaShowsTheNextAreasHintAfterTheShortPause) {
    // Two areas side by side, 20 pixels each, as tabs or anchors have.
    hinted->adjust = [](THintInfo& info) {
        // CursorPos is relative to the swatch: 25 and 35 on the form are 5 and 15 here, in the
        // left area, while 45 is 25, in the right one.
        const bool left = info.CursorPos.X < 20;
        // Tells the manager where this hint holds. It does not ask again while the pointer stays
        // inside, and drops the hint once the pointer leaves.
        info.CursorRect = left ? TRect(0, 0, 20, 40) : TRect(20, 0, 40, 40);
        info.HintStr = left ? "Left" : "Right";
    };
    UiInput::MouseMove(form.get(), 25, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Left");
    EXPECT_EQ(hinted->seen.CursorRect, TRect(0, 0, 40, 40));  // the whole client by default

    UiInput::MouseMove(form.get(), 35, 30);  // still in the left area
    clock.Advance(HintManager::HintPause());
    // Going from 5 to 15 stays inside the 0 to 20 that the control returned, so no second request
    // was made.
    EXPECT_EQ(hinted->asked, 1);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Left");

    UiInput::MouseMove(form.get(), 45, 30);  // across into the right one
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
    // The next hint follows one that was just showing, so the wait is the short pause, again
    // checked to the last tick.
    clock.Advance(HintManager::HintShortPause() - 1);
    EXPECT_EQ(hinted->asked, 1);
    clock.Advance(1);
    EXPECT_EQ(hinted->asked, 2);
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Right");
}

TEST_F(ControlHintTest, AReshowTimeoutAsksForTheHintAgainWhileItShows) {
    hinted->adjust = [this](THintInfo& info) {
        // Asks for another request 300 ticks after this one: at 299 the count is still 1, at 300
        // it is 2, and the text built from the count turns from "Reading 1" into "Reading 2" with
        // the pointer at rest.
        info.ReshowTimeout = 300;
        info.HintStr = QStringLiteral("Reading %1").arg(hinted->asked);
    };
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Reading 1");
    clock.Advance(299);
    EXPECT_EQ(hinted->asked, 1);
    clock.Advance(1);
    EXPECT_EQ(hinted->asked, 2);
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Reading 2");
}

TEST_F(ControlHintTest, OnShowHintMayRewriteOrRefuseEveryHint) {
    bool allow = true;
    // Runs with the text as a reference, so "Blue" shows as "Blue!". It reads allow by reference
    // too, so changing the variable below is enough to make the same handler refuse.
    app->OnShowHint = [&](String& text, bool& canShow, THintInfo& info) {
        EXPECT_EQ(info.HintControl, hinted);
        text += "!";
        canShow = allow;
    };
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Blue!");

    allow = false;
    UiInput::MouseMove(form.get(), 150, 150);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
}

// The clock is not advanced: unlike the hint window, the application's Hint follows the pointer at
// once.
TEST_F(ControlHintTest, ApplicationHintFollowsTheLongHintUnderTheMouse) {
    QStringList told;
    app->OnHint = [&](TObject*) { told.append(app->Hint()); };
    UiInput::MouseMove(form.get(), 30, 30);
    // A move within the same control must not be told again, so the list below holds its text
    // once.
    UiInput::MouseMove(form.get(), 32, 32);
    EXPECT_EQ(app->Hint(), "The blue one");
    UiInput::MouseMove(form.get(), 150, 150);
    // The form has no hint, so moving onto it empties the text, and that change is told as well.
    EXPECT_EQ(app->Hint(), "");
    EXPECT_EQ(told, QStringList({"The blue one", ""}));
}

TEST_F(ControlHintTest, HintWindowsUseTheScreensHintFont) {
    EXPECT_EQ(Screen->HintFont()->Name(), "Segoe UI");
    EXPECT_EQ(Screen->HintFont()->Size(), 9);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Font()->Name(), "Segoe UI");
    EXPECT_EQ(HintManager::ActiveHintWindow()->Font()->Color(), clInfoText);
}

}  // namespace
