// Where a toolbar puts its items and how large it becomes, in exact coordinates.
#include "platform/core/TypInfo.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using namespace ToolBarDoubles;

// A control that publishes an integer "LabelMargin", as the labelled edits do.
class TLabelledItem : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    // The layout reads this value by its published name, so the 10 comes back as extra space to
    // the left of the control, as in 122 + 10 in the column test below.
    int LabelMargin() const { return 10; }
};

class ToolBarLayout : public ToolBarForm {
protected:
    // The alignment is set on the panel before the toolbar joins it, so the toolbar takes its
    // orientation from there. Each call makes a new panel and points the panel member at it.
    TAdvToolBar* DockedToolBar(TDockAlign Align = daTop) {
        panel = New<TRecordingDockPanel>();
        panel->dockAlign = Align;
        return NewToolBar(panel);
    }
    // Null until DockedToolBar runs, so a test that uses a plain NewToolBar must not touch it.
    TRecordingDockPanel* panel = nullptr;
};

TEST_F(ToolBarLayout, DockedRowAfterTheGrip) {
    TAdvToolBar* const toolBar = DockedToolBar();
    for (const int width : {23, 23, 8}) {
        AddItem(toolBar, 0, width);
    }
    // The first item starts at 9, behind the grip, and each next one starts where the last ends: 9
    // + 23 = 32, 32 + 23 = 55.
    EXPECT_EQ(Origins(toolBar), (std::vector<TPoint>{{9, 2}, {32, 2}, {55, 2}}));
    // The least width stays at 60 although the items and margins need 77, so a docked toolbar can
    // be made narrower than its content.
    EXPECT_EQ(toolBar->Constraints()->MinWidth(), 60);
    EXPECT_EQ(toolBar->Constraints()->MaxWidth(), 9 + 54 + 14) << "the full length";
    EXPECT_EQ(toolBar->Height(), 26);

    toolBar->SetShowCaption(true);
    // The caption adds 16 above the items: tops go from 2 to 18 and the height grows by the same
    // 16, while the left edges stay put.
    EXPECT_EQ(Origins(toolBar), (std::vector<TPoint>{{9, 18}, {32, 18}, {55, 18}}));
    EXPECT_EQ(toolBar->Height(), 26 + 16);
    AddItem(toolBar, 0, 20, 30);
    EXPECT_EQ(toolBar->Height(), 30 + 4 + 16) << "the tallest item sets the thickness";
}

TEST_F(ToolBarLayout, RibbonColumnsOfSmallGlowButtons) {
    auto* const page = New<TRibbonPageDouble>();
    auto* const toolBar = NewToolBar(page);
    int left = 1;
    // Buttons 22 high stack three to a column, at 2, 24 and 46. The widest of the three, 40, sets
    // the column's width, so the fourth button opens a column at 2 + 40 = 42.
    for (const int width : {30, 40, 35, 50}) {
        AddGlowButton(toolBar, left++, width, 22, bsGlyph);
    }
    EXPECT_EQ(Origins(toolBar), (std::vector<TPoint>{{2, 2}, {2, 24}, {2, 46}, {42, 2}}));
}

TEST_F(ToolBarLayout, LargeGlowButtonAndLabelledControlCloseTheColumn) {
    auto* const page = New<TRibbonPageDouble>();
    auto* const toolBar = NewToolBar(page);
    toolBar->SetShowCaption(true);
    AddGlowButton(toolBar, 1, 30, 22, bsGlyph);
    // A large button takes a column of its own. The small one before it keeps 2 to 32, the large
    // one runs from 32 to 92, and the label button after it starts afresh at 92 instead of
    // stacking under anything.
    AddGlowButton(toolBar, 2, 60, 66, bsLarge);
    AddGlowButton(toolBar, 3, 30, 22, bsLabel);
    // The name is registered before the control gets its parent, so the margin can already be
    // found when the toolbar takes the control in.
    RegisterOrdProp<TLabelledItem>(QStringLiteral("LabelMargin"), &TLabelledItem::LabelMargin);
    auto* const labelled = new TLabelledItem(form_.get());
    labelled->SetBounds(4, 0, 40, 22);
    labelled->SetParent(toolBar);
    const int y0 = 16 + 2;
    // The labelled control would also fit under the third button, yet it opens its own column: 92
    // + 30 = 122, plus its label margin of 10. The tops include the 16 of the caption.
    EXPECT_EQ(Origins(toolBar), (std::vector<TPoint>{{2, y0}, {32, y0}, {92, y0}, {122 + 10, y0}}));
}

TEST_F(ToolBarLayout, VerticalColumn) {
    TAdvToolBar* const toolBar = DockedToolBar(daLeft);
    // Every later number assumes a vertical toolbar, so the test stops here if the panel's
    // alignment was not taken over.
    ASSERT_EQ(toolBar->Position(), daLeft);
    AddItem(toolBar, 0, 22, 23);
    TControl* const hidden = AddItem(toolBar, 0, 22, 23);
    AddItem(toolBar, 0, 22, 8);
    hidden->SetVisible(false);
    // Laying out explicitly keeps the expectations independent of whether hiding an item starts a
    // layout by itself.
    toolBar->PositionControls(true);
    EXPECT_EQ(toolBar->ToolBarControls(0)->Left(), 2);
    EXPECT_EQ(toolBar->ToolBarControls(0)->Top(), 9);
    // The hidden item takes no length: the third one follows the first directly, at 9 + 23 = 32.
    EXPECT_EQ(toolBar->ToolBarControls(2)->Top(), 32);
    // A hidden item keeps its index but is parked 2 beyond the toolbar's right edge.
    EXPECT_EQ(hidden->Left(), toolBar->Width() + 2);
    toolBar->SetShowCaption(true);
    // On a vertical toolbar the caption lies along the left side, so it moves the items sideways,
    // from 2 to 18, and adds nothing to the length: 23 + 8 = 31 plus the margins.
    EXPECT_EQ(toolBar->ToolBarControls(0)->Left(), 18);
    EXPECT_EQ(toolBar->Constraints()->MinWidth(), 0);
    EXPECT_EQ(toolBar->Constraints()->MaxHeight(), 9 + 31 + 14);
}

TEST_F(ToolBarLayout, EmptyPageToolBarWithHideOnEmptyTakesNoLength) {
    auto* const page = New<TRibbonPageDouble>();
    auto* const toolBar = NewToolBar(page);
    toolBar->SetHideOnEmpty(true);
    // An item that is present but hidden still counts as empty here, so both limits of the length
    // drop to 0.
    AddItem(toolBar, 0, 23)->SetVisible(false);
    toolBar->PositionControls(true);
    EXPECT_EQ(toolBar->Constraints()->MinWidth(), 0);
    EXPECT_EQ(toolBar->Constraints()->MaxWidth(), 0);
}

TEST_F(ToolBarLayout, ImagesChangeTheThicknessByTheirDifference) {
    auto* const toolBar = NewToolBar();
    AddItem(toolBar, 0, 23);
    auto* const small = new TImageList(form_.get());
    small->SetWidth(16);
    small->SetHeight(16);
    auto* const large = new TImageList(form_.get());
    large->SetWidth(24);
    large->SetHeight(24);
    // The height before any list is assigned is the base for both comparisons.
    const int height = toolBar->Height();
    toolBar->SetImages(small);
    EXPECT_EQ(toolBar->Height(), height) << "from none nothing changes";
    // With automatic sizing off, the height follows the change of image size alone: 24 - 16 = 8
    // more, though the item itself stays as it was.
    toolBar->SetAutoSize(false);
    toolBar->SetImages(large);
    EXPECT_EQ(toolBar->Height(), height + 8);
    // The toolbar drops its pointer when the list is destroyed; otherwise Images() would dangle.
    delete large;
    EXPECT_EQ(toolBar->Images(), nullptr);
}

TEST_F(ToolBarLayout, RectanglesPerState) {
    auto* const toolBar = NewToolBar();
    toolBar->SetAutoSize(false);
    toolBar->SetBounds(0, 0, 200, 40);
    const TRect empty(0, 0, 0, 0);
    // A missing option indicator is reported as all -1, unlike the other missing parts, which come
    // back as all 0. Callers have to tell the two apart.
    const TRect none(-1, -1, -1, -1);
    EXPECT_EQ(toolBar->GetCaptionRect(), empty);
    EXPECT_EQ(toolBar->GetControlsRect(), toolBar->ClientRect());
    EXPECT_EQ(toolBar->GetCloseButtonRect(), empty);
    EXPECT_EQ(toolBar->GetOptionButtonRect(), empty);
    EXPECT_EQ(toolBar->GetOptionIndicatorRect(), none);

    toolBar->SetShowCaption(true);
    toolBar->SetShowRightHandle(false);
    EXPECT_EQ(toolBar->GetCaptionRect(), TRect(0, 0, 200, 16));
    EXPECT_EQ(toolBar->GetControlsRect(), TRect(0, 16, 200, 40));
    // Without the right handle the indicator moves into the caption, from 200 - 15 to 200 - 1. The
    // scenic flag takes 2 off its right edge, giving 197.
    EXPECT_EQ(toolBar->GetOptionIndicatorRect(), TRect(185, 2, 199, 15));
    SetWin7ScenicRibbonFlag(true);
    EXPECT_EQ(toolBar->GetOptionIndicatorRect(), TRect(185, 2, 197, 15));
    // The flag is not a member of the toolbar, so it is put back before the next checks.
    SetWin7ScenicRibbonFlag(false);
    toolBar->SetCaptionPosition(cpBottom);
    EXPECT_EQ(toolBar->GetCaptionRect(), TRect(0, 24, 200, 40));
    EXPECT_EQ(toolBar->GetControlsRect(), TRect(0, 0, 200, 24));

    auto* const floating = NewToolBar(new TFloatingWindow(form_.get()));
    const int width = floating->Width();
    EXPECT_EQ(floating->GetCaptionRect(), TRect(0, 0, width, 16));
    EXPECT_EQ(floating->GetCloseButtonRect(), TRect(width - 17, 1, width - 1, 15));
    // Both buttons are 16 wide, with a gap of 2 between them. Once the close button is off, the
    // option button takes over its place at the right end.
    EXPECT_EQ(floating->GetOptionButtonRect(), TRect(width - 35, 1, width - 19, 15));
    EXPECT_EQ(floating->GetOptionIndicatorRect(), none);
    floating->SetShowClose(false);
    EXPECT_EQ(floating->GetOptionButtonRect(), TRect(width - 17, 1, width - 1, 15));
}

TEST_F(ToolBarLayout, SetPositionSwapsTheConstraintsAndTurnsSeparators) {
    TAdvToolBar* const toolBar = DockedToolBar();
    AddItem(toolBar, 0, 23);
    auto* const separator = new TAdvToolBarSeparator(form_.get());
    separator->SetAdvToolBar(toolBar);
    AddItem(toolBar, 0, 23);
    // Turning to vertical moves the length limit from the width to the height. A constraint of 0
    // means no limit, so the width is left free and takes the docked thickness.
    toolBar->SetPosition(daLeft);
    EXPECT_EQ(toolBar->Constraints()->MinWidth(), 0);
    EXPECT_EQ(toolBar->Constraints()->MaxWidth(), 0);
    EXPECT_EQ(toolBar->Constraints()->MaxHeight(), toolBar->MaxLength());
    EXPECT_EQ(toolBar->Width(), toolBar->SizeAtDock());
    EXPECT_EQ(toolBar->Height(), toolBar->MaxLength());
    EXPECT_EQ(separator->Position(), daLeft);
    EXPECT_EQ(separator->Height(), 10);
}

TEST_F(ToolBarLayout, DockPanelAdjustsBoundsUnlessTheToolBarSetsThemItself) {
    TAdvToolBar* const toolBar = DockedToolBar();
    // Creating and docking the toolbar may already have asked the panel, so the count starts again
    // here.
    panel->boundsRequests = 0;
    toolBar->SetBounds(0, 0, 100, 26);
    // A move without a change of size also goes through the panel, which makes the second request.
    toolBar->SetBounds(5, 0, 100, 26);
    EXPECT_EQ(panel->boundsRequests, 2);
    // While this is on, the toolbar applies its bounds directly and the count stays at 2. It is
    // switched off again after the change.
    toolBar->SetAllowBoundChange(true);
    toolBar->SetBounds(0, 0, 80, 26);
    toolBar->SetAllowBoundChange(false);
    EXPECT_EQ(panel->boundsRequests, 2);
}

// A hidden toolbar is laid out with lengths 0 and gets them back when shown.
TEST_F(ToolBarLayout, ItemJoiningAHiddenToolBar) {
    struct Case {
        const char* name;
        bool docked;
    };
    for (const Case c : {Case{"fixed", false}, Case{"docked", true}}) {
        SCOPED_TRACE(c.name);
        TAdvToolBar* const toolBar = c.docked ? DockedToolBar() : NewToolBar();
        // In the first, fixed case no panel has been made yet, so it may be used only when docked.
        if (c.docked) {
            panel->boundsRequests = 0;
        }
        // Hiding comes before the items join, so their layout runs on a hidden toolbar and must
        // leave the lengths at 0.
        toolBar->SetVisible(false);
        AddItem(toolBar, 0, 23);
        AddItem(toolBar, 0, 40);
        EXPECT_EQ(toolBar->Width(), 0);
        EXPECT_EQ(toolBar->MaxLength(), 0);
        toolBar->SetVisible(true);
        // Showing works out the full length from both items, 23 + 40 = 63, though neither was laid
        // out visibly before. The docked case must do so without asking the panel for bounds.
        EXPECT_EQ(toolBar->Constraints()->MaxWidth(), 9 + 63 + 14);
        EXPECT_EQ(toolBar->Constraints()->MinWidth(), 60);
        EXPECT_GE(toolBar->Width(), 60);
        if (c.docked) {
            EXPECT_EQ(panel->boundsRequests, 0);
        }
    }
}

TEST_F(ToolBarLayout, ShrinkableAndMissingLength) {
    TAdvToolBar* const toolBar = DockedToolBar();
    for (int i = 0; i < 4; ++i) {
        AddItem(toolBar, 0, 23);
    }
    toolBar->SetAllowBoundChange(true);
    toolBar->SetWidth(70);
    // What can still be given up is the width above the least one, 70 - 60 = 10. What is missing
    // is the full length less the width, 115 - 70 = 45.
    EXPECT_EQ(toolBar->GetShrinkableLength(), 10);
    EXPECT_EQ(toolBar->GetMissingLength(), 9 + 92 + 14 - 70);
}

TEST_F(ToolBarLayout, LoadedSortsAndLaysOutTheItems) {
    form_->BeginLoading();
    auto* const toolBar = new TAdvToolBar(form_.get());
    toolBar->SetParent(form_.get());
    // The items join in the opposite order of their Left values, so the order checked after
    // loading can only come from sorting.
    TControl* const second = AddItem(toolBar, 60, 23);
    TControl* const first = AddItem(toolBar, 20, 40);
    EXPECT_EQ(second->Left(), 60) << "no layout while loading";
    form_->EndLoading();
    EXPECT_TRUE(toolBar->PropertiesLoaded());
    EXPECT_EQ(toolBar->ToolBarControls(0), first);
    // The item from 20 comes first and is 40 wide, so the other lands at 9 + 40 = 49.
    EXPECT_EQ(Origins(toolBar), (std::vector<TPoint>{{9, 2}, {49, 2}}));
    EXPECT_EQ(toolBar->SeqControlList().Count(), 2);
    EXPECT_EQ(toolBar->RUControls().Items(0), first);
}

TEST_F(ToolBarLayout, ResizedItemMovesTheOthersAndArrangesTheRow) {
    TAdvToolBar* const toolBar = DockedToolBar();
    toolBar->SetRow(0);
    auto* const first = new TAdvCustomToolBarControl(form_.get());
    first->SetBounds(0, 0, 23, 22);
    first->SetAdvToolBar(toolBar);
    AddItem(toolBar, 0, 23);
    // Joining may already have arranged the row, so the calls are counted from here; one resize
    // must add exactly one.
    const int arranged = panel->Count("ArrangeRow");
    first->SetWidth(40);
    EXPECT_EQ(Origins(toolBar), (std::vector<TPoint>{{9, 2}, {49, 2}}));
    EXPECT_EQ(toolBar->Constraints()->MaxWidth(), 9 + 63 + 14);
    EXPECT_EQ(panel->Count("ArrangeRow"), arranged + 1);
}

TEST_F(ToolBarLayout, DockedSizeFromTheLargestItem) {
    TAdvToolBar* const toolBar = DockedToolBar();
    AddItem(toolBar, 0, 23, 30);
    AddItem(toolBar, 0, 50, 10);
    auto* const separator = new TAdvToolBarSeparator(form_.get());
    separator->SetAdvToolBar(toolBar);
    // The thickness is the largest item's extent across the toolbar plus 4: 30 + 4 when
    // horizontal, 50 + 4 when vertical. The separator does not raise it.
    EXPECT_EQ(toolBar->GetDockedSize(false), 34) << "the tallest item of a horizontal one";
    toolBar->SetPosition(daLeft);
    EXPECT_EQ(toolBar->GetDockedSize(false), 54) << "the widest item of a vertical one";
    // Passing true on the vertical toolbar gives the size for the other direction, again 30 + 4.
    EXPECT_EQ(toolBar->GetDockedSize(true), 34);
    auto* const empty = NewToolBar();
    EXPECT_EQ(empty->GetDockedSize(false), 26);
}

TEST_F(ToolBarLayout, CompactWindowLaysOutLikeARibbonPage) {
    auto* const window = new TCompactWindow(form_.get());
    auto* const toolBar = NewToolBar(window);
    EXPECT_EQ(toolBar->GetToolBarState(), tsFixed);
    AddGlowButton(toolBar, 1, 30, 22, bsGlyph);
    AddGlowButton(toolBar, 2, 40, 22, bsGlyph);
    EXPECT_EQ(Origins(toolBar), (std::vector<TPoint>{{2, 2}, {2, 24}})) << "no grip";
    // The items start at 2 instead of 9, and the wider button of the column, 40, sets the length.
    EXPECT_EQ(toolBar->Constraints()->MaxWidth(), 2 + 40 + 14)
        << "its full length is its least length";
}

TEST_F(ToolBarLayout, FreedImageListsAreForgotten) {
    auto* const toolBar = NewToolBar();
    auto* const images = new TImageList(form_.get());
    auto* const disabled = new TImageList(form_.get());
    toolBar->SetImages(images);
    toolBar->SetDisabledImages(disabled);
    // Each list is forgotten separately: freeing the disabled one must leave the normal one
    // assigned.
    delete disabled;
    EXPECT_EQ(toolBar->DisabledImages(), nullptr);
    EXPECT_EQ(toolBar->Images(), images);
    delete images;
    EXPECT_EQ(toolBar->Images(), nullptr);
}

}  // namespace
}  // namespace AdvToolBar
