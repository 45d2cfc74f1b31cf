// The "Ribbon" demo form under the mouse, as a user sees it: a tab fades in while hovered, a
// double click collapses the ribbon, a click on a tab then floats its page, Ctrl+F1 expands it.
#include "tools/office-demo/RibbonDemo.h"

#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using UiPixels::PixelAt;

// Sums the absolute red, green and blue differences, so the result runs from 0 for equal colours
// to 765 for black against white. ColorToRGB comes first because a system colour constant holds an
// index, not channels. For example, (10, 20, 30) against (40, 20, 10) gives 30 + 0 + 20 = 50.
int FaceDistance(TColor A, TColor B) {
    const TColor a = ColorToRGB(A);
    const TColor b = ColorToRGB(B);
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

class RibbonDemoMouse : public ::testing::Test {
protected:
    RibbonDemoMouse() : form(CreateRibbonDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        pager = RibbonDemoPager(form.get());
    }

    // In the pager's client coordinates. The rectangle is read anew on each call, so the point
    // follows the current layout.
    TPoint TabPoint(int Index, int Down) const {
        const TRect tab = pager->GetTabRect(Index);
        return TPoint(tab.Left + 4, tab.Top + Down);
    }
    // The colour of the tab's face near its left edge, in the rendered form.
    TColor TabFace(int Index) const {
        // The image covers the whole form, so the pager's point goes through screen coordinates
        // into the form's.
        const TPoint at = form->ScreenToClient(pager->ClientToScreen(TabPoint(Index, 6)));
        return PixelAt(UiPixels::Render(form.get()), at.X, at.Y);
    }

    // Declaration order matters: the clock and the GDI+ session are built before the form and
    // destroyed after it.
    FakeClock clock;
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
    // Borrowed from the form; the fixture never deletes it.
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
};

TEST_F(RibbonDemoMouse, HoveringInsertFadesItsTabIn) {
    const int insert = 1;
    // Sampled before the pointer moves, as the baseline for the fade.
    const TColor plain = TabFace(insert);
    const TPoint over = TabPoint(insert, 10);
    UiInput::MouseMove(pager, over.X, over.Y);
    clock.Advance(20);
    const TColor early = TabFace(insert);
    clock.Advance(60);
    const TColor later = TabFace(insert);
    clock.Advance(20);
    // Proves the fade has ended, after 20 + 60 + 20 = 100 on the clock, so the next sample is the
    // final colour.
    ASSERT_EQ(pager->AdvPages(insert)->StepHover(), 100);
    const TColor hot = TabFace(insert);
    EXPECT_GT(FaceDistance(plain, hot), 30) << "the hot face stands out";
    // Both comparisons are strict: a face that jumped straight to its hot colour would make early
    // equal later and fail.
    EXPECT_GT(FaceDistance(early, hot), FaceDistance(later, hot));
    EXPECT_LT(FaceDistance(plain, early), FaceDistance(plain, later));
}

TEST_F(RibbonDemoMouse, ADoubleClickOnHomeCollapsesTheRibbonAndInsertFloatsItsPage) {
    const int home = 0;
    const int insert = 1;
    const TPoint homeAt = TabPoint(home, 10);
    UiInput::DoubleClick(pager, homeAt.X, homeAt.Y);
    EXPECT_FALSE(pager->Expanded());
    EXPECT_EQ(pager->Height(), pager->GetTabStripRect().Bottom) << "caption and tabs";

    const TPoint insertAt = TabPoint(insert, 10);
    UiInput::Click(pager, insertAt.X, insertAt.Y);
    ASSERT_TRUE(pager->IsFloatingRibbonShowing());
    const AdvToolBar::TMinimizedRibbonWindow* const floating = pager->MinimizedRibbonWindow();
    // The floating window's top is compared in screen coordinates, hence the conversion of the
    // strip's bottom.
    EXPECT_EQ(floating->Top(), pager->ClientToScreen(TPoint(0, pager->GetTabStripRect().Bottom)).Y)
        << "right under the strip";
    ASSERT_NE(floating->AdvPage(), nullptr);
    EXPECT_EQ(floating->AdvPage()->AdvToolBarCount(), 1) << "Insert's toolbar";

    UiInput::PressKey(UiInput::KeyboardTarget(form.get()), VK_F1, ssCtrl);
    EXPECT_TRUE(pager->Expanded());
    EXPECT_FALSE(pager->IsFloatingRibbonShowing());
}

}  // namespace
