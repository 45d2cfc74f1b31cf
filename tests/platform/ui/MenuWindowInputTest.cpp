// Menu windows driven as a user would: the mouse, the keys and the show delay under the fake
// clock, the choice and when its click runs, the MSGF_MENU filter, WM_MENUSELECT to the owner,
// the mouse capture and a posted Down key.
#include "tests/platform/ui/MenuWindowFixture.h"

#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindowHooks.h"
#include "platform/ui/MenuWindowPopupList.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/WindowProcedures.h"
#include "tests/kit/FocusOnNoWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace {

using MenuWindowInputTest = MenuWindowFixture;

// The centre of an item in its window's client coordinates.
TPoint ItemCentre(TMenuWindow* Window, int Position) {
    const TRect rect = Window->ItemRect(Position);
    return TPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
}

// Moves the pointer without pressing. The point is worked out anew at each call, so a hover may
// follow changes to the window.
void HoverItem(TMenuWindow* Window, int Position) {
    const TPoint at = ItemCentre(Window, Position);
    UiInput::MouseMove(Window, at.X, at.Y);
}

// A left click at the item's centre: the choosing gesture in most of the tests, and for an item
// with a sub-menu the opening one.
void ClickItem(TMenuWindow* Window, int Position) {
    const TPoint at = ItemCentre(Window, Position);
    UiInput::Click(Window, at.X, at.Y);
}

// Five items are used so that a repaint of the whole window would show as extra entries: a hover
// from position 1 to 3 must not draw 0, 2 or 4.
TEST_F(MenuWindowInputTest, AHoverRepaintsTheOldAndTheNewItemOnly) {
    for (int i = 0; i < 5; ++i) {
        Add(QStringLiteral("Item %1").arg(i));
    }
    std::vector<TMenuItem*> repainted;
    std::vector<TOwnerDrawState> repaintedStates;
    PopupWith([&](TMenuLoop& loop) {
        TMenuWindow* const window = loop.Window(0);
        UiInput::ProcessEvents();
        // The first hover and its repaint are finished before the lists are cleared. Otherwise the
        // drawing that makes item 1 hot would be counted with the two that the second hover
        // causes.
        HoverItem(window, 1);
        UiInput::ProcessEvents();
        drawn.clear();
        states.clear();
        HoverItem(window, 3);
        UiInput::ProcessEvents();
        // Copied while the menu is still open, so that drawing after this point cannot add to the
        // result.
        repainted = drawn;
        repaintedStates = states;
    });
    // An assertion rather than an expectation, because the lines below index both entries. The two
    // lists run side by side: entry i of the states belongs to the i-th drawn item, and the item
    // that stops being hot comes first.
    ASSERT_EQ(repainted.size(), 2u);
    EXPECT_EQ(repainted[0], menu.Items()->Items(1));
    EXPECT_EQ(repaintedStates[0] & odSelected, 0u) << "no longer hot";
    EXPECT_EQ(repainted[1], menu.Items()->Items(3));
    EXPECT_NE(repaintedStates[1] & odSelected, 0u);
}

// The fake clock stands still unless the test advances it, so each count of windows can be tied to
// an exact moment after the hover.
TEST_F(MenuWindowInputTest, ASubMenuOpensAfterTheShowDelayOrAtOnceOnAClick) {
    Add(QStringLiteral("Plain"));
    TMenuItem* const more = Add(QStringLiteral("More"));
    Add(QStringLiteral("Inner"), 100, 20, more);
    PopupWith([&](TMenuLoop& loop) {
        HoverItem(loop.Window(0), 1);
        clock.Advance(kMenuShowDelay - 100);
        const TPoint within = ItemCentre(loop.Window(0), 1);
        // A move inside the item that is already hot must not start the wait again. The clock has
        // run kMenuShowDelay - 100 here; 99 more leaves it 1 short of the delay, and the next 1
        // reaches it. Had this move restarted the wait, just 100 would have passed by then and the
        // sub-menu would still be closed.
        UiInput::MouseMove(loop.Window(0), within.X + 5, within.Y);
        clock.Advance(99);
        EXPECT_EQ(loop.WindowCount(), 1) << "not before the delay";
        clock.Advance(1);
        // Asserted, as the next lines use the second window.
        ASSERT_EQ(loop.WindowCount(), 2) << "at the delay";
        EXPECT_EQ(loop.Window(1)->ParentItem(), more);
        EXPECT_EQ(loop.Window(1)->HotPosition(), -1) << "nothing selected by the mouse";

        // The clock isn't advanced between here and the end of the driver, so both the closing and
        // the opening by the click happen without a wait.
        HoverItem(loop.Window(0), 0);
        EXPECT_EQ(loop.WindowCount(), 1) << "another item closes it";
        ClickItem(loop.Window(0), 1);
        EXPECT_EQ(loop.WindowCount(), 2) << "a click opens it at once";
    });
    EXPECT_TRUE(clicked.empty()) << "an item with a sub-menu is not chosen";
}

// Each case opens the same menu afresh with nothing hot. Positions are 0 Open, 1 the separator, 2
// More and 3 Save. From no hot item, Down goes to 0 and Up to 3; a second Down goes from 0 to 2,
// past the separator. Up then Down goes 3, then 0, which is the wrap at the end.
TEST_F(MenuWindowInputTest, KeysMoveOpenCloseAndChoose) {
    TMenuItem* const open = Add(QStringLiteral("&Open"));
    Add(QStringLiteral("-"), 100, 8);
    TMenuItem* const more = Add(QStringLiteral("&More"));
    TMenuItem* const inner = Add(QStringLiteral("&Inner"), 100, 20, more);
    TMenuItem* const save = Add(QStringLiteral("&Save"));
    struct Case {
        const char* name;
        std::vector<std::uint16_t> keys;
        String typed;  // typed after the keys
        // Null when the case must run no click at all, as when keys just open or close windows.
        TMenuItem* chosen;
        int windowsLeft;  // before the driver's end closes them
    } const cases[] = {
        {"Down twice skips the separator; Enter opens",
         {VK_DOWN, VK_DOWN, VK_RETURN},
         {},
         nullptr,
         2},
        {"Up wraps to the last item", {VK_UP, VK_RETURN}, {}, save, 0},
        {"Down wraps to the first item", {VK_UP, VK_DOWN, VK_RETURN}, {}, open, 0},
        {"Right opens with its first item; Enter chooses it",
         {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN},
         {},
         inner,
         0},
        {"Left closes the sub-menu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT}, {}, nullptr, 1},
        {"Escape twice closes both",
         {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE},
         {},
         nullptr,
         0},
        {"Alt closes all at once", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_MENU}, {}, nullptr, 0},
        {"an accelerator chooses", {}, QStringLiteral("s"), save, 0},
        {"an accelerator opens", {}, QStringLiteral("m"), nullptr, 2},
        {"accelerators reach into the sub-menu", {}, QStringLiteral("mi"), inner, 0},
    };
    for (const Case& c : cases) {
        clicked.clear();
        // No case expects -1, so a driver that did not run would fail the comparison.
        int windowsLeft = -1;
        PopupWith([&](TMenuLoop& loop) {
            for (const std::uint16_t key : c.keys) {
                // The window is looked up again for each key, because the key before may have
                // opened or closed a sub-menu. After Down, Down, Right the innermost window is the
                // sub-menu, so the Enter that follows goes there and chooses Inner.
                UiInput::PressKey(loop.Innermost() != nullptr ? loop.Innermost() : loop.Window(0),
                                  key);
            }
            for (const QChar typed : c.typed) {
                // A character that closes the menu leaves no innermost window, and further
                // characters are then dropped. For "mi", the m opens More's sub-menu and the i is
                // looked up again and goes to that new window.
                if (TMenuWindow* const window = loop.Innermost()) {
                    // The virtual-key code of a letter is its upper-case character code, while the
                    // text keeps the case typed: for "s" the key is 'S' (0x53) and the text "s".
                    UiInput::PressKey(window, std::uint16_t(typed.toUpper().unicode()), 0,
                                      QString(typed));
                }
            }
            // Read inside the driver, because the menu is closed by the time PopupWith returns and
            // the count would say nothing about the keys.
            windowsLeft = loop.WindowCount();
        });
        // The click of a chosen item is posted, so the queue has to run before the list of clicks
        // is compared.
        UiInput::ProcessEvents();
        EXPECT_EQ(windowsLeft, c.windowsLeft) << c.name;
        // The whole list is compared, so a click on a wrong item, a second click and a missing one
        // all fail.
        EXPECT_EQ(clicked, c.chosen != nullptr ? std::vector<TMenuItem*>{c.chosen}
                                               : std::vector<TMenuItem*>{})
            << c.name;
    }
}

TEST_F(MenuWindowInputTest, TheChosenItemsClickRunsOnceAfterPopupHasReturned) {
    Add(QStringLiteral("First"));
    TMenuItem* const second = Add(QStringLiteral("Second"));
    bool returned = false;
    PopupWith([&](TMenuLoop& loop) {
        // The choice ends the menu's loop at once, but the item's click is left waiting in the
        // queue. The two checks after the popup rest on that gap between choosing and clicking.
        ClickItem(loop.Window(0), 1);
        EXPECT_FALSE(loop.Running()) << "a choice closes the menu";
    });
    returned = true;
    EXPECT_TRUE(clicked.empty()) << "not before the queue runs";
    UiInput::ProcessEvents();
    // The second round would bring out a click that was queued twice, or one queued by the first
    // round.
    UiInput::ProcessEvents();
    EXPECT_TRUE(returned);
    EXPECT_EQ(clicked, std::vector<TMenuItem*>{second}) << "once";
}

// The choice comes as a posted WM_COMMAND with the item's command: the get-message filters see
// it (and may stop it) as any posted message.
TEST_F(MenuWindowInputTest, TheChosenItemsCommandPassesTheGetMessageFilters) {
    TMenuItem* const first = Add(QStringLiteral("First"));
    // The same click is made twice: once with a filter that lets the command through, once with
    // one that stops it. The first pass shows that the filter alone does not disturb the click.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        clicked.clear();
        std::vector<WPARAM> commands;
        // The filter's answer decides the message's fate: true passes it on, false drops it before
        // it is dispatched. Messages other than WM_COMMAND pass in both rounds, since the menu and
        // the mouse click need them to work.
        const MessageFilter::TScopedFilter filter([&](TMessageTarget*&, TMessage& Message) {
            if (Message.Msg != WM_COMMAND) {
                return true;
            }
            commands.push_back(Message.WParam);
            return !stopped;
        });
        PopupWith([&](TMenuLoop& loop) { ClickItem(loop.Window(0), 0); });
        UiInput::ProcessEvents();
        // One command is seen in both rounds, because the filter notes it before deciding. What
        // differs is the click: it runs in the first round and is missing in the second.
        EXPECT_EQ(commands, std::vector<WPARAM>{first->Command()});
        EXPECT_EQ(clicked, stopped ? std::vector<TMenuItem*>{} : std::vector<TMenuItem*>{first});
    }
}

TEST_F(MenuWindowInputTest, WithoutADriverPopupWaitsForTheUserUntilTheMenuCloses) {
    Add(QStringLiteral("First"));
    TMenuItem* const second = Add(QStringLiteral("Second"));
    bool openWhileWaiting = false;
    // What the user does, once the menu waits for events.
    MessageQueue::Post([&] {
        // Queued before Popup is called, so it can run with a menu open just if Popup itself
        // serves the queue while it waits. The check for an open window also keeps back() off an
        // empty list.
        openWhileWaiting = !TMenuWindow::Open().empty();
        if (openWhileWaiting) {
            ClickItem(TMenuWindow::Open().back(), 1);
        }
    });
    // Blocks until the posted click on the second item has closed the menu. No driver is
    // installed, so the menu's own waiting is what is tested here.
    menu.Popup(100, 100);
    EXPECT_TRUE(openWhileWaiting);
    EXPECT_TRUE(TMenuWindow::Open().empty()) << "every window closed before Popup returned";
    UiInput::ProcessEvents();
    EXPECT_EQ(clicked, std::vector<TMenuItem*>{second});
}

// Tries the click, the keyboard choice and the accelerator on a menu whose one entry besides the
// separator is disabled, so that none of the three can land on another item instead.
TEST_F(MenuWindowInputTest, ADisabledItemIsNeverChosen) {
    TMenuItem* const off = Add(QStringLiteral("&Off"));
    off->SetEnabled(false);
    Add(QStringLiteral("-"), 100, 8);
    bool drawnDisabled = false;
    PopupWith([&](TMenuLoop& loop) {
        // The first drawing has to happen before the states can be read. Entry 0 is the drawing of
        // the disabled item, the topmost one.
        UiInput::ProcessEvents();
        drawnDisabled =
            !states.empty() && (states[0] & (odDisabled | odGrayed)) == (odDisabled | odGrayed);
        ClickItem(loop.Window(0), 0);
        // Down makes the disabled item hot, as it does for an enabled one; the Enter after it is
        // then refused because of the item's state and not for lack of a hot item.
        UiInput::PressKey(loop.Window(0), VK_DOWN);
        UiInput::PressKey(loop.Window(0), VK_RETURN);
        // The accelerator of "&Off", sent with both its key code and its text as in the table of
        // key cases.
        UiInput::PressKey(loop.Window(0), 'O', 0, QStringLiteral("o"));
        EXPECT_TRUE(loop.Running()) << "nothing was chosen";
        EXPECT_EQ(loop.Window(0)->HotPosition(), 0) << "but it can be hot";
    });
    // Clicks run from the queue, so without this round an empty list would prove nothing.
    UiInput::ProcessEvents();
    EXPECT_TRUE(drawnDisabled);
    EXPECT_TRUE(clicked.empty());
}

// A form with a control that holds the mouse capture and notes losing it, and notes the
// button messages it receives.
class CaptureHolder : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // The LParam of each WM_CAPTURECHANGED, which is the handle of the window that gains the
    // capture.
    std::vector<LPARAM> captureChanges;
    // Presses and releases of the left button in the order they came, so that a test can check the
    // order as well as the count.
    std::vector<UINT> buttons;

protected:
    // Takes notes first and then hands the message to the base class, so that the control goes on
    // handling the mouse and the capture as usual.
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_CAPTURECHANGED) {
            captureChanges.push_back(Message.LParam);
        }
        if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONUP) {
            buttons.push_back(Message.Msg);
        }
        TCustomControl::WndProc(Message);
    }
};

// The holder has the capture before the menu opens, so the menu has to take it from another
// control of the same program.
TEST_F(MenuWindowInputTest, TheMenuTakesTheCaptureAndAClickOutsideClosesAll) {
    TForm form(nullptr);
    form.SetBounds(400, 300, 300, 200);
    auto* const holder = new CaptureHolder(&form);
    holder->SetParent(&form);
    holder->SetBounds(10, 10, 50, 50);
    UiInput::ShowForm(&form);
    // Without this the holder would have no capture to lose, and its list would stay empty.
    MouseInput::SetCaptureControl(holder);
    TMenuItem* const more = Add(QStringLiteral("More"));
    Add(QStringLiteral("Inner"), 100, 20, more);
    HWND first = nullptr;
    PopupWith([&](TMenuLoop& loop) {
        // Kept for the check after the popup, when the window itself has gone. The handle is then
        // compared as a plain value.
        first = loop.Window(0)->Handle();
        EXPECT_EQ(MouseInput::CaptureControl(), loop.Window(0));
        ClickItem(loop.Window(0), 0);
        // The sub-menu must be open for the next click to show that both windows close, and not
        // just the innermost one.
        ASSERT_EQ(loop.WindowCount(), 2);
        // The form starts at 400, 300 and the point lies well inside its 300 by 200 area, away
        // from the holder, so the click lands on no menu window.
        UiInput::Click(&form, 150, 150);
        EXPECT_FALSE(loop.Running()) << "a click outside closes all";
    });
    // One change in all, naming the first menu window. Opening the sub-menu and closing both
    // windows bring the holder no further message.
    EXPECT_EQ(holder->captureChanges, std::vector<LPARAM>{LPARAM(first)});
    // The capture ends with no control holding it; the holder does not get it back.
    EXPECT_EQ(MouseInput::CaptureControl(), nullptr) << "given back at closing";
}

TEST_F(MenuWindowInputTest, APressOnAnotherWindowEndsTheMenuAndReachesItOnceTheMenuReturned) {
    TForm form(nullptr);
    form.SetBounds(400, 300, 300, 200);
    auto* const target = new CaptureHolder(&form);
    target->SetParent(&form);
    target->SetBounds(10, 10, 50, 50);
    UiInput::ShowForm(&form);
    Add(QStringLiteral("First"));
    // Posted by code, and made by the user: the press closes the menu and, with the release
    // behind it, reaches the window only after Popup has returned.
    const std::vector<std::function<void()>> presses{
        [target] {
            // The release is queued behind the press, and both must wait. If the closing press
            // alone were kept back, the window could see a release before its press.
            PostMessage(target, WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(5, 5));
            PostMessage(target, WM_LBUTTONUP, 0, MakeMousePos(5, 5));
        },
        [target] { UiInput::Click(target, 5, 5); },
    };
    for (const auto& press : presses) {
        // The target is shared by both passes, so the messages of the first must be cleared before
        // the second.
        target->buttons.clear();
        bool runningAfter = true;
        PopupWith([&](TMenuLoop& loop) {
            press();
            // Runs the queue while still inside the driver, so that messages which were merely
            // slow would arrive now. The target's empty list shows that they are held until Popup
            // returns, although the menu has already ended.
            UiInput::ProcessEvents();
            runningAfter = loop.Running();
            EXPECT_TRUE(target->buttons.empty());
        });
        EXPECT_FALSE(runningAfter);
        // The first round of the queue after Popup has returned, and so the one that brings the
        // held press and release.
        UiInput::ProcessEvents();
        EXPECT_EQ(target->buttons, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    }
}

// Qt asks for the context menu on the right press; the menu opens on the release, after
// WM_RBUTTONUP as on the platform, so the rest of a right click (a move of a few pixels and the
// release) never chooses in it.
TEST_F(MenuWindowInputTest, ARightClickOpensTheContextMenuOnTheReleaseAndChoosesNothing) {
    Add(QStringLiteral("First"));
    Add(QStringLiteral("Second"));
    TForm form(nullptr);
    form.SetBounds(400, 300, 300, 200);
    form.SetPopupMenu(&menu);
    UiInput::ShowForm(&form);
    // Once with a still hand and once with a drift of 3 pixels on both axes between press and
    // release.
    for (const int moved : {0, 3}) {
        SCOPED_TRACE(moved);
        int opened = 0;
        bool released = false;
        // The user's click goes on while a menu opened by its press would be open.
        const auto endClick = [&] {
            // The release can be asked for twice: by the driver, if a menu opens, and by the test
            // after the press. The flag is set before the release is made, so a menu that opens
            // during the release finds it already set and does not release again.
            if (!std::exchange(released, true)) {
                UiInput::MouseMove(&form, 50 + moved, 50 + moved);
                UiInput::MouseRelease(&form, mbRight, 50 + moved, 50 + moved);
            }
        };
        // The form opens this menu, not the test, so the driver is installed here directly instead
        // of through PopupWith. It lasts for one pass of the loop.
        const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> scope([&](TMenuLoop&) {
            ++opened;
            endClick();
        });
        UiInput::MouseMove(&form, 50, 50);
        UiInput::MousePress(&form, mbRight, 50, 50);
        // On the expected path no menu is open yet, so this makes the release that opens it. The
        // driver then counts 1 and its own endClick does nothing. Had the press opened the menu,
        // the driver would have made the release inside it and this call would do nothing.
        endClick();
        // Gives a menu opened by a posted message, and a click posted by a wrong choice, the
        // chance to show before the two checks.
        UiInput::ProcessEvents();
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(clicked.empty());
    }
}

TEST_F(MenuWindowInputTest, CancelModeAndTheProgramsDeactivationCloseAll) {
    TMenuItem* const more = Add(QStringLiteral("More"));
    Add(QStringLiteral("Inner"), 100, 20, more);
    PopupWith([&](TMenuLoop& loop) {
        ClickItem(loop.Window(0), 0);
        // Sent to the sub-menu's window, yet it ends the whole menu and not just that level.
        loop.Window(1)->Perform(WM_CANCELMODE);
        EXPECT_FALSE(loop.Running());
    });
    PopupWith([&](TMenuLoop& loop) {
        // The program is first made active, so that the report of inactivity below is a real
        // change; the check between them shows that becoming active does not close the menu.
        UiInput::TellProgramActive(true);
        UiInput::ProcessEvents();
        EXPECT_TRUE(loop.Running());
        UiInput::TellProgramActive(false);
        UiInput::ProcessEvents();
        EXPECT_FALSE(loop.Running());
    });
    // Leaves the program active again for whatever runs next.
    UiInput::TellProgramActive(true);
    UiInput::ProcessEvents();
}

// A window manager whose focus follows the pointer puts the focus on no window (PointerRoot or
// None) as the pointer enters a menu, which takes no focus; Qt then reports the program
// inactive. No other program took the activation: the menu stays until the focus goes to another
// program's window or the pointer leaves the program's windows, and a focus back in the program
// keeps it open; once the program hears of its activation again, nobody asks the server more.
TEST_F(MenuWindowInputTest, AFocusOnNoWindowUnderThePointerKeepsTheMenuUntilTheUserTurnsAway) {
    // The lambda below runs one popup for each way of turning away, and one with null, where the
    // focus comes back into the program.
    Add(QStringLiteral("Item"));
    // The focus on no window, then (no turn away) back on the menu's own window.
    const auto focusOnNoWindowThen = [&](const FocusOnNoWindow::TTurnAway* TurnAway) {
        PopupWith([&](TMenuLoop& loop) {
            // Window identifiers of the X server fit in 32 bits, so the cast from Qt's wider type
            // loses nothing.
            const auto menuWindow = std::uint32_t(loop.Window(0)->Widget()->winId());
            std::uint32_t focus =
                TurnAway != nullptr ? TurnAway->focusOnNoWindow : FocusOnNoWindow::kPointerRoot;
            std::uint32_t pointer = menuWindow;
            const FocusOnNoWindow::TAnswers server(focus, pointer);
            // Active first and inactive next, so that the program hears of losing its activation
            // while the server already answers that the focus is on no window.
            UiInput::TellProgramActive(true);
            UiInput::ProcessEvents();
            UiInput::TellProgramActive(false);
            UiInput::ProcessEvents();
            // A long wait, so that a closing that is merely put off would show as well.
            clock.Advance(1000);
            UiInput::ProcessEvents();
            EXPECT_TRUE(loop.Running()) << "closed by the focus on no window";

            // With a turn away, the focus goes where that case says. Without one it goes to the
            // menu's own window, which belongs to the program and so must not close the menu.
            focus = TurnAway != nullptr ? TurnAway->focusAway : menuWindow;
            pointer = TurnAway != nullptr && TurnAway->pointerOnTheDesktop ? FocusOnNoWindow::kNone
                                                                           : menuWindow;
            // The change is noticed by asking the server again as time passes: no message about
            // the focus is sent here, so the clock has to move before the menu can react.
            clock.Advance(200);
            UiInput::ProcessEvents();
            EXPECT_EQ(loop.Running(), TurnAway == nullptr);
            // Activation coming back changes nothing: a menu that closed stays closed, and one
            // that stayed open remains so.
            UiInput::TellProgramActive(true);
            UiInput::ProcessEvents();
            EXPECT_EQ(loop.Running(), TurnAway == nullptr) << "the activation back";
            // The number of questions is noted after the activation and must not grow over the
            // next 1000 ms, in the closed case as in the open one. Otherwise a timer would keep
            // running for nothing.
            const int asked = server.FocusQuestions();
            clock.Advance(1000);
            EXPECT_EQ(server.FocusQuestions(), asked) << "still asking";
        });
        // Puts the program back to active before the next case opens its menu.
        UiInput::TellProgramActive(true);
        UiInput::ProcessEvents();
    };
    for (const FocusOnNoWindow::TTurnAway& turnAway : FocusOnNoWindow::kTurnsAway) {
        SCOPED_TRACE(turnAway.name);
        focusOnNoWindowThen(&turnAway);
    }
    SCOPED_TRACE("back in the program");
    focusOnNoWindowThen(nullptr);
}

// What the MSGF_MENU hooks saw.
struct SeenByHook {
    // Filled in before the hook changes anything, so a key turned into another is kept here as it
    // arrived.
    int code;
    UINT message;
    WPARAM wParam;
};
// At namespace scope because a hook procedure is a plain function and cannot capture a test's
// locals. The test clears the list before installing the hook.
std::vector<SeenByHook> menuHookSeen;
HHOOK menuHookHandle = nullptr;

// For a message filter hook, LParam points to the MSG being handled. The message is noted first
// and the Downs are counted afterwards, so the current one is included: a count of 1 means this is
// the first Down, and the second gives 2 and passes. Key releases do not count.
LRESULT StopFirstDownHook(int Code, WPARAM WParam, LPARAM LParam) {
    auto* const message = reinterpret_cast<MSG*>(LParam);
    menuHookSeen.push_back({Code, message->message, message->wParam});
    if (message->message == WM_KEYDOWN && message->wParam == VK_DOWN &&
        std::count_if(menuHookSeen.begin(), menuHookSeen.end(), [](const SeenByHook& seen) {
            return seen.message == WM_KEYDOWN && seen.wParam == VK_DOWN;
        }) == 1) {
        // An answer other than zero ends the message here. Returning before CallNextHookEx also
        // keeps it from the older hook.
        return 1;  // the first Down is stopped
    }
    if (message->message == WM_KEYDOWN && message->wParam == VK_F2) {
        // Written through the pointer, so the menu acts on the new key once the hooks have
        // returned. The release of F2 is left as it is.
        message->wParam = VK_UP;  // F2 becomes Up
    }
    return CallNextHookEx(menuHookHandle, Code, WParam, LParam);
}

int olderHookCalls = 0;
// Counts and passes on, without stopping or changing anything, so its count tells how many
// messages the newer hook let through.
LRESULT CountingOlderHook(int Code, WPARAM WParam, LPARAM LParam) {
    ++olderHookCalls;
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

TEST_F(MenuWindowInputTest, TheMessageFilterSeesKeysAndMouseWithMsgfMenuAndMayStopOrChangeThem) {
    for (int i = 0; i < 4; ++i) {
        Add(QStringLiteral("Item %1").arg(i));
    }
    menuHookSeen.clear();
    olderHookCalls = 0;
    // The hook installed last runs first. The counting hook therefore has to go in before the
    // stopping one, or it would see the stopped Down as well.
    const HHOOK older = SetWindowsHookEx(WH_MSGFILTER, &CountingOlderHook, nullptr, 0);
    menuHookHandle = SetWindowsHookEx(WH_MSGFILTER, &StopFirstDownHook, nullptr, 0);
    ASSERT_NE(menuHookHandle, nullptr);
    // Neither -1, which means that nothing is hot, nor a position, so a driver that did not run is
    // noticed.
    int hotAfterDowns = -2;
    int hotAfterF2 = -2;
    PopupWith([&](TMenuLoop& loop) {
        HoverItem(loop.Window(0), 2);
        // Clears the hot item left by the hover. Starting from none, one Down that gets through
        // gives 0 and two would give 1; the expected 0 thus proves that exactly one was stopped.
        loop.Window(0)->SetHotPosition(-1);
        UiInput::PressKey(loop.Window(0), VK_DOWN);
        UiInput::PressKey(loop.Window(0), VK_DOWN);
        hotAfterDowns = loop.Window(0)->HotPosition();
        // Acts as Up from position 0, which wraps to the last of the four items, 3.
        UiInput::PressKey(loop.Window(0), VK_F2);
        hotAfterF2 = loop.Window(0)->HotPosition();
    });
    EXPECT_TRUE(UnhookWindowsHookEx(menuHookHandle));
    EXPECT_FALSE(UnhookWindowsHookEx(menuHookHandle)) << "removing twice is harmless";
    EXPECT_TRUE(UnhookWindowsHookEx(older));
    EXPECT_EQ(hotAfterDowns, 0) << "the first Down was stopped";
    EXPECT_EQ(hotAfterF2, 3) << "the changed key acted as Up";
    // The first KEYDOWN is followed directly by its KEYUP, with no MENUSELECT between them,
    // because the stopped Down changed no hot item. The second Down and the changed F2 each have a
    // MENUSELECT before their KEYUP, and the final one tells of the closing.
    std::vector<UINT> messages;
    for (const SeenByHook& seen : menuHookSeen) {
        EXPECT_EQ(seen.code, MSGF_MENU);
        messages.push_back(seen.message);
    }
    // The opening, and each hot item and the closing as the owner hears of them, too.
    EXPECT_EQ(messages, (std::vector<UINT>{WM_ENTERIDLE, WM_MOUSEMOVE, WM_MENUSELECT, WM_KEYDOWN,
                                           WM_KEYUP, WM_KEYDOWN, WM_MENUSELECT, WM_KEYUP,
                                           WM_KEYDOWN, WM_MENUSELECT, WM_KEYUP, WM_MENUSELECT}));
    // Twelve messages reached the newer hook, and the one it stopped did not go on: 12 - 1 = 11.
    EXPECT_EQ(olderHookCalls, 11) << "the chain goes on, except for the stopped message";
}

// The WM_MENUSELECT messages the popup-list window received.
std::vector<std::pair<WPARAM, LPARAM>> menuSelects;
// The procedure that RecordMenuSelect replaces, stored so that the recorder can call it and the
// test can put it back.
LONG_PTR popupListPrevious = 0;
LRESULT RecordMenuSelect(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_MENUSELECT) {
        menuSelects.emplace_back(WParam, LParam);
    }
    // Everything goes on to the replaced procedure, the recorded messages included, so the window
    // keeps working while it is watched.
    return CallWindowProc(reinterpret_cast<WNDPROC>(popupListPrevious), Window, Msg, WParam,
                          LParam);
}

TEST_F(MenuWindowInputTest, TheOwnerHearsOfEachHotItemAndOfTheClosing) {
    TMenuItem* const first = Add(QStringLiteral("First"));
    TMenuItem* const more = Add(QStringLiteral("More"));
    TMenuItem* const inner = Add(QStringLiteral("Inner"), 100, 20, more);
    // Disabled and checked, so that the expected flags for this item cover the state bits as well
    // as the plain hot ones.
    inner->SetEnabled(false);
    inner->SetChecked(true);
    const HWND list = PopupList::Window();
    menuSelects.clear();
    popupListPrevious =
        SetWindowLongPtr(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordMenuSelect));
    PopupWith([&](TMenuLoop& loop) {
        HoverItem(loop.Window(0), 0);
        HoverItem(loop.Window(0), 0);  // no change, no message
        // Down moves from First to More, and Right opens the sub-menu with Inner hot although it
        // is disabled. With the hover and the closing that makes four messages.
        UiInput::PressKey(loop.Window(0), VK_DOWN);
        UiInput::PressKey(loop.Window(0), VK_RIGHT);
    });
    // Put back after the popup and not inside the driver, since the closing message must still be
    // recorded. Left in place, the recorder would go on receiving the window's messages after this
    // test.
    SetWindowLongPtr(list, GWLP_WNDPROC, popupListPrevious);
    // The low word holds the item and the high word the flags. An item with a sub-menu is named by
    // its position instead of its command: for More at position 1 the flags 0x80 | 0x100 | 0x10
    // make 0x190, and the whole is 0x01900001.
    const auto wParam = [](UINT id, UINT flags) { return WPARAM(id | (flags << 16)); };
    // The LParam is the menu that holds the item, so Inner comes with the handle of More's
    // sub-menu. The closing is told by flags of 0xFFFF with no menu.
    const std::vector<std::pair<WPARAM, LPARAM>> expected{
        {wParam(first->Command(), MF_HILITE | MF_OWNERDRAW), LPARAM(menu.Handle())},
        {wParam(1, MF_HILITE | MF_OWNERDRAW | MF_POPUP), LPARAM(menu.Handle())},
        {wParam(inner->Command(), MF_HILITE | MF_OWNERDRAW | MF_DISABLED | MF_GRAYED | MF_CHECKED),
         LPARAM(more->Handle())},
        {wParam(0, 0xFFFF), 0},
    };
    EXPECT_EQ(menuSelects, expected);
}

// Positions count separators too. With one at 0, the first entry that Down can reach is at 1.
TEST_F(MenuWindowInputTest, ADownKeyPostedToAnOpenMenuWindowActsAsATypedOne) {
    Add(QStringLiteral("-"), 100, 8);
    Add(QStringLiteral("First"));
    Add(QStringLiteral("Second"));
    int hot = -1;
    PopupWith([&](TMenuLoop& loop) {
        PostMessage(loop.Window(0), WM_KEYDOWN, VK_DOWN);
        EXPECT_EQ(loop.Window(0)->HotPosition(), -1) << "not before the queue runs";
        UiInput::ProcessEvents();
        hot = loop.Window(0)->HotPosition();
    });
    EXPECT_EQ(hot, 1) << "the first entry, past the separator";
}

TEST_F(MenuWindowInputTest, KeysTypedIntoTheFormGoToTheOpenMenu) {
    TForm form(nullptr);
    form.SetBounds(400, 300, 300, 200);
    UiInput::ShowForm(&form);
    Add(QStringLiteral("First"));
    TMenuItem* const second = Add(QStringLiteral("Second"));
    PopupWith([&](TMenuLoop&) {
        // The target is asked for again before each key, as it can change while the menu is open.
        // The keys make First hot, then Second, and then choose it.
        UiInput::PressKey(UiInput::KeyboardTarget(&form), VK_DOWN);
        UiInput::PressKey(UiInput::KeyboardTarget(&form), VK_DOWN);
        UiInput::PressKey(UiInput::KeyboardTarget(&form), VK_RETURN);
    });
    UiInput::ProcessEvents();
    EXPECT_EQ(clicked, std::vector<TMenuItem*>{second});
}

}  // namespace
