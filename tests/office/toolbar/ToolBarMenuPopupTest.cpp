// A menu-bar button's popup: the sub-items lent to it and given back, where it opens by dock
// edge and monitor, items without sub-items, and the press that closed a popup.
#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarMenuButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Menus.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/office/toolbar/ToolBarButtonTestKit.h"

#include <gtest/gtest.h>

namespace {

using AdvToolBar::TAdvCustomToolBarButton;
using MenuPopupDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Opens the popups of a three-button menu bar by mouse and compares their windows with the buttons
// on the screen. File and Edit have sub-items; View has none and counts its clicks instead.
// ClickOpens does most of the work: it hooks the popup driver for one click, notes the window's
// rectangle and the number of borrowed items while the popup is open, and returns after the
// pending messages have run. The popups_ counter runs on through a whole test, so a second popup
// is expected to make it 2.
class ToolBarMenuPopup : public ToolBarButtonForm {
protected:
    void SetUp() override {
        ToolBarButtonForm::SetUp();
        menu_ = new TMainMenu(form_.get());
        file_ = AddItem(menu_->Items(), "&File");
        AddItem(file_, "Open");
        AddItem(file_, "Save");
        edit_ = AddItem(menu_->Items(), "&Edit");
        AddItem(edit_, "Copy");
        view_ = AddItem(menu_->Items(), "&View");
        view_->OnClick = [this](TObject*) { ++viewClicks_; };
        toolBar_->SetBounds(0, 0, 400, 26);
        toolBar_->SetMenu(menu_);
        UiInput::ShowForm(form_.get());
    }
    TMenuItem* AddItem(TMenuItem* Parent, const char* Caption) {
        auto* const item = new TMenuItem(menu_);
        item->SetCaption(QString::fromLatin1(Caption));
        Parent->Add(item);
        return item;
    }
    TAdvCustomToolBarButton* Button(int Index) const {
        return dynamic_cast<TAdvCustomToolBarButton*>(toolBar_->ToolBarControls(Index));
    }
    // Popup windows are measured in screen coordinates, so the button's corner is converted to the
    // screen before its size is added.
    static TRect ScreenRect(TControl* Control) {
        const TPoint topLeft = Control->ClientToScreen(TPoint(0, 0));
        return TRect(topLeft.X, topLeft.Y, topLeft.X + Control->Width(),
                     topLeft.Y + Control->Height());
    }
    // Clicks the button; answers the first popup window's screen rectangle (empty for none)
    // after recording what the popup held while open.
    TRect ClickOpens(TAdvCustomToolBarButton* Button) {
        // Stays empty if no popup opens, so callers check popups_ before they trust a comparison
        // with it.
        TRect shown;
        // The hook lasts only for this call. Its handler makes no choice, so the popup closes as
        // soon as the measurements are taken.
        const MenuPopupDriverScope driver([&](TMenuLoop& Loop) {
            RECT r;
            GetWindowRect(Loop.Window(0)->Handle(), &r);
            shown = TRect(r.Left, r.Top, r.Right, r.Bottom);
            // With no active menu the count is -1, which keeps that case apart from a menu that is
            // open but holds no items.
            lentWhileOpen_ =
                toolBar_->ActiveMenu() != nullptr ? toolBar_->ActiveMenu()->Items()->Count() : -1;
            ++popups_;
        });
        UiInput::Click(Button, 5, 5);
        // The sub-items go back in a message that is posted on closing, so the queue is run before
        // the caller looks at the menu.
        UiInput::ProcessEvents();
        return shown;
    }

    FakeClock clock_;
    const TWorkAreaHookScope monitors_{
        std::vector<TMonitorLayout>{{TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 768)}}};
    TMainMenu* menu_ = nullptr;
    TMenuItem* file_ = nullptr;
    TMenuItem* edit_ = nullptr;
    TMenuItem* view_ = nullptr;
    int viewClicks_ = 0;
    int popups_ = 0;
    int lentWhileOpen_ = 0;
};

TEST_F(ToolBarMenuPopup, AClickOpensTheItemsPopupBelowItsButtonAndGivesTheItemsBack) {
    TAdvCustomToolBarButton* const file = Button(0);
    const TRect shown = ClickOpens(file);
    EXPECT_EQ(popups_, 1);
    // Open and Save are in the popup while it is open, and the later count of two shows them back
    // under File.
    EXPECT_EQ(lentWhileOpen_, 2);
    const TRect button = ScreenRect(file);
    // On a horizontal bar the popup lines up with the button's left edge and starts exactly at its
    // lower edge.
    EXPECT_EQ(shown.Left, button.Left);
    EXPECT_EQ(shown.Top, button.Bottom);
    // Once the closing message has run the items are back and the popup is gone.
    EXPECT_EQ(file_->Count(), 2);
    EXPECT_EQ(file_->Items(0)->Caption(), "Open");
    EXPECT_EQ(toolBar_->ActiveMenu(), nullptr);
    EXPECT_FALSE(toolBar_->MenuDropped());
    EXPECT_EQ(file->State(), AdvToolBar::absUp);
}

TEST_F(ToolBarMenuPopup, AnItemWithoutSubItemsIsClickedAndOpensNothing) {
    ClickOpens(Button(2));
    EXPECT_EQ(popups_, 0);
    // The item acts as a plain command: one click calls its handler once and leaves the toolbar
    // with no dropped menu.
    EXPECT_EQ(viewClicks_, 1);
    EXPECT_FALSE(toolBar_->MenuDropped());
}

TEST_F(ToolBarMenuPopup, NearTheMonitorsEdgesThePopupOpensAboveOrIsPulledLeft) {
    // Moving the form down leaves space above the button, which a popup that cannot open downwards
    // needs.
    form_->SetTop(200);
    UiInput::ProcessEvents();
    TAdvCustomToolBarButton* const edit = Button(1);
    // Measured after the form has moved, because the monitor below is built from this rectangle.
    const TRect button = ScreenRect(edit);
    // Room below the button for less than its one entry, and little to its right.
    const TWorkAreaHookScope small{std::vector<TMonitorLayout>{
        {TRect(0, 0, 120, button.Bottom + 20), TRect(0, 0, 120, button.Bottom + 20)}}};
    // The monitor is 120 wide and ends 20 below the button: with a lower edge at 250 it would be
    // 270 high, too little for one entry.
    const TRect shown = ClickOpens(edit);
    // Stops the test here if nothing opened, since an empty rectangle could pass both of the
    // comparisons that follow.
    ASSERT_EQ(popups_, 1);
    EXPECT_LT(shown.Top, button.Top);
    EXPECT_LT(shown.Left, button.Left);
}

TEST_F(ToolBarMenuPopup, OnVerticalToolBarsThePopupOpensBesideTheButton) {
    toolBar_->SetPosition(AdvToolBar::daLeft);
    toolBar_->SetBounds(0, 0, 60, 300);
    UiInput::ProcessEvents();
    const TRect leftButton = ScreenRect(Button(0));
    TRect shown = ClickOpens(Button(0));
    ASSERT_EQ(popups_, 1);
    // On a left-docked bar the popup starts at the button's right edge, one pixel below its top.
    EXPECT_EQ(shown.Left, leftButton.Right);
    EXPECT_EQ(shown.Top, leftButton.Top + 1);

    toolBar_->SetPosition(AdvToolBar::daRight);
    toolBar_->SetBounds(200, 0, 60, 300);
    UiInput::ProcessEvents();
    const TRect rightButton = ScreenRect(Button(0));
    shown = ClickOpens(Button(0));
    ASSERT_EQ(popups_, 2);
    // On a right-docked bar the popup opens towards the left. Its width is not known here, so only
    // the direction is checked, while the top keeps its one-pixel offset.
    EXPECT_LT(shown.Left, rightButton.Left);
    EXPECT_EQ(shown.Top, rightButton.Top + 1);
}

TEST_F(ToolBarMenuPopup, ThePressThatClosedAPopupDoesNotOpenItAgain) {
    TAdvCustomToolBarButton* const file = Button(0);
    ClickOpens(file);
    ASSERT_EQ(popups_, 1);
    // The mouse-up posted behind the closing has cleared the mark again.
    EXPECT_FALSE(file->MenuBeingClosed());
    // A press marked as the one that closed the popup opens nothing; the next one does.
    file->SetMenuBeingClosed(true);
    // The hook inside ClickOpens ended with that call, so the presses below need a driver of their
    // own to be counted.
    const MenuPopupDriverScope driver([&](TMenuLoop&) { ++popups_; });
    UiInput::MousePress(file, mbLeft, 5, 5);
    // Still 1 from the first click: the marked press opened nothing, but it used up the mark, so
    // the next press acts normally.
    EXPECT_EQ(popups_, 1);
    EXPECT_FALSE(file->MenuBeingClosed());
    UiInput::MouseRelease(file, mbLeft, 5, 5);
    UiInput::ProcessEvents();
    UiInput::MousePress(file, mbLeft, 5, 5);
    UiInput::MouseRelease(file, mbLeft, 5, 5);
    UiInput::ProcessEvents();
    // One popup from ClickOpens and one from the unmarked press make two.
    EXPECT_EQ(popups_, 2);
}

TEST_F(ToolBarMenuPopup, AHandlerThatFreesTheToolBarEndsCleanly) {
    file_->OnClick = [this](TObject*) { delete toolBar_; };
    // Only a press is sent and the button is not used again, because the handler frees the toolbar
    // it sits on.
    UiInput::MousePress(Button(0), mbLeft, 5, 5);
    UiInput::ProcessEvents();
    // The menu belongs to the form and outlives the toolbar, so its items must be complete: two
    // under File and three at the top level.
    EXPECT_EQ(file_->Count(), 2);
    EXPECT_EQ(menu_->Items()->Count(), 3);
}

}  // namespace
