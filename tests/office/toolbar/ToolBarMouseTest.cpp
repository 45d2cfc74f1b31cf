// The mouse on the toolbar's own elements, by input injection: the grip cursor, the right
// handle's looks and option click, click suppression, leaving, the floating close and option
// buttons, the caption option indicator's click and the elements' hints.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarPaintForm.h"

#include <gtest/gtest.h>

namespace {

// Records where it was asked to pop up instead of showing itself.
class ToolBarMouseRecordingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    // Popup only notes the point, so a test can check where a menu would open without a real menu
    // taking over the message flow.
    void Popup(int X, int Y) override { shownAt.push_back(TPoint(X, Y)); }
    std::vector<TPoint> shownAt;
};

// With the glow interval at 0 for the whole test, hot and pressed looks are in place right after
// the input, so a face can be read without advancing a clock.
class ToolBarMouseTest : public ToolBarPaintForm {
protected:
    void SetUp() override {
        ToolBarPaintForm::SetUp();
        // GlowTimerInterval is a global that outlives the fixture, so it is saved before being
        // overwritten and put back in TearDown.
        savedInterval = ::GlowTimerInterval;
        ::GlowTimerInterval = 0;
    }
    void TearDown() override {
        ::GlowTimerInterval = savedInterval;
        // The base goes down last, the reverse of SetUp, where it came up first.
        ToolBarPaintForm::TearDown();
    }
    // A docked 100 x 26 toolbar with a dotted grip, the form shown.
    ToolBar* Docked() {
        ToolBar* const toolBar = DockedToolBar(AdvToolBar::daTop, 100, 26);
        // The plain styler that DockedToolBar applies has no grip, so the grip style has to be set
        // after it and the bounds given once more below.
        CurrentStyler(toolBar).SetDragGripStyle(AdvToolBar::dsDots);
        Bounds(toolBar, 10, 5, 100, 26);
        UiInput::ShowForm(form_.get());
        return toolBar;
    }
    ToolBar* Floating(bool ShowClose) {
        // The panel is the toolbar's first parent, before FloatingToolBar moves it into the
        // window. CloseButtonDocksBackOrHides relies on this, as it expects that panel to be the
        // last dock panel.
        panel = New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>();
        ToolBar* const toolBar = FloatingToolBar(100, 42, panel);
        toolBar->SetShowClose(ShowClose);
        // The floating window is shown here and not form_, since that window is the toolbar's
        // parent.
        UiInput::ShowForm(window);
        return toolBar;
    }
    void RecordOptionClicks(ToolBar* T) {
        // The handler captures the fixture and appends both points it gets, so a test can count
        // the clicks and compare the client and the screen position separately.
        T->OnOptionClick = [this](TObject*, TPoint Client, TPoint Screen) {
            optionClicks.push_back({Client, Screen});
        };
    }
    // Sends the hint message by hand, with "toolbar" already in the hint text. If that text comes
    // back, the toolbar put no element's hint in its place.
    static String HintAt(ToolBar* T, TPoint P) {
        THintInfo info;
        info.CursorPos = P;
        info.HintStr = QStringLiteral("toolbar");
        T->Perform(CM_HINTSHOW, 0, LPARAM(&info));
        return info.HintStr;
    }

    std::int32_t savedInterval = 0;
    std::vector<std::pair<TPoint, TPoint>> optionClicks;
};

TEST_F(ToolBarMouseTest, GripShowsTheMoveCursorUnlessLocked) {
    ToolBar* const toolBar = Docked();
    // The hand cursor is set so that going back to the toolbar's own cursor can be told from
    // falling back to a default one.
    toolBar->SetCursor(crHandPoint);
    UiInput::MouseMove(toolBar, 3, 10);
    EXPECT_EQ(toolBar->Cursor(), crSizeAll);
    UiInput::MouseMove(toolBar, 40, 10);
    EXPECT_EQ(toolBar->Cursor(), crHandPoint) << "its own cursor elsewhere";
    // The mouse goes back onto the grip first, so that leaving starts from the move cursor and
    // really has something to give back.
    UiInput::MouseMove(toolBar, 3, 10);
    UiInput::LeaveWindow(toolBar);
    EXPECT_EQ(toolBar->Cursor(), crHandPoint) << "leaving gives it back too";

    toolBar->SetLocked(true);
    UiInput::MouseMove(toolBar, 3, 12);
    EXPECT_EQ(toolBar->Cursor(), crHandPoint);
}

TEST_F(ToolBarMouseTest, RightHandleLooksComeAndGo) {
    ToolBar* const toolBar = Docked();
    Styler& styler = CurrentStyler(toolBar);
    styler.SetRightHandleColorHot(clYellow);
    // Without an end colour each face is solid, so a single pixel is enough to tell the looks
    // apart.
    styler.SetRightHandleColorHotTo(clNone);
    styler.SetRightHandleColorDown(clRed);
    styler.SetRightHandleColorDownTo(clNone);
    // Each call paints the toolbar anew. The pixel lies inside the face and above the glyph, so it
    // shows nothing but the face colour.
    const auto face = [&] { return At(PaintOver(toolBar), 89, 4); };
    EXPECT_EQ(face(), kHandleFace);
    UiInput::MouseMove(toolBar, 95, 13);
    EXPECT_EQ(face(), clYellow);
    UiInput::MousePress(toolBar, mbLeft, 95, 13);
    EXPECT_EQ(face(), clRed);
    // The mouse is still over the handle after the release, so the hot face is expected here and
    // not the normal one.
    UiInput::MouseRelease(toolBar, mbLeft, 95, 13);
    EXPECT_EQ(face(), clYellow);
    UiInput::MouseMove(toolBar, 50, 13);
    EXPECT_EQ(face(), kHandleFace);
    UiInput::MouseMove(toolBar, 95, 13);
    UiInput::LeaveWindow(toolBar);
    EXPECT_EQ(face(), kHandleFace) << "leaving clears the hot look";
}

TEST_F(ToolBarMouseTest, OptionClickAnchors) {
    ToolBar* const docked = Docked();
    RecordOptionClicks(docked);
    UiInput::Click(docked, 95, 13);
    // The point is (98, 32): 12 px left of the toolbar's right edge and one pixel below its
    // bottom. It is in the panel's coordinates, which is why the panel converts it to the screen.
    const TPoint below(10 + 100 - 12, 5 + 26 + 1);
    ASSERT_EQ(optionClicks.size(), 1u);
    EXPECT_EQ(optionClicks[0].first, below);
    EXPECT_EQ(optionClicks[0].second, panel->ClientToScreen(below));

    for (const bool showClose : {true, false}) {
        SCOPED_TRACE(showClose);
        // The docked click, and later the first round's click, must not count towards the size
        // check below.
        optionClicks.clear();
        ToolBar* const floating = Floating(showClose);
        RecordOptionClicks(floating);
        const TRect button = floating->GetOptionButtonRect();
        UiInput::Click(floating, button.Left + 4, button.Top + 4);
        // With the close button the anchor is (62, 16), without it (82, 16): the option button
        // moves 20 px to the right when the close button is gone.
        const TPoint anchor(2 + 100 - (showClose ? 40 : 20), 2 + 16 - 2);
        ASSERT_EQ(optionClicks.size(), 1u);
        EXPECT_EQ(optionClicks[0].first, anchor);
        EXPECT_EQ(optionClicks[0].second, floating->ClientToScreen(anchor));
    }
}

TEST_F(ToolBarMouseTest, ReleasesOverTheGripOrTheHandleAreNoClicks) {
    ToolBar* const toolBar = Docked();
    RecordOptionClicks(toolBar);
    int clicks = 0;
    toolBar->OnClick = [&](TObject*) { ++clicks; };
    // A press on the grip drags the toolbar until the release.
    MessageQueue::Post([&] { UiInput::MouseRelease(toolBar, mbLeft, 3, 10); });
    // The press does not return before the drag has ended, so the release is queued ahead of it.
    // Sent afterwards, it would come too late to end the drag.
    UiInput::MousePress(toolBar, mbLeft, 3, 10);
    UiInput::Click(toolBar, 95, 13);
    // One check covers both the drag on the grip and the click on the right handle.
    EXPECT_EQ(clicks, 0);
    // A click on the plain area between the two must count, which shows that the zeros above do
    // not come from a handler that is not connected.
    UiInput::Click(toolBar, 40, 13);
    EXPECT_EQ(clicks, 1) << "once";
}

TEST_F(ToolBarMouseTest, FloatingCaptionButtonsHotAndPressed) {
    ToolBar* const toolBar = Floating(true);
    Styler& styler = CurrentStyler(toolBar);
    // At rest the buttons show the caption colour, so grey stands for neither hot nor pressed in
    // the checks below.
    styler.CaptionAppearance()->SetCaptionColor(clGray);
    TRootItem& root = *styler.CurrentAdvMenuStyler()->RootItem();
    root.SetColor(clLime);
    root.SetHoverColor(0, clAqua);
    const TRect close = toolBar->GetCloseButtonRect();
    const TRect option = toolBar->GetOptionButtonRect();
    // Paints once and reads both buttons from the same image, the option button first and the
    // close button second.
    const auto faces = [&] {
        const QImage image = PaintOver(toolBar);
        return std::pair{At(image, option.Left + 2, option.Top + 2),
                         At(image, close.Left + 2, close.Top + 2)};
    };
    EXPECT_EQ(faces(), std::pair(clGray, clGray));
    UiInput::MouseMove(toolBar, close.Left + 5, close.Top + 5);
    EXPECT_EQ(faces(), std::pair(clGray, clAqua));
    UiInput::MouseMove(toolBar, option.Left + 5, option.Top + 5);
    EXPECT_EQ(faces(), std::pair(clAqua, clGray));
    UiInput::MousePress(toolBar, mbLeft, option.Left + 5, option.Top + 5);
    // A press shows the root item's normal colour, lime, and not its hover colour. The release
    // brings aqua back because the mouse has not moved away.
    EXPECT_EQ(faces(), std::pair(clLime, clGray));
    UiInput::MouseRelease(toolBar, mbLeft, option.Left + 5, option.Top + 5);
    EXPECT_EQ(faces(), std::pair(clAqua, clGray));
    UiInput::LeaveWindow(toolBar);
    EXPECT_EQ(faces(), std::pair(clGray, clGray));
}

TEST_F(ToolBarMouseTest, CloseButtonDocksBackOrHides) {
    for (const bool autoDock : {true, false}) {
        SCOPED_TRACE(autoDock);
        ToolBar* const toolBar = Floating(true);
        // Docking back needs a panel to go to, so the test checks first that the toolbar remembers
        // one.
        ASSERT_EQ(toolBar->LastDockPanel(), panel);
        toolBar->SetAutoDockOnClose(autoDock);
        int closes = 0;
        toolBar->OnClose = [&](TObject*) { ++closes; };
        // Read only in the hiding round. In the docking round the toolbar has let go of its window
        // by then.
        AdvToolBar::TFloatingWindow* const shownWindow = window;
        const TRect close = toolBar->GetCloseButtonRect();
        UiInput::Click(toolBar, close.Left + 5, close.Top + 5);
        if (autoDock) {
            EXPECT_EQ(toolBar->Parent(), panel);
            EXPECT_EQ(toolBar->FloatingWindow(), nullptr);
            // Docking back is not a close, so OnClose stays silent.
            EXPECT_EQ(closes, 0);
        } else {
            EXPECT_EQ(closes, 1);
            EXPECT_FALSE(toolBar->Visible());
            EXPECT_FALSE(shownWindow->Visible());
            // Hiding does not dock it: the toolbar still counts as floating.
            EXPECT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
        }
    }
}

TEST_F(ToolBarMouseTest, CaptionOptionIndicatorClick) {
    auto* const pager = New<AdvToolBar::ToolBarDoubles::TRibbonPagerDouble>();
    auto* const page = New<AdvToolBar::ToolBarDoubles::TRibbonPageDouble>(pager);
    ToolBar* const toolBar = Sized(NewToolBar(page), 20, 10, 120, 42);
    toolBar->SetShowCaption(true);
    toolBar->SetShowRightHandle(false);
    UiInput::ShowForm(form_.get());
    auto* const menu = new ToolBarMouseRecordingMenu(form_.get());
    toolBar->SetOptionMenu(menu);
    const TRect o = toolBar->GetOptionIndicatorRect();
    // This is (128, 53) in the page's coordinates, the same offsets from the toolbar's edges as
    // for a docked toolbar's handle.
    const TPoint anchor(20 + 120 - 12, 10 + 42 + 1);

    // No OnOptionClick handler is set yet, so the click goes to the menu. The order of the two
    // halves matters, because the handler set below takes precedence.
    UiInput::Click(toolBar, o.Left + 5, o.Top + 5);
    EXPECT_EQ(menu->shownAt, (std::vector<TPoint>{page->ClientToScreen(anchor)}));

    RecordOptionClicks(toolBar);
    UiInput::Click(toolBar, o.Left + 5, o.Top + 5);
    ASSERT_EQ(optionClicks.size(), 1u);
    EXPECT_EQ(optionClicks[0].first, anchor);
    EXPECT_EQ(optionClicks[0].second, page->ClientToScreen(anchor));
    EXPECT_EQ(menu->shownAt.size(), 1u) << "the event instead of the menu";
}

TEST_F(ToolBarMouseTest, HintsOfTheCaptionButtonsAndTheHandle) {
    ToolBar* const floating = Floating(true);
    floating->SetShowHint(true);
    floating->HintCloseButton = QStringLiteral("Close");
    floating->HintOptionButton = QStringLiteral("Options");
    const TRect close = floating->GetCloseButtonRect();
    const TRect option = floating->GetOptionButtonRect();
    EXPECT_EQ(HintAt(floating, TPoint(close.Left + 3, close.Top + 3)), QStringLiteral("Close"));
    EXPECT_EQ(HintAt(floating, TPoint(option.Left + 3, option.Top + 3)), QStringLiteral("Options"));
    // This point is below the caption buttons, so the prefilled text has to survive.
    EXPECT_EQ(HintAt(floating, TPoint(20, 30)), QStringLiteral("toolbar"));

    ToolBar* const docked = Docked();
    docked->SetShowHint(true);
    docked->HintOptionButton = QStringLiteral("Options");
    EXPECT_EQ(HintAt(docked, TPoint(95, 13)), QStringLiteral("Options"));
    EXPECT_EQ(HintAt(docked, TPoint(40, 13)), QStringLiteral("toolbar"));
    // With hints off the handle no longer supplies its text, although HintOptionButton is still
    // set.
    docked->SetShowHint(false);
    EXPECT_EQ(HintAt(docked, TPoint(95, 13)), QStringLiteral("toolbar"));
}

}  // namespace
