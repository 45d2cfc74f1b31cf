// A ribbon page fitting its toolbars into its width, on toolbars whose widths and button
// steps the tests script, and scrolling them once all are compact.
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageFitSeam.h"
#include "office/ribbon/PageScrollButton.h"
#include "office/ribbon/TabScroller.h"
#include "office/toolbar/AdvToolBar.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

using AdvToolBar::IPageFitToolBar;
using AdvToolBar::TAdvPage;

// Tests the fitting arithmetic of a page on fake toolbars, so that widths and button steps are
// exact numbers instead of results of fonts and glyphs. A test builds a page with a FitSource,
// adds toolbars with scripted steps, then calls a fitting pass or resizes the page and checks
// which toolbar gave way. A toolbar that changes its width tells its source, and the source lays
// the toolbars out again the next time the page asks for them. The scrolling tests use the same
// fakes, marked compact from the start.
struct ButtonStep {
    int width;
    TButtonSizeState state;
};

// Each of the two classes uses the other: toolbars keep a reference to their source, so the
// members that lead to a call on it are defined after FitSource.
class FitSource;

// A toolbar whose shrink steps are a script; a shrink applied can be grown back.
class ScriptedToolBar final : public IPageFitToolBar {
public:
    // Does not report the first width to the source; FitSource::Add raises the layout flag itself.
    ScriptedToolBar(FitSource& Source, int Width) : source_(Source), width_(Width) {}
    int Left() const override { return left_; }
    int Width() const override { return width_; }
    bool Visible() const override { return visible_; }
    void SetLeft(int Value) override { left_ = Value; }
    bool Compact() const override { return compact_; }
    bool IsAutoCompact() const override { return autoCompact_; }
    bool PropertiesLoaded() const override { return true; }
    // Shrinking and growing are the same step with the two scripts swapped, so what one takes off
    // its script the other can give back.
    int ShrinkButtons(TButtonSizeState& NewState, bool Apply) override {
        return Step(shrinks_, grows_, -1, NewState, Apply);
    }
    int GrowButtons(TButtonSizeState& NewState, bool Apply) override {
        return Step(grows_, shrinks_, 1, NewState, Apply);
    }
    void SwitchCompact(bool Value) override;
    void MarkCompactSmallest() override { compactSmallest_ = true; }
    int ExpandedWidth() override { return expandedWidth_; }
    int CompactWidth() override { return kCompactWidth; }

    static constexpr int kCompactWidth = 45;
    // The front entry is the next step. A width here is the number of pixels gained by the step,
    // not the width the toolbar ends up with.
    std::deque<ButtonStep> shrinks_;
    // Filled by the shrinks that were applied; a test may also script entries of its own.
    std::deque<ButtonStep> grows_;
    bool visible_ = true;
    bool compact_ = false;
    // False stands for a toolbar made compact through its own property, which the page may not
    // expand.
    bool autoCompact_ = true;
    bool compactSmallest_ = false;
    // Counts applied steps in both directions, so a shrink that was grown back adds 2.
    int applied_ = 0;

private:
    int Step(std::deque<ButtonStep>& From, std::deque<ButtonStep>& Undo, int Sign,
             TButtonSizeState& NewState, bool Apply);
    void Resize(int Width);

    FitSource& source_;
    int left_ = 0;
    int width_ = 0;
    int expandedWidth_ = 0;
};

// The toolbars in child order, laid side by side from 3 px whenever one changed its width,
// as the page does with real toolbars.
class FitSource final : public AdvToolBar::IPageFitSource {
public:
    // The source owns the toolbar through a pointer of its own, so the returned reference stays
    // valid when later additions make the vector grow.
    ScriptedToolBar& Add(int Width) {
        toolBars_.push_back(std::make_unique<ScriptedToolBar>(*this, Width));
        changed_ = true;
        return *toolBars_.back();
    }
    std::vector<IPageFitToolBar*> ChildToolBars() override {
        std::vector<IPageFitToolBar*> list;
        int x = 3;
        for (const auto& toolBar : toolBars_) {
            list.push_back(toolBar.get());
            // A hidden toolbar is listed but takes no room and keeps its old left edge. Without a
            // change the positions are left alone, since the page may have moved the toolbars
            // itself while scrolling.
            if (changed_ && toolBar->Visible()) {
                toolBar->SetLeft(x);
                x += toolBar->Width() + 3;
            }
        }
        changed_ = false;
        return list;
    }
    // Has to be called by a test that sets visible_ directly, because a plain field cannot
    // announce the new layout.
    void Changed() { changed_ = true; }
    ScriptedToolBar& operator[](int Index) { return *toolBars_[Index]; }

private:
    std::vector<std::unique_ptr<ScriptedToolBar>> toolBars_;
    bool changed_ = true;
};

int ScriptedToolBar::Step(std::deque<ButtonStep>& From, std::deque<ButtonStep>& Undo, int Sign,
                          TButtonSizeState& NewState, bool Apply) {
    // An empty script answers 0, meaning there is nothing to gain, and leaves NewState untouched.
    if (From.empty()) {
        return 0;
    }
    // A copy, since applying the step removes the entry from the script while its values are still
    // needed.
    const ButtonStep step = From.front();
    NewState = step.state;
    // Without Apply this is only a question: the page learns the gain and the new state, and the
    // script stays as it is.
    if (Apply) {
        From.pop_front();
        // Growing back goes to the state the shrink came from.
        const TButtonSizeState back = step.state == bsGlyph ? bsLabel : bsLarge;
        // Goes to the front, so the last step applied is the first undone. After a growth the undo
        // is a shrink to the enumerator just below the state reached: grown to bsLarge, it goes
        // back to bsLabel.
        Undo.push_front({step.width, Sign < 0 ? back : TButtonSizeState(step.state - 1)});
        // A shrink of 20 turns a width of 100 into 80, and the undo adds the same 20 again.
        Resize(width_ + Sign * step.width);
        ++applied_;
    }
    return step.width;
}

void ScriptedToolBar::SwitchCompact(bool Value) {
    compact_ = Value;
    if (Value) {
        // Must be stored before Resize overwrites width_, as it is both the width to return to and
        // the answer of ExpandedWidth.
        expandedWidth_ = width_;
        Resize(kCompactWidth);
    } else {
        Resize(expandedWidth_);
    }
}

void ScriptedToolBar::Resize(int Width) {
    width_ = Width;
    source_.Changed();
}

class RibbonPageFit : public RibbonFixture {
protected:
    // A page without pager, Width wide, fitting the scripted toolbars.
    TAdvPage* NewFitPage(int Width) {
        // The form owns the page, so a test may call this twice; page and source then refer to the
        // newest one.
        page = new TAdvPage(form_.get());
        page->SetParent(form_.get());
        page->SetBounds(0, 0, Width, 90);
        auto owned = std::make_unique<FitSource>();
        // The page takes over ownership below; this plain pointer only lets the tests reach the
        // toolbars and is valid as long as the page keeps the source.
        source = owned.get();
        page->SetFitSource(std::move(owned));
        return page;
    }
    // The free width the page sees: room right of the last toolbar, less 2.
    int Free() {
        std::vector<IPageFitToolBar*> list;
        page->CollectToolBarsByLeft(&list);
        // Needs at least one toolbar in the list. A page of 208 whose last toolbar ends at 206 has
        // 208 - 206 - 2 = 0 left.
        return page->Width() - (list.back()->Left() + list.back()->Width()) - 2;
    }

    TAdvPage* page = nullptr;
    FitSource* source = nullptr;
};

TEST_F(RibbonPageFit, ToolBarsEndingTwoPixelsShortStillShrinkOneStepAndDoNotGrow) {
    // 3 + 100 + 3 + 100 = 206: a page 208 wide leaves F = 0.
    NewFitPage(208);
    source->Add(100).shrinks_ = {{20, bsLabel}};
    source->Add(100).shrinks_ = {{20, bsLabel}};
    (*source)[0].grows_ = {{10, bsLarge}};
    ASSERT_EQ(Free(), 0);
    page->ExpandToolBarsToFit();
    // The growth of 10 does not fit into a free width of 0.
    EXPECT_EQ((*source)[0].applied_, 0);
    page->CompactToolBarsToFit();
    // At 0 a shrink is still due, but one step of 20 ends the pass.
    EXPECT_EQ((*source)[0].applied_ + (*source)[1].applied_, 1);
    EXPECT_EQ((*source)[1].applied_, 1) << "equal gains keep the right-most";
}

TEST_F(RibbonPageFit, TheSmallestLargeToLabelStepWinsOverALabelToGlyphStep) {
    // 20 px too narrow: F = -20.
    NewFitPage(3 + 100 + 3 + 100 + 3 + 100 + 2 - 20);
    source->Add(100).shrinks_ = {{30, bsLabel}};
    source->Add(100).shrinks_ = {{50, bsLabel}};
    source->Add(100).shrinks_ = {{10, bsGlyph}};
    ASSERT_EQ(Free(), -20);
    page->CompactToolBarsToFit();
    // The step of 30 brings the free width from -20 to 10. The glyph step of 10 is smaller, but it
    // waits while another toolbar can still go from large to label.
    EXPECT_EQ((*source)[0].applied_, 1);
    EXPECT_EQ((*source)[1].applied_, 0);
    EXPECT_EQ((*source)[2].applied_, 0);
    EXPECT_GT(Free(), 0);
}

TEST_F(RibbonPageFit, WithNothingLeftToShrinkToolBarsTurnCompactFromTheRight) {
    NewFitPage(3 + 100 + 3 + 100 + 3 + 100 + 2 - 100);
    source->Add(100);
    source->Add(100);
    source->Add(100);
    // The free width goes from -100 over -45 to 10 as two toolbars shrink from 100 to 45, so the
    // first one is spared.
    page->CompactToolBarsToFit();
    // The right-most gives 55: not enough, so the next one to its left follows.
    EXPECT_FALSE((*source)[0].compact_);
    EXPECT_TRUE((*source)[1].compact_);
    EXPECT_TRUE((*source)[2].compact_);
    EXPECT_TRUE((*source)[1].compactSmallest_);
    EXPECT_TRUE((*source)[2].compactSmallest_);
    EXPECT_GT(Free(), 0);

    // The full pass compacts too, but leaves the smallest-layout mark alone.
    NewFitPage(3 + 100 + 3 + 100 + 2 - 20);
    source->Add(100);
    source->Add(100);
    page->UpdateAllToolBars();
    EXPECT_TRUE((*source)[1].compact_);
    EXPECT_FALSE((*source)[1].compactSmallest_);
    EXPECT_FALSE((*source)[0].compact_);
}

TEST_F(RibbonPageFit, AWiderPageExpandsTheLeftMostAutoCompactedToolBarWhenItFits) {
    NewFitPage(400);
    source->Add(100);
    source->Add(100).grows_ = {{10, bsLabel}};
    source->Add(100);
    (*source)[0].SwitchCompact(true);
    (*source)[0].autoCompact_ = false;  // made compact through its Compact property
    (*source)[2].SwitchCompact(true);
    // Expanding the third needs 100 - 45 = 55.
    page->SetBounds(0, 0, 3 + 45 + 3 + 100 + 3 + 45 + 2 + 54, 90);
    page->ExpandToolBarsToFit();
    // The page is 255 wide and has 54 free, one pixel less than the third toolbar needs.
    EXPECT_TRUE((*source)[2].compact_);
    // The scripted growth of 10 would fit into the 54 pixels, yet compact toolbars come first.
    EXPECT_EQ((*source)[1].applied_, 0) << "no button grows while a toolbar stays compact";
    page->SetBounds(0, 0, 3 + 45 + 3 + 100 + 3 + 45 + 2 + 55, 90);
    page->ExpandToolBarsToFit();
    // With 55 free the expansion fits exactly; the free width may drop to 0.
    EXPECT_FALSE((*source)[2].compact_);
    EXPECT_TRUE((*source)[0].compact_) << "compacted through its property: never expanded";
}

TEST_F(RibbonPageFit, ResizesAndVisibilityChangesTakeSteps) {
    NewFitPage(400);
    source->Add(150).shrinks_ = {{30, bsLabel}, {20, bsGlyph}};
    source->Add(150).shrinks_ = {{40, bsLabel}};
    // 3 + 150 + 3 + 150 = 306: narrowing to 300 is 8 short; the 30 step is taken.
    page->SetBounds(0, 0, 300, 90);
    // The label steps of 30 and 40 both cover the 8 missing pixels, and the smaller one is taken.
    EXPECT_EQ((*source)[0].applied_, 1);
    EXPECT_EQ((*source)[1].applied_, 0);
    // Widening gives it back.
    page->SetBounds(0, 0, 400, 90);
    // Checks the width and not applied_, which also counts the step back.
    EXPECT_EQ((*source)[0].Width(), 150);

    (*source)[1].visible_ = false;
    source->Changed();
    page->ToolBarVisibilityChanged(false);
    EXPECT_EQ((*source)[0].Width(), 150) << "nothing to grow";
    page->SetBounds(0, 0, 150, 90);
    // The visible toolbar ends at 153 on a page of 150, which leaves -5; the step of 30 turns that
    // into 25.
    EXPECT_EQ((*source)[0].Width(), 120) << "one step covers the overflow";
    (*source)[1].visible_ = true;
    source->Changed();
    page->ToolBarVisibilityChanged(true);
    EXPECT_LT(Free() + 2, 150) << "shown again: the page fitted it";
    EXPECT_TRUE((*source)[1].compact_ || (*source)[1].applied_ > 0);
}

TEST_F(RibbonPageFit, APagerWithAutoCompactOffLeavesItsPagesAlone) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    page = NewPage(pager, QStringLiteral("Home"));
    auto owned = std::make_unique<FitSource>();
    source = owned.get();
    page->SetFitSource(std::move(owned));
    source->Add(300).shrinks_ = {{40, bsLabel}};
    source->Add(300).shrinks_ = {{40, bsLabel}};
    pager->SetAutoCompactToolBars(false);
    // Two toolbars of 300 end at 606, far beyond a pager of 500, so there is a reason to shrink
    // that the switch must suppress.
    pager->SetBounds(0, 0, 500, 149);
    EXPECT_EQ((*source)[0].applied_ + (*source)[1].applied_, 0);
    EXPECT_LT(Free(), 0);
    pager->SetAutoCompactToolBars(true);
    // Both steps of 40 would still leave the toolbars ending at 526, so shrinking buttons is not
    // enough and a toolbar has to turn compact as well.
    EXPECT_GT(Free(), 0) << "switched on, the page fits at once";
}

TEST_F(RibbonPageFit, RealToolBarsThatCannotShrinkYetEndThePassesAtOnce) {
    page = new TAdvPage(form_.get());
    page->SetParent(form_.get());
    page->SetBounds(0, 0, 500, 90);
    std::vector<AdvToolBar::TAdvToolBar*> toolBars;
    for (int i = 0; i < 3; ++i) {
        toolBars.push_back(page->CreateAdvToolBar());
    }
    page->SetBounds(0, 0, 200, 90);
    // Three empty toolbars of 120 cannot fit into 200 and have no button to shrink; the pass must
    // give up instead of trying for ever.
    page->UpdateAllToolBars();
    page->SetBounds(0, 0, 500, 90);
    for (const AdvToolBar::TAdvToolBar* toolBar : toolBars) {
        EXPECT_EQ(toolBar->Width(), 120);
        EXPECT_FALSE(toolBar->Compact());
    }
    std::vector<IPageFitToolBar*> list;
    page->CollectToolBarsByLeft(&list);
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0]->Left(), 3);
    // Each toolbar takes 120 pixels and a gap of 3, so the third starts at 249.
    EXPECT_EQ(list[2]->Left(), 3 + 2 * 123);
    // A null list has to be accepted; the check is that the call returns.
    page->CollectToolBarsByLeft(static_cast<std::vector<IPageFitToolBar*>*>(nullptr));
}

// ---- scrolling ----

class RibbonPageScroll : public RibbonPageFit {
protected:
    void CompactToolBars(int Count) {
        NewFitPage(200);
        for (int i = 0; i < Count; ++i) {
            ScriptedToolBar& toolBar = source->Add(60);
            // Set directly instead of through SwitchCompact, so the toolbar keeps its 60 pixels
            // and does not drop to 45.
            toolBar.compact_ = true;
        }
        // The page cannot notice the fields set above, so the scroll range has to be worked out
        // again by hand.
        page->ResetToolBarScroller();
    }
};

TEST_F(RibbonPageScroll, SixCompactToolBarsScrollOnceToShowTheLast) {
    CompactToolBars(6);
    // The toolbars start at 3, 66 and 129, and the third ends at 189; a fourth would end at 252,
    // beyond the page of 200.
    EXPECT_EQ(page->CountFittingToolBars(0, true), 3);
    EXPECT_EQ((*source)[2].Left() + 60, 189);
    EXPECT_EQ(page->ToolBarScroller()->Max(), 1);
    ASSERT_NE(page->RightScrollButton(), nullptr);
    EXPECT_TRUE(page->RightScrollButton()->Visible());
    EXPECT_EQ(page->RightScrollButton()->Align(), alRight);
    EXPECT_EQ(page->RightScrollButton()->Width(), 12);
    // The left button does not exist until the first scroll needs it; later it is hidden and not
    // removed.
    EXPECT_EQ(page->LeftScrollButton(), nullptr);

    page->RightScrollButton()->Click();
    EXPECT_EQ((*source)[5].Left() + 60, 197);
    // The last three are placed from the right: they end 3 pixels before the edge at 197, so the
    // first of them starts at 197 - 3 * 60 - 2 * 3 = 11.
    EXPECT_EQ((*source)[3].Left(), 11);
    EXPECT_EQ(page->LeftATBIndex(), 3);
    ASSERT_NE(page->LeftScrollButton(), nullptr);
    EXPECT_TRUE(page->LeftScrollButton()->Visible());
    EXPECT_EQ(page->LeftScrollButton()->Align(), alLeft);
    EXPECT_FALSE(page->RightScrollButton()->Visible()) << "the last toolbar is shown";

    page->LeftScrollButton()->Click();
    EXPECT_EQ((*source)[0].Left(), 3);
    EXPECT_EQ(page->LeftATBIndex(), 0);
    EXPECT_FALSE(page->LeftScrollButton()->Visible());
    EXPECT_TRUE(page->RightScrollButton()->Visible());
}

TEST_F(RibbonPageScroll, SevenCompactToolBarsTakeTwoClicksAndAResizeResets) {
    CompactToolBars(7);
    // Three toolbars fit at a time, so seven need the positions 0, 1 and 2.
    EXPECT_EQ(page->ToolBarScroller()->Max(), 2);
    EXPECT_EQ(page->ScrollToolBars(1), 1);
    EXPECT_EQ(page->ScrollToolBars(1), 1);
    EXPECT_EQ((*source)[6].Left() + 60, 197);
    EXPECT_FALSE(page->RightScrollButton()->Visible());
    // At the end a scroll answers 0, the number of steps really made.
    EXPECT_EQ(page->ScrollToolBars(1), 0);

    page->SetBounds(0, 0, 210, 90);
    EXPECT_EQ(page->LeftATBIndex(), 0);
    EXPECT_EQ(page->ToolBarScroller()->Position(), 0);
    EXPECT_FALSE(page->LeftScrollButton()->Visible());
}

TEST_F(RibbonPageScroll, ToolBarsThatAreNotAllCompactDoNotScroll) {
    CompactToolBars(6);
    (*source)[4].compact_ = false;
    page->ResetToolBarScroller();
    EXPECT_EQ(page->ToolBarScroller()->Max(), 0);
    // The button can be used without a null check because the reset in CompactToolBars, with six
    // compact toolbars, already created it.
    EXPECT_FALSE(page->RightScrollButton()->Visible());
}

}  // namespace
