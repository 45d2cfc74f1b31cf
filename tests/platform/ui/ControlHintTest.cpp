#include "tests/platform/ui/ControlTestParts.h"

#include "platform/ui/Application.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/HintWindow.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <optional>

using ControlTestParts::OverlapForm;

namespace {

// B shows the hint "Blue|The blue one"; its CM_HINTSHOW can be refused or changed.
class HintedSwatch : public ControlTestParts::Swatch {
public:
    using Swatch::Swatch;
    void WndProc(TMessage& message) override {
        if (message.Msg == CM_HINTSHOW) {
            auto* info = reinterpret_cast<THintInfo*>(message.LParam);
            seen = *info;
            ++asked;
            if (replacement.has_value()) {
                info->HintStr = *replacement;
            }
            message.Result = refuse ? 1 : 0;
            return;
        }
        Swatch::WndProc(message);
    }
    THintInfo seen;
    int asked = 0;
    bool refuse = false;
    std::optional<String> replacement;
};

class ControlHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<TApplication>();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 200, 200);
        hinted = new HintedSwatch(form.get(), form.get(), "H", Bounds(20, 20, 40, 40), clBlue,
                                  clBlue, nullptr);
        hinted->SetHint("Blue|The blue one");
        hinted->SetShowHint(true);
        UiInput::ShowForm(form.get());
    }
    void TearDown() override {
        HintManager::CancelHint();
        form.reset();
        app.reset();
    }

    FakeClock clock;
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm> form;
    HintedSwatch* hinted = nullptr;
};

TEST_F(ControlHintTest, HintShowsAfterThePauseWithItsShortText) {
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause() - 1);
    EXPECT_EQ(hinted->asked, 0);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
    clock.Advance(1);
    ASSERT_EQ(hinted->asked, 1);
    EXPECT_EQ(hinted->seen.HintControl, hinted);
    EXPECT_EQ(hinted->seen.HintStr, "Blue");
    EXPECT_EQ(hinted->seen.CursorPos, TPoint(10, 10));
    THintWindow* const window = HintManager::ActiveHintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Blue");
    EXPECT_TRUE(window->Visible());
    // The hint window paints the info colour.
    EXPECT_TRUE(UiPixels::PixelIs(UiPixels::Render(window), 1, 1, clInfoBk));
    clock.Advance(HintManager::HintHidePause());
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
}

TEST_F(ControlHintTest, ControlMayRefuseOrRewriteItsHint) {
    hinted->refuse = true;
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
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

    UiInput::MouseMove(form.get(), 150, 150);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    UiInput::MouseMove(form.get(), 150, 150);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
}

TEST_F(ControlHintTest, ControlsWithoutShowHintTakeTheirParentsHint) {
    form->SetHint("Form hint");
    form->SetShowHint(true);
    hinted->SetShowHint(false);
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    EXPECT_EQ(HintManager::ActiveHintWindow()->Caption(), "Form hint");
}

TEST_F(ControlHintTest, FreeingTheHintedControlHidesItsHint) {
    UiInput::MouseMove(form.get(), 30, 30);
    clock.Advance(HintManager::HintPause());
    ASSERT_NE(HintManager::ActiveHintWindow(), nullptr);
    delete hinted;
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
    clock.Advance(HintManager::HintHidePause());
}

}  // namespace
