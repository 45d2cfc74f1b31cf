/*
 * Drives synthetic mouse input at a panel with two overlapping windowless controls and checks
 * which control reacts, in what order and with what coordinates. The fixture's controls append
 * "name:event" strings to a shared log, and a test clears or filters that log before comparing it
 * with an expected list. Positions sent through the panel are in panel coordinates, where A covers
 * 10..49 and B covers 30..69 on both axes, so a handler on A or B sees them reduced by that
 * control's origin. Later tests replace single handlers to look at capture, popup menus, wheel
 * turns and objects deleted from inside their own handler.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/ui/HintWindow.h"
#include "platform/ui/PopupMenuBase.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include <utility>

using ControlTestParts::OverlapForm;

namespace {

// The overlap form, shown, logging every click, enter and leave.
class ControlMouseTest : public ::testing::Test {
protected:
    // OverlapForm builds its form without showing it, so it is shown here before a test sends
    // input.
    void SetUp() override { UiInput::ShowForm(f.form.get()); }

    // Must stay declared before f: the controls keep a pointer to this list, and members are
    // destroyed in reverse order, so the list outlives them.
    QStringList log;
    OverlapForm f{&log};
};

// Point (35, 35) lies in both controls and (65, 65) in B alone, so disabling B gives two results:
// A takes the first click and the panel the second.
TEST_F(ControlMouseTest, ClickGoesToTheTopmostEnabledControlUnderTheCursor) {
    struct Case {
        int x, y;  // in the panel
        bool disableB;
        const char* expected;
    };
    const Case cases[] = {
        {15, 15, false, "A:click"},
        {35, 35, false, "B:click"},  // the overlap belongs to B, the upper control
        {65, 65, false, "B:click"},
        {90, 80, false, "P:click"},
        {65, 65, true, "P:click"},  // a disabled control's click goes to its parent
        {35, 35, true, "A:click"},  // ... or to the enabled control beneath it
    };
    for (const Case& c : cases) {
        // Set for both values, so that a case does not inherit the state left by the one before.
        f.b->SetEnabled(!c.disableB);
        log.clear();
        UiInput::Click(f.panel, c.x, c.y);
        // The filter drops enter and leave entries; comparing whole lists also rules out a second
        // control getting the same click.
        EXPECT_EQ(log.filter(":click"), QStringList{c.expected}) << c.x << "," << c.y;
    }
}

TEST_F(ControlMouseTest, ClickNeedsPressAndReleaseOverTheSameControl) {
    struct Case {
        int pressX, pressY, releaseX, releaseY;
        QStringList expected;
    };
    const Case cases[] = {
        {15, 15, 18, 12, {"A:click"}}, {15, 15, 65, 65, {}},  // pressed on A, released on B
        {65, 65, 15, 15, {}},                                 // pressed on B, released on A
        {15, 15, 90, 80, {}},                                 // pressed on A, released on the panel
        {90, 80, 15, 15, {}},                                 // pressed on the panel, released on A
    };
    for (const Case& c : cases) {
        log.clear();
        UiInput::MouseMove(f.panel, c.pressX, c.pressY);
        UiInput::MousePress(f.panel, mbLeft, c.pressX, c.pressY);
        // ssLeft marks the button as still held, which makes this move a drag.
        UiInput::MouseMove(f.panel, c.releaseX, c.releaseY, ssLeft);
        UiInput::MouseRelease(f.panel, mbLeft, c.releaseX, c.releaseY);
        EXPECT_EQ(log.filter(":click"), c.expected)
            << c.pressX << "," << c.pressY << " -> " << c.releaseX << "," << c.releaseY;
    }
}

// Only the two ends count: the drag goes out to the bare panel at (100, 90) and returns to A
// before the release.
TEST_F(ControlMouseTest, ReleaseBackOverThePressedControlStillClicks) {
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    UiInput::MouseMove(f.panel, 100, 90, ssLeft);
    UiInput::MouseMove(f.panel, 20, 20, ssLeft);
    UiInput::MouseRelease(f.panel, mbLeft, 20, 20);
    EXPECT_EQ(log.filter(":click"), QStringList{"A:click"});
}

// A starts at (10, 10), so the panel point (100, 90) arrives as (90, 80), well outside A's own 40
// x 40 area. The release ends the capture.
TEST_F(ControlMouseTest, CapturedControlGetsMovesOutsideItselfInItsOwnCoordinates) {
    std::vector<TPoint> moves;
    f.a->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    UiInput::MouseMove(f.panel, 100, 90, ssLeft);
    UiInput::MouseRelease(f.panel, mbLeft, 100, 90);
    // Stops the test here if nothing arrived, because back() on an empty vector is undefined.
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), TPoint(90, 80));
    EXPECT_FALSE(f.a->MouseCapture());
}

// Entries appear when the control under the cursor changes, not on each move, and the old
// control's leave comes before the new one's enter. The panel gets no enter while the cursor is
// over A or B.
TEST_F(ControlMouseTest, EnterAndLeaveArriveOnceEach) {
    for (int x = 12; x < 20; ++x) {
        UiInput::MouseMove(f.panel, x, 15);  // several moves within A
    }
    UiInput::MouseMove(f.panel, 60, 60);  // onto B
    UiInput::MouseMove(f.panel, 62, 61);
    UiInput::MouseMove(f.panel, 100, 90);  // onto the panel itself
    UiInput::MouseMove(f.panel, 101, 90);
    // No other control takes over the cursor here, so leaving the window is what produces the
    // final "P:leave".
    UiInput::LeaveWindow(f.panel);
    const QStringList expected{"A:enter", "A:leave", "B:enter", "B:leave", "P:enter", "P:leave"};
    EXPECT_EQ(log.filter(QRegularExpression(":(enter|leave)$")), expected);
}

// The log is compared unfiltered: the click passes to the panel while the cursor still counts as
// being over B, so "P:enter" follows only after the move to (100, 90).
TEST_F(ControlMouseTest, ADisabledControlGetsEnterAndLeaveButNoClick) {
    f.b->SetEnabled(false);
    UiInput::MouseMove(f.panel, 60, 60);
    UiInput::Click(f.panel, 61, 61);
    UiInput::MouseMove(f.panel, 100, 90);
    EXPECT_EQ(log, QStringList({"B:enter", "P:click", "B:leave", "P:enter"}));
}

TEST_F(ControlMouseTest, DoubleClickFollowsTheControlStyle) {
    struct Case {
        bool doubleClicks;
        QStringList expected;
    };
    const Case cases[] = {
        {true, {"A:click", "A:dblclick"}},
        {false, {"A:click", "A:click"}},  // without double clicks: two plain clicks
    };
    for (const Case& c : cases) {
        const TControlStyle style = f.a->ControlStyle();
        // Changes this one flag and keeps the rest of the style.
        f.a->SetControlStyle(c.doubleClicks ? (style | csDoubleClicks) : (style & ~csDoubleClicks));
        log.clear();
        UiInput::DoubleClick(f.panel, 15, 15);
        // The pattern matches the end of both "A:click" and "A:dblclick".
        EXPECT_EQ(log.filter(QRegularExpression("click$")), c.expected);
    }
}

// B starts at (30, 30), so the panel point (60, 50) is reported as 30,20. The pressed button is
// part of the shift state on the way down and gone from it on the way up.
TEST_F(ControlMouseTest, MouseEventsCarryButtonShiftAndClientPosition) {
    QStringList events;
    f.b->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        events << QString("down %1 %2 %3,%4").arg(int(button)).arg(shift).arg(x).arg(y);
    };
    f.b->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        events << QString("up %1 %2 %3,%4").arg(int(button)).arg(shift).arg(x).arg(y);
    };
    UiInput::MousePress(f.panel, mbRight, 60, 50, ssShift);
    UiInput::MouseRelease(f.panel, mbRight, 60, 50, ssShift);
    EXPECT_EQ(events, (QStringList{QString("down 1 %1 30,20").arg(ssShift | ssRight),
                                   QString("up 1 %1 30,20").arg(ssShift)}));
}

// A popup menu that records where it was opened and for whom.
class RecordingMenu : public TPopupMenuBase {
public:
    using TPopupMenuBase::TPopupMenuBase;
    // Records the call in place of opening a menu, so the test can go on and read the result.
    void Popup(int X, int Y) override {
        ++count;
        at = TPoint(X, Y);
    }
    int count = 0;
    TPoint at;
};

TEST_F(ControlMouseTest, RightClickOpensThePopupMenuOfTheControlOrItsParent) {
    auto* menuB = new RecordingMenu(f.form.get());
    auto* menuP = new RecordingMenu(f.form.get());
    f.b->SetPopupMenu(menuB);
    f.panel->SetPopupMenu(menuP);

    // B has its own menu, which opens at the click in screen coordinates with B as its component.
    UiInput::Click(f.panel, 65, 65, mbRight);
    EXPECT_EQ(menuB->count, 1);
    EXPECT_EQ(menuB->PopupComponent(), f.b);
    EXPECT_EQ(menuB->at, f.panel->ClientToScreen(TPoint(65, 65)));

    UiInput::Click(f.panel, 15, 15, mbRight);  // A has no menu of its own
    EXPECT_EQ(menuP->count, 1);
    // The component is the panel whose menu was used, not the control A that was clicked.
    EXPECT_EQ(menuP->PopupComponent(), f.panel);

    // Setting handled stops the search altogether: neither B's menu nor the panel's opens, so both
    // counts stay at 1.
    f.b->OnContextPopup = [](TObject*, TPoint, bool& handled) { handled = true; };
    UiInput::Click(f.panel, 65, 65, mbRight);
    EXPECT_EQ(menuB->count, 1);
    EXPECT_EQ(menuP->count, 1);
}

TEST_F(ControlMouseTest, FreedPopupMenuIsClearedFromTheControl) {
    auto* menu = new RecordingMenu(f.form.get());
    f.b->SetPopupMenu(menu);
    // The form owns the menu, but it may be deleted earlier; B must then drop its pointer.
    delete menu;
    EXPECT_EQ(f.b->PopupMenu(), nullptr);
    UiInput::Click(f.panel, 65, 65, mbRight);  // must not reach the freed menu
}

// The control is deleted while its own click is being delivered. The move afterwards crosses the
// same spot to show that mouse tracking no longer refers to it; only A is left in the panel.
TEST_F(ControlMouseTest, HandlerThatFreesItsControlOnClickIsSafe) {
    f.b->OnClick = [this](TObject*) { delete f.b; };
    UiInput::Click(f.panel, 65, 65);
    UiInput::MouseMove(f.panel, 66, 66);
    EXPECT_EQ(f.panel->ControlCount(), 1);
}

// A top-level window freed by a press on itself, as a key-tip badge that a click ends: Qt still
// reads the window once the press is handled (a right press goes on to its context-menu event).
TEST_F(ControlMouseTest, AWindowFreedByAPressOnItselfOutlivesQtsHandlingOfThePress) {
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
        SCOPED_TRACE(int(button));
        auto* badge = new THintWindow(nullptr);
        badge->SetBounds(600, 500, 40, 20);
        badge->Show();
        UiInput::ProcessEvents();
        // Taken before the press, since the badge cannot be asked for its widget once deleted; it
        // turns null when the widget is destroyed.
        const QPointer<QWidget> widget(badge->Widget());
        badge->OnMouseDown = [&badge](TObject*, TMouseButton, TShiftState, int, int) {
            // Clears the test's pointer as well, so the null check after the press proves that the
            // handler ran.
            delete std::exchange(badge, nullptr);
        };
        UiInput::MousePress(badge, button, 5, 5);
        EXPECT_EQ(badge, nullptr);
        UiInput::MouseRelease(f.panel, button, 5, 5);
        UiInput::ProcessEvents();
        EXPECT_TRUE(widget.isNull()) << "the window goes once Qt is done with the press";
    }
}

TEST_F(ControlMouseTest, WheelNotchesReachTheControlAndUnhandledOnesItsParent) {
    // Builds a handler that logs the given name and reports the turn as handled or not.
    const auto logWheel = [this](const char* name, bool handle) {
        return [this, name, handle](TObject*, TShiftState, TPoint, bool& handled) {
            log.append(name);
            handled = handle;
        };
    };
    f.panel->OnMouseWheelUp = logWheel("P:up", true);
    f.panel->OnMouseWheelDown = logWheel("P:down", true);
    f.form->OnMouseWheelDown = logWheel("form:down", true);
    // Sends the event straight to the panel's widget at (5, 5), a point outside A and B. A
    // positive delta turns up, a negative one down.
    const auto turn = [&](int delta) {
        QWidget* const widget = f.panel->Widget();
        const QPointF local(5, 5);
        QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    };
    turn(WHEEL_DELTA);
    // Two notches in one event give two handler calls.
    turn(-2 * WHEEL_DELTA);
    EXPECT_EQ(log, QStringList({"P:up", "P:down", "P:down"}));

    log.clear();
    f.panel->OnMouseWheelDown = logWheel("P:down", false);
    turn(-WHEEL_DELTA);
    EXPECT_EQ(log, QStringList({"P:down", "form:down"})) << "an unhandled turn goes to the parent";

    log.clear();
    f.panel->OnMouseWheelDown = logWheel("P:down", true);
    // Fractions add up: the first half logs nothing, and the second completes one notch and gives
    // one call.
    turn(-WHEEL_DELTA / 2);
    EXPECT_TRUE(log.isEmpty()) << "half a notch waits for the other half";
    turn(-WHEEL_DELTA / 2);
    EXPECT_EQ(log, QStringList({"P:down"}));
}

}  // namespace
