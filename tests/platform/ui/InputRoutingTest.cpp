// Input beyond the focused control: the key state of every key, Alt and F10 as dialog keys and
// keyboard menus, wheel turns passed up to the first parent that answers, touch and pen
// presses, queued mouse input, and the nested loop of a drag that holds the capture.
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/ui/CaptureLoop.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowApi.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace {

// A windowed control that logs the messages named in `logged` as "<name> <message> <wparam>
// <lparam>" and answers those in `answered` with 1.
class MessageLogPanel : public TCustomControl {
public:
    // Log is kept by reference, so the list must outlive the panel. Several panels can share one
    // list, which then shows the order of messages between them.
    MessageLogPanel(TWinControl* Parent, const String& Name, QStringList& Log)
        : TCustomControl(Parent), name_(Name), log_(Log) {
        SetName(Name);
        SetParent(Parent);
    }
    // Both lists start empty: until a test fills them, the panel logs nothing and leaves each
    // result as the base class set it.
    std::vector<UINT> logged;
    std::vector<UINT> answered;

    // The base class handles the message first, so the 1 set for an answered message replaces
    // whatever result the base gave. It also means that a message sent on from inside the base's
    // handling would be logged before the one that caused it.
    void WndProc(TMessage& Message) override {
        TCustomControl::WndProc(Message);
        if (std::find(logged.begin(), logged.end(), Message.Msg) != logged.end()) {
            // Numbers are written in hexadecimal without a prefix: a CN_CHAR for 'q' with scan
            // code 0x10 reads "edit bd02 71 100000".
            log_.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(name_)
                            .arg(Message.Msg, 0, 16)
                            .arg(qint64(Message.WParam), 0, 16)
                            .arg(qint64(Message.LParam), 0, 16));
        }
        if (std::find(answered.begin(), answered.end(), Message.Msg) != answered.end()) {
            Message.Result = 1;
        }
    }

private:
    String name_;
    QStringList& log_;
};

// A shown form at (100, 100) 300 x 200 with a focused panel "edit" at (20, 20) 100 x 60.
class InputRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 300, 200);
        edit = new MessageLogPanel(form.get(), "edit", log);
        edit->SetBounds(20, 20, 100, 60);
        edit->SetTabStop(true);
        UiInput::ShowForm(form.get());
        edit->SetFocus();
    }
    // Delivers what is still queued while the form and its panels exist, as the members are
    // destroyed only after TearDown.
    void TearDown() override { UiInput::ProcessEvents(); }

    // Declared before `form` so that it is destroyed after it: the panels on the form hold a
    // reference to this list.
    QStringList log;
    std::unique_ptr<TForm> form;
    MessageLogPanel* edit = nullptr;
};

TEST_F(InputRoutingTest, KeyStateFollowsEveryKeyHeld) {
    struct Case {
        std::uint16_t key;
        TShiftState shift;
    };
    // GetKeyState has its high bit set for a held key, which makes the result negative. 'B' is
    // never pressed and shows that one key's state does not spill over to another.
    for (const Case c : {Case{'A', 0}, Case{VK_F10, 0}, Case{VK_MENU, ssAlt}}) {
        UiInput::KeyDown(edit, c.key, c.shift);
        EXPECT_LT(GetKeyState(c.key), 0) << c.key << " held";
        EXPECT_EQ(GetKeyState('B'), 0) << "other keys are up";
        UiInput::KeyUp(edit, c.key, c.shift);
        EXPECT_EQ(GetKeyState(c.key), 0) << c.key << " released";
    }
    UiInput::MousePress(edit, mbLeft, 5, 5);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    UiInput::MouseRelease(edit, mbLeft, 5, 5);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);

    UiInput::SetKeyState(VK_SHIFT, true);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0) << "the kit sets the state without an event";
    EXPECT_TRUE(IsShiftKeyDown(VK_SHIFT));
    UiInput::SetKeyState(VK_SHIFT, false);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST_F(InputRoutingTest, AltAloneAndF10ReachTheFormAsDialogKeysThenAsKeyboardMenus) {
    auto* const bar = new MessageLogPanel(form.get(), "bar", log);
    bar->SetBounds(150, 20, 100, 30);
    // csMenuEvents makes the bar the receiver of the dialog keys and menu commands, although
    // `edit` keeps the focus.
    bar->SetControlStyle(bar->ControlStyle() | csMenuEvents);
    bar->logged = {CM_DIALOGKEY, WM_SYSCOMMAND};
    // CN_CHAR is logged although no case expects it: an entry would show that a key typed with Alt
    // had been reflected as a plain character.
    edit->logged = {CN_SYSKEYDOWN, CN_CHAR};
    const auto altAlone = [&] { UiInput::PressKey(edit, VK_MENU, ssAlt); };
    const auto f10 = [&] { UiInput::PressKey(edit, VK_F10); };
    // X is pressed and released while Alt stays down, so the release of Alt that follows is no
    // longer that of Alt alone.
    const auto altX = [&] {
        UiInput::KeyDown(edit, VK_MENU, ssAlt);
        UiInput::PressKey(edit, 'X', ssAlt, "x");
        UiInput::KeyUp(edit, VK_MENU, ssAlt);
    };
    // The click comes between the press and the release of Alt, which must keep the release from
    // opening the menu.
    const auto altClick = [&] {
        UiInput::KeyDown(edit, VK_MENU, ssAlt);
        UiInput::Click(edit, 5, 5);
        UiInput::KeyUp(edit, VK_MENU, ssAlt);
    };
    // `beforeQueue` is what arrives while the keys are being sent, `afterQueue` what arrives only
    // once the posted messages are processed.
    struct Case {
        const char* name;
        std::function<void()> keys;
        bool barAnswers;
        QStringList beforeQueue;
        QStringList afterQueue;
    };
    // In the entries, bd04 is CN_SYSKEYDOWN, b005 CM_DIALOGKEY and 112 WM_SYSCOMMAND with the
    // keyboard menu command f100. The key data 20380000 holds Alt's scan code 38 from bit 16 up
    // and bit 29, set while Alt is down. Alt alone gives the bar two dialog keys, the press with
    // its key data and the release with 0; an answer to the press stops both the second one and
    // the command. With X, the command carries the character 78, 'x'.
    const Case cases[] = {
        {"Alt alone",
         altAlone,
         false,
         {"edit bd04 12 20380000", "bar b005 12 20380000", "bar b005 12 0"},
         {"bar 112 f100 0"}},
        {"Alt's press answered",
         altAlone,
         true,
         {"edit bd04 12 20380000", "bar b005 12 20380000"},
         {}},
        {"F10", f10, false, {"bar b005 79 0"}, {"bar 112 f100 0"}},
        {"answered", f10, true, {"bar b005 79 0"}, {}},
        {"Alt with a free key",
         altX,
         false,
         {"edit bd04 12 20380000", "bar b005 12 20380000", "edit bd04 58 202d0000"},
         {"bar 112 f100 78"}},
        {"Alt with a click between",
         altClick,
         false,
         {"edit bd04 12 20380000", "bar b005 12 20380000"},
         {}},
    };
    for (const Case& c : cases) {
        // The panels are shared by all cases, so the answers are set anew each time; otherwise a
        // case that answers would silence the next one.
        bar->answered = c.barAnswers ? std::vector<UINT>{CM_DIALOGKEY} : std::vector<UINT>{};
        log.clear();
        c.keys();
        EXPECT_EQ(log, c.beforeQueue) << c.name;
        // Emptied again so that the second comparison sees only what the queue delivers.
        log.clear();
        UiInput::ProcessEvents();
        EXPECT_EQ(log, c.afterQueue) << c.name << ": the menu command is posted";
    }
}

TEST_F(InputRoutingTest, ReflectedCharacterGoesToTheControlBeforeTheCharacter) {
    edit->logged = {CN_CHAR, WM_CHAR};
    edit->answered = {};
    UiInput::PressKey(edit, 'Q', 0, "q");
    // The reflected message comes first and carries the same character and key data as the WM_CHAR
    // after it. Here 71 is 'q' and 10, from bit 16 up, the scan code of Q.
    EXPECT_EQ(log, (QStringList{"edit bd02 71 100000", "edit 102 71 100000"}));
    log.clear();
    edit->answered = {CN_CHAR};
    UiInput::PressKey(edit, 'Q', 0, "q");
    EXPECT_EQ(log, QStringList{"edit bd02 71 100000"}) << "an answered reflection eats the key";
}

TEST_F(InputRoutingTest, WheelTurnGoesUpFromTheFocusedControlToTheFirstAnswer) {
    auto* const outer = new MessageLogPanel(form.get(), "outer", log);
    outer->SetBounds(150, 20, 120, 120);
    auto* const inner = new MessageLogPanel(outer, "inner", log);
    inner->SetBounds(10, 10, 60, 60);
    // The wheel is turned over `edit` but the focus is on `inner`. As `edit` is no parent of
    // `inner`, its handler can run only by way of the cursor, not on the way up.
    inner->SetFocus();
    bool underCursorTurned = false;
    edit->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& Handled) {
        underCursorTurned = true;
        Handled = true;
    };
    for (MessageLogPanel* const panel : {outer, inner}) {
        panel->logged = {CM_MOUSEWHEEL};
    }
    struct Case {
        MessageLogPanel* answering;
        QStringList reached;
        bool underCursor;
    };
    // The turn is the signed high word of the first parameter: ff88 is -120, one notch down, and
    // the low word 0 means no keys held. A null `answering` lets the turn pass both panels
    // unanswered.
    const Case cases[] = {
        {inner, {"inner b043 ff880000 0"}, false},
        {outer, {"inner b043 ff880000 0", "outer b043 ff880000 0"}, false},
        {nullptr, {"inner b043 ff880000 0", "outer b043 ff880000 0"}, true},
    };
    for (const Case& c : cases) {
        inner->answered.clear();
        outer->answered.clear();
        if (c.answering != nullptr) {
            c.answering->answered = {CM_MOUSEWHEEL};
        }
        log.clear();
        underCursorTurned = false;
        UiInput::MouseWheel(edit, 10, 10, -WHEEL_DELTA);
        for (QString& entry : log) {
            entry = entry.section(' ', 0, 2) + " 0";  // the cursor position varies with the form
        }
        EXPECT_EQ(log, c.reached);
        EXPECT_EQ(underCursorTurned, c.underCursor)
            << "unanswered, the turn goes to the control under the cursor";
    }
}

TEST_F(InputRoutingTest, TouchAndPenPressesCarryTheirShiftState) {
    TShiftState pressed = 0;
    TShiftState released = 0;
    edit->OnMouseDown = [&](TObject*, TMouseButton, TShiftState Shift, int, int) {
        pressed = Shift;
    };
    edit->OnMouseUp = [&](TObject*, TMouseButton, TShiftState Shift, int, int) {
        released = Shift;
    };
    // The plain mouse comes last, so a touch or pen flag left over from an earlier press would
    // show up in its state.
    for (const TShiftState kind : {TShiftState(ssTouch), TShiftState(ssPen), TShiftState(0)}) {
        UiInput::MousePress(edit, mbLeft, 5, 5, kind);
        UiInput::MouseRelease(edit, mbLeft, 5, 5, kind);
        // Masked to the two device flags because the state carries others too, such as ssLeft,
        // which is checked on its own below.
        EXPECT_EQ(pressed & (ssTouch | ssPen), kind);
        EXPECT_EQ(released & (ssTouch | ssPen), kind);
        EXPECT_NE(pressed & ssLeft, 0u);
    }
}

// Runs on the application fixture because these tests need `app_` and its message loop: input is
// queued first and takes effect only when a loop handles it.
class QueuedInputTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 300, 200);
        target = new ControlTestParts::Panel(form.get(), form.get(), "target",
                                             Bounds(20, 20, 100, 60), &log);
        other = new ControlTestParts::Panel(form.get(), form.get(), "other",
                                            Bounds(150, 20, 100, 60), &log);
        UiInput::ShowForm(form.get());
    }
    // The form goes before the base fixture is taken down, so its controls are destroyed while the
    // fixture's application is still set up.
    void TearDown() override {
        form.reset();
        ApplicationFixture::TearDown();
    }

    // Declared before `form`, as the panels are given a pointer to it.
    QStringList log;
    std::unique_ptr<TForm> form;
    ControlTestParts::Panel* target = nullptr;
    ControlTestParts::Panel* other = nullptr;
};

TEST_F(QueuedInputTest, QueuedClickReachesTheControlUnderTheCursorWhenTheLoopRuns) {
    // The button events below carry no position, so the cursor must be over the target first. What
    // the move logs is then cleared.
    UiInput::MouseMove(target, 10, 10);
    log.clear();
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    EXPECT_EQ(log, QStringList()) << "queued, not sent";
    // One call must deliver both the press and the release: the click is logged and the button
    // reads as up afterwards.
    app_->HandleMessage();
    EXPECT_EQ(log.filter("click"), QStringList{"target:click"});
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
}

TEST_F(QueuedInputTest, DragLoopRunsWhileTheCaptureHoldsAndEnds) {
    auto second = std::make_unique<TForm>(nullptr);
    second->SetBounds(500, 300, 200, 150);
    UiInput::ShowForm(second.get());
    struct Case {
        const char* name;
        std::function<void()> during;
        CaptureLoop::TEnd end;
    };
    // In the first case the target changes its parent in the middle of the drag. The first move is
    // at 30,40 in the target. On the second form the target stands at 10,10, so the move to 60,50
    // there is 50,40 in the target.
    const Case cases[] = {
        {"release",
         [&] {
             UiInput::MouseMove(target, 30, 40);
             target->SetParent(second.get());
             target->SetBounds(10, 10, 100, 60);
             UiInput::MouseMove(second.get(), 60, 50);
             UiInput::MouseRelease(second.get(), mbLeft, 60, 50);
         },
         CaptureLoop::TEnd::Released},
        {"capture lost", [&] { target->SetMouseCapture(false); }, CaptureLoop::TEnd::CaptureLost},
        {"terminate", [&] { app_->Terminate(); }, CaptureLoop::TEnd::Terminated},
    };
    // The order of the cases matters: terminating comes last because the program stays
    // terminating, and after the first case the target stays on the second form.
    for (const Case& c : cases) {
        QStringList moves;
        target->SetMouseCapture(true);
        // Posted before the loop starts, since Run returns only when the loop has ended; the loop
        // itself takes the action from the queue.
        MessageQueue::Post(c.during);
        const CaptureLoop::TEnd end = CaptureLoop::Run(target, [&](TShiftState, TPoint Client) {
            moves.append(QStringLiteral("%1,%2").arg(Client.X).arg(Client.Y));
        });
        EXPECT_EQ(end, c.end) << c.name;
        if (c.end == CaptureLoop::TEnd::Released) {
            EXPECT_EQ(moves, (QStringList{"30,40", "50,40"}))
                << "client coordinates of the parent at the time";
            EXPECT_TRUE(target->MouseCapture()) << "SetParent kept the capture";
            EXPECT_EQ(log.filter("click"), QStringList())
                << "the moves and release were the loop's";
        }
        // After a release the target still holds the capture, so it is let go before the next case
        // takes it again.
        target->SetMouseCapture(false);
    }
    EXPECT_TRUE(app_->Terminated()) << "the program stays terminating";
}

}  // namespace
