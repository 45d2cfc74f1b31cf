/*
 * Checks how messages are numbered, packed and delivered to targets within the program. Sending
 * runs the handler on the GUI thread and returns its result to the sender, from a worker thread
 * too; posting puts the message in a queue that ProcessMessages empties in order. An exception
 * goes back to the sender of a sent message and to the application's handler for a posted one.
 * Messages for a target that has been destroyed are dropped, even when a new target has taken its
 * address.
 */
#include "platform/ui/Messages.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageQueue.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/platform/ui/ThreadTestWorker.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Records what it receives; answers every message with twice its WParam.
class RecordingTarget : public TMessageTarget {
public:
    // Noted before the throw, so a message whose handler fails still appears in the list. Doubling
    // the WParam gives an answer that can be told from the zero returned when nothing was
    // delivered.
    void WndProc(TMessage& Message) override {
        received.push_back(Message.Msg);
        threads.push_back(std::this_thread::get_id());
        if (Message.Msg == kFailing) {
            throw Exception("handler failed");
        }
        Message.Result = LRESULT(Message.WParam * 2);
    }

    // Tests that need an ordinary message must use another number.
    static constexpr UINT kFailing = WM_USER + 1;
    std::vector<UINT> received;
    // Runs parallel to the list of messages: entry i is the thread that handled message i.
    std::vector<std::thread::id> threads;
};

class MessageTest : public ApplicationFixture {};

// Registered messages start at 0xC000, above the ranges for the system and for private messages.
// An empty name gets 0, which is no message number.
TEST(RegisterWindowMessageTest, GivesOneStableNumberPerNameWhateverItsCase) {
    const UINT first = RegisterWindowMessage("QvTestMessageAlpha");
    const UINT second = RegisterWindowMessage("QvTestMessageBeta");
    EXPECT_GE(first, 0xC000u);
    EXPECT_GE(second, 0xC000u);
    EXPECT_NE(first, second);
    EXPECT_EQ(RegisterWindowMessage("QVTESTMESSAGEALPHA"), first);
    EXPECT_EQ(RegisterWindowMessage("qvtestmessagealpha"), first);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST(MessageNumberTest, KeepsTheNumbersComponentsRelyOn) {
    struct Case {
        UINT actual;
        UINT expected;
    };
    // The expected values are written out as literals, so a changed constant fails here instead of
    // changing both sides of the comparison.
    const Case cases[] = {
        {WM_USER, 0x0400},        {WM_USER + 100, 1124},      {CM_BASE, 0xB000},
        {CM_MOUSEENTER, 0xB013},  {CM_MOUSELEAVE, 0xB014},    {CM_BUTTONPRESSED, 0xB018},
        {WM_PAINT, 0x000F},       {WM_KEYDOWN, 0x0100},       {WM_CHAR, 0x0102},
        {WM_LBUTTONDOWN, 0x0201}, {WM_TIMER, 0x0113},         {WM_NEXTDLGCTL, 0x0028},
        {WM_GETDLGCODE, 0x0087},  {WM_GETTEXTLENGTH, 0x000E}, {CN_CHAR, 0xBC00 + 0x0102},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(MessageRecordTest, MousePositionRoundTripsThroughLParam) {
    // Both coordinates are packed as signed 16-bit halves, Y in the high one: -3 is 0xFFFD and 700
    // is 0x02BC, giving 0x02BCFFFD. Read without the sign, X would come back as 65533.
    TMessage message{WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(-3, 700), 0};
    const TWMMouse mouse(message);
    EXPECT_EQ(mouse.XPos(), -3);
    EXPECT_EQ(mouse.YPos(), 700);
    EXPECT_EQ(mouse.Keys(), MK_LBUTTON);
}

TEST_F(MessageTest, SendMessageOnGuiThreadDeliversAtOnce) {
    RecordingTarget target;
    EXPECT_EQ(SendMessage(&target, WM_USER + 100, 21), 42);
    EXPECT_EQ(target.received, std::vector<UINT>{WM_USER + 100});
}

TEST_F(MessageTest, SendMessageFromWorkerRunsOnGuiThreadAndReturnsResult) {
    RecordingTarget target;
    LRESULT result = 0;
    LambdaThread worker([&](LambdaThread&) { result = SendMessage(&target, WM_USER + 100, 7); });
    worker.Start();
    // The worker stays blocked until the GUI thread has handled its message, so this wait has to
    // serve sent messages; a plain join would leave both threads waiting for each other.
    worker.WaitFor();
    EXPECT_EQ(result, 14);
    EXPECT_EQ(target.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(MessageTest, SendMessageHandlerExceptionReachesSender) {
    RecordingTarget target;
    bool caught = false;
    LambdaThread worker([&](LambdaThread&) {
        try {
            SendMessage(&target, RecordingTarget::kFailing);
        } catch (const Exception&) {
            // Set on the worker, although the handler threw on the GUI thread.
            caught = true;
        }
    });
    worker.Start();
    worker.WaitFor();
    EXPECT_TRUE(caught);
}

TEST_F(MessageTest, PostedMessagesArriveLaterInOrder) {
    RecordingTarget target;
    // The added 10 keeps both numbers clear of kFailing, which is WM_USER + 1.
    EXPECT_TRUE(PostMessage(&target, WM_USER + 1 + 10));
    EXPECT_TRUE(PostMessage(&target, WM_USER + 2 + 10));
    EXPECT_TRUE(target.received.empty());
    app_->ProcessMessages();
    EXPECT_EQ(target.received, (std::vector<UINT>{WM_USER + 11, WM_USER + 12}));
}

TEST_F(MessageTest, MessagesToFreedTargetAreDropped) {
    auto target = std::make_unique<RecordingTarget>();
    TMessageTarget* const address = target.get();
    // Posted while the target still exists, so the message is already queued when the target is
    // destroyed.
    LambdaThread worker([&](LambdaThread&) { PostMessage(address, WM_USER); });
    worker.Start();
    worker.WaitFor();
    target.reset();
    app_->ProcessMessages();  // must not reach freed memory (checked by the sanitizer)

    EXPECT_FALSE(IsMessageTarget(address));
    EXPECT_FALSE(PostMessage(address, WM_USER));
    // A live target would answer 5 * 2 = 10.
    EXPECT_EQ(SendMessage(address, WM_USER, 5), 0);
}

TEST_F(MessageTest, MessageForFreedTargetDoesNotReachNewTargetAtSameAddress) {
    std::optional<RecordingTarget> slot;
    // The optional keeps its object in its own storage, so the second emplace builds the new
    // target at the address of the first. Recognising a target by its address alone would deliver
    // this message to the wrong one.
    PostMessage(&slot.emplace(), WM_USER);
    slot.reset();
    const RecordingTarget& successor = slot.emplace();  // same storage, same address
    app_->ProcessMessages();
    EXPECT_TRUE(successor.received.empty());
}

TEST_F(MessageTest, PostedHandlerExceptionGoesToApplicationHandler) {
    RecordingTarget target;
    PostMessage(&target, RecordingTarget::kFailing);
    // Queued behind the failing message, to show that an exception does not stop the rest of the
    // queue.
    PostMessage(&target, WM_USER);
    app_->ProcessMessages();
    EXPECT_EQ(shown_, QStringList{"handler failed"});
    EXPECT_EQ(target.received, (std::vector<UINT>{RecordingTarget::kFailing, WM_USER}));
}

TEST_F(MessageTest, SendMessageFromWorkerDuringShutdownReturnsWithoutDelivering) {
    RecordingTarget target;
    app_->Terminate();
    // Starts at -1 so that the 0 must come from SendMessage. A delivered message would have given
    // 6.
    LRESULT result = -1;
    LambdaThread worker([&](LambdaThread&) { result = SendMessage(&target, WM_USER, 3); });
    worker.Start();
    worker.WaitFor();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(target.received.empty());
}

}  // namespace
