// The Customize entry of the option drop-down: its text and size, the click that opens the
// customizer's dialog, the internal hides while the pointer moves on the drop-down, and its
// colours.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/CustomizerOption.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Menus.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/CustomizerFixture.h"

#include <gtest/gtest.h>

namespace {

// Integer division rounds the middle of an odd span down: for a rectangle from 3 to 22 the result
// is 25 / 2 = 12.
TPoint Centre(const TRect& R) {
    return TPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

class CustomizeEntry : public CustomizerForm {
protected:
    void SetUp() override {
        CustomizerForm::SetUp();
        // The toolbar from the base fixture is swapped for one on a recording dock panel before
        // Link, while the customizer has no pointer to the old one. The new toolbar takes the same
        // name but the caption "Format", which the entry's text is checked against.
        delete toolBar;
        toolBar = NewToolBar(New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>());
        toolBar->SetName(QStringLiteral("Bar"));
        toolBar->SetCaption(QStringLiteral("Format"));
        AddButton("A", "Open");
        Link();
        UiInput::ShowForm(form_.get());
    }
    // Opens the drop-down and hovers its "Options" entry.
    void OpenCustomizeEntry() {
        toolBar->ShowOptionDropDown(0, 0, false);
        ASSERT_TRUE(toolBar->OptionWindow()->Visible());
        panel = toolBar->OptionWindowPanel();
        ASSERT_TRUE(panel->ShowOptionsBtn());
        // Moving the pointer onto the options button is what brings up the customize window, so
        // window and entry are fetched after the move and not together with panel.
        const TPoint options = Centre(panel->OptionsBtn().BRect);
        UiInput::MouseMove(panel, options.X, options.Y);
        window = panel->CustomizeOptionWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->Visible());
        entry = panel->CustomizeOptionPanel();
    }

    AdvToolBar::TControlSelectorPanel* panel = nullptr;
    AdvToolBar::TOptionSelectorWindow* window = nullptr;
    AdvToolBar::TCustomizeOption* entry = nullptr;
};

TEST_F(CustomizeEntry, ShowsTheSettingsTextAndTheToolBarCaption) {
    // Set before the drop-down opens, since the entry's text and width are checked as they stand
    // after opening. The text joins this setting and the toolbar's caption with a space.
    customizer->DialogSettings()->Customize = QStringLiteral("Adjust");
    OpenCustomizeEntry();
    EXPECT_EQ(entry->CustomizeText(), QStringLiteral("Adjust Format"));
    EXPECT_EQ(entry->Height(), 25);
    // The width follows the text: a margin of 3 on both sides plus 12 more, so a text 70 pixels
    // wide gives an entry of 70 + 6 + 12 = 88.
    EXPECT_EQ(entry->Width(), entry->Canvas()->TextWidth(entry->CustomizeText()) + 2 * 3 + 12);
    EXPECT_EQ(window->Width(), entry->Width());
    EXPECT_EQ(window->Height(), 25);
    // The button leaves the margin of 3 free all round. With a height of 25 it runs from 3 to 25 -
    // 3 = 22, which makes it 19 high.
    EXPECT_EQ(entry->GetButtonRect(), TRect(3, 3, entry->Width() - 3, 22));
}

TEST_F(CustomizeEntry, ClickHidesTheDropDownAndOpensTheDialog) {
    OpenCustomizeEntry();
    const TPoint at = Centre(entry->GetButtonRect());
    UiInput::Click(entry, at.X, at.Y);
    EXPECT_EQ(customizer->dialogs, 1);
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(toolBar->OptionWindow()->Visible());
    // Both flags have to be down for this to pass. A flag left set would paint the entry as
    // hovered or pressed when it is next shown.
    EXPECT_FALSE(entry->CustomizeBtnHot() || entry->CustomizeBtnDown());
}

TEST_F(CustomizeEntry, PressOutsideTheButtonOpensNothing) {
    OpenCustomizeEntry();
    // The point (1, 1) lies on the entry but in its margin, outside the button rectangle that
    // starts at (3, 3). The press must neither ask for the dialog nor close the window.
    UiInput::Click(entry, 1, 1);
    EXPECT_EQ(customizer->dialogs, 0);
    EXPECT_TRUE(window->Visible());
}

TEST_F(CustomizeEntry, HoveringAddOrRemoveHidesOnlyTheCustomizeWindow) {
    toolBar->SetAutoOptionMenu(true);
    OpenCustomizeEntry();
    const TPoint addRemove = Centre(panel->AddAndRemoveBtn().BRect);
    UiInput::MouseMove(panel, addRemove.X, addRemove.Y);
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(toolBar->OptionWindow()->Visible()) << "an internal hide keeps the drop-down";
    // Hovering the button may have opened its own popup, which is closed here so that it does not
    // outlive the test's steps.
    panel->HideAddAndRemovePopup();
}

// Hovering arms the entry (hot and pressed): the pressed colours, from the toolbar's buttons or,
// while the toolbar shows a menu, from the menu bar's root item; without the pointer no fill.
TEST_F(CustomizeEntry, ColoursComeFromTheButtonsOrTheMenuBar) {
    // The colours are changed on the styler the toolbar already uses, so no new styler has to be
    // linked. Both sources get different colours, which lets the pixel show which one was used.
    AdvToolBar::TCustomAdvToolBarStyler& styler = *toolBar->CurrentToolBarStyler();
    AdvToolBar::TButtonAppearance& look = *styler.ButtonAppearance();
    look.SetColorDown(0x000000C0);
    // The end colour equals the start colour, so the fill is flat and a single pixel is enough to
    // check it. The two selected colours of the root item are made equal for the same reason.
    look.SetColorDownTo(0x000000C0);
    TRootItem& root = *styler.CurrentAdvMenuStyler()->RootItem();
    root.SetSelectedColor(0, 0x00C00000);
    root.SetSelectedColor(1, 0x00C00000);
    // The run without a menu has to come first: the second run gives the toolbar a menu and
    // nothing takes it away again.
    for (const bool menuMode : {false, true}) {
        SCOPED_TRACE(menuMode);
        if (menuMode) {
            toolBar->SetMenu(new TMainMenu(form_.get()));
        }
        OpenCustomizeEntry();
        const TPoint inside = Centre(entry->GetButtonRect());
        UiInput::MouseMove(entry, inside.X, inside.Y);
        ASSERT_TRUE(entry->CustomizeBtnDown());
        const TColor fill = menuMode ? TColor(0x00C00000) : TColor(0x000000C0);
        QImage image = UiPixels::Render(entry);
        // Column 5 is two pixels inside the button, whose left edge is at 3, so the pixel shows
        // the fill and not the outline. The corner (3, 3) is the outline itself.
        EXPECT_TRUE(UiPixels::PixelIs(image, 5, entry->Height() / 2, fill));
        EXPECT_TRUE(UiPixels::PixelIs(image, 3, 3, clBlack)) << "the outline";

        UiInput::LeaveWindow(entry);
        EXPECT_FALSE(entry->CustomizeBtnHot() || entry->CustomizeBtnDown());
        image = UiPixels::Render(entry);
        // The same pixel is read again after the pointer has left. It must now show the entry's
        // own background, which proves that the fill is gone and not just that the flags were
        // reset.
        EXPECT_TRUE(UiPixels::PixelIs(image, 5, entry->Height() / 2, entry->Color()));
        // Both windows are closed, so the next pass opens the drop-down afresh and paints with the
        // colours of its own mode.
        toolBar->HideOptionDropDown();
        window->Hide();
    }
}

}  // namespace
