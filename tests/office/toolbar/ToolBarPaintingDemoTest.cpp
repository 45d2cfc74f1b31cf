// The "Toolbar painting" demo form as a user meets it: the grips, the short toolbar's chevron,
// the captioned and the floating toolbar, and the right handle lighting up under the mouse.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tools/office-demo/ToolBarPaintingDemo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToolBarPaintingDemoTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form.reset(CreateToolBarPaintingDemo(nullptr));
        UiInput::ShowForm(form.get());
        Tick();
    }
    void TearDown() override {
        form.reset();
        ApplicationFixture::TearDown();
    }
    AdvToolBar::TAdvToolBar* Bar(const char* Name) { return PaintingDemoToolBar(form.get(), Name); }
    // The floating toolbar's window follows its form on the poll's tick.
    void Tick() {
        clock.Advance(40);
        UiInput::ProcessEvents();
    }

    GdiplusSession gdiplus;
    FakeClock clock;
    std::unique_ptr<TForm> form;
};

TEST_F(ToolBarPaintingDemoTest, EveryToolBarIsInPlace) {
    for (const char* name : {"DotsBar", "SingleLineBar", "DoubleLineBar", "FlatDotsBar"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Bar(name), nullptr);
        EXPECT_EQ(Bar(name)->GetToolBarState(), AdvToolBar::tsDocked);
    }
    EXPECT_GT(Bar("FlatDotsBar")->GetMissingLength(), 0) << "too short: it shows its chevron";
    EXPECT_EQ(Bar("DotsBar")->GetMissingLength(), 0);
    EXPECT_TRUE(Bar("CaptionBar")->ShowCaption());
    AdvToolBar::TAdvToolBar* const floating = Bar("FloatingBar");
    EXPECT_EQ(floating->GetToolBarState(), AdvToolBar::tsFloating);
    AdvToolBar::TFloatingWindow* const window = floating->FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    // The window fits around its toolbar: the toolbar's size, its frame on each side.
    EXPECT_EQ(window->AdvCustomToolBar(), floating);
    const int frame = window->BorderWidth() + 1;
    EXPECT_EQ(window->Width(), floating->Width() + 2 * frame);
    EXPECT_EQ(window->Height(), floating->Height() + 2 * frame);
    EXPECT_EQ(floating->BoundsRect().TopLeft(), TPoint(frame, frame));
    // It goes with the form.
    form->Hide();
    Tick();
    EXPECT_FALSE(window->Visible());
}

TEST_F(ToolBarPaintingDemoTest, RightHandleLightsUpUnderTheMouse) {
    AdvToolBar::TAdvToolBar* const toolBar = Bar("FlatDotsBar");
    const int x = toolBar->Width() - 3;
    const int y = toolBar->Height() - 6;
    const QImage normal = UiPixels::Render(toolBar);
    UiInput::MouseMove(toolBar, x, y);
    const QImage hot = UiPixels::Render(toolBar);
    EXPECT_NE(UiPixels::PixelAt(hot, x, y), UiPixels::PixelAt(normal, x, y));
    UiInput::MouseMove(toolBar, toolBar->Width() / 2, y);
    EXPECT_EQ(UiPixels::PixelAt(UiPixels::Render(toolBar), x, y), UiPixels::PixelAt(normal, x, y));
}

}  // namespace
