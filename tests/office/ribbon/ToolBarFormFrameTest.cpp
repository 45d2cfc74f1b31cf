// The ribbon form's frame: the sizing hit test it answers without a caption (and the drags it
// starts), the maximized size it asks for on each monitor, and the composition frame it extends
// on glass, reached through the fake composition library.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabSettings.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/AppBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/GlassSystem.h"
#include "tests/office/ribbon/RibbonDoubles.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Packs a client point the way WM_NCHITTEST carries it: screen coordinates, X in the low word and
// Y in the high word. The casts to 16 bits keep a negative X from spilling its sign bits over Y.
LPARAM FormPointLParam(const TWinControl& Control, int X, int Y) {
    const TPoint screen = Control.ClientToScreen(TPoint(X, Y));
    return LPARAM((std::uint32_t(std::uint16_t(screen.Y)) << 16) | std::uint16_t(screen.X));
}

// Perform hands the message straight to the form and returns its answer, so no cursor has to move
// and no event queue has to run. X and Y are client coordinates of the form.
LRESULT FormHitAt(AdvToolBar::TAdvToolBarForm& Form, int X, int Y) {
    return Form.Perform(WM_NCHITTEST, 0, FormPointLParam(Form, X, Y));
}

// Holds one ribbon form at a time. A second NewForm in the same test destroys the first form, so
// references from an earlier call must not be used after it.
class ToolBarFormFrame : public RibbonFixture {
protected:
    // A ribbon form of the size, made (and its window) inside whatever system the test set up.
    AdvToolBar::TAdvToolBarForm& NewForm(int Width, int Height) {
        // The form has no owner, so this pointer alone frees it. When one is replaced, the new
        // form is built before the old one is destroyed.
        ribbonForm_ = std::make_unique<AdvToolBar::TAdvToolBarForm>(nullptr, 0);
        ribbonForm_->SetBounds(0, 0, Width, Height);
        ribbonForm_->HandleNeeded();
        return *ribbonForm_;
    }
    void TearDown() override {
        // The form goes first, while what the base fixture set up is still there.
        ribbonForm_.reset();
        RibbonFixture::TearDown();
    }

    std::unique_ptr<AdvToolBar::TAdvToolBarForm> ribbonForm_;
};

// The right sizing edge of an 800 wide form is pinned to the pixel: x 788 is still client, 789
// already sizes, so the edge is 11 pixels wide. Points 10 pixels in from two sides at once answer
// with the corner instead.
TEST_F(ToolBarFormFrame, TheEdgesAndCornerSquaresSizeInTheNormalState) {
    AdvToolBar::TAdvToolBarForm& form = NewForm(800, 600);
    const struct {
        int x, y;
        LRESULT hit;
    } cases[] = {
        {1, 100, HTLEFT},        {100, 1, HTTOP},           {795, 100, HTRIGHT},
        {100, 595, HTBOTTOM},    {10, 10, HTTOPLEFT},       {790, 10, HTTOPRIGHT},
        {10, 590, HTBOTTOMLEFT}, {790, 590, HTBOTTOMRIGHT}, {400, 300, HTCLIENT},
        {788, 300, HTCLIENT},    {789, 300, HTRIGHT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormHitAt(form, c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
    // The same point that answered HTLEFT now belongs to the client area, so the sizing answers
    // depend on the ribbon subclassing.
    form.SetSubclassAsRibbon(false);
    EXPECT_EQ(FormHitAt(form, 1, 100), HTCLIENT) << "a plain form";
    // Switched back on first, so that the client answers below come from the maximized state and
    // not from the switch.
    form.SetSubclassAsRibbon(true);
    form.SetWindowState(wsMaximized);
    EXPECT_EQ(FormHitAt(form, 1, 100), HTCLIENT) << "maximized: the inherited answer";
    EXPECT_EQ(FormHitAt(form, 10, 10), HTCLIENT);
}

// Under this profile the edge is 12 pixels wide with no border width: 800 - 12 = 788, and at the
// bottom 600 - 12 = 588. A border width moves it further in by the same amount, so 4 gives 784.
// The profile has to be in place before NewForm creates the window.
TEST_F(ToolBarFormFrame, BeforeVistaTheRightEdgeStartsInsideTheClassicFrame) {
    winapi::ScopedVersionProfile profile;
    RibbonGlass::UseWindowsXP(profile);
    AdvToolBar::TAdvToolBarForm& form = NewForm(800, 600);
    // The first three figures hold for a border width of 0 only.
    ASSERT_EQ(form.BorderWidth(), 0);
    EXPECT_EQ(FormHitAt(form, 787, 300), HTCLIENT);
    EXPECT_EQ(FormHitAt(form, 788, 300), HTRIGHT);
    EXPECT_EQ(FormHitAt(form, 300, 588), HTBOTTOM);
    form.SetBorderWidth(4);
    EXPECT_EQ(FormHitAt(form, 783, 300), HTCLIENT);
    EXPECT_EQ(FormHitAt(form, 784, 300), HTRIGHT);
}

// Drives two real drags through the simulated mouse, first on the right edge and then on the top
// edge, and compares both with the bounds taken once the form was shown.
TEST_F(ToolBarFormFrame, APressOnAnEdgeSizesTheFormFromThere) {
    AdvToolBar::TAdvToolBarForm& form = NewForm(600, 400);
    // Owned by the form, which frees it, so the raw pointer needs no delete here.
    auto* const pager = new AdvToolBar::TAdvToolBarPager(&form);
    pager->SetParent(&form);
    UiInput::ShowForm(&form);
    const TRect before = form.BoundsRect();

    // The press lands 3 pixels inside the right edge of the 600 wide form. The pointer then
    // travels from 597 to 607, and the width must grow by those 10 pixels. The left side stays
    // put, so client positions need no correction during this drag.
    UiInput::MousePress(&form, mbLeft, 597, 200);
    UiInput::MouseMove(&form, 602, 200);
    UiInput::MouseMove(&form, 607, 200);
    UiInput::MouseRelease(&form, mbLeft, 607, 200);
    EXPECT_EQ(form.Width(), before.Width() + 10) << "dragged from the right edge";
    EXPECT_EQ(form.Left(), before.Left);

    // The ribbon lets its top rows through to the form, whose top edge sizes it.
    const TPoint onPager = pager->ClientToScreen(TPoint(300, 1));
    // The press is made on the form itself, so the ribbon's point is taken through screen
    // coordinates into the form's own.
    const TPoint inForm = form.ScreenToClient(onPager);
    // The form moves under the pointer: each position is taken where the form is then.
    UiInput::MousePress(&form, mbLeft, inForm.X, inForm.Y);
    // Moving down 10 pixels brings the top edge along. The release at the old client Y is
    // therefore the same screen point, now measured from a form that lies 10 pixels lower.
    UiInput::MouseMove(&form, inForm.X, inForm.Y + 10);
    UiInput::MouseRelease(&form, mbLeft, inForm.X, inForm.Y);
    EXPECT_EQ(form.Top(), before.Top + 10);
    // Top and height change by opposite amounts, so the bottom edge has not moved.
    EXPECT_EQ(form.Height(), before.Height() - 10);
}

// The position is relative to the monitor, not the desktop: the second work area starts at (800,
// 20) on a monitor at (800, 0), which gives (0, 20) and 1024 x 748. Under 5.1 the form reaches 3
// pixels past the area on each side, so 20 becomes 17 and 748 becomes 754.
TEST_F(ToolBarFormFrame, TheMaximizedSizeKeepsToTheMonitorsWorkArea) {
    const TWorkAreaHookScope monitors({{TRect(0, 0, 800, 600), TRect(0, 0, 800, 560)},
                                       {TRect(800, 0, 1824, 768), TRect(800, 20, 1824, 768)}});
    const struct {
        const char* name;
        int major;
        int left;
        bool maximized;
        TPoint position;
        TPoint size;
        int maxX;
    } cases[] = {
        {"6.1 primary", 6, 100, false, TPoint(0, 0), TPoint(800, 560), 0},
        {"6.1 secondary", 6, 900, false, TPoint(0, 20), TPoint(1024, 748), 0},
        {"5.1 primary", 5, 100, false, TPoint(-3, -3), TPoint(806, 566), 0},
        {"5.1 secondary", 5, 900, false, TPoint(-3, 17), TPoint(1030, 754), 0},
        {"5.1 secondary maximized", 5, 900, true, TPoint(-3, 17), TPoint(1000, 754), 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        winapi::ScopedVersionProfile profile;
        if (c.major == 5) {
            RibbonGlass::UseWindowsXP(profile);
        }
        AdvToolBar::TAdvToolBarForm& form = NewForm(400, 300);
        // The left side decides which monitor counts: 100 lies on the first one, 900 on the
        // second, which starts at 800.
        form.SetLeft(c.left);
        MINMAXINFO info{};
        // A recognisable preset. In the maximized 5.1 case the width stays at this 1000 while MaxX
        // reports the 1024 of the work area; in the other cases the width is overwritten.
        info.ptMaxSize = TPoint(1000, 1000);
        if (c.maximized) {
            form.SetWindowState(wsMaximized);
            // Set again after maximizing, which may have moved the form off the monitor under
            // test.
            form.SetLeft(c.left);
        }
        form.Perform(WM_GETMINMAXINFO, 0, LPARAM(&info));
        EXPECT_EQ(TPoint(info.ptMaxPosition), c.position);
        EXPECT_EQ(TPoint(info.ptMaxSize), c.size);
        EXPECT_EQ(form.MaxX(), c.maxX);
    }
}

// The two heights are compared with each other and not with fixed figures, since no work area is
// set up here.
TEST_F(ToolBarFormFrame, AnAutoHidingTaskBarLeavesAMaximizedFormFourPixelsShorter) {
    const auto maximizedHeight = [this](bool AutoHide) {
        // Has to stand while the form is made, asked and read. It ends with the lambda, so the
        // second measurement starts from its own task bar state.
        const TAppBarStateScope taskBar(AutoHide ? ABS_AUTOHIDE : 0);
        AdvToolBar::TAdvToolBarForm& form = NewForm(400, 300);
        form.SetWindowState(wsMaximized);
        MINMAXINFO info{};
        form.Perform(WM_GETMINMAXINFO, 0, LPARAM(&info));
        return std::pair(int(info.ptMaxSize.Y), form.MaxY());
    };
    const auto [height, maxY] = maximizedHeight(false);
    EXPECT_EQ(maxY, 0);
    const auto [hiddenBarHeight, hiddenBarMaxY] = maximizedHeight(true);
    EXPECT_EQ(hiddenBarHeight, height - 4);
    // MaxY is 0 with a normal task bar and holds the shortened height with a hiding one.
    EXPECT_EQ(hiddenBarMaxY, hiddenBarHeight);
}

// The width of exactly 300 keeps whatever state the ribbon is in: coming from 400 it stays shown,
// coming from 299 it stays hidden. Only 299 hides it and only 301 brings it back, so a test of 300
// must say where it came from.
TEST_F(ToolBarFormFrame, ANarrowFormShowsOnlyTheRibbonsCaption) {
    AdvToolBar::TAdvToolBarForm& form = NewForm(400, 300);
    auto* const pager = new AdvToolBar::TAdvToolBarPager(&form);
    pager->SetParent(&form);
    pager->Update();
    auto* const appButton = new RibbonDoubles::ZAreRavirUduvev(&form);
    appButton->SetParent(pager);
    // The full height, read while the form is still 400 wide; after narrowing it would be the
    // caption's height.
    const int height = pager->Height();
    const auto expectHidden = [&](bool Hidden, const char* Step) {
        SCOPED_TRACE(Step);
        EXPECT_EQ(pager->HideState(), Hidden);
        EXPECT_EQ(pager->Height(), Hidden ? pager->Caption()->Height() : height);
        EXPECT_EQ(appButton->Visible(), !Hidden);
    };
    form.SetWidth(300);
    expectHidden(false, "300 from wider");
    form.SetWidth(299);
    expectHidden(true, "299");
    form.SetWidth(300);
    expectHidden(true, "300 from narrower");
    form.SetWidth(301);
    expectHidden(false, "301");
}

// A ribbon form on glass: the fake composition library, the style services, Windows 7.
class ToolBarFormGlass : public ToolBarFormFrame {
protected:
    // The glass system is made after the base fixture is ready and before a test makes its form,
    // so the window is created on glass.
    void SetUp() override {
        ToolBarFormFrame::SetUp();
        glass_.emplace(true, true, true);
    }
    // The base teardown destroys the form, and the glass system must outlive it, so the order is
    // the reverse of the setup.
    void TearDown() override {
        ToolBarFormFrame::TearDown();
        glass_.reset();
    }
    // The form with a ribbon whose tabs lie on glass.
    AdvToolBar::TAdvToolBarPager* NewGlassRibbon(AdvToolBar::TAdvToolBarForm& Form) {
        auto* const pager = new AdvToolBar::TAdvToolBarPager(&Form);
        pager->SetParent(&Form);
        pager->TabSettings()->SetGlass(true);
        SetWin7ScenicRibbonFlag(true);
        return pager;
    }
    // The top margin the form last handed to the composition library on activation.
    int ExtendedTop(AdvToolBar::TAdvToolBarForm& Form) {
        // The record holds the latest call, so the activation has to come before the margins are
        // read. The side and bottom margins are checked on the way, as they are 1 in every state
        // tested.
        Form.Perform(WM_ACTIVATE, 1, 0);
        const AdvDWM::MARGINS& margins = RibbonGlass::ExtendRecord().margins;
        EXPECT_EQ(margins.cxLeftWidth, 1);
        EXPECT_EQ(margins.cxRightWidth, 1);
        EXPECT_EQ(margins.cyBottomHeight, 1);
        return margins.cyTopHeight;
    }

    // Optional, so that a test can drop the system and build another with different parts.
    std::optional<RibbonGlass::GlassSystem> glass_;
};

// Adds the conditions one at a time: maximized alone is not enough, nor with glass tabs, and the
// scenic look completes it. Going back to normal with both flags still set ends it again.
TEST_F(ToolBarFormGlass, GlassMaximizedNeedsTheGlassTabsAndTheScenicLook) {
    AdvToolBar::TAdvToolBarForm& form = NewForm(600, 400);
    ASSERT_TRUE(form.IsAeroVista());
    form.SetWindowState(wsMaximized);
    EXPECT_FALSE(form.IsGlassMaximized());
    SetGlassTabsFlag(true);
    EXPECT_FALSE(form.IsGlassMaximized()) << "no scenic look";
    SetWin7ScenicRibbonFlag(true);
    EXPECT_TRUE(form.IsGlassMaximized());
    form.SetWindowState(wsNormal);
    EXPECT_FALSE(form.IsGlassMaximized());
}

// A frame height of -1 means that no tabs lie on glass. In the normal state the margin is 28 plus
// the tab height, if there is a ribbon. Maximized it is 35, or 54 when glass-maximized.
TEST_F(ToolBarFormGlass, TheFrameReachesBelowTheRibbonsTabs) {
    AdvToolBar::TAdvToolBarForm& form = NewForm(600, 400);
    EXPECT_EQ(form.GetGlassFrameHeight(), -1) << "no ribbon";
    EXPECT_EQ(ExtendedTop(form), 28);
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassRibbon(form);
    const int tabHeight = pager->TabSettings()->Height();
    EXPECT_EQ(form.GetGlassFrameHeight(), tabHeight - 1);
    EXPECT_EQ(ExtendedTop(form), tabHeight + 28);

    form.SetWindowState(wsMaximized);
    // With the flag off, the form is maximized but not glass-maximized, so the two cases can be
    // told apart.
    SetGlassTabsFlag(false);
    EXPECT_EQ(form.GetGlassFrameHeight(), -1);
    EXPECT_EQ(ExtendedTop(form), 35);
    SetGlassTabsFlag(true);
    EXPECT_EQ(form.GetGlassFrameHeight(), tabHeight - 1) << "glass-maximized";
    EXPECT_EQ(ExtendedTop(form), 54);
}

TEST_F(ToolBarFormGlass, AFailedFrameExtensionAnswersTheActivation) {
    AdvToolBar::TAdvToolBarForm& form = NewForm(600, 400);
    EXPECT_EQ(form.Perform(WM_ACTIVATE, 1, 0), 0);
    // The fake library returns this value from the next call. Its top bit is set, which marks a
    // failure in an HRESULT, and the form's answer changes from 0 to 1.
    RibbonGlass::ExtendRecord().answer = std::int32_t(0x80004005);
    EXPECT_EQ(form.Perform(WM_ACTIVATE, 1, 0), 1);
}

TEST_F(ToolBarFormGlass, WithoutTheExtensionEntryTheActivationIsAnswered) {
    glass_.reset();
    // The third argument leaves out the extension entry. The system is rebuilt before the form
    // exists, so the window never meets the complete library.
    glass_.emplace(true, true, false);
    AdvToolBar::TAdvToolBarForm& form = NewForm(600, 400);
    // Composition still counts as present, so the answer of 1 comes from the missing entry.
    ASSERT_TRUE(form.IsAeroVista());
    EXPECT_EQ(form.Perform(WM_ACTIVATE, 1, 0), 1);
}

TEST_F(ToolBarFormGlass, TheSystemMenuFollowsTheStateWithoutInput) {
    AdvToolBar::TAdvToolBarForm& form = NewForm(600, 400);
    const HMENU menu = GetSystemMenu(form.Handle(), false);
    ASSERT_NE(menu, nullptr);
    form.SetWindowState(wsMaximized);
    form.SetWindowState(wsNormal);
    // EnableMenuItem returns the state the item had before the call, which is how the menu is read
    // here. The call also enables the item, so asking twice does not give the same answer.
    EXPECT_EQ(EnableMenuItem(menu, SC_RESTORE, MF_BYCOMMAND | MF_ENABLED), MF_DISABLED);
    EXPECT_EQ(EnableMenuItem(menu, SC_MOVE, MF_BYCOMMAND | MF_ENABLED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_ENABLED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED), MF_ENABLED);

    // Glass-maximized, the menu is brought up to date without a click being made for it.
    SetGlassTabsFlag(true);
    SetWin7ScenicRibbonFlag(true);
    UiInput::ShowForm(&form);
    const TPoint cursor(5, 5);
    // A known resting place for the cursor: a click simulated for the menu would show as a moved
    // cursor or as a counted press.
    MouseInput::SetCursorPos(cursor);
    int presses = 0;
    form.OnMouseDown = [&presses](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    form.SetWindowState(wsMaximized);
    SendMessage(&form, AdvToolBar::WM_TBFUPDATECONTEXTMENU, 0, 0);
    // Runs whatever was posted, so that a late click would be counted before the checks.
    UiInput::ProcessEvents();
    EXPECT_EQ(MouseInput::CursorPos(), cursor);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(EnableMenuItem(menu, SC_RESTORE, MF_BYCOMMAND | MF_ENABLED), MF_ENABLED);
}

}  // namespace
