// A ribbon toolbar entering and leaving compact mode: the clone in the popup takes its
// controls, one compact button stands in for them, and they come back in their order.
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "tests/office/toolbar/CompactForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives a toolbar on a ribbon page through compact mode and checks what moves, what is created
// and what is undone. SwitchCompact is the page's way in and SetCompact the user's, which also
// overrides the page until it is taken back. Going compact creates a popup window and a clone
// toolbar inside it, moves the items to the clone and leaves a single button behind; expanding
// reverses this and drops the three helpers. Settings for that button are made on the toolbar,
// before or during compact mode, and the tests read them back from the button.
class ToolBarCompactMode : public CompactForm {};

TEST_F(ToolBarCompactMode, ControlsMoveToTheCloneAndBackInOrder) {
    // Taken before the switch, as the reference for both the clone's list and the list after the
    // return.
    const std::vector<TControl*> items = Items(toolBar_);
    toolBar_->SwitchCompact(true);
    ASSERT_TRUE(toolBar_->Compact());
    AdvToolBar::TAdvCustomToolBar* const clone = toolBar_->SelfClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->SelfClone(), toolBar_) << "the two point at each other";
    EXPECT_EQ(clone->Parent(), toolBar_->CompactWindow());
    EXPECT_EQ(Items(clone), items);
    EXPECT_EQ(Items(toolBar_), std::vector<TControl*>{CompactButton(toolBar_)});
    EXPECT_EQ(toolBar_->Width(), 45);
    // The layout is switched off while one button stands in for the items, and has to be on again
    // after expanding.
    EXPECT_FALSE(toolBar_->AutoPositionControls());

    // The controls come back through the clone's child list in another order.
    items[0]->BringToFront();
    // Bringing the first item to the front changed the clone's child order, so a return that
    // simply walked the children would put that item last.
    toolBar_->SwitchCompact(false);
    EXPECT_FALSE(toolBar_->Compact());
    EXPECT_EQ(Items(toolBar_), items);
    EXPECT_EQ(toolBar_->SelfClone(), nullptr);
    EXPECT_EQ(toolBar_->CompactWindow(), nullptr);
    EXPECT_EQ(toolBar_->CompactButton(), nullptr);
    EXPECT_TRUE(toolBar_->AutoPositionControls());
    EXPECT_TRUE(toolBar_->AutoSize());
}

TEST_F(ToolBarCompactMode, PopupAndCloneNamedAfterTheToolBar) {
    toolBar_->SwitchCompact(true);
    EXPECT_TRUE(toolBar_->CompactWindow()->Name().isEmpty());
    EXPECT_TRUE(toolBar_->SelfClone()->Name().isEmpty());
    // The names are made up when the popup and the clone are created, so the toolbar is expanded,
    // named and compacted anew to get them.
    toolBar_->SwitchCompact(false);
    toolBar_->SetName(QStringLiteral("Clipboard"));
    toolBar_->SwitchCompact(true);
    EXPECT_EQ(toolBar_->CompactWindow()->Name(), QStringLiteral("Clipboard_CompactWindow"));
    EXPECT_EQ(toolBar_->SelfClone()->Name(), QStringLiteral("Clipboard_SelfClone"));
}

TEST_F(ToolBarCompactMode, SwitchOnlyOnALoadedPageToAnotherState) {
    // Loaded but without a page, so neither way into compact mode has an effect.
    AdvToolBar::TAdvToolBar* const offPage = NewToolBar();
    offPage->MarkPropertiesLoaded();
    offPage->SwitchCompact(true);
    EXPECT_FALSE(offPage->Compact());
    offPage->SetCompact(true);
    EXPECT_FALSE(offPage->Compact());

    // The opposite case: on the page, but never marked as loaded.
    AdvToolBar::TAdvToolBar* const unloaded = NewToolBar(page_);
    unloaded->SwitchCompact(true);
    EXPECT_FALSE(unloaded->Compact());

    toolBar_->SwitchCompact(true);
    AdvToolBar::TAdvCustomToolBar* const clone = toolBar_->SelfClone();
    // A repeated switch must not build a second clone, which would take over from the one now
    // holding the items.
    toolBar_->SwitchCompact(true);
    EXPECT_EQ(toolBar_->SelfClone(), clone) << "already compact";
}

// Compact := True holds against the page's passes until Compact := False.
TEST_F(ToolBarCompactMode, ForcedCompactSurvivesThePagePass) {
    toolBar_->SetCompact(true);
    EXPECT_TRUE(toolBar_->Compact());
    EXPECT_FALSE(toolBar_->IsAutoCompact());
    // Setting the property makes the page run one fitting pass, recorded here as "update"; the
    // plain SwitchCompact calls below add no entries.
    EXPECT_EQ(page_->fits, std::vector<std::string>{"update"});
    toolBar_->SwitchCompact(false);
    EXPECT_TRUE(toolBar_->Compact()) << "the page's pass cannot expand it";

    // Releases the override: the toolbar expands, the page gets a second pass and may decide by
    // itself again.
    toolBar_->SetCompact(false);
    EXPECT_FALSE(toolBar_->Compact());
    EXPECT_TRUE(toolBar_->IsAutoCompact());
    EXPECT_EQ(page_->fits, (std::vector<std::string>{"update", "update"}));
    toolBar_->SwitchCompact(true);
    EXPECT_TRUE(toolBar_->Compact()) << "the page may compact it again";
    // The page has already compacted the toolbar, so this request changes no state and the count
    // stays at 2.
    toolBar_->SetCompact(true);
    EXPECT_EQ(page_->fits.size(), 2u) << "already compact: no pass";
}

TEST_F(ToolBarCompactMode, CompactWidth) {
    // A picture wider than 45 on purpose, to show that without a caption the picture does not
    // widen the button.
    TBitmap wide(80, 32);
    toolBar_->CompactPicture()->LoadFromBytes(wide.SaveToBytes());
    toolBar_->SwitchCompact(true);
    ASSERT_GT(CompactButton(toolBar_)->Picture()->Width(), 45);
    EXPECT_EQ(toolBar_->GetCompactWidth(), 45) << "no caption: the least width";

    toolBar_->SwitchCompact(false);
    toolBar_->SetCompactCaption(QStringLiteral("Clipboard tools and more"));
    toolBar_->SwitchCompact(true);
    TPoint natural;
    // Asks the button for its own size as a large button; with a caption that width counts as soon
    // as it exceeds 45.
    CompactButton(toolBar_)->CalcGlowButtonSize(bsLarge, natural);
    ASSERT_GT(natural.X, 45);
    EXPECT_EQ(toolBar_->GetCompactWidth(), natural.X);
    EXPECT_EQ(toolBar_->Width(), natural.X);

    toolBar_->SwitchCompact(false);
    // Without the picture and with a single letter there is little to make the button wide, so the
    // lower limit of 45 decides.
    toolBar_->CompactPicture()->Assign(nullptr);
    toolBar_->SetCompactCaption(QStringLiteral("A"));
    toolBar_->SwitchCompact(true);
    EXPECT_EQ(toolBar_->GetCompactWidth(), 45) << "never below the least width";
}

TEST_F(ToolBarCompactMode, CompactButtonSettings) {
    toolBar_->SetCompactCaption(QStringLiteral("Clipboard"));
    toolBar_->SetCompactShortCutHint(QStringLiteral("ZC"));
    toolBar_->SwitchCompact(true);
    TAdvGlowButton* const button = CompactButton(toolBar_);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), QStringLiteral("Clipboard"));
    EXPECT_EQ(button->Layout(), blGlyphTop);
    EXPECT_TRUE(button->DropDownButton());
    EXPECT_EQ(button->DropDownPosition(), dpBottom);
    EXPECT_FALSE(button->DropDownSplit());
    EXPECT_EQ(button->Style(), bsCheck);
    EXPECT_EQ(button->FocusType(), ftNone);
    EXPECT_EQ(button->ShortCutHint(), QStringLiteral("ZC"));
    EXPECT_EQ(button->ShortCutHintPos(), shpBelowBottomCenter);
    EXPECT_EQ(button->Height(), toolBar_->Height());
    EXPECT_EQ(button->Appearance()->Color(),
              toolBar_->CurrentToolBarStyler()->CompactGlowButtonAppearance()->Color());

    // A caption changed during compact mode has to reach the existing button, without another
    // switch.
    toolBar_->SetCompactCaption(QStringLiteral("Edit"));
    EXPECT_EQ(button->Caption(), QStringLiteral("Edit"));
}

TEST_F(ToolBarCompactMode, CompactButtonImage) {
    // A platform image list is shared.
    auto* const list = new TImageList(form_.get());
    list->SetSize(16, 16);
    TBitmap red(16, 16);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect(TRect(0, 0, 16, 16));
    list->Add(&red, nullptr);
    toolBar_->SetImages(list);
    toolBar_->SetCompactImageIndex(0);
    toolBar_->SwitchCompact(true);
    EXPECT_EQ(CompactButton(toolBar_)->Images(), list);
    EXPECT_EQ(CompactButton(toolBar_)->ImageIndex(), 0);
    // Adds a second image so that index 1 is valid for the next step.
    list->Add(&red, nullptr);
    toolBar_->SetCompactImageIndex(1);
    EXPECT_EQ(CompactButton(toolBar_)->ImageIndex(), 1) << "follows the index while compact";
    // An index of -1 takes the image off the button again while the toolbar stays compact.
    toolBar_->SetCompactImageIndex(-1);
    EXPECT_EQ(CompactButton(toolBar_)->ImageIndex(), -1);

    // A picture wins over the list.
    toolBar_->SwitchCompact(false);
    TBitmap picture(24, 24);
    toolBar_->CompactPicture()->LoadFromBytes(picture.SaveToBytes());
    toolBar_->SwitchCompact(true);
    EXPECT_EQ(CompactButton(toolBar_)->Picture()->Width(), 24);
    // The list and its index are still set on the toolbar, so the picture must have displaced them
    // on the button.
    EXPECT_EQ(CompactButton(toolBar_)->Images(), nullptr);
    TBitmap other(32, 32);
    toolBar_->CompactPicture()->LoadFromBytes(other.SaveToBytes());
    EXPECT_EQ(CompactButton(toolBar_)->Picture()->Width(), 32) << "follows the picture";
}

// Another kind of image list: its image goes into the button's picture as a bitmap.
class TOtherImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};

TEST_F(ToolBarCompactMode, CompactButtonImageConverted) {
    auto* const list = new TOtherImageList(form_.get());
    list->SetSize(16, 16);
    TBitmap blue(16, 16);
    blue.Canvas()->Brush()->SetColor(clBlue);
    blue.Canvas()->FillRect(TRect(0, 0, 16, 16));
    list->Add(&blue, nullptr);
    toolBar_->SetImages(list);
    toolBar_->SetCompactImageIndex(0);
    toolBar_->SwitchCompact(true);
    TAdvGlowButton* const button = CompactButton(toolBar_);
    // The button gets neither the list nor an index, since the image now lives in its picture.
    EXPECT_EQ(button->Images(), nullptr);
    EXPECT_EQ(button->ImageIndex(), -1);
    ASSERT_FALSE(button->Picture()->Empty());
    EXPECT_EQ(button->Picture()->Width(), 16);
    // Decodes the picture's stored bytes again and samples the middle pixel, which proves that the
    // image itself was carried over and not just its size.
    TBitmap decoded;
    decoded.LoadFromBytes(QByteArray(button->Picture()->Data().Memory(),
                                     int(button->Picture()->Data().MemorySize())));
    EXPECT_EQ(decoded.Canvas()->Pixels(8, 8), clBlue);
}

TEST_F(ToolBarCompactMode, PagerTonesColourTheCompactButton) {
    // With tones on, the colour comes from the pager's appearance instead of the styler's compact
    // one.
    pager_->colorTones = true;
    pager_->glowButtonAppearance->SetColor(TColor(0x00123456));
    toolBar_->SwitchCompact(true);
    const TGlowButtonAppearance& appearance = *CompactButton(toolBar_)->Appearance();
    EXPECT_EQ(appearance.Color(), TColor(0x00123456));
    // The remaining gradient colours checked here have to be clNone, or the button would keep
    // parts of another colour scheme next to the pager's tone.
    for (const TColor color :
         {appearance.ColorTo(), appearance.ColorMirror(), appearance.ColorMirrorTo(),
          appearance.ColorCheckedTo(), appearance.ColorMirrorChecked(),
          appearance.ColorMirrorCheckedTo()}) {
        EXPECT_EQ(color, clNone);
    }
}

// A large button on a ribbon toolbar takes the height below the caption, also while its
// toolbar is compact; other buttons keep theirs.
TEST_F(ToolBarCompactMode, LargeButtonHeight) {
    toolBar_->SetCaptionHeight(16);
    // Both buttons are fetched while the toolbar still holds them; after the switch its list
    // contains the compact button instead.
    auto* const large = dynamic_cast<TAdvGlowButton*>(toolBar_->ToolBarControls(0));
    auto* const small = dynamic_cast<TAdvGlowButton*>(toolBar_->ToolBarControls(1));
    small->SetButtonSizeState(bsLabel);
    // The room left for a large button is the toolbar's height less the caption's 16 and a further
    // 5 pixels.
    const int expected = toolBar_->Height() - (16 + 5);
    int width = 40;
    int height = 10;
    toolBar_->GlowButtonSetSize(large, width, height);
    EXPECT_EQ(height, expected);
    EXPECT_EQ(width, 40);
    height = 10;
    toolBar_->GlowButtonSetSize(small, width, height);
    EXPECT_EQ(height, 10);

    // The large button now sits on the clone, yet asking the original toolbar must give the same
    // height.
    toolBar_->SwitchCompact(true);
    height = 10;
    toolBar_->GlowButtonSetSize(large, width, height);
    EXPECT_EQ(height, expected);
    toolBar_->SwitchCompact(false);
    // With the layout off the toolbar leaves the height passed in as it is, even for a large
    // button.
    toolBar_->SetAutoPositionControls(false);
    height = 10;
    toolBar_->GlowButtonSetSize(large, width, height);
    EXPECT_EQ(height, 10);
}

TEST_F(ToolBarCompactMode, StylerBroadcastReachesTheCloneFirst) {
    toolBar_->SetName(QStringLiteral("Clipboard"));
    auto* const styler = new AdvToolBar::TCustomAdvToolBarStyler(form_.get());
    // Gives the toolbar a styler of its own, so the colours changed below can be traced to one
    // source.
    toolBar_->SetParentStyler(false);
    toolBar_->SetToolBarStyler(styler);
    toolBar_->SwitchCompact(true);
    EXPECT_EQ(toolBar_->CompactClone(), toolBar_->SelfClone());
    // Two separate appearances, with different colours: the first is meant for the compact button,
    // the second for the items, which can be reached through the clone.
    styler->CompactGlowButtonAppearance()->SetColor(TColor(0x00445566));
    styler->GlowButtonAppearance()->SetColor(TColor(0x00778899));
    auto* const item = dynamic_cast<TAdvGlowButton*>(toolBar_->SelfClone()->ToolBarControls(0));
    EXPECT_EQ(CompactButton(toolBar_)->Appearance()->Color(), TColor(0x00445566));
    EXPECT_EQ(item->Appearance()->Color(), TColor(0x00778899)) << "through the clone";
    toolBar_->SwitchCompact(false);
    EXPECT_EQ(toolBar_->CompactClone(), nullptr);
}

TEST_F(ToolBarCompactMode, ExpandedWidthIsTheClonesSmallestLayout) {
    // Lays the items out first, so that the width noted next is a settled one.
    toolBar_->PositionControls(true);
    const int expanded = toolBar_->Width();
    toolBar_->SwitchCompact(true);
    // Tells the toolbar that the clone has reached its smallest layout; the expanded width is then
    // asked for while the toolbar itself is just as wide as its compact button.
    toolBar_->MarkCompactSmallest();
    EXPECT_EQ(toolBar_->GetExpandedWidth(), expanded) << "measured as it was compacted";
    toolBar_->SwitchCompact(false);
    EXPECT_EQ(toolBar_->Width(), expanded);
    EXPECT_EQ(toolBar_->GetExpandedWidth(), expanded) << "not compact: its width";
}

// Controls shown or hidden in the popup: the page measures the clone again once it is in its
// smallest layout, with the clone laying itself out as the toolbar did.
TEST_F(ToolBarCompactMode, ControlsVisibilityChangedInThePopup) {
    toolBar_->SwitchCompact(true);
    AdvToolBar::TAdvCustomToolBar* const clone = toolBar_->SelfClone();
    // This early call must leave the clone's layout switched off; the same call after the mark
    // turns it on.
    toolBar_->UpdateControlsVisibility();
    EXPECT_FALSE(clone->AutoPositionControls()) << "not yet in its smallest layout";
    toolBar_->MarkCompactSmallest();
    toolBar_->UpdateControlsVisibility();
    EXPECT_TRUE(clone->AutoPositionControls());
    EXPECT_TRUE(clone->AutoSize());
}

TEST_F(ToolBarCompactMode, FreedWhileCompact) {
    toolBar_->SwitchCompact(true);
    // The items are on the clone at this moment, so the destructor has to cope with the popup, the
    // clone and the compact button still existing.
    delete toolBar_;
    // Clears the fixture's pointer, which would otherwise refer to the freed toolbar.
    toolBar_ = nullptr;
    EXPECT_EQ(page_->ControlCount(), 0);
}

}  // namespace
