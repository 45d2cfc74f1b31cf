// The window messages of a control's life and of its place: timers, showing and destruction,
// redraw, capture changes, the get-message filter, and the moves and sizes a form is told of.
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WindowPos.h"
#include "platform/ui/WindowTimers.h"

#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A windowed control that fills itself with its colour and records its messages; Handler,
// when set, sees each message before the control does.
class MessageLogControl : public TCustomControl {
public:
    explicit MessageLogControl(TWinControl* Parent) : TCustomControl(Parent) {
        SetParent(Parent);
        // The form is both what the control is built with and its parent, so a control made on a
        // form already on the screen may get its first messages here, with Handler still empty.
        SetBounds(20, 20, 60, 40);
    }
    void WndProc(TMessage& Message) override {
        // The log takes a copy before Handler runs, so it holds the message as it arrived. What
        // Handler changes goes on to the control but never shows in the log.
        messages.push_back(Message);
        if (Handler) {
            // Handler works on the message itself, and the control handles it afterwards. A
            // handler must therefore not delete the control it is set on, since the call below
            // still needs it.
            Handler(Message);
        }
        TCustomControl::WndProc(Message);
    }
    // Gives copies in the order the messages arrived, whatever the order of Msgs, so a test can
    // check the sequence of several kinds at once.
    std::vector<TMessage> Of(std::initializer_list<UINT> Msgs) const {
        std::vector<TMessage> found;
        for (const TMessage& message : messages) {
            if (std::find(Msgs.begin(), Msgs.end(), message.Msg) != Msgs.end()) {
                found.push_back(message);
            }
        }
        return found;
    }
    std::vector<TMessage> messages;
    std::function<void(TMessage&)> Handler;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
};

// A form with the same recording.
class MessageLogForm : public TForm {
public:
    // Both members are built before this body runs, so a message sent from SetBounds can already
    // be logged. A test that wants only its own messages clears the log first.
    MessageLogForm() : TForm(nullptr) { SetBounds(100, 100, 320, 200); }
    void WndProc(TMessage& Message) override {
        messages.push_back(Message);
        if (Handler) {
            Handler(Message);
        }
        TForm::WndProc(Message);
    }
    std::vector<TMessage> messages;
    std::function<void(TMessage&)> Handler;
};

// Leaves LParam out, as it may hold a handle or an address that differs from run to run. What
// remains can be compared with a list written by hand.
std::vector<std::pair<UINT, WPARAM>> Summary(const std::vector<TMessage>& Messages) {
    std::vector<std::pair<UINT, WPARAM>> summary;
    for (const TMessage& message : Messages) {
        summary.emplace_back(message.Msg, message.WParam);
    }
    return summary;
}

// ---- timers ----

TEST(WindowMessageTest, WindowTimersTickRestartStopAndDieWithTheirWindow) {
    enum class Step { Advance10, Restart, Kill, Destroy };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int ticks;
    };
    using enum Step;
    // Each step of Advance10 is 10 ms against a 40 ms timer. Twelve steps make 120 ms and three
    // ticks. Restarted at 30 ms, the timer is next due at 70 ms: three more steps reach 60 ms and
    // give no tick, a fourth gives one. Killed or destroyed at 40 ms, it has ticked once, and the
    // 50 ms that follow must add nothing.
    const Case cases[] = {
        {"every 40 ms",
         {Advance10, Advance10, Advance10, Advance10, Advance10, Advance10, Advance10, Advance10,
          Advance10, Advance10, Advance10, Advance10},
         3},
        {"restarted at 30 ms",
         {Advance10, Advance10, Advance10, Restart, Advance10, Advance10, Advance10},
         0},
        {"restart then due",
         {Advance10, Advance10, Advance10, Restart, Advance10, Advance10, Advance10, Advance10},
         1},
        {"killed",
         {Advance10, Advance10, Advance10, Advance10, Kill, Advance10, Advance10, Advance10,
          Advance10, Advance10},
         1},
        {"window destroyed",
         {Advance10, Advance10, Advance10, Advance10, Destroy, Advance10, Advance10, Advance10,
          Advance10, Advance10},
         1},
    };
    constexpr UINT_PTR kId = 500;
    for (const Case& c : cases) {
        // Declared before the form, the clock outlives it and the control on it. A new one for
        // each case keeps the ticks of one case out of the next.
        FakeClock clock;
        TForm form(nullptr);
        auto* control = new MessageLogControl(&form);
        UiInput::ShowForm(&form);
        int ticks = 0;
        control->Handler = [&](TMessage& message) {
            if (message.Msg == WM_TIMER) {
                EXPECT_EQ(message.WParam, kId) << c.name;
                ++ticks;
            }
        };
        const HWND window = control->Handle();
        ASSERT_EQ(SetTimer(window, kId, 40), kId) << c.name;
        for (const Step step : c.steps) {
            switch (step) {
                case Advance10:
                    clock.Advance(10);
                    break;
                case Restart:
                    // The same window and id must replace the running timer. Were the old one kept
                    // beside it, it would tick at 40 ms and the case that expects 0 would fail.
                    SetTimer(window, kId, 40);
                    break;
                case Kill:
                    EXPECT_TRUE(KillTimer(window, kId)) << c.name;
                    EXPECT_FALSE(KillTimer(window, kId)) << c.name << ": already gone";
                    break;
                case Destroy:
                    // The handler goes first, so nothing the control is sent while it is being
                    // destroyed can be counted as a tick.
                    control->Handler = nullptr;
                    delete control;
                    control = nullptr;
                    break;
            }
        }
        EXPECT_EQ(ticks, c.ticks) << c.name;
        // In the destroyed case the pointer is null and the timer should have gone with the
        // window. In the killed case this call finds nothing, so its result is not checked.
        if (control != nullptr) {
            KillTimer(window, kId);
        }
    }
}

TEST(WindowMessageTest, ATimerHandlerMayKillItsOwnTimer) {
    FakeClock clock;
    TForm form(nullptr);
    auto* const control = new MessageLogControl(&form);
    const HWND window = control->Handle();
    int ticks = 0;
    control->Handler = [&](TMessage& message) {
        if (message.Msg == WM_TIMER) {
            ++ticks;
            // The timer is removed while its own tick is being delivered. The 200 ms below have
            // room for five ticks of 40 ms, so a count of 1 shows that the rest of the same
            // advance respects the removal.
            KillTimer(window, message.WParam);
        }
    };
    SetTimer(window, 1, 40);
    clock.Advance(200);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(SetTimer(nullptr, 1, 40), 0u) << "no window";
}

// ---- showing and destruction ----

TEST(WindowMessageTest, AWindowIsToldItIsShownHiddenAndDestroyedInThatOrder) {
    TForm form(nullptr);
    UiInput::ShowForm(&form);
    // The form is on the screen already, so the control is shown as soon as it gets its parent.
    // That is the first WM_SHOWWINDOW expected below, ahead of the Hide and the Show.
    auto* const control = new MessageLogControl(&form);
    control->Hide();
    control->Show();
    control->SetParent(nullptr);  // its window goes
    // WParam is 1 for shown and 0 for hidden. Losing the window while visible brings WM_DESTROY
    // alone, with no hidden message before it.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_SHOWWINDOW, 1}, {WM_SHOWWINDOW, 0}, {WM_SHOWWINDOW, 1}, {WM_DESTROY, 0}};
    EXPECT_EQ(Summary(control->Of({WM_SHOWWINDOW, WM_DESTROY})), expected);
    delete control;

    MessageLogForm shown;
    UiInput::ShowForm(&shown);
    shown.Hide();
    const std::vector<std::pair<UINT, WPARAM>> form_expected = {{WM_SHOWWINDOW, 1},
                                                                {WM_SHOWWINDOW, 0}};
    // WM_DESTROY is gathered as well, although none is expected: its absence shows that hiding a
    // form keeps its window.
    std::vector<TMessage> formMessages;
    for (const TMessage& message : shown.messages) {
        if (message.Msg == WM_SHOWWINDOW || message.Msg == WM_DESTROY) {
            formMessages.push_back(message);
        }
    }
    EXPECT_EQ(Summary(formMessages), form_expected);
}

// ---- redraw ----

TEST(WindowMessageTest, RedrawOffKeepsWhatTheWindowShowsUntilItIsBackOn) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 150);
    auto* const child = new MessageLogControl(&form);
    child->SetColor(clRed);
    UiInput::ShowForm(&form);
    const auto shownColour = [&] {
        // Pending paints must run before the grab, or the picture would show the state before the
        // last change.
        UiInput::ProcessEvents();
        const QImage screen =
            QGuiApplication::primaryScreen()->grabWindow(form.Widget()->winId()).toImage();
        // The child is 60 by 40, so 30 and 20 from its corner is its middle, clear of the edges.
        return UiPixels::PixelAt(screen, child->Left() + 30, child->Top() + 20);
    };
    ASSERT_EQ(shownColour(), clRed);

    // Redraw is turned off on the form, yet it is the child that is repainted below: the form's
    // setting has to hold for the controls on it too.
    form.Perform(WM_SETREDRAW, 0);
    child->SetColor(clBlue);
    child->Invalidate();
    EXPECT_EQ(shownColour(), clRed) << "the child keeps what it showed";

    form.Perform(WM_SETREDRAW, 1);
    // The test asks for both repaints itself, so it does not claim that turning redraw on repaints
    // anything by itself.
    form.Invalidate();
    child->Invalidate();
    EXPECT_EQ(shownColour(), clBlue);
}

// ---- capture ----

TEST(WindowMessageTest, TheControlLosingTheCaptureIsToldWhoTookIt) {
    enum class Taker { Released, OtherControl, PopupMenu };
    for (const Taker taker : {Taker::Released, Taker::OtherControl, Taker::PopupMenu}) {
        TForm form(nullptr);
        auto* const holder = new MessageLogControl(&form);
        auto* const other = new MessageLogControl(&form);
        // Both controls start at the same place. The holder spans 20 to 80, so at 100 the other
        // one no longer overlaps it.
        other->SetLeft(100);
        UiInput::ShowForm(&form);
        holder->SetMouseCapture(true);
        // The LParam expected names the taker: 0 when the capture is just released, the window
        // handle of another control, or the address of the Qt menu.
        LPARAM expected = 0;
        switch (taker) {
            case Taker::Released:
                holder->SetMouseCapture(false);
                break;
            case Taker::OtherControl:
                other->SetMouseCapture(true);
                expected = LPARAM(other->Handle());
                break;
            case Taker::PopupMenu: {
                TPopupMenu menu(nullptr);
                menu.Items()->Add(new TMenuItem(&menu));
                // The hook gets the QMenu when the menu pops up and notes its address, which is
                // later compared only as a number. The scope ends with this block, so the driver
                // is in place for this one menu.
                const TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver> scope(
                    [&](QMenu& qmenu) { expected = LPARAM(&qmenu); });
                menu.Popup(10, 10);
                break;
            }
        }
        const std::vector<TMessage> changes = holder->Of({WM_CAPTURECHANGED});
        ASSERT_EQ(changes.size(), 1u) << int(taker);
        EXPECT_EQ(changes[0].LParam, expected) << int(taker);
        EXPECT_FALSE(holder->MouseCapture()) << int(taker);
        EXPECT_TRUE(other->Of({WM_CAPTURECHANGED}).empty()) << int(taker);
        // Released only after the check above, since giving up the capture would log a
        // WM_CAPTURECHANGED on this control too. It also keeps the capture from lasting into the
        // next round.
        other->SetMouseCapture(false);
    }
}

TEST(WindowMessageTest, CancelModeReachesTheFocusedControlAndTheCaptureHolder) {
    TForm form(nullptr);
    auto* const focused = new MessageLogControl(&form);
    auto* const holder = new MessageLogControl(&form);
    UiInput::ShowForm(&form);
    focused->SetTabStop(true);
    focused->SetFocus();
    holder->SetMouseCapture(true);
    // The form is passed as the sender, and both controls must find it in LParam. Focus and
    // capture are on different controls, so one message each shows that both are reached.
    holder->SendCancelMode(&form);
    for (MessageLogControl* const control : {focused, holder}) {
        const std::vector<TMessage> cancels = control->Of({CM_CANCELMODE});
        ASSERT_EQ(cancels.size(), 1u);
        EXPECT_EQ(cancels[0].LParam, LPARAM(&form));
    }
    // No Handler is set, so it is the control's own handling of the cancel that gives up the
    // capture.
    EXPECT_FALSE(holder->MouseCapture());
}

// ---- the get-message filter ----

TEST(WindowMessageTest, TheFilterSeesTheProgramLosingActivationOnlyWhenTheQueueRuns) {
    TForm form(nullptr);
    UiInput::ShowForm(&form);
    std::vector<UINT> seen;
    const MessageFilter::TScopedFilter filter([&](TMessageTarget*& target, TMessage& message) {
        // The filter also sees messages for other targets. Only those for the application count
        // here, and returning true lets every message through.
        if (target == MessageFilter::ApplicationTarget()) {
            seen.push_back(message.Msg);
        }
        return true;
    });
    UiInput::TellProgramActive(false);
    UiInput::TellProgramActive(false);
    EXPECT_TRUE(seen.empty()) << "posted, not sent";
    UiInput::ProcessEvents();
    EXPECT_EQ(seen, std::vector<UINT>{CM_DEACTIVATE}) << "once for one change";
    UiInput::TellProgramActive(true);
    UiInput::ProcessEvents();
    // The list is not cleared between the checks, so the earlier CM_DEACTIVATE still leads it.
    EXPECT_EQ(seen, (std::vector<UINT>{CM_DEACTIVATE, CM_ACTIVATE}));
}

TEST(WindowMessageTest, TheFilterMayRetargetOrStopAKeyAndSeesEveryRepeat) {
    TForm form(nullptr);
    auto* const first = new MessageLogControl(&form);
    auto* const second = new MessageLogControl(&form);
    UiInput::ShowForm(&form);
    std::vector<std::uint16_t> downs;
    std::vector<LPARAM> downData;
    const MessageFilter::TScopedFilter filter([&](TMessageTarget*& target, TMessage& message) {
        if (message.Msg == WM_KEYDOWN) {
            // Noted before anything is stopped or retargeted, so the X that goes no further is
            // still in the list.
            downs.push_back(std::uint16_t(message.WParam));
            downData.push_back(message.LParam);
        }
        if (message.Msg == WM_KEYDOWN && message.WParam == 'X') {
            // Only the key down is stopped. No WM_CHAR follows from it, but the key up passes and
            // is retargeted, which is why the expected list ends with X going up.
            return false;
        }
        // The range takes in key down, character and key up alike, so the first control must see
        // none of the three.
        if (target == first && message.Msg >= WM_KEYFIRST && message.Msg <= WM_KEYLAST) {
            target = second;
        }
        return true;
    });
    UiInput::PressKey(first, 'A', 0, QStringLiteral("a"));
    for (const bool repeat : {false, true, true}) {
        // PressKey also lets the key up, as the A shows. Repeats need downs with no up between
        // them, so the Qt events are built here, the first plain and the next two marked as
        // repeats.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), repeat);
        QCoreApplication::sendEvent(first->Widget(), &press);
    }
    UiInput::PressKey(first, 'X', 0, QStringLiteral("x"));
    UiInput::SetKeyState('B', false);  // only pressed above: up again for the tests that follow

    const std::vector<std::pair<UINT, WPARAM>> none;
    EXPECT_EQ(Summary(first->Of({WM_KEYDOWN, WM_CHAR, WM_KEYUP})), none);
    const std::vector<std::pair<UINT, WPARAM>> retargeted = {
        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'},   {WM_KEYDOWN, 'B'}, {WM_CHAR, 'b'},
        {WM_KEYDOWN, 'B'}, {WM_CHAR, 'b'}, {WM_KEYDOWN, 'B'}, {WM_CHAR, 'b'},    {WM_KEYUP, 'X'},
    };
    EXPECT_EQ(Summary(second->Of({WM_KEYDOWN, WM_CHAR, WM_KEYUP})), retargeted)
        << "the stopped X down types nothing either";
    EXPECT_EQ(downs, (std::vector<std::uint16_t>{'A', 'B', 'B', 'B', 'X'}));
    ASSERT_EQ(downData.size(), 5u);
    // Bit 30 of LParam says the key was already down. Entry 0 is the A, 1 the first B and 2 its
    // first repeat, so only the last of these carries the bit.
    constexpr LPARAM kRepeat = LPARAM(1) << 30;
    EXPECT_EQ(downData[1] & kRepeat, 0);
    EXPECT_EQ(downData[2] & kRepeat, kRepeat);
}

TEST(WindowMessageTest, PostedMessagesPassTheFiltersWhichGoAwayOnce) {
    TForm form(nullptr);
    auto* const control = new MessageLogControl(&form);
    std::vector<std::pair<char, UINT>> calls;
    const auto add = [&](char name, bool pass) {
        // The name and the flag are captured by value because the filter lives on after this call
        // returns. The list is captured by reference, so both filters write to the same one.
        return MessageFilter::Add([&calls, name, pass](TMessageTarget*&, TMessage& message) {
            if (message.Msg >= WM_USER) {
                calls.emplace_back(name, message.Msg);
            }
            // With pass false the filter stops WM_USER + 2 and nothing else, so WM_USER + 1 still
            // reaches the older filter and the control.
            return pass || message.Msg != WM_USER + 2;
        });
    };
    const MessageFilter::TFilterId older = add('o', true);
    const MessageFilter::TFilterId newer = add('n', false);
    PostMessage(control, WM_USER + 1);
    PostMessage(control, WM_USER + 2);
    EXPECT_TRUE(calls.empty());
    UiInput::ProcessEvents();
    const std::vector<std::pair<char, UINT>> expected = {
        {'n', WM_USER + 1}, {'o', WM_USER + 1}, {'n', WM_USER + 2}};
    EXPECT_EQ(calls, expected) << "the newest first; a stop ends the chain";
    EXPECT_EQ(Summary(control->Of({WM_USER + 1, WM_USER + 2})),
              (std::vector<std::pair<UINT, WPARAM>>{{WM_USER + 1, 0}}));

    MessageFilter::Remove(newer);
    // Removing the same id again has nothing left to take away and must not upset the removal of
    // the older filter.
    MessageFilter::Remove(newer);
    MessageFilter::Remove(older);
    calls.clear();
    PostMessage(control, WM_USER + 2);
    UiInput::ProcessEvents();
    EXPECT_TRUE(calls.empty());
    // The first WM_USER + 2 was stopped before it got here, so the single one found is the one
    // posted after the filters went.
    EXPECT_EQ(control->Of({WM_USER + 2}).size(), 1u);
}

// ---- place and size ----

TEST(WindowMessageTest, AFormIsToldOfItsMovesAndSizesAndMayChangeThem) {
    MessageLogForm form;
    UiInput::ShowForm(&form);
    // Sizes are kept to multiples of 50, moves by the window manager to a 100-pixel grid.
    form.Handler = [](TMessage& message) {
        if (message.Msg == WM_WINDOWPOSCHANGING) {
            auto* const pos = reinterpret_cast<WINDOWPOS*>(message.LParam);
            // With SWP_NOSIZE set, cx carries no new size, so there is nothing to round.
            if ((pos->flags & SWP_NOSIZE) == 0) {
                // Rounds up in whole numbers: 310 + 49 is 359, which gives 7 and then 350. The
                // height is left as it is.
                pos->cx = (pos->cx + 49) / 50 * 50;
            }
        } else if (message.Msg == WM_MOVING) {
            // LParam points to the proposed rectangle, and writing to it changes where the form
            // ends up. The move below proposes 290 and 210, and both are cut down to 200 while the
            // size is kept.
            auto* const rect = reinterpret_cast<TRect*>(message.LParam);
            *rect = Bounds(rect->Left / 100 * 100, rect->Top / 100 * 100, rect->Width(),
                           rect->Height());
        }
    };
    form.messages.clear();
    form.SetBounds(130, 120, 310, 200);
    EXPECT_EQ(form.BoundsRect(), Bounds(130, 120, 350, 200));
    // WM_MOVING is among the kinds kept, so the exact list below also shows that a move made by
    // the program does not send it.
    const auto sequence = [&] {
        std::vector<UINT> msgs;
        for (const TMessage& message : form.messages) {
            if (message.Msg == WM_WINDOWPOSCHANGING || message.Msg == WM_WINDOWPOSCHANGED ||
                message.Msg == WM_MOVE || message.Msg == WM_SIZE || message.Msg == WM_MOVING) {
                msgs.push_back(message.Msg);
            }
        }
        return msgs;
    };
    EXPECT_EQ(sequence(),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));

    // The window manager moves the window.
    form.messages.clear();
    // Moving the Qt widget directly goes round SetBounds, so the form learns of it only from the
    // event, as it would of a move from outside.
    form.Widget()->move(form.Widget()->pos() + QPoint(160, 90));
    UiInput::ProcessEvents();
    EXPECT_EQ(form.Left(), 200) << "130 + 160 on the 100-pixel grid";
    EXPECT_EQ(form.Top(), 200);
    EXPECT_EQ(form.Width(), 350);
    EXPECT_EQ(form.Widget()->geometry().x(), form.ClientOrigin().X) << "the window follows";
    const std::vector<UINT> moved = sequence();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.front(), WM_MOVING);
}

TEST(WindowMessageTest, AStateChangeCarriesItsFlagAndTheNewState) {
    MessageLogForm form;
    UiInput::ShowForm(&form);
    std::vector<std::pair<UINT, TWindowState>> stateChanges;
    form.Handler = [&](TMessage& message) {
        if (message.Msg == WM_WINDOWPOSCHANGING || message.Msg == WM_WINDOWPOSCHANGED) {
            const auto* const pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
            // WINDOWPOS is read while the message is being handled. The state is noted at the same
            // moment, so the expected list shows that the form already reports wsMaximized in the
            // first of the two messages.
            if ((pos->flags & SWP_STATECHANGED) != 0) {
                stateChanges.emplace_back(message.Msg, form.WindowState());
            }
        }
    };
    form.SetBounds(10, 10, 300, 200);
    EXPECT_TRUE(stateChanges.empty()) << "a plain move is no state change";
    form.SetWindowState(wsMaximized);
    // Setting the state it already has must send no further pair, so two entries are expected and
    // not four.
    form.SetWindowState(wsMaximized);
    const std::vector<std::pair<UINT, TWindowState>> expected = {
        {WM_WINDOWPOSCHANGING, wsMaximized}, {WM_WINDOWPOSCHANGED, wsMaximized}};
    EXPECT_EQ(stateChanges, expected);
}

}  // namespace
