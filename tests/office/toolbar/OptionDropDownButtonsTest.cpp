// Toolbar buttons and the option drop-down: a hidden button clicked in the drop-down, group
// partners on either side, and the buttons' entries and images in the check-list.
#include "office/menus/AdvMenuStyler.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

namespace {

// Hides the last toolbar button by shortening the bar, opens the option drop-down that takes it
// in, and checks how the button behaves and is listed there. HideLastAndOpen is the shared step:
// it needs the buttons added first, and it sets panel, with which a hidden button's parent is
// compared. The check-list fixture builds on it, moving the pointer from the drop-down's entry to
// the check-list and on to its item list, whose painted pixels are counted.
TPoint ButtonCentre(const TControl* Control) {
    return TPoint(Control->Width() / 2, Control->Height() / 2);
}

class OptionDropDownButtons : public ShownDockedToolBarForm {
protected:
    AdvToolBar::TAdvToolBarButton* AddButton(const char* Caption) {
        auto* const button = new AdvToolBar::TAdvToolBarButton(form_.get());
        button->SetCaption(QString::fromLatin1(Caption));
        button->SetAdvToolBar(toolBar);
        return button;
    }
    // Hides the last item and opens the drop-down.
    void HideLastAndOpen() {
        ShortenPastLastItem(toolBar, 1);
        toolBar->SetAutoOptionMenu(true);
        toolBar->ShowOptionDropDown(0, 0, false);
        // A fatal assertion needs a void function and returns from this helper alone; panel is set
        // only once the drop-down is up.
        ASSERT_TRUE(toolBar->OptionWindow()->Visible());
        panel = toolBar->OptionWindowPanel();
    }

    AdvToolBar::TControlSelectorPanel* panel = nullptr;
};

TEST_F(OptionDropDownButtons, ClickedHiddenButtonReturnsOnlyWithAutoArrange) {
    for (const bool autoArrange : {true, false}) {
        SCOPED_TRACE(autoArrange);
        // A new toolbar for each pass, so the first pass's arrangement cannot carry over;
        // AddButton reads this member and so fills the new bar.
        toolBar = NewToolBar(New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>());
        AddButton("A");
        AddButton("B");
        AdvToolBar::TAdvToolBarButton* const c = AddButton("C");
        toolBar->SetAutoArrangeButtons(autoArrange);
        HideLastAndOpen();
        ASSERT_EQ(c->Parent(), panel);
        int clicks = 0;
        c->OnClick = [&](TObject*) { ++clicks; };
        UiInput::Click(c, ButtonCentre(c).X, ButtonCentre(c).Y);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(toolBar->OptionWindow()->Visible());
        if (autoArrange) {
            EXPECT_EQ(c->Parent(), toolBar);
            EXPECT_EQ(toolBar->RUControls().Items(0), c);
        } else {
            // The click closes the drop-down in both passes, but here the button stays parented to
            // its panel.
            EXPECT_EQ(c->Parent(), panel);
        }
    }
}

TEST_F(OptionDropDownButtons, GroupPartnersReachEachOtherAcrossTheDropDown) {
    // With this on, a click would bring a hidden button back to the toolbar, as the test above
    // shows; off, it keeps the partners under two different parents.
    toolBar->SetAutoArrangeButtons(false);
    AdvToolBar::TAdvToolBarButton* const a = AddButton("A");
    AddButton("B");
    AdvToolBar::TAdvToolBarButton* const c = AddButton("C");
    for (AdvToolBar::TAdvToolBarButton* const button : {a, c}) {
        button->SetGroupIndex(1);
    }
    a->SetDown(true);
    HideLastAndOpen();
    ASSERT_EQ(c->Parent(), panel);

    c->SetDown(true);  // in the drop-down
    EXPECT_FALSE(a->Down()) << "the partner on the toolbar is raised";
    a->SetDown(true);  // on the toolbar
    EXPECT_FALSE(c->Down()) << "the partner in the drop-down is raised";
}

class CheckListButtons : public OptionDropDownButtons {
protected:
    // The check-list's sub-menu of the toolbar's items, open.
    AdvToolBar::TATBPopupPanel* OpenItemList() {
        const TRect entry = panel->AddAndRemoveBtn().BRect;
        // Hovering is enough: this move opens the check-list, the next one its sub-menu. Each
        // rectangle is in the coordinates of the panel that gets the move.
        UiInput::MouseMove(panel, (entry.Left + entry.Right) / 2, (entry.Top + entry.Bottom) / 2);
        AdvToolBar::TATBPopupWindow* const checkList = panel->AddAndRemovePopup();
        AdvToolBar::TATBPopupPanel* const root = checkList->PopupPanel();
        const TRect caption = checkList->Items()->GetItem(0)->BoundRect;
        UiInput::MouseMove(root, (caption.Left + caption.Right) / 2,
                           (caption.Top + caption.Bottom) / 2);
        return root->ItemPopup()->PopupPanel();
    }
};

TEST_F(CheckListButtons, ButtonsShowTheirCaptionsAndImages) {
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    red.setPixelColor(0, 15, Qt::transparent);  // the stretched copy's transparent corner
    auto* const images = new TImageList(form_.get());
    images->SetSize(16, 16);
    images->AddImage(red);
    toolBar->SetImages(images);
    AddButton("Listed")->SetImageIndex(0);
    TBitmap glyph;
    glyph.SetSize(12, 12);
    glyph.Canvas()->Brush()->SetColor(clFuchsia);  // the corner key
    glyph.Canvas()->FillRect(TRect(0, 0, 12, 12));
    // Colours are 0x00BBGGRR, so this is blue; FillRect leaves out the right and bottom edges, so
    // the square is 8 x 8, the 64 pixels expected below.
    glyph.Canvas()->Brush()->SetColor(0x00FF0000);
    glyph.Canvas()->FillRect(TRect(2, 2, 10, 10));
    AddButton("Glyph")->SetGlyph(&glyph);
    AddButton("Plain");
    HideLastAndOpen();
    AdvToolBar::TATBPopupPanel* const list = OpenItemList();
    // The list covers the whole toolbar: "Plain" counts too, although it now sits in the
    // drop-down.
    ASSERT_EQ(list->Items()->Count(), 3);
    EXPECT_EQ(list->Items()->GetItem(0)->Caption, QStringLiteral("Listed"));
    EXPECT_EQ(list->Items()->GetItem(2)->Caption, QStringLiteral("Plain"));
    EXPECT_TRUE(list->ShowImageBar());
    const int iconBar = list->AdvMenuStyler()->IconBar()->Size();
    // Reads the row's bounds and the image bar's size on each call, so the same lambda serves
    // again after the bar is narrowed.
    const auto imageCell = [&](int Row) {
        const TRect bounds = list->Items()->GetItem(Row)->BoundRect;
        return TRect(bounds.Left + iconBar, bounds.Top,
                     bounds.Left + iconBar + list->ImageBarSize(), bounds.Bottom);
    };
    QImage image = UiPixels::PaintIntoMemory(list);
    // 256 pixels less the transparent corner make 255, which holds only if the image is painted at
    // its own size.
    EXPECT_EQ(UiPixels::CountPixels(image, imageCell(0), 0x000000FF), 16 * 16 - 1) << "centred";
    EXPECT_EQ(UiPixels::CountPixels(image, imageCell(1), 0x00FF0000), 8 * 8) << "the glyph";
    EXPECT_EQ(UiPixels::CountPixels(image, imageCell(1), clFuchsia), 0) << "keyed on its corner";
    EXPECT_EQ(UiPixels::CountPixels(image, imageCell(2), 0x000000FF), 0);

    list->SetImageBarSize(10);
    list->ArrangeItems();
    image = UiPixels::PaintIntoMemory(list);
    const TRect small = imageCell(0);
    // With a cell 10 wide the bound is 100, so more than ten rows' worth of red must be there.
    EXPECT_GT(UiPixels::CountPixels(image, small, 0x000000FF), small.Width() * 10)
        << "stretched into a cell smaller than the list's images";
}

}  // namespace
