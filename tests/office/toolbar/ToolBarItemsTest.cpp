// The toolbar's items: the separator, the item base's toolbar link, and the item list.
#include "office/stylers/ToolBarAppearances.h"
#include "platform/graphics/Colors.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

using namespace ToolBarDoubles;
using UiPixels::PixelIs;

class ToolBarItems : public ToolBarForm {
protected:
    // The styler's background becomes one solid colour.
    static void PaintSolid(TAdvCustomToolBar* ToolBar, TColor Color) {
        ToolBar->CurrentToolBarStyler()->Color()->SetColor(Color);
        // With clNone as the end colour there is no second colour to blend towards.
        ToolBar->CurrentToolBarStyler()->Color()->SetColorTo(clNone);
    }
    TAdvToolBarSeparator* NewSeparator(TAdvCustomToolBar* ToolBar) {
        // The form owns the separator and frees it. Tests that take it off its toolbar therefore
        // have nothing to delete.
        auto* const separator = new TAdvToolBarSeparator(form_.get());
        separator->SetAdvToolBar(ToolBar);
        return separator;
    }
};

TEST_F(ToolBarItems, NewSeparator) {
    // Built without an owner or a toolbar, so these are the constructor's own values, before any
    // toolbar has resized the separator.
    TAdvToolBarSeparator separator(nullptr);
    EXPECT_EQ(separator.Width(), 10);
    EXPECT_EQ(separator.Height(), 22);
    EXPECT_EQ(separator.SeparatorStyle(), ssOffice2003);
    EXPECT_EQ(separator.LineColor(), clBtnShadow);
    EXPECT_EQ(separator.Position(), daTop);
    EXPECT_EQ(separator.AdvToolBar(), nullptr);
    EXPECT_EQ(separator.AdvQuickAccessToolBar(), nullptr);
}

TEST_F(ToolBarItems, SeparatorFollowsItsToolBar) {
    auto* const fixed = NewToolBar();
    TAdvToolBarSeparator* const onFixed = NewSeparator(fixed);
    EXPECT_EQ(onFixed->AdvToolBar(), fixed);
    EXPECT_EQ(onFixed->Width(), 10);
    EXPECT_EQ(onFixed->Height(), 22);

    auto* const page = New<TRibbonPageDouble>();
    auto* const ribbon = NewToolBar(page);
    // Automatic sizing goes off first, so that the height of 86 stands. The separator then gets 86
    // - 20 = 66.
    ribbon->SetAutoSize(false);
    ribbon->SetHeight(86);
    TAdvToolBarSeparator* const onPage = NewSeparator(ribbon);
    EXPECT_EQ(onPage->Height(), 66) << "less the ribbon caption bar";

    auto* const panel = New<TRecordingDockPanel>();
    // A panel docked left makes its toolbar vertical, and the separator turns with it: its
    // thickness of 10 becomes the height, and its width follows the 26 wide item instead of the
    // toolbar's 30.
    panel->dockAlign = daLeft;
    auto* const vertical = NewToolBar(panel);
    AddItem(vertical, 0, 26, 23);
    ASSERT_EQ(vertical->Width(), 30);
    TAdvToolBarSeparator* const across = NewSeparator(vertical);
    EXPECT_EQ(across->Width(), 26);
    EXPECT_EQ(across->Height(), 10);
}

TEST_F(ToolBarItems, SeparatorPaintsAnEtchedLine) {
    // Form and toolbar are both black, so any other colour in the rendered separator comes from
    // its own lines.
    form_->SetColor(clBlack);
    auto* const toolBar = NewToolBar();
    PaintSolid(toolBar, clBlack);
    TAdvToolBarSeparator* const separator = NewSeparator(toolBar);
    separator->SetLineColor(0x0000FF);
    UiInput::ShowForm(form_.get());
    QImage image = UiPixels::Render(separator);
    ASSERT_EQ(separator->Height(), 22);
    for (int y = 0; y < 22; ++y) {
        SCOPED_TRACE(y);
        // The line fills rows 3 to 18 of column 5. Its white highlight is the same 16 rows moved
        // one pixel right and down, rows 4 to 19 of column 6, which gives the etched look.
        EXPECT_TRUE(PixelIs(image, 5, y, y >= 3 && y < 19 ? TColor(0x0000FF) : clBlack));
        EXPECT_TRUE(PixelIs(image, 6, y, y >= 4 && y < 20 ? clWhite : clBlack));
    }
    // The blank style drops both lines but keeps the 10 x 22 space between the neighbouring items.
    separator->SetSeparatorStyle(ssBlank);
    image = UiPixels::Render(separator);
    EXPECT_TRUE(PixelIs(image, 5, 10, clBlack));
    EXPECT_TRUE(PixelIs(image, 6, 10, clBlack));
    EXPECT_EQ(separator->Width(), 10);
    EXPECT_EQ(separator->Height(), 22);
}

TEST_F(ToolBarItems, SeparatorAssign) {
    TAdvToolBarSeparator source(nullptr);
    source.SetSeparatorStyle(ssBlank);
    source.SetLineColor(clRed);
    TAdvToolBarSeparator target(nullptr);
    target.Assign(&source);
    EXPECT_EQ(target.SeparatorStyle(), ssBlank);
    EXPECT_EQ(target.LineColor(), clRed);
    // A toolbar is no separator, so Assign has to raise instead of copying nothing in silence.
    TAdvToolBar foreign(nullptr);
    EXPECT_ANY_THROW(target.Assign(&foreign));
}

TEST_F(ToolBarItems, ToolBarLinkOfAnItem) {
    auto* const toolBar = NewToolBar();
    TAdvToolBarSeparator* const separator = NewSeparator(toolBar);
    AddItem(toolBar, 0, 23);
    ASSERT_EQ(toolBar->IndexOfToolBarControl(separator), 0);
    // Linking to the toolbar it already has must neither move the separator nor list it twice.
    separator->SetAdvToolBar(toolBar);
    EXPECT_EQ(toolBar->IndexOfToolBarControl(separator), 0) << "the same toolbar: nothing";
    EXPECT_EQ(toolBar->ToolBarControlCount(), 2);

    // Unlinking undoes everything the link made: the place in the item list, the one in
    // RUControls, and the parent.
    separator->SetAdvToolBar(nullptr);
    EXPECT_EQ(toolBar->IndexOfToolBarControl(separator), -1);
    EXPECT_EQ(toolBar->RUControls().IndexOf(separator), -1);
    EXPECT_EQ(separator->Parent(), nullptr);
    EXPECT_EQ(separator->AdvToolBar(), nullptr);

    // An item dropped on the toolbar joins it as a child.
    auto* const dropped = new TAdvToolBarSeparator(form_.get());
    // Only the parent is set here; the toolbar link has to follow from it.
    dropped->SetParent(toolBar);
    EXPECT_EQ(dropped->AdvToolBar(), toolBar);

    auto* const quickAccess = New<TQuickAccessToolBarDouble>();
    auto* const onQuickAccess = new TAdvToolBarSeparator(form_.get());
    // A quick access toolbar is reached through a link of its own, so the same kind of item
    // reports it by AdvQuickAccessToolBar.
    onQuickAccess->SetParent(quickAccess);
    EXPECT_EQ(onQuickAccess->AdvQuickAccessToolBar(), quickAccess);
}

TEST_F(ToolBarItems, AddToolBarControl) {
    auto* const toolBar = NewToolBar();
    TControl* const child = AddItem(toolBar, 0, 23);
    // Null and an item that is already listed both give -1 and leave the count at 1.
    EXPECT_EQ(toolBar->AddToolBarControl(nullptr), -1);
    EXPECT_EQ(toolBar->AddToolBarControl(child), -1);
    EXPECT_EQ(toolBar->ToolBarControlCount(), 1);

    auto* const added = new TToolBarItemDouble(form_.get());
    added->SetBounds(1, 1, 23, 22);
    // The return value is the new item's index: one item stood there, so the second gets 1.
    EXPECT_EQ(toolBar->AddToolBarControl(added), 1);
    EXPECT_EQ(toolBar->ToolBarControls(1), added);
    // An index past the end gives null and does not raise.
    EXPECT_EQ(toolBar->ToolBarControls(5), nullptr);

    auto* const inserted = new TToolBarItemDouble(form_.get());
    // Inserting at 0 puts the item before those already listed, whatever its bounds are.
    toolBar->InsertToolBarControl(0, inserted);
    EXPECT_EQ(toolBar->ToolBarControls(0), inserted);
}

TEST_F(ToolBarItems, ItemsEnterInVisualOrder) {
    struct Case {
        const char* name;
        TDockAlign align;
    };
    for (const Case c : {Case{"horizontal", daTop}, Case{"vertical", daLeft}}) {
        SCOPED_TRACE(c.name);
        auto* const panel = New<TRecordingDockPanel>();
        panel->dockAlign = c.align;
        auto* const toolBar = NewToolBar(panel);
        const auto add = [&](int At) {
            auto* const item = new TToolBarItemDouble(form_.get());
            // The same number serves as left and top, so one set of positions works along the
            // horizontal and the vertical axis.
            item->SetBounds(At, At, 20, 20);
            item->SetParent(toolBar);
            return item;
        };
        // Laid out at once: the first item stands at 9, so an item at 5 goes before it.
        TControl* const second = add(0);
        TControl* const first = add(5);
        // An item at 0 goes to the end, although the items before it already stand further along;
        // 5 was placed by its position.
        TControl* const last = add(0);
        EXPECT_EQ(toolBar->ToolBarControls(0), first);
        EXPECT_EQ(toolBar->ToolBarControls(1), second);
        EXPECT_EQ(toolBar->ToolBarControls(2), last);
        // With three items listed, 3 is the place after the last one.
        EXPECT_EQ(toolBar->GetInsertIndex(-1, 0, 5), 3);

        // An item that is freed has to take itself out of both lists, or the toolbar would keep
        // pointers to it.
        delete second;
        EXPECT_EQ(toolBar->ToolBarControlCount(), 2);
        EXPECT_EQ(toolBar->RUControls().IndexOf(second), -1);
    }
}

TEST_F(ToolBarItems, ToolBarCoversItsBackgroundInItsStylerColourOutsideAnUpdate) {
    auto* const toolBar = NewToolBar();
    AddItem(toolBar, 0, 23);
    PaintSolid(toolBar, 0x30A0F0);
    UiInput::ShowForm(form_.get());
    const TPoint free(20, toolBar->Height() - 1);  // below the item, left of the handle
    EXPECT_TRUE(PixelIs(UiPixels::Render(toolBar), free.X, free.Y, TColor(0x30A0F0)));

    // The colour changes inside the bracket. The first check finds it not painted, the second
    // finds it once EndUpdate closed the bracket.
    toolBar->BeginUpdate();
    PaintSolid(toolBar, 0x102030);
    EXPECT_FALSE(PixelIs(UiPixels::Render(toolBar), free.X, free.Y, TColor(0x102030)))
        << "nothing is painted inside the bracket";
    toolBar->EndUpdate();
    EXPECT_TRUE(PixelIs(UiPixels::Render(toolBar), free.X, free.Y, TColor(0x102030)));
}

}  // namespace
}  // namespace AdvToolBar
