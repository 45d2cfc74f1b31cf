// The Office family's windows on a desktop, as a user meets them on an X server (and under
// openbox): the drop-downs go when the user turns to another program, the ribbon's own minimise
// button and a restore by the window manager leave the program whole, and the ribbon form draws
// the only caption its window has.
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/MinimizedRibbonWindow.h"
#include "office/ribbon/PageCaption.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/OptionDropDownDemo.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class OfficeWindowManager : public OfficeWindowManagerFixture {};

TEST_F(OfficeWindowManager, DropDownsGoWhenTheUserTurnsToAnotherProgram) {
    QV_REQUIRE_X_SERVER(server);
    struct Case {
        const char* name;
        // Opens the drop-down and answers its window (nullptr when it did not open).
        std::function<TCustomForm*(TForm& Form)> open;
    };
    const Case cases[] = {
        {"option drop-down",
         [](TForm& form) -> TCustomForm* {
             AdvToolBar::TAdvToolBar* const toolBar = OptionDropDownDemoToolBar(&form);
             toolBar->ShowOptionDropDown(0, 0, false);
             return toolBar->OptionWindow();
         }},
        {"check-list",
         [this](TForm& form) -> TCustomForm* {
             AdvToolBar::TATBPopupPanel* const list =
                 OpenItemList(OptionDropDownDemoToolBar(&form));
             return list != nullptr ? GetParentForm(list) : nullptr;
         }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TForm> form(CreateOptionDropDownDemo(nullptr));
        // The user opens it in a form that has the focus, once the window manager is done with
        // the form (a report of the form's activation after the drop-down shows is a click on it).
        ASSERT_TRUE(ShownWithTheFocus(*form)) << c.name;
        ASSERT_TRUE(view.Settled(server)) << c.name;
        TCustomForm* const dropDown = c.open(*form);
        ASSERT_TRUE(dropDown != nullptr && dropDown->Visible()) << c.name;
        ASSERT_TRUE(OnScreen(dropDown->Widget())) << c.name;
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return dropDown->Active(); })) << c.name;

        TurnToAnotherProgram();
        EXPECT_TRUE(server.ProcessEventsUntil([&] { return !dropDown->Visible(); }))
            << c.name << " stayed open";
        EXPECT_TRUE(server.ProcessEventsUntil([&] {
            return !view.Read(dropDown->Widget()).viewable;
        })) << c.name
            << " stayed on the screen";
    }
}

// The window system can report a row of activations the program made twice over: its second
// word on the check-list, after its word on the item list opened from it, is old news while
// the server still has the item list focused.
TEST_F(OfficeWindowManager, ALateRepeatOfTheWordOnTheCheckListKeepsTheItemListOpen) {
    QV_REQUIRE_X_SERVER(server);
    const std::unique_ptr<TForm> form(CreateOptionDropDownDemo(nullptr));
    ASSERT_TRUE(ShownWithTheFocus(*form));
    AdvToolBar::TAdvToolBar* const toolBar = OptionDropDownDemoToolBar(form.get());
    AdvToolBar::TATBPopupPanel* const list = OpenItemList(toolBar);
    ASSERT_NE(list, nullptr);
    TCustomForm* const items = GetParentForm(list);
    ASSERT_TRUE(server.ProcessEventsUntil(
        [&] { return XServerInput::HasFocus(items->Widget()) && items->Active(); }));
    ASSERT_TRUE(view.SyncWithWindowManager(server));

    QEvent repeated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(toolBar->OptionWindowPanel()->AddAndRemovePopup()->Widget(),
                                &repeated);
    // Whatever the program and the window manager make of it is done before the look.
    ASSERT_TRUE(view.Settled(server));
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return items->Active(); }))
        << "the item list did not take the activation back";
    EXPECT_TRUE(items->Visible());
    EXPECT_TRUE(OnScreen(items->Widget()));
}

TEST_F(OfficeWindowManager, AFloatingToolBarBelongsToItsFormAndGoesAndComesBackWithIt) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    const std::unique_ptr<TForm> form(CreateOptionDropDownDemo(nullptr));
    UiInput::ShowForm(form.get());
    ASSERT_TRUE(view.ShownToTheUser(form->Widget(), server));
    AdvToolBar::TAdvToolBar* const toolBar = OptionDropDownDemoToolBar(form.get());
    toolBar->MakeFloating(600, 100, true);
    TCustomForm* const window = toolBar->FloatingWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(view.ShownToTheUser(window->Widget(), server));
    const XWindowView::Facts facts = view.Read(window->Widget());
    EXPECT_EQ(facts.transientFor, std::uint32_t(form->Widget()->winId()));
    EXPECT_TRUE(facts.HasType("_NET_WM_WINDOW_TYPE_UTILITY")) << "not a tool window";

    view.RequestIconify(std::uint32_t(form->Widget()->winId()));
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        return !window->Visible() && !view.Read(window->Widget()).viewable;
    })) << "the floating toolbar stayed with its form minimised";
    ASSERT_TRUE(view.SyncWithWindowManager(server));
    view.RequestActivation(std::uint32_t(form->Widget()->winId()));

    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        return window->Visible() && view.Read(window->Widget()).viewable;
    })) << "the floating toolbar did not come back with its form";
}

TEST_F(OfficeWindowManager, TheFloatingRibbonPageGoesWhenTheUserTurnsToAnotherProgram) {
    QV_REQUIRE_X_SERVER(server);
    const std::unique_ptr<TForm> form(CreateRibbonDemo(nullptr));
    // The user opens the page in a form that has the focus, and sees it before turning away.
    ASSERT_TRUE(ShownWithTheFocus(*form));
    AdvToolBar::TAdvToolBarPager* const pager = RibbonDemoPager(form.get());
    pager->Collaps();
    pager->ShowFloatingRibbon();
    ASSERT_TRUE(pager->IsFloatingRibbonShowing());
    ASSERT_TRUE(OnScreen(pager->MinimizedRibbonWindow()->Widget()));

    TurnToAnotherProgram();
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return !pager->IsFloatingRibbonShowing(); }))
        << "the page stayed open";
    pager->Expand();  // the demo keeps its state for the next start
}

// The user comes back from another program with a click on a tab of the collapsed ribbon: the
// click activates the form and opens the page, and the window system's word on the form comes
// after the program activated the page.
TEST_F(OfficeWindowManager, AClickOnATabOfTheCollapsedRibbonInAnInactiveFormOpensThePage) {
    QV_REQUIRE_X_SERVER(server);
    const std::unique_ptr<TForm> form(CreateRibbonDemo(nullptr));
    ASSERT_TRUE(ShownWithTheFocus(*form));
    AdvToolBar::TAdvToolBarPager* const pager = RibbonDemoPager(form.get());
    pager->Collaps();
    TurnToAnotherProgram();
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return !form->Active(); }));

    const TRect tab = pager->GetTabRect(pager->ActivePageIndex());
    const TPoint at =
        pager->ClientToScreen(TPoint((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
    server.Click(QPoint(at.X, at.Y));
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return pager->IsFloatingRibbonShowing(); }));
    TCustomForm* const page = pager->MinimizedRibbonWindow();
    // Until the page goes, or the program has heard the window system's word on it.
    ASSERT_TRUE(server.ProcessEventsUntil([&] {
        return !pager->IsFloatingRibbonShowing() ||
               QGuiApplication::focusWindow() == page->Widget()->windowHandle();
    }));
    EXPECT_TRUE(pager->IsFloatingRibbonShowing()) << "the page closed as it opened";
    pager->Expand();  // the demo keeps its state for the next start
}

TEST_F(OfficeWindowManager, TheRibbonsMinimiseButtonAndARestoreByTheWindowManager) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    TForm* const form = CreateRibbonDemo(app_.get());
    UiInput::ShowForm(form);
    ASSERT_TRUE(view.ShownToTheUser(form->Widget(), server));
    AdvToolBar::TAdvToolBarPager* const pager = RibbonDemoPager(form);
    TAdvGlowButton* const minimize = pager->CaptionMinButton();
    ASSERT_NE(minimize, nullptr);
    UiInput::Click(minimize, minimize->Width() / 2, minimize->Height() / 2);
    ASSERT_TRUE(server.ProcessEventsUntil(
        [&] { return view.Read(form->Widget()).wmState == std::uint32_t(3); }));
    // Qt reads the window's state when it handles the change: it must see the minimised one
    // before the window manager brings the window back, as it does at a user's pace.
    ASSERT_TRUE(view.SyncWithWindowManager(server));
    XServerInput::CatchUp();

    view.RequestActivation(std::uint32_t(form->Widget()->winId()));  // Alt+Tab, the taskbar
    ASSERT_TRUE(server.ProcessEventsUntil([&] { return form->WindowState() == wsNormal; }))
        << "the form still counts as minimised (" << form->WindowState() << "), the window is "
        << view.Read(form->Widget()).wmState.value_or(0) << " to the window manager, "
        << int(form->Widget()->windowState()) << " to Qt";
    TAdvGlowButton* const maximize = pager->CaptionMaxButton();
    UiInput::Click(maximize, maximize->Width() / 2, maximize->Height() / 2);
    EXPECT_EQ(form->WindowState(), wsMaximized) << "the first click did nothing";
    form->SetWindowState(wsNormal);
}

TEST_F(OfficeWindowManager, TheRibbonMdiFormHasTheRibbonsCaptionAlone) {
    QV_REQUIRE_X_SERVER(server);
    const std::unique_ptr<TForm> form(CreateRibbonMdiDemo(nullptr));
    UiInput::ShowForm(form.get());
    ASSERT_TRUE(OnScreen(form->Widget()));
    ASSERT_TRUE(view.SyncWithWindowManager(server));
    const XWindowView::Facts facts = view.Read(form->Widget());
    ASSERT_TRUE(facts.motifDecorations.has_value()) << "the window manager draws a frame";
    EXPECT_EQ(*facts.motifDecorations, 0u) << "the window manager draws a caption";
    EXPECT_TRUE(RibbonDemoPager(form.get())->Caption()->Visible()) << "no caption at all";
}

}  // namespace
