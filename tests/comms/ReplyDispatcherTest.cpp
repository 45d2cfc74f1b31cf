// The dispatcher's eleven tests with recorded actions: order, several kinds on one line, short
// lines, the unclaimed fallback, and an action's exception ending the line.
#include "comms/ChainRun.h"
#include "comms/LinkState.h"
#include "comms/ReplyDispatcher.h"
#include "platform/core/Exception.h"
#include "platform/ui/Memo.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

// Feeds single lines to the dispatcher and checks which actions run, in which order, and which
// lines end up in the log. Most tests pass a table of recording actions, which append their kind's
// name to ran_ in place of the real work. The outcome also depends on the form's link state, the
// flag for a due SMS body and the kind of page chain, so tests set these before a line goes in.
// The last test uses the real entry point instead and checks that garbled page answers raise.
const char* const kKindNames[] = {"SmsBody", "Cmt",  "SdRec",  "SdEnd", "SdFre",
                                  "Cpct",    "Cpss", "Status", "Cper",  "Cpew"};

class ReplyDispatcherTest : public LinkFormFixture {
protected:
    // Every kind records its name; the kinds in Failing raise after recording.
    ReplyActions Recording(std::initializer_list<TReplyLineKind> Failing = {}) {
        ReplyActions actions;
        // Visits the kinds from rlSmsBody up to, but not including, rlOther. The value is also the
        // index into kKindNames, so the names must stay in the enum's order and a new kind needs a
        // name at the same place.
        for (int kind = rlSmsBody; kind < rlOther; ++kind) {
            // Worked out here and captured as a bool, because the array behind an initializer_list
            // does not outlive the call, while the action runs later.
            const bool fails = std::find(Failing.begin(), Failing.end(), kind) != Failing.end();
            actions[std::size_t(kind)] = [this, kind, fails](TQV61umM&, const AnsiString&) {
                // Recorded before the throw, so that ran_ shows the failing kind too.
                ran_ << QString::fromLatin1(kKindNames[kind]);
                if (fails) {
                    throw Exception(QStringLiteral("fails"));
                }
            };
        }
        return actions;
    }
    QStringList ran_;
};

TEST_F(ReplyDispatcherTest, EachLineRunsEveryMatchingKindInTableOrder) {
    constexpr PageChainKind kNone = PageChainKind::None;
    constexpr PageChainKind kRead = PageChainKind::Read;
    constexpr PageChainKind kWrite = PageChainKind::Write;
    // An empty ran also means that the line must be logged. Lengths count the closing CR:
    // "*SDREC123456789\r" is 6 + 9 + 1 = 16 characters and is taken, one digit fewer makes 15 and
    // is not.
    const struct {
        const char* what;
        std::string line;
        bool bodyFollows;
        QStringList ran;
        // Rows that leave this out run with no page chain, where "*CPER" and "*CPEW" lines are not
        // claimed by their own kinds.
        PageChainKind chain = kNone;
    } cases[] = {
        {"page read", "*CPER0000\r", false, {"Cper"}, kRead},
        {"page written", "*CPEW0040\r", false, {"Cpew"}, kWrite},
        {"page read without a read", "*CPER0000\r", false, {}},
        {"page read during a write", "*CPER0000\r", false, {}, kWrite},
        {"page written without a write", "*CPEW0040\r", false, {}},
        {"page written during a read", "*CPEW0040\r", false, {}, kRead},
        {"status line", "Quorv;IN:1;\r", false, {"Status"}},
        {"SMS header", "\r\n+CMT: \"+2782\",,\"15/07/03\"\r", false, {"Cmt"}},
        {"status as SMS body", "Quorv;IN:1;\r", true, {"SmsBody", "Status"}},
        {"header while a body is due", "\r\n+CMT: \"+2782\"\r", true, {"SmsBody", "Cmt"}},
        {"page read as SMS body", "*CPER0000\r", true, {"SmsBody", "Cper"}, kRead},
        {"page read as SMS body without a read", "*CPER0000\r", true, {"SmsBody"}},
        {"any sixth character of *CPCT", "*CPCTX\r", false, {"Cpct"}},
        {"serial number set", "*CPSSRAB12\r", false, {"Cpss"}},
        {"log record of 16 characters", "*SDREC123456789\r", false, {"SdRec"}},
        {"*SDREC of 15 characters", "*SDREC12345678\r", false, {}},
        {"day end", "*SDEND\r", false, {"SdEnd"}},
        {"other day end", "*SDFRE\r", false, {"SdFre"}},
        {"answer after an empty line", "\r\n*CPER0000\r", false, {}},
        {"lower case marker", "*cper0000\r", false, {}},
        {"shorter than the marker", "*CPE", false, {}},
        {"header too short", "\r\n+CMT", false, {}},
        {"marker at the wrong place", " Quorv\r", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ran_.clear();
        // All rows share one form, so flag and chain are set afresh for each; a handled body has
        // cleared the flag by the next row.
        Link(Form()).SMSBodyFollows = c.bodyFollows;
        Link(Form()).Chain.kind = c.chain;
        const int loggedBefore = int(Logged().size());
        DispatchReplyLine(Form(), c.line, Recording());
        EXPECT_EQ(ran_, c.ran);
        // The log keeps growing over the rows, so only its growth counts. A page read taken as a
        // due SMS body without a read chain runs SmsBody alone, and that is enough to keep it out
        // of the log.
        EXPECT_EQ(int(Logged().size()) > loggedBefore, c.ran.isEmpty()) << "unclaimed lines only";
        EXPECT_FALSE(Link(Form()).SMSBodyFollows) << "a handled body clears the flag";
    }
}

TEST_F(ReplyDispatcherTest, UnclaimedLinesReachTheMemoAsTheyStand) {
    DispatchReplyLine(Form(), "\r\nOK\r", Recording());
    // Bytes E9 and 80 are not ASCII; the memo must show them as Windows-1252 does, é and €.
    DispatchReplyLine(Form(), "~noise \xE9\x80\r", Recording());
    const String text = Named<TMemo>("DatacallMemo")->Lines()->Text();
    EXPECT_TRUE(text.contains(QStringLiteral("OK"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("~noise \u00E9\u20AC"))) << text.toStdString();
    EXPECT_TRUE(ran_.isEmpty());
}

TEST_F(ReplyDispatcherTest, KindsWithoutAnActionNeitherActNorClaim) {
    ReplyActions actions = Recording();
    // An empty entry is skipped and does not count as a match, so the status line falls through to
    // the log like an unknown one.
    actions[rlStatus] = nullptr;
    DispatchReplyLine(Form(), "Quorv;IN:1;\r", actions);
    EXPECT_TRUE(ran_.isEmpty());
    // The memo breaks its line at the CR the line keeps.
    EXPECT_EQ(Logged(), (QStringList{"Quorv;IN:1;", ""}));
}

TEST_F(ReplyDispatcherTest, AnExceptionEndsTheLineAndKeepsTheBodyDue) {
    Link(Form()).SMSBodyFollows = true;
    try {
        DispatchReplyLine(Form(), "*CPER0000\r", Recording({rlSmsBody}));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("fails"));
    }
    EXPECT_EQ(ran_, QStringList{"SmsBody"}) << "later kinds do not run";
    // The flag is cleared only once the body's action has returned, so a failed body stays due.
    EXPECT_TRUE(Link(Form()).SMSBodyFollows);
    EXPECT_TRUE(Logged().isEmpty());

    ran_.clear();
    // "plain" carries no marker, so only the flag that is still set can claim it.
    DispatchReplyLine(Form(), "plain\r", Recording());
    EXPECT_EQ(ran_, QStringList{"SmsBody"}) << "the next line is the body again";
    EXPECT_FALSE(Link(Form()).SMSBodyFollows);
}

TEST_F(ReplyDispatcherTest, AGarbledPageAnswerRaisesAndSendsAndLogsNothing) {
    PtyPeer& peer = UsePeer();
    OpenPort();
    const std::string digits(128, '0');
    // Each line breaks one thing: a non-hex digit in either half of the address, a bad last digit
    // in a page of full length, a page of 100 digits instead of 128, or an address that is missing
    // or cut short.
    for (const std::string& line : std::vector<std::string>{
             "*CPERZZ00" + digits + "\r", "*CPER00Z0" + digits + "\r",
             "*CPER0000" + digits.substr(0, 127) + "X\r",
             "*CPER0000" + digits.substr(0, 100) + "\r", "*CPER\r", "*CPEWZZ00\r", "*CPEW00\r"}) {
        SCOPED_TRACE(line);
        // Begun anew for each line and in its own direction; without the matching chain the line
        // would go unclaimed and nothing would raise.
        BeginPageChain(Form(),
                       line.starts_with("*CPER") ? PageChainKind::Read : PageChainKind::Write);
        try {
            // Runs the real actions. An exception of another type is not caught below and fails
            // the test.
            MessageCaptureModuleMessage(Form(), line);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("No Hex-Number"));
        }
    }
    // Waits up to 100 ms for a single byte; none may come after all seven lines, as a garbled
    // answer must not lead to a further request.
    EXPECT_EQ(peer.Receive(1, std::chrono::milliseconds(100)), "");
    EXPECT_TRUE(Logged().isEmpty());
    // Opening the port leaves this button off and a read chain leaves it on, so off shows that no
    // garbled line passed for the end of a chain.
    EXPECT_FALSE(Named<TControl>("StatusRequestButton")->Enabled());
}

}  // namespace
