// The log memos of the real window follow the controller's answers: after many of them the
// newest line stands in the view without any scrolling by the user.
#include "app/handlers/MainWindowHandlers.h"
#include "comms/CommsHandlers.h"
#include "comms/ReplyDispatcher.h"
#include "device/DeviceHandlers.h"
#include "platform/ui/Memo.h"
#include "tests/app/HandlerFormFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <QtGui/QTextBlock>
#include <QtWidgets/QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

class LogMemoFollowTest : public HandlerFormFixture {
protected:
    TQV61umM& BuildLinkedForm() {
        return BuildForm(
            {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers, RegisterCommsHandlers},
            true);
    }
    // A line as the capture hands it to the form: its CR kept, its LF dropped.
    void Answer(const std::string& Text) { MessageCaptureModuleMessage(*form_, Text + '\r'); }

    // Whether line Index of the memo stands wholly in the memo's view.
    static bool LineInView(TMemo* Memo, int Index) {
        UiInput::ProcessEvents();
        auto* const editor = dynamic_cast<QPlainTextEdit*>(Memo->Widget());
        if (editor == nullptr) {
            return false;
        }
        const QTextBlock block = editor->document()->findBlockByNumber(Index);
        return editor->viewport()->rect().contains(editor->cursorRect(QTextCursor(block)));
    }
    static int LastLine(TMemo* Memo) { return Memo->Lines()->Count() - 1; }
};

TEST_F(LogMemoFollowTest, ReceivedMessagesShowsTheLastCounters) {
    TQV61umM& form = BuildLinkedForm();
    TMemo* const memo = form.TestMemo;
    ASSERT_NE(memo, nullptr);
    Reveal(memo);
    for (int n = 1; n <= 30; ++n) {
        Answer("*CPCTC" + std::to_string(n) + ",0,5#");
    }
    ASSERT_EQ(memo->Lines()->Get(0), QStringLiteral("Counters:1,0,5"));
    ASSERT_EQ(memo->Lines()->Get(LastLine(memo)), QStringLiteral("Counters:30,0,5"));
    EXPECT_TRUE(LineInView(memo, LastLine(memo)));
    EXPECT_FALSE(LineInView(memo, 0)) << "the memo holds fewer lines than it got";
    Answer("*CPCTP");
    ASSERT_EQ(memo->Lines()->Get(LastLine(memo)),
              QStringLiteral("Ready to control using Data Call"));
    EXPECT_TRUE(LineInView(memo, LastLine(memo)));
    UiPixels::KeepForALook(UiPixels::Render(memo), "received-messages.png");
}

TEST_F(LogMemoFollowTest, DatacallMemoShowsTheLinesAddedWhileItsPageWasAway) {
    TQV61umM& form = BuildLinkedForm();
    TMemo* const memo = form.DatacallMemo;
    ASSERT_NE(memo, nullptr);
    Reveal(form.TestMemo);
    for (int n = 1; n <= 20; ++n) {
        Answer("\r\nRING");
    }
    Answer("\r\nCONNECT 9600");
    Answer("*CPCTP");
    Reveal(memo);
    const int connect = memo->Lines()->IndexOf(QStringLiteral("CONNECT 9600"));
    ASSERT_GT(connect, 20);
    EXPECT_TRUE(LineInView(memo, connect));
    ASSERT_EQ(memo->Lines()->Get(LastLine(memo)),
              QStringLiteral("Ready to control using Data Call"));
    EXPECT_TRUE(LineInView(memo, LastLine(memo)));
    UiPixels::KeepForALook(UiPixels::Render(memo), "datacall-memo.png");
}

}  // namespace
