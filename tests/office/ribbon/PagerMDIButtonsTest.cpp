// The buttons of a maximized MDI document at the right end of the ribbon's tab strip, on the
// demo's MDI frame: when they show, where, which are enabled, their clicks; and the ribbon's
// watch on the frame's window procedure.
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PagerHints.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowProcedures.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tools/office-demo/RibbonDemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class PagerMDIButtons : public RibbonFixture {
protected:
    // The frame is made without an owner, so the unique_ptr alone frees it. The pager and the
    // document belong to the frame and are plain pointers that are valid only as long as it lives.
    // The assertion matters because the buttons act on the active child, which has to be the
    // document the tests look at.
    void SetUp() override {
        RibbonFixture::SetUp();
        frame.reset(CreateRibbonMdiDemo(nullptr));
        UiInput::ShowForm(frame.get());
        pager = RibbonDemoPager(frame.get());
        document = RibbonDemoDocument(frame.get(), 1);
        ASSERT_EQ(frame->ActiveMDIChild(), document);
    }
    void TearDown() override {
        // The frame goes before the base fixture is torn down; pager and document are stale from
        // here on.
        frame.reset();
        RibbonFixture::TearDown();
    }

    // The pager's paint follows the document's state.
    void Paint() {
        // The events come first so that a change of window state has arrived before UpdateMDIState
        // reads it.
        UiInput::ProcessEvents();
        pager->UpdateMDIState();
    }
    void MaximizeDocument() {
        document->SetWindowState(wsMaximized);
        Paint();
    }
    // In order from left to right, as the placement test relies on. An entry may be null while no
    // document has been maximized.
    std::vector<TAdvGlowButton*> Buttons() const {
        return {pager->MDIMinButton(), pager->MDIMaxButton(), pager->MDICloseButton()};
    }

    std::unique_ptr<TForm> frame;
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    TForm* document = nullptr;
};

// The buttons may be missing or merely hidden, and either is accepted. What counts is the flag and
// the empty rectangle.
TEST_F(PagerMDIButtons, NoneWithoutAMaximizedDocument) {
    pager->UpdateMDIState();
    EXPECT_FALSE(pager->MDIButtonsVisible());
    EXPECT_EQ(pager->GetMDIButtonsRect(), AdvToolBar::kNoRect);
    for (TAdvGlowButton* const button : Buttons()) {
        EXPECT_TRUE(button == nullptr || !button->Visible());
    }
}

TEST_F(PagerMDIButtons, AMaximizedDocumentBringsThreeButtonsRightOfTheTabs) {
    ASSERT_EQ(pager->Width(), 600);
    const TRect tabs = pager->GetTabsRect();
    // The tabs already stop at 537 before a document is maximized, so the room for the buttons is
    // kept free beforehand and the tabs need not move when they appear.
    ASSERT_EQ(tabs.Right, 537);
    // Taken before the document is maximized, to check at the end that the help button returns to
    // the same place.
    const TRect help = pager->GetHelpButtonRect();
    MaximizeDocument();
    ASSERT_TRUE(pager->MDIButtonsVisible());
    // The buttons start 2 right of the tabs, at 539, in three slots of 18 pixels, which end at
    // 593. Each button is 16 wide, which leaves 2 between neighbours.
    EXPECT_EQ(pager->GetMDIButtonsRect(), TRect(539, tabs.Top, 539 + 18 * 3, tabs.Bottom));
    // Centred in the height of the tabs and then raised by 4. For tabs 26 high that is 5 - 4, so
    // the buttons start 1 below the top.
    const int top = tabs.Top + (tabs.Height() - 16) / 2 - 4;
    const int lefts[] = {539, 557, 575};
    for (int i = 0; i < 3; ++i) {
        TAdvGlowButton* const button = Buttons()[i];
        ASSERT_NE(button, nullptr) << i;
        EXPECT_TRUE(button->Visible()) << i;
        EXPECT_EQ(button->BoundsRect(), TRect(lefts[i], top, lefts[i] + 16, top + 16)) << i;
    }
    // The help button gives way to the left and ends where the tabs end, and the expand button
    // follows with a gap of 1.
    EXPECT_EQ(pager->HelpButton()->BoundsRect().Right, 537) << "moved left of them";
    EXPECT_LT(pager->HelpButton()->Left(), help.Left);
    EXPECT_EQ(pager->ExpandCollapsButton()->BoundsRect().Right, pager->HelpButton()->Left() - 1);
    EXPECT_EQ(pager->MDICloseButton()->Images()->Count(), 3) << "close, restore, minimize";

    document->SetWindowState(wsNormal);
    Paint();
    EXPECT_FALSE(pager->MDICloseButton()->Visible());
    EXPECT_EQ(pager->HelpButton()->BoundsRect(), help);
}

// Close follows the system menu icon, and the other two follow their own icons. In the last row
// minimize is present and maximize is not, which shows that the two are told apart.
TEST_F(PagerMDIButtons, TheDocumentsBorderIconsEnableThem) {
    const struct {
        const char* icons;
        TBorderIcons set;
        bool close, minimize, maximize;
    } cases[] = {
        {"all", biSystemMenu | biMinimize | biMaximize, true, true, true},
        {"system menu", biSystemMenu, true, false, false},
        {"minimize", biSystemMenu | biMinimize, true, true, false},
    };
    // The document is maximized once for the whole loop, because the buttons may not exist before
    // that.
    MaximizeDocument();
    for (const auto& c : cases) {
        document->SetBorderIcons(c.set);
        // Changing the border icons is followed by an explicit update, which reads them again from
        // the document.
        pager->UpdateMDIButtons(true);
        EXPECT_EQ(pager->MDICloseButton()->Enabled(), c.close) << c.icons;
        EXPECT_EQ(pager->MDIMinButton()->Enabled(), c.minimize) << c.icons;
        EXPECT_EQ(pager->MDIMaxButton()->Enabled(), c.maximize) << c.icons;
    }
}

// The close hint is set before the buttons are there and must be picked up when they appear. The
// later hints are set while the buttons show and must reach them at once. An empty hint also turns
// ShowHint off.
TEST_F(PagerMDIButtons, HintsComeFromThePagerHints) {
    pager->Hints()->SetMDICloseBtnHint(QStringLiteral("Close document"));
    MaximizeDocument();
    EXPECT_EQ(pager->MDICloseButton()->Hint(), QStringLiteral("Close document"));
    EXPECT_TRUE(pager->MDICloseButton()->ShowHint());
    EXPECT_EQ(pager->MDIMinButton()->Hint(), QStringLiteral("Minimize")) << "the default";
    pager->Hints()->SetMDIMinimizeBtnHint(String());
    EXPECT_FALSE(pager->MDIMinButton()->ShowHint());
    pager->Hints()->SetMDIMaximizeBtnHint(QStringLiteral("Restore document"));
    EXPECT_EQ(pager->MDIMaxButton()->Hint(), QStringLiteral("Restore document"));
    EXPECT_TRUE(pager->MDIMaxButton()->ShowHint());
}

TEST_F(PagerMDIButtons, ClicksActOnTheMaximizedDocument) {
    MaximizeDocument();
    // The point 8, 8 is the middle of a button of 16 by 16. On a maximized document the middle
    // button restores it instead of maximizing it.
    UiInput::Click(pager->MDIMaxButton(), 8, 8);
    EXPECT_EQ(document->WindowState(), wsNormal) << "restored";
    // Checked before Paint, so the click itself has to hide the buttons without waiting for the
    // next update.
    EXPECT_FALSE(pager->MDIMaxButton()->Visible());
    Paint();

    // Each click takes the document out of the maximized state, so it is maximized anew before the
    // next one.
    MaximizeDocument();
    UiInput::Click(pager->MDIMinButton(), 8, 8);
    EXPECT_EQ(document->WindowState(), wsMinimized);
    Paint();

    MaximizeDocument();
    // Counted before the click and again after the pending events, since the closing may finish
    // only there. The document pointer is not used after this.
    const int documents = frame->MDIChildCount();
    UiInput::Click(pager->MDICloseButton(), 8, 8);
    UiInput::ProcessEvents();
    EXPECT_EQ(frame->MDIChildCount(), documents - 1);
}

// Counts what reaches the frame's window procedure above the ribbon's watch.
struct TMessageWatch {
    // Static because a window procedure is a plain function with no object behind it. Being
    // shared, the list has to be cleared at the start of a round.
    static inline std::vector<UINT> seen;
    // The procedure that was in place when the watch was set. Proc must pass messages on to it, or
    // the links below, the ribbon's among them, would no longer run.
    static inline LONG_PTR previous = 0;
    static LRESULT Proc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
        seen.push_back(Msg);
        return CallWindowProc(reinterpret_cast<WNDPROC>(previous), Window, Msg, WParam, LParam);
    }
};

class PagerMDIHook : public PagerMDIButtons {
protected:
    // A sent move notice reaches the frame through its procedure chain.
    void NoticeMove() const { SendMessage(frame.get(), WM_WINDOWPOSCHANGED, 0, 0); }
    // The procedure at the top of the frame's chain. Comparing two readings tells whether a link
    // has been added or left behind.
    LONG_PTR FrameProcedure() const { return GetWindowLongPtr(frame->Handle(), GWLP_WNDPROC); }
};

TEST_F(PagerMDIHook, SwitchedOffTheFrameHasItsOwnProcedureBack) {
    // Switched off first so that own is read without the ribbon's link, whatever state the demo
    // starts in.
    pager->SetAutoMDIButtons(false);
    const LONG_PTR own = FrameProcedure();
    pager->SetAutoMDIButtons(true);
    EXPECT_NE(FrameProcedure(), own);
    // Switching on twice must not add a second link, because the one call that switches off would
    // then leave the other in place.
    pager->SetAutoMDIButtons(true);
    pager->SetAutoMDIButtons(false);
    EXPECT_EQ(FrameProcedure(), own);
    // A message after the link has gone runs through the restored chain and would show up a
    // leftover call into it.
    NoticeMove();
}

TEST_F(PagerMDIHook, APagerFreedWhileWatchingLeavesTheFrameSound) {
    pager->SetAutoMDIButtons(false);
    const LONG_PTR own = FrameProcedure();
    pager->SetAutoMDIButtons(true);
    // The watch is still on, so the destructor has to take the ribbon's link out of the frame. The
    // fixture's pager pointer is stale afterwards and the test leaves it alone.
    delete pager;
    EXPECT_EQ(FrameProcedure(), own);
    NoticeMove();
    frame->SetBounds(frame->Left() + 5, frame->Top() + 5, frame->Width(), frame->Height());
    UiInput::ProcessEvents();
}

// The watch is set after the ribbon's link and lies on top of it. When the ribbon leaves first, it
// must not simply put back the procedure it found, since that would cut off the watch above it.
// When the watch leaves first, the links come off in the reverse of the order in which they were
// added.
TEST_F(PagerMDIHook, AnotherWatcherOfTheFrameKeepsWorkingWhicheverLeavesFirst) {
    for (const bool pagerFirst : {true, false}) {
        pager->SetAutoMDIButtons(false);
        const LONG_PTR own = FrameProcedure();
        pager->SetAutoMDIButtons(true);
        TMessageWatch::seen.clear();
        TMessageWatch::previous = SetWindowLongPtr(
            frame->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TMessageWatch::Proc));
        const auto removeWatch = [&] {
            SetWindowLongPtr(frame->Handle(), GWLP_WNDPROC, TMessageWatch::previous);
        };
        if (pagerFirst) {
            pager->SetAutoMDIButtons(false);
            NoticeMove();
            EXPECT_EQ(std::count(TMessageWatch::seen.begin(), TMessageWatch::seen.end(),
                                 WM_WINDOWPOSCHANGED),
                      1)
                << "the watch still sees the frame";
            // This puts back the procedure the watch found when the ribbon was still linked. Even
            // so, the check after the branches expects the frame's own procedure on top.
            removeWatch();
        } else {
            removeWatch();
            NoticeMove();
            EXPECT_EQ(std::count(TMessageWatch::seen.begin(), TMessageWatch::seen.end(),
                                 WM_WINDOWPOSCHANGED),
                      0);
            pager->SetAutoMDIButtons(false);
        }
        EXPECT_EQ(FrameProcedure(), own) << pagerFirst;
        NoticeMove();
    }
}

// A full-size menu-bar toolbar that counts its repaints.
class TMoveWatchingToolBar : public AdvToolBar::TAdvToolBar {
public:
    using TAdvToolBar::TAdvToolBar;
    void Invalidate() override {
        ++invalidations;
        TAdvToolBar::Invalidate();
    }
    int invalidations = 0;
};

// A menu-bar toolbar showing a maximized child's buttons watches the same frame as the ribbon:
// each leaves with its own link, and the other keeps seeing the frame's moves.
TEST_F(PagerMDIHook, AMenuBarToolBarAndTheRibbonWatchOneFrameAndLeaveInEitherOrder) {
    for (const bool pagerFirst : {true, false}) {
        // Both rounds start with the ribbon unlinked, so own is the frame's procedure without
        // either watcher.
        pager->SetAutoMDIButtons(false);
        const LONG_PTR own = FrameProcedure();
        auto* const menu = new TMainMenu(frame.get());
        auto* const file = new TMenuItem(menu);
        file->SetCaption(QStringLiteral("&File"));
        menu->Items()->Add(file);
        auto* const toolBar = new TMoveWatchingToolBar(frame.get());
        toolBar->SetParent(frame.get());
        toolBar->SetMenu(menu);
        toolBar->SetFullSize(true);
        // The ribbon links first and the toolbar second. The first round therefore removes the
        // earlier link while the later one stays, and the second round does the opposite.
        pager->SetAutoMDIButtons(true);
        toolBar->SetAutoMDIButtons(true);
        ASSERT_TRUE(toolBar->AutoMDIButtons());
        if (pagerFirst) {
            pager->SetAutoMDIButtons(false);
            // Read just before the notice, because the steps above may have repainted the toolbar
            // as well.
            const int before = toolBar->invalidations;
            NoticeMove();
            EXPECT_GT(toolBar->invalidations, before) << "the toolbar still sees the frame";
            toolBar->SetAutoMDIButtons(false);
        } else {
            toolBar->SetAutoMDIButtons(false);
            EXPECT_NE(FrameProcedure(), own) << "the ribbon still watches";
            const int before = toolBar->invalidations;
            NoticeMove();
            EXPECT_EQ(toolBar->invalidations, before) << "the toolbar left";
            pager->SetAutoMDIButtons(false);
        }
        EXPECT_EQ(FrameProcedure(), own) << pagerFirst;
        // The toolbar goes before the menu it was given. The last notice then runs with both of
        // them freed.
        delete toolBar;
        delete menu;
        NoticeMove();
    }
}

// Counts its repaints.
class TMoveWatchingPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    void Invalidate() override {
        ++invalidations;
        TAdvToolBarPager::Invalidate();
    }
    int invalidations = 0;
};

class PagerFormWatch : public RibbonFixture {};

// The form here is a plain one with no MDI documents, so the watch does not depend on a maximized
// child. A move notice gives exactly one repaint. The counter is reset after each switch, since
// switching may repaint too.
TEST_F(PagerFormWatch, TheFormMovingRepaintsTheRibbonWhileItWatches) {
    auto* const pager = new TMoveWatchingPager(form_.get());
    pager->SetParent(form_.get());
    pager->Update();
    pager->SetAutoMDIButtons(true);
    pager->invalidations = 0;
    SendMessage(form_.get(), WM_WINDOWPOSCHANGED, 0, 0);
    EXPECT_EQ(pager->invalidations, 1);
    pager->SetAutoMDIButtons(false);
    pager->invalidations = 0;
    SendMessage(form_.get(), WM_WINDOWPOSCHANGED, 0, 0);
    EXPECT_EQ(pager->invalidations, 0);
}

}  // namespace
