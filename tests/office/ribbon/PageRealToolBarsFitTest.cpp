// A ribbon page fitting real toolbars of large glow buttons into its width: narrowed step by
// step the toolbars shrink their buttons and turn compact from the right without overlapping,
// and widened again they come back to the layout they started with.
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// What a toolbar shows: where it is, whether compact, and the states of its buttons.
struct PageToolBarLayout {
    TRect bounds;
    bool compact = false;
    std::vector<TButtonSizeState> states;
    bool operator==(const PageToolBarLayout&) const = default;
};

class RibbonPageRealToolBars : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        form_->SetBounds(0, 0, 900, 300);
        pager = NewPager();
        page = NewPage(pager, QStringLiteral("Home"));
        pager->SetActivePageIndex(0);
        UiInput::ShowForm(form_.get());
        AddLargeButtonToolBar(page, QStringLiteral("Clipboard"), {"Paste", "Cut", "Copy"});
        AddLargeButtonToolBar(page, QStringLiteral("Font"), {"Bold", "Italic", "Underline"});
        AddLargeButtonToolBar(page, QStringLiteral("Paragraph"), {"Left", "Centre", "Right"});
    }

    // The page's width follows the pager's: the pager is widened until the page has Width.
    void SetPageWidth(int Width) {
        pager->SetBounds(0, 0, pager->Width() + Width - page->Width(), pager->Height());
        ASSERT_EQ(page->Width(), Width);
    }

    std::vector<PageToolBarLayout> Layout() const {
        std::vector<PageToolBarLayout> layout;
        for (int i = 0; i < page->AdvToolBarCount(); ++i) {
            const AdvToolBar::TAdvToolBar* const toolBar = page->AdvToolBars(i);
            PageToolBarLayout entry{toolBar->BoundsRect(), toolBar->Compact(), {}};
            for (int c = 0; c < toolBar->ControlCount(); ++c) {
                if (const auto* const button =
                        dynamic_cast<const TAdvGlowButton*>(toolBar->Controls(c))) {
                    entry.states.push_back(button->ButtonSizeState());
                }
            }
            layout.push_back(entry);
        }
        return layout;
    }

    // Every toolbar lies inside the page and none overlaps the next.
    void ExpectFittedWithoutOverlap() const {
        std::vector<TRect> rects;
        for (const PageToolBarLayout& entry : Layout()) {
            rects.push_back(entry.bounds);
        }
        std::ranges::sort(rects, {}, [](const TRect& R) { return R.Left; });
        for (size_t i = 0; i + 1 < rects.size(); ++i) {
            EXPECT_LE(rects[i].Right, rects[i + 1].Left) << "width " << page->Width();
        }
        EXPECT_GE(rects.front().Left, 0);
        EXPECT_LE(rects.back().Right, page->Width()) << "width " << page->Width();
    }

    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    AdvToolBar::TAdvPage* page = nullptr;
};

TEST_F(RibbonPageRealToolBars, NarrowedAndWidenedAgainGivesTheFirstLayout) {
    SetPageWidth(800);
    const std::vector<PageToolBarLayout> first = Layout();
    for (const PageToolBarLayout& entry : first) {
        EXPECT_FALSE(entry.compact);
        EXPECT_TRUE(
            std::ranges::all_of(entry.states, [](TButtonSizeState S) { return S == bsLarge; }));
    }
    ExpectFittedWithoutOverlap();

    bool shrankButtons = false;
    for (int width = 790; width >= 250; width -= 10) {
        SetPageWidth(width);
        ExpectFittedWithoutOverlap();
        for (const PageToolBarLayout& entry : Layout()) {
            shrankButtons = shrankButtons ||
                            std::ranges::any_of(entry.states, [](auto S) { return S != bsLarge; });
        }
    }
    EXPECT_TRUE(shrankButtons) << "narrowed, the buttons shrink";

    for (int width = 260; width <= 800; width += 10) {
        SetPageWidth(width);
        ExpectFittedWithoutOverlap();
    }
    EXPECT_EQ(Layout(), first);
}

}  // namespace
