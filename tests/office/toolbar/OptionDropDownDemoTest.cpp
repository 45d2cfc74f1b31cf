// The "Option drop-down" form of the demo program as a user sees it: the short toolbar's
// drop-down with its hidden buttons and both entries, and a button hidden from the check-list.
#include "tools/office-demo/OptionDropDownDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ServerFocus.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/FocusOnNoWindow.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/CheckListSteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

using CheckListSteps::CentreOfRect;

class OptionDropDownDemo : public ::testing::Test {
protected:
    OptionDropDownDemo() : form(CreateOptionDropDownDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        toolBar = OptionDropDownDemoToolBar(form.get());
    }

    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
    AdvToolBar::TAdvToolBar* toolBar = nullptr;
};

TEST_F(OptionDropDownDemo, DropDownShowsTheHiddenButtonsAndBothEntries) {
    ASSERT_NE(toolBar, nullptr);
    const int hidden = toolBar->HiddenControls().Count();
    ASSERT_GT(hidden, 0) << "the toolbar is too short for its buttons";
    toolBar->ShowOptionDropDown(0, 0, false);  // as a press on the right handle does
    AdvToolBar::TOptionSelectorWindow* const window = toolBar->OptionWindow();
    ASSERT_TRUE(window->Visible());
    AdvToolBar::TControlSelectorPanel* const panel = toolBar->OptionWindowPanel();
    EXPECT_EQ(panel->ControlCount(), hidden);
    EXPECT_TRUE(panel->ShowAddAndRemoveBtn());
    EXPECT_TRUE(panel->ShowOptionsBtn());
    const QImage image = UiPixels::Render(panel);
    EXPECT_TRUE(UiPixels::PixelIs(image, 0, panel->Height() / 2, clGray)) << "the frame";
}

TEST_F(OptionDropDownDemo, UncheckingAnEntryHidesTheButtonOnTheToolBar) {
    AdvToolBar::TATBPopupPanel* const list = CheckListSteps::OpenItemList(toolBar);
    ASSERT_NE(list, nullptr);

    TControl* const first =
        form->FindComponent(QStringLiteral("Button1")) != nullptr
            ? dynamic_cast<TControl*>(form->FindComponent(QStringLiteral("Button1")))
            : nullptr;
    ASSERT_NE(first, nullptr);
    const TColor firstColor = 0x00C08040;
    // Buttons that never painted on the toolbar show their glyphs keyed on the corner too.
    const QImage items = UiPixels::PaintIntoMemory(list);
    EXPECT_EQ(UiPixels::CountPixels(items, TRect(0, 0, list->Width(), list->Height()), clFuchsia),
              0);
    const QImage before = UiPixels::Render(toolBar);
    ASSERT_GT(
        UiPixels::CountPixels(before, TRect(0, 0, toolBar->Width(), toolBar->Height()), firstColor),
        0);
    const AdvToolBar::TATBMenuItem* const entry0 = list->Items()->GetItem(0);
    ASSERT_EQ(entry0->Objects, first);
    ASSERT_TRUE(entry0->Checked);
    const TPoint row = CentreOfRect(entry0->BoundRect);
    UiInput::Click(list, row.X, row.Y);
    EXPECT_FALSE(first->Visible());
    EXPECT_FALSE(entry0->Checked);
    const QImage after = UiPixels::Render(toolBar);
    EXPECT_EQ(
        UiPixels::CountPixels(after, TRect(0, 0, toolBar->Width(), toolBar->Height()), firstColor),
        0)
        << "the button is gone from the toolbar";
}

// The check-list opens from the drop-down: the program activates the drop-down, the check-list
// and the item list one after the other, and the window system reports those activations
// later, in the same order. Its word on the drop-down or the check-list, whenever the hide tick
// comes, is an old activation catching up: the item list stays. The user turning to another
// window still closes them all.
TEST_F(OptionDropDownDemo, TheWindowSystemsLateWordOnTheWindowsItOpenedFromKeepsTheItemList) {
    FakeClock clock;
    AdvToolBar::TATBPopupPanel* const list = CheckListSteps::OpenItemList(toolBar);
    ASSERT_NE(list, nullptr);
    TCustomForm* const items = GetParentForm(list);
    AdvToolBar::TOptionSelectorWindow* const dropDown = toolBar->OptionWindow();
    TCustomForm* const checkList = toolBar->OptionWindowPanel()->AddAndRemovePopup();
    ASSERT_TRUE(items->Active());
    struct Report {
        const char* name;
        TCustomForm* window;
    };
    for (const Report& report :
         {Report{"the drop-down", dropDown}, {"the check-list", checkList}}) {
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(report.window->Widget(), &activated);
        clock.Advance(20);
        EXPECT_TRUE(items->Visible()) << "closed by the word on " << report.name;
    }
    UiInput::ProcessEvents();  // the window system's word on the item list
    clock.Advance(20);
    ASSERT_TRUE(items->Visible());
    EXPECT_TRUE(items->Active());

    form->Activate();  // the user turns to another window
    clock.Advance(20);
    UiInput::ProcessEvents();
    clock.Advance(20);
    EXPECT_FALSE(items->Visible());
    EXPECT_FALSE(checkList->Visible());
    EXPECT_FALSE(dropDown->Visible());
}

// The window manager settles on the check-list after the item list had the activation (both
// asked for it a few ms apart, as a loaded desktop shows them): the program asks for the item
// list once more rather than close the chain. The reports of the activations the window system
// has moved on from leave the item list active as they come; a window manager that insists (or
// the user's click on the check-list) has its way after the one request, and so has a late report
// once the user turned to another program, from which the program takes no focus back.
TEST_F(OptionDropDownDemo, TheWindowManagerSettlingOnTheCheckListLeavesTheItemListActive) {
    const struct {
        const char* name;
        bool serverHasTheCheckList;  // else another program's window
    } cases[] = {{"settled on the check-list", true}, {"turned to another program", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        const QWidget* serverFocus = nullptr;
        const TServerFocusQuery previous = SetServerFocusQuery(
            [&](const QWidget* Window) { return Window->window() == serverFocus; });
        AdvToolBar::TATBPopupPanel* const list = CheckListSteps::OpenItemList(toolBar);
        ASSERT_NE(list, nullptr);
        TCustomForm* const items = GetParentForm(list);
        TCustomForm* const checkList = toolBar->OptionWindowPanel()->AddAndRemovePopup();
        serverFocus = items->Widget();
        UiInput::ProcessEvents();  // the window system's reports of the chain's activations
        EXPECT_TRUE(items->Active());

        serverFocus = c.serverHasTheCheckList ? checkList->Widget() : nullptr;
        const auto report = [&] {
            QEvent activated(QEvent::WindowActivate);
            QCoreApplication::sendEvent(checkList->Widget(), &activated);
        };
        report();
        EXPECT_EQ(items->Active(), c.serverHasTheCheckList);
        if (c.serverHasTheCheckList) {
            clock.Advance(20);
            EXPECT_TRUE(items->Visible()) << "the chain closed";
            report();
            EXPECT_TRUE(checkList->Active())
                << "the program asked for the item list again and again";
        }
        SetServerFocusQuery(previous);
        form->Activate();  // the next case opens the chain anew
        clock.Advance(20);
        UiInput::ProcessEvents();
        clock.Advance(20);
    }
}

// A window manager whose focus follows the pointer (twm) gives a window that takes no focus, as
// the drop-down, none: over it the focus goes to no window (PointerRoot, or None), and the
// program hears of a loss of the activation. No other program took it: the drop-down stays open
// and active. Once the focus goes on to another program's window, or stays on no window with
// the pointer off the program's windows, the user has turned away, and the program's activation
// watch, which follows the focus, reports the loss again: now the drop-down closes.
TEST_F(OptionDropDownDemo, AFocusOnNoWindowUnderThePointerKeepsTheDropDownUntilTheUserTurnsAway) {
    for (const FocusOnNoWindow::TTurnAway& c : FocusOnNoWindow::kTurnsAway) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        toolBar->ShowOptionDropDown(0, 0, false);
        AdvToolBar::TOptionSelectorWindow* const dropDown = toolBar->OptionWindow();
        ASSERT_TRUE(dropDown->Visible());
        const auto dropDownWindow = std::uint32_t(dropDown->Widget()->winId());
        std::uint32_t focus = c.focusOnNoWindow;
        std::uint32_t pointer = dropDownWindow;
        const FocusOnNoWindow::TAnswers server(focus, pointer);

        TCustomForm::ApplicationActivationChanged(false);
        clock.Advance(1000);
        EXPECT_TRUE(dropDown->Visible()) << "closed by the focus on no window";
        EXPECT_TRUE(dropDown->Active());

        focus = c.focusAway;
        pointer = c.pointerOnTheDesktop ? FocusOnNoWindow::kNone : dropDownWindow;
        TCustomForm::ApplicationActivationChanged(false);
        clock.Advance(1000);
        EXPECT_FALSE(dropDown->Visible()) << "stayed after the user turned away";
        EXPECT_FALSE(form->Active());
        TCustomForm::ApplicationActivationChanged(true);
        form->Activate();
    }
}

// Escape closes the innermost drop-down alone, and the one it was opened from has the
// activation again; Escape there closes that one.
TEST_F(OptionDropDownDemo, EscapeClosesTheInnermostDropDown) {
    AdvToolBar::TATBPopupPanel* const list = CheckListSteps::OpenItemList(toolBar);
    ASSERT_NE(list, nullptr);
    TCustomForm* const items = GetParentForm(list);
    AdvToolBar::TATBPopupWindow* const checkList =
        toolBar->OptionWindowPanel()->AddAndRemovePopup();
    AdvToolBar::TOptionSelectorWindow* const dropDown = toolBar->OptionWindow();

    UiInput::PressKey(list, VK_ESCAPE);
    EXPECT_FALSE(items->Visible());
    EXPECT_TRUE(checkList->Visible());
    EXPECT_TRUE(checkList->Active());

    UiInput::PressKey(checkList->PopupPanel(), VK_ESCAPE);
    EXPECT_FALSE(checkList->Visible());
    EXPECT_TRUE(dropDown->Visible());
    EXPECT_TRUE(dropDown->Active());

    UiInput::PressKey(toolBar->OptionWindowPanel(), VK_ESCAPE);
    EXPECT_FALSE(dropDown->Visible());
    EXPECT_TRUE(form->Active());
}

// The window system as it answers once Escape closed the item list under the pointer: the pointer
// stays where it was, now over the desktop, until the test moves it.
class EscapeUnderThePointer : public OptionDropDownDemo {
protected:
    static constexpr TPointerSpot kWhereTheListWas{780, 383};
    static constexpr TPointerSpot kMovedOn{800, 420};

    // Opens the item list and presses Escape on it; false when the steps did not get there.
    bool EscapeOnTheItemList() {
        AdvToolBar::TATBPopupPanel* const list = CheckListSteps::OpenItemList(toolBar);
        if (list == nullptr) {
            return false;
        }
        checkList = toolBar->OptionWindowPanel()->AddAndRemovePopup();
        dropDown = toolBar->OptionWindow();
        UiInput::PressKey(list, VK_ESCAPE);
        return !GetParentForm(list)->Visible() && checkList->Active();
    }

    bool ChainOpen() const { return checkList->Visible() && dropDown->Visible(); }

    FakeClock clock;
    std::uint32_t focus = FocusOnNoWindow::kPointerRoot;
    TPointerSpot pointer = kWhereTheListWas;
    TDialogHookScope<TServerWindowAnswers, SetServerWindowAnswers> server{TServerWindowAnswers{
        [this]() -> std::optional<std::uint32_t> { return focus; },
        []() -> std::optional<std::uint32_t> { return FocusOnNoWindow::kNone; },
        {},
        [this]() -> std::optional<TPointerSpot> { return pointer; },
        &FocusOnNoWindow::ClientOfWindow}};
    AdvToolBar::TATBPopupWindow* checkList = nullptr;
    AdvToolBar::TOptionSelectorWindow* dropDown = nullptr;
};

// A window manager whose focus follows the pointer puts the focus on no window once the item list
// is gone from under the pointer, and the program hears of a loss of the activation. The user
// did not move: the check-list stays open and active, the drop-down with it, until the pointer
// moves on over the desktop.
TEST_F(EscapeUnderThePointer, TheFocusOnNoWindowKeepsTheChainUntilThePointerMoves) {
    ASSERT_TRUE(EscapeOnTheItemList());

    TCustomForm::ApplicationActivationChanged(false);
    clock.Advance(1000);
    EXPECT_TRUE(ChainOpen()) << "closed by the focus on no window";
    EXPECT_TRUE(checkList->Active());

    pointer = kMovedOn;
    TCustomForm::ApplicationActivationChanged(false);
    clock.Advance(1000);
    EXPECT_FALSE(checkList->Visible()) << "stayed after the user turned away";
    EXPECT_FALSE(dropDown->Visible());
    TCustomForm::ApplicationActivationChanged(true);
}

// A window manager whose focus a click moves falls back on the form it focused before once the
// item list is gone, and reports the form activated: while the pointer stays, the check-list
// stays open and active; a click on the form (the pointer moved there) closes the chain.
TEST_F(EscapeUnderThePointer,
       TheWindowManagerFallingBackOnTheFormKeepsTheChainUntilThePointerMoves) {
    const struct {
        const char* name;
        TPointerSpot pointerThen;
        bool chainStays;
    } cases[] = {{"the pointer stays", kWhereTheListWas, true},
                 {"the user clicks the form", kMovedOn, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pointer = kWhereTheListWas;
        ASSERT_TRUE(EscapeOnTheItemList());

        focus = std::uint32_t(form->Widget()->winId());
        pointer = c.pointerThen;
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form->Widget(), &activated);
        clock.Advance(1000);
        EXPECT_EQ(ChainOpen(), c.chainStays);
        EXPECT_EQ(checkList->Active(), c.chainStays);

        form->Activate();  // the next case opens the chain anew
        clock.Advance(20);
        UiInput::ProcessEvents();
        clock.Advance(20);
        focus = FocusOnNoWindow::kPointerRoot;
    }
}

}  // namespace
