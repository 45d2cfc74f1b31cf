// The option drop-down's entries driven by input: the check-list and the option menu open on
// hover, the check-list lists the toolbar's items, and the drop-down hides on deactivation.
#include "gdiplus/GDIPicture.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/ToolBarContainer.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/MenuWindowPopupList.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/WindowHandles.h"
#include "platform/ui/WindowProcedures.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>
#include <QtCore/QBuffer>
#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

#include <functional>

namespace {

// Records where it pops up, and which form has the activation then, instead of showing.
class TRecordingPopupMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    // Does not call the inherited method, so no menu loop starts and the call returns at once. To
    // the drop-down this looks like a menu that closed straight away.
    void Popup(int X, int Y) override {
        popups.push_back(TPoint(X, Y));
        activeAtPopup.push_back(Screen->ActiveForm());
    }
    // Grows in step with activeAtPopup: the same index in both describes the same call.
    std::vector<TPoint> popups;
    std::vector<TCustomForm*> activeAtPopup;
};

// Lives outside the fixture because a window procedure is a plain function and gets no pointer to
// the test.
std::vector<WPARAM> ncActivations;
// The form's own procedure, kept while RecordNcActivate stands in for it, so that messages can be
// passed on and the form restored.
LONG_PTR formProcedure = 0;
// Notes the WParam of WM_NCACTIVATE, which is nonzero for an active caption and 0 for an inactive
// one. Each message goes on to the form unchanged, so the form behaves as usual while it is
// watched.
LRESULT RecordNcActivate(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_NCACTIVATE) {
        ncActivations.push_back(WParam);
    }
    return CallWindowProc(reinterpret_cast<WNDPROC>(formProcedure), Window, Msg, WParam, LParam);
}

// Integer halves, so an odd sum is cut: edges 20 and 41 give 30.
TPoint CentreOf(const TRect& R) {
    return TPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

// A test calls Open first, which sets window and panel, and then moves the pointer with the Hover
// helpers. These work in the panel's client coordinates, while the places of popups are compared
// in screen coordinates.
class OptionEntries : public ShownDockedToolBarForm {
protected:
    // Adds First and Second, shortens the toolbar so that Second is hidden and opens the
    // drop-down with both entries.
    void Open(TPopupMenu* Menu) {
        first = AddItem(toolBar, 0, 23);
        first->SetName(QStringLiteral("First"));
        AddItem(toolBar, 0, 23)->SetName(QStringLiteral("Second"));
        ShortenPastLastItem(toolBar, 1);
        // An assertion in a helper ends the helper and not the test. That is also why Open returns
        // nothing and hands its results over through members.
        ASSERT_EQ(toolBar->HiddenControls().Count(), 1);
        auto* const item = new TMenuItem(form_.get());
        item->SetCaption(QStringLiteral("Customize the toolbar"));
        Menu->Items()->Add(item);
        toolBar->SetOptionMenu(Menu);
        // Supplies the "Add or Remove" entry, as SetOptionMenu supplies the Options entry. Both
        // are set before the drop-down is shown, since showing it fills the panel.
        toolBar->SetAutoOptionMenu(true);
        toolBar->ShowOptionDropDown(0, 0, false);
        window = toolBar->OptionWindow();
        panel = toolBar->OptionWindowPanel();
        ASSERT_TRUE(window->Visible());
    }
    // Reads the entry's rectangle at the time of the call, so the drop-down must have been opened
    // and laid out.
    void HoverAddAndRemove() {
        const TPoint at = CentreOf(panel->AddAndRemoveBtn().BRect);
        UiInput::MouseMove(panel, at.X, at.Y);
    }
    void HoverOptions() {
        const TPoint at = CentreOf(panel->OptionsBtn().BRect);
        UiInput::MouseMove(panel, at.X, at.Y);
    }
    // Asks for the width the way the window system does for an owner-drawn menu, by sending
    // WM_MEASUREITEM to the window that serves popup menus. The menu made by Open has a single
    // item, so that item's width stands for the whole menu.
    int MeasuredMenuWidth(TPopupMenu& Menu) {
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_MENU;
        // The command tells the receiver which item is meant, so the menu must have at least one.
        measure.itemID = Menu.Items()->Items(0)->Command();
        // A starting value that the answer replaces.
        measure.itemWidth = 10;
        measure.itemHeight = 10;
        WindowHandles::ControlOf(PopupList::Window())
            ->Perform(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        return int(measure.itemWidth);
    }

    TToolBarItemDouble* first = nullptr;
    AdvToolBar::TOptionSelectorWindow* window = nullptr;
    AdvToolBar::TControlSelectorPanel* panel = nullptr;
};

TEST_F(OptionEntries, HoveringAddOrRemoveOpensTheCheckListBesideIt) {
    // Leaves plenty of room to the right and below, so the check-list can take its normal place.
    const TWorkAreaHookScope workArea(TRect(0, 0, 1600, 900));
    Open(new TRecordingPopupMenu(form_.get()));
    HoverAddAndRemove();
    AdvToolBar::TATBPopupWindow* const checkList = panel->AddAndRemovePopup();
    ASSERT_NE(checkList, nullptr);
    ASSERT_TRUE(checkList->Visible());
    EXPECT_TRUE(panel->AddAndRemoveBtnHot());
    // The check-list takes the activation from the drop-down, which must not hide itself over
    // that. The flag is set again once the check-list is hidden.
    EXPECT_FALSE(window->HideOnDeActivate());
    const TRect entry = panel->AddAndRemoveBtn().BRect;
    EXPECT_EQ(checkList->BoundsRect().TopLeft(),
              panel->ClientToScreen(TPoint(entry.Right, entry.Top)));
    EXPECT_EQ(checkList->AdvCustomToolBar(), toolBar);

    // A press on the entry adds nothing to what hovering did.
    const TPoint at = CentreOf(entry);
    UiInput::MousePress(panel, mbLeft, at.X, at.Y);
    UiInput::MouseRelease(panel, mbLeft, at.X, at.Y);
    EXPECT_TRUE(checkList->Visible());
    // Second is still the one control listed, so the press was not taken for a click on an item.
    EXPECT_EQ(panel->ControlCount(), 1);

    checkList->Hide();
    EXPECT_TRUE(window->HideOnDeActivate());
    EXPECT_FALSE(panel->AddAndRemoveBtnDown());
}

// How "Add or Remove Buttons" looks: pointed at, it is down, its two colours running from its
// top to its bottom; it stays down while its check-list is up, though the pointer has left.
TEST_F(OptionEntries, AddOrRemovePaintsDownTopToBottomWhileItsCheckListIsUp) {
    Open(new TRecordingPopupMenu(form_.get()));
    // Set after Open, because showing the drop-down copies the styler's colours into the panel and
    // would overwrite these.
    panel->ItemColorDown = clLime;
    panel->ItemColorDownTo = clNavy;
    struct Case {
        const char* name;
        bool leave;
    };
    const Case cases[] = {
        {"pointed at", false},
        {"left with its check-list up", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoverAddAndRemove();
        if (c.leave) {
            // The pointer leaves the panel while the check-list is still up, so from here on the
            // check-list alone keeps the entry down.
            panel->Perform(CM_MOUSELEAVE, 0, 0);
        }
        const QImage image = UiPixels::PaintIntoMemory(panel);
        const TRect r = panel->AddAndRemoveBtn().BRect;
        // Sampled slightly inside the entry's edges. Equal colours at the left and right ends rule
        // out a gradient running sideways; the two checks after that find lime near the top and
        // navy near the bottom.
        const TColor topLeft = UiPixels::PixelAt(image, r.Left + 2, r.Top + 1);
        EXPECT_EQ(UiPixels::PixelAt(image, r.Right - 2, r.Top + 1), topLeft) << "one colour across";
        EXPECT_TRUE(UiPixels::ColorsNear(topLeft, clLime, 40));
        // The sample lies a little short of the end of the gradient, so it is compared with a
        // tolerance of 40 and not for equality.
        EXPECT_TRUE(
            UiPixels::ColorsNear(UiPixels::PixelAt(image, r.Left + 2, r.Bottom - 2), clNavy, 40));
    }
}

TEST_F(OptionEntries, CheckListOpensLeftWithoutRoomOnTheRight) {
    Open(new TRecordingPopupMenu(form_.get()));
    const TRect entry = panel->AddAndRemoveBtn().BRect;
    const TPoint entryRight = panel->ClientToScreen(TPoint(entry.Right, entry.Top));
    // Built from the entry's real place, so it follows Open. If the entry's top right is at 500,
    // 300, the work area ends at 520, 330; a check-list 100 wide and 50 high then has its right
    // edge on the entry's left and its top at 330 - 50 - 2 = 278.
    const TWorkAreaHookScope workArea(TRect(0, 0, entryRight.X + 20, entryRight.Y + 30));
    HoverAddAndRemove();
    AdvToolBar::TATBPopupWindow* const checkList = panel->AddAndRemovePopup();
    ASSERT_TRUE(checkList->Visible());
    EXPECT_EQ(checkList->Left(), panel->ClientToScreen(entry.TopLeft()).X - checkList->Width());
    EXPECT_EQ(checkList->Top(), entryRight.Y + 30 - checkList->Height() - 2) << "lifted";
}

TEST_F(OptionEntries, HoverWithTheLeftButtonHeldOpensNothing) {
    Open(new TRecordingPopupMenu(form_.get()));
    // The button stays down during both moves and is released after them, so neither entry may
    // take them for hovering.
    UiInput::MousePress(panel, mbLeft, 1, 1);
    HoverAddAndRemove();
    HoverOptions();
    UiInput::MouseRelease(panel, mbLeft, 1, 1);
    // The check-list window is not made until it is first needed, so none at all is as good as a
    // hidden one.
    EXPECT_TRUE(panel->AddAndRemovePopup() == nullptr || !panel->AddAndRemovePopup()->Visible());
    EXPECT_FALSE(panel->AddAndRemoveBtnHot());
    EXPECT_FALSE(panel->OptionsBtnHot());
}

TEST_F(OptionEntries, CheckListListsTheToolBarsItems) {
    auto* const glow = AddGlowButton(toolBar, 0, 40, 22, bsLabel);
    glow->SetCaption(QStringLiteral("Bold"));
    auto* const container = New<AdvToolBar::TAdvToolBarContainer>(toolBar);
    container->SetCaption(QStringLiteral("Box"));
    auto* const separator = new AdvToolBar::TAdvToolBarSeparator(form_.get());
    separator->SetAdvToolBar(toolBar);
    Open(new TRecordingPopupMenu(form_.get()));
    // Hidden before the check-list is opened, so the list has an unchecked entry to show next to
    // the checked ones.
    glow->SetVisible(false);
    HoverAddAndRemove();
    const AdvToolBar::TATBMenuItem* const tree = panel->AddAndRemovePopup()->Items();
    // The tree has a single root that carries the toolbar's caption; the items hang below it.
    ASSERT_EQ(tree->Count(), 1);
    const AdvToolBar::TATBMenuItem* const root = tree->GetItem(0);
    EXPECT_EQ(root->Caption, QStringLiteral("Standard"));
    std::vector<String> captions;
    for (int i = 0; i < root->Count(); ++i) {
        const AdvToolBar::TATBMenuItem* const item = root->GetItem(i);
        captions.push_back(item->Caption);
        EXPECT_TRUE(item->AutoCheck);
        // Objects holds the control an entry stands for, so its check mark can be compared with
        // the control's own state.
        EXPECT_EQ(item->Checked, static_cast<TControl*>(item->Objects)->Visible());
    }
    // Toolbar order, with the separator left out. Second is listed even though it sits in the
    // drop-down. Buttons go by their caption, plain items by their name.
    EXPECT_EQ(captions, (std::vector<String>{QStringLiteral("Bold"), QStringLiteral("Box"),
                                             QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_TRUE(panel->AddAndRemovePopup()->PopupPanel()->ShowIconBar());
}

TEST_F(OptionEntries, OptionsPopsTheMenuAtTheEntrysTopRight) {
    auto* const menu = new TRecordingPopupMenu(form_.get());
    Open(menu);
    const TRect entry = panel->OptionsBtn().BRect;
    // Measured after Open, which gives the menu its item.
    const int width = MeasuredMenuWidth(*menu);
    struct Case {
        const char* name;
        int roomRight;
        TPoint expected;
    };
    const TPoint right = panel->ClientToScreen(TPoint(entry.Right, entry.Top));
    // One more and one less than the menu's width, on either side of the point where it stops
    // fitting. For a width of 150 there is room for 151, and the menu starts at the entry's right;
    // with 149 it starts 150 to the left of the entry.
    const Case cases[] = {
        {"room on the right", width + 1, right},
        {"pulled left at the monitor's edge", width - 1,
         panel->ClientToScreen(TPoint(entry.Left - width, entry.Top))},
    };
    for (const Case& c : cases) {
        const TWorkAreaHookScope monitors(std::vector<TMonitorLayout>{
            {TRect(0, 0, right.X + c.roomRight, 900), TRect(0, 0, right.X + c.roomRight, 900)}});
        // The round before ended with the drop-down hidden, so it is shown again without being
        // refilled.
        UiInput::ShowForm(window);
        // Emptied so that the size check counts this round's popup alone.
        menu->popups.clear();
        HoverOptions();
        ASSERT_EQ(menu->popups.size(), 1u) << c.name;
        EXPECT_EQ(menu->popups[0], c.expected) << c.name;
        EXPECT_FALSE(panel->OptionsBtnHot()) << "cleared when the menu closed";
        EXPECT_FALSE(window->Visible()) << "the pointer is not over Add or Remove";
        // Takes the pointer off Options, so that the next round's move enters the entry again.
        UiInput::MouseMove(panel, 1, 1);
    }
}

TEST_F(OptionEntries, MovingBackOntoAddOrRemoveClosesTheMenuAndOpensTheCheckList) {
    FakeClock clock;
    // A real menu, so hovering does not return until it has closed. What happens meanwhile has to
    // be done by the drivers installed below.
    auto* const menu = new TPopupMenu(form_.get());
    Open(menu);
    bool closedByThePress = false;
    // What the user does while the menu is up: point back at "Add or Remove Buttons". The
    // wait is bounded: a menu the timer fails to end is closed by its driver, so the test fails
    // rather than hangs in the menu's loop (a plain one or an owner-drawn one).
    const auto pointBack = [&](const std::function<bool()>& Open) {
        EXPECT_FALSE(window->HideOnDeActivate()) << "not while the menu is up";
        const TPoint onAddOrRemove =
            panel->ClientToScreen(CentreOf(panel->AddAndRemoveBtn().BRect));
        // The drop-down's timer has no mouse message to go by while the menu runs, so the cursor's
        // position is what tells it where the pointer is.
        MouseInput::SetCursorPos(onAddOrRemove);
        // The window system's pointer goes there too, so the enter events it sends as windows
        // come and go tell the same place.
        QCursor::setPos(onAddOrRemove.X, onAddOrRemove.Y);
        // At most five ticks of 20, so the clock moves on by no more than 100. Events are handled
        // after each tick, and the loop stops as soon as the menu has closed.
        for (int tick = 0; tick < 5 && Open(); ++tick) {
            clock.Advance(20);
            UiInput::ProcessEvents();
        }
        // Stays false if the menu was still open after the last tick, before its driver closes it.
        closedByThePress = !Open();
    };
    const TPopupMenuDriver previous = TPopupMenu::SetPopupDriver(
        [&](QMenu& Shown) { pointBack([&Shown] { return Shown.isVisible(); }); });
    // The menu may run as a QMenu or in a loop of its own, so both drivers are installed; they
    // differ only in how they tell that the menu is still open.
    const TMenuWindowDriver previousWindows = SetMenuWindowDriver(
        [&](TMenuLoop& Loop) { pointBack([&Loop] { return Loop.Running(); }); });
    // The drivers run inside this call, which returns when the menu is gone.
    HoverOptions();
    // Both are put back at once, because the lambdas refer to local variables of this test.
    TPopupMenu::SetPopupDriver(previous);
    SetMenuWindowDriver(previousWindows);
    EXPECT_TRUE(closedByThePress);
    EXPECT_TRUE(window->Visible()) << "the pointer is over Add or Remove";
    EXPECT_TRUE(window->HideOnDeActivate());
    HoverAddAndRemove();
    ASSERT_NE(panel->AddAndRemovePopup(), nullptr);
    EXPECT_TRUE(panel->AddAndRemovePopup()->Visible());
}

TEST_F(OptionEntries, DropDownHidesOnDeactivationUnlessTheCheckListIsUp) {
    FakeClock clock;
    Open(new TRecordingPopupMenu(form_.get()));
    HoverAddAndRemove();
    // Sent straight to the window, as if another window had been activated. The check-list is up,
    // so the tick that follows must leave the drop-down visible.
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_TRUE(window->Visible());

    // The check-list losing activation closes the whole chain.
    panel->AddAndRemovePopup()->Perform(WM_ACTIVATE, WA_INACTIVE);
    clock.Advance(20);
    EXPECT_FALSE(panel->AddAndRemovePopup()->Visible());
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(panel->AddAndRemoveBtnHot());

    toolBar->ShowOptionDropDown(0, 0, false);
    // No check-list this time. The message only starts the hiding, which is done by the timer, so
    // the window is still there until the clock moves.
    window->Perform(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_TRUE(window->Visible()) << "only at the next tick";
    clock.Advance(20);
    EXPECT_FALSE(window->Visible());
}

TEST_F(OptionEntries, CheckListDrawsGlowButtonImages) {
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    red.setPixelColor(0, 15, Qt::transparent);  // the drawn image takes its corner as transparent
    auto* const images = new TImageList(form_.get());
    images->SetSize(16, 16);
    images->AddImage(red);
    toolBar->SetImages(images);
    // Has no picture of its own and takes image 0 of the toolbar's list, the first of the two
    // sources an image can come from.
    auto* const fromList = AddGlowButton(toolBar, 0, 40, 22, bsGlyph);
    fromList->SetImageIndex(0);
    // A picture larger than the cell is stretched into it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Made 24 by 24 and encoded in memory, since the picture is loaded from bytes.
    red.scaled(24, 24).save(&buffer, "PNG");
    TGDIPPicture picture;
    picture.LoadFromBytes(png);
    AddGlowButton(toolBar, 0, 40, 22, bsGlyph)->SetPicture(&picture);
    // Opened after both glow buttons were added, so they take rows 0 and 1 ahead of the items Open
    // adds.
    Open(new TRecordingPopupMenu(form_.get()));
    HoverAddAndRemove();
    AdvToolBar::TATBPopupPanel* const rootPanel = panel->AddAndRemovePopup()->PopupPanel();
    const TPoint caption = CentreOf(panel->AddAndRemovePopup()->Items()->GetItem(0)->BoundRect);
    // Pointing at the root caption opens the second popup, and that one holds the rows with the
    // images.
    UiInput::MouseMove(rootPanel, caption.X, caption.Y);
    AdvToolBar::TATBPopupWindow* const sub = rootPanel->ItemPopup();
    ASSERT_TRUE(sub != nullptr && sub->Visible());
    AdvToolBar::TATBPopupPanel* const list = sub->PopupPanel();
    EXPECT_TRUE(list->ShowImageBar()) << "a glow button with an image switches the bar on";
    const QImage image = UiPixels::PaintIntoMemory(list);
    for (const int row : {0, 1}) {
        const TRect bounds = list->Items()->GetItem(row)->BoundRect;
        // The image column starts where the icon bar ends, so the icon bar's size is added to the
        // row's left edge.
        const int imageLeft = bounds.Left + list->AdvMenuStyler()->IconBar()->Size();
        const TRect cell(imageLeft, bounds.Top, imageLeft + list->ImageBarSize(), bounds.Bottom);
        // 0xFF in the lowest byte is pure red. A 16 by 16 image has 256 pixels, one of them
        // transparent at the corner, so 200 allows for small losses at the edges and still needs
        // nearly the whole image.
        EXPECT_GT(UiPixels::CountPixels(image, cell, 0x000000FF), 200) << row;
    }
}

// While a drop-down form has the activation, the caption of the form it belongs to stays
// active.
TEST_F(OptionEntries, ActivatedDropDownsKeepTheOwningFormsCaptionActive) {
    Open(new TRecordingPopupMenu(form_.get()));
    HoverAddAndRemove();
    const HWND formWindow = form_->Handle();
    // Installed after the drop-down and check-list have opened, so their opening is not recorded.
    formProcedure =
        SetWindowLongPtr(formWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordNcActivate));
    for (TCustomForm* const dropDown : {static_cast<TCustomForm*>(window),
                                        static_cast<TCustomForm*>(panel->AddAndRemovePopup())}) {
        // Emptied for each window, so the second cannot pass on what the first one caused.
        ncActivations.clear();
        dropDown->Perform(WM_ACTIVATE, WA_ACTIVE);
        ASSERT_FALSE(ncActivations.empty()) << dropDown->ClassName().toStdString();
        // The last message decides how the caption ends up, whatever came before it.
        EXPECT_EQ(ncActivations.back(), WPARAM(1)) << dropDown->ClassName().toStdString();
    }
    // Gives the form its own procedure back before the fixture takes it down.
    SetWindowLongPtr(formWindow, GWLP_WNDPROC, formProcedure);
}

// A form that closes or hides takes every popup it opened with it; opened again, the chain
// works as before.
TEST_F(OptionEntries, ClosingTheFormTakesTheWholeChain) {
    Open(new TRecordingPopupMenu(form_.get()));
    // Opens one popup from the other and returns them in that order: drop-down, check-list, list
    // of items. The drop-down itself must already be showing.
    const auto openChain = [this] {
        HoverAddAndRemove();
        AdvToolBar::TATBPopupWindow* const checkList = panel->AddAndRemovePopup();
        const TPoint caption = CentreOf(checkList->Items()->GetItem(0)->BoundRect);
        UiInput::MouseMove(checkList->PopupPanel(), caption.X, caption.Y);
        AdvToolBar::TATBPopupWindow* const sub = checkList->PopupPanel()->ItemPopup();
        return std::vector<TCustomForm*>{window, checkList, sub};
    };
    for (const char* const how : {"closed", "hidden"}) {
        SCOPED_TRACE(how);
        const std::vector<TCustomForm*> chain = openChain();
        for (TCustomForm* const popup : chain) {
            ASSERT_TRUE(popup != nullptr && popup->Visible());
        }
        if (how[0] == 'c') {
            // Closing hides the form without freeing it here, as the form is shown again for the
            // next round.
            form_->Perform(WM_CLOSE);
        } else {
            form_->Hide();
        }
        ASSERT_FALSE(form_->Visible());
        for (TCustomForm* const popup : chain) {
            EXPECT_FALSE(popup->Visible()) << popup->ClassName().toStdString();
        }
        UiInput::ShowForm(form_.get());
        // The form comes back without its popups, so the drop-down is opened again for the next
        // round or for the last check after the loop.
        toolBar->ShowOptionDropDown(0, 0, false);
    }
    EXPECT_EQ(openChain().size(), 3u);
    EXPECT_TRUE(panel->AddAndRemovePopup()->PopupPanel()->ItemPopup()->Visible());
}

// The check-list has the activation; moving on to Options hides it, and the drop-down, not
// the window system, takes the activation back before the option menu opens.
TEST_F(OptionEntries, HidingTheActiveCheckListGivesTheActivationToTheDropDown) {
    auto* const menu = new TRecordingPopupMenu(form_.get());
    Open(menu);
    HoverAddAndRemove();
    ASSERT_EQ(Screen->ActiveForm(), panel->AddAndRemovePopup());
    HoverOptions();
    EXPECT_FALSE(panel->AddAndRemovePopup()->Visible());
    // Comparing the whole vector also checks that the menu popped up exactly once.
    EXPECT_EQ(menu->activeAtPopup, std::vector<TCustomForm*>{window});
    ASSERT_FALSE(window->Visible()) << "the pointer is not over Add or Remove";
    EXPECT_EQ(Screen->ActiveForm(), form_.get()) << "given back to the form in turn";
}

TEST_F(OptionEntries, FreeingTheToolBarWithTheChainOpen) {
    Open(new TRecordingPopupMenu(form_.get()));
    HoverAddAndRemove();
    AdvToolBar::TATBPopupPanel* const rootPanel = panel->AddAndRemovePopup()->PopupPanel();
    const TPoint caption = CentreOf(panel->AddAndRemovePopup()->Items()->GetItem(0)->BoundRect);
    UiInput::MouseMove(rootPanel, caption.X, caption.Y);
    // Makes sure that all three popups are open when the toolbar goes.
    ASSERT_TRUE(rootPanel->ItemPopup()->Visible());
    delete toolBar;  // the forms go with their panels without calling back into them
    // Lets whatever was still queued for the freed windows be delivered. No expectation follows;
    // the test is that this completes.
    UiInput::ProcessEvents();
}

}  // namespace
