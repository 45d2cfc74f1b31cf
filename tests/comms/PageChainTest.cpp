// The page chains answer by answer: successor, progress, the edge addresses, the order of the
// bar and the requests at both ends, the read's pages held until the last one, every way a
// chain ends with its status text, and nothing else starting while one runs.
#include "comms/ChainRun.h"
#include "comms/ChainWatch.h"
#include "comms/LinkIndicators.h"
#include "comms/PageChains.h"
#include "comms/ReplyDispatcher.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Edit.h"
#include "serial/VaComm.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

namespace {

std::string Hex4(int Address) {
    return IntToHex(Address, 4).toStdString();
}

// Answers are handed straight to the form's line handler, so each takes effect before the call
// returns. Requests still leave through the opened port and are read back at the bare peer.
class PageChainTest : public LinkFormFixture {
protected:
    void SetUp() override {
        LinkFormFixture::SetUp();
        peer_ = &UsePeer();
        OpenPort();
    }
    std::string ReadAnswer(int Address, const ConfigPage& Page) {
        return "*CPER" + Hex4(Address) + PageHexText(Page).toStdString() + "\r";
    }
    // Builds the page from the form's present fields, so applying the answer gives the form back
    // its own values. The address must be one the page table knows, as the result is used without
    // a check.
    std::string ReadAnswer(int Address) {
        return ReadAnswer(Address, FindPageByAddress(Address)->Encode(Form()));
    }
    // Everything the port sent in answer, as frames without the password field and line end.
    std::vector<std::string> Sent() {
        // Cuts the bytes at each frame end, which is 12 long: ten characters of password field
        // plus CR and LF. Whatever is left over is half a frame and fails the test.
        std::vector<std::string> frames;
        std::string bytes = peer_->ReceivePending();
        for (std::size_t end; (end = bytes.find("TLG*22196#\r\n")) != std::string::npos;) {
            frames.push_back(bytes.substr(0, end));
            bytes.erase(0, end + 12);
        }
        EXPECT_EQ(bytes, "");
        return frames;
    }
    std::vector<std::string> SentAfterAWhile() {
        // The bytes pass through the port's threads, so they get up to 50 ms before an empty
        // result counts as nothing sent.
        peer_->Receive(0, std::chrono::milliseconds(50));
        return Sent();
    }
    bool StartersEnabled(const char* Name) { return Named<TControl>(Name)->Enabled(); }
    // Hides the base class's owning pointer of the same name. This one only refers to the peer
    // that UsePeer created and the base still owns.
    PtyPeer* peer_ = nullptr;
};

TEST(ChainRules, SuccessorAndProgress) {
    // Pages lie 0x40 apart from 0x0000 to 0x0FC0, which makes 64, and the chain then jumps to
    // 0x10C0 as the 65th. Progress is the address divided by 35.84, so 0x0E00 (3584) gives 100 and
    // 0x0FC0 (4032) gives 112.5. The function does not cap the value; the bar does.
    const struct {
        int address, successor;
        double progress;
    } cases[] = {
        {0x0000, 0x0040, 0.0},
        {0x0040, 0x0080, 100.0 / 56},
        {0x0DC0, 0x0E00, 55 * 100.0 / 56},
        {0x0E00, 0x0E40, 100.0},
        {0x0FC0, 0x10C0, 0x0FC0 / 35.84},
        {0x1000, 0x1040, 0x1000 / 35.84},
        {0x1040, 0x1080, 0x1040 / 35.84},
        {0x1080, 0x10C0, 0x1080 / 35.84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ChainSuccessor(c.address), c.successor);
        EXPECT_NEAR(ChainProgressOf(c.address), c.progress, 1e-9);
    }
}

TEST_F(PageChainTest, ReadAnswersAskForTheSuccessor) {
    const struct {
        int address;
        std::vector<std::string> sent;
        double shown;
    } cases[] = {
        {0x0040, {"*PCER0080"}, 100.0 / 56},
        {0x0FC0, {"*PCER10C0"}, 100},
        {0x1040, {"*PCER1080"}, 100},
        {0x0E00, {"*PCER0E40"}, 100},
    };
    // Begun without the button, so no first request is on the wire and each answer's own request
    // stands alone. The addresses come out of order on purpose: the successor follows from the
    // address in the answer, not from a counter.
    BeginPageChain(Form(), PageChainKind::Read);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        MessageCaptureModuleMessage(Form(), ReadAnswer(c.address));
        EXPECT_EQ(SentAfterAWhile(), c.sent);
        EXPECT_NEAR(ChainProgress(Form()), c.shown, 1e-4);
    }
}

// The read's pages reach the window together, when the last page has come.
TEST_F(PageChainTest, AReadChangesTheWindowAtItsLastPage) {
    auto* const number = Named<TAdvEdit>("CellNumber1");
    auto* const apn = Named<TEdit>("GPRS_APN_Edit");
    number->SetText(QStringLiteral("+27821234567"));
    // The pages are encoded while the form holds the controller's values. The fields are then set
    // to other values, so a page applied too early would show.
    const ConfigPage first = FindPageByAddress(0x0000)->Encode(Form());
    apn->SetText(QStringLiteral("theirs.apn"));
    const ConfigPage gprs = FindPageByAddress(0x0D00)->Encode(Form());
    number->SetText(String());
    apn->SetText(QStringLiteral("mine.apn"));

    Click("Read_Button");
    EXPECT_EQ(LinkStatus(Form()), kReadRunningText);
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000, first));
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0D00, gprs));
    EXPECT_EQ(number->Text(), String());
    EXPECT_EQ(apn->Text(), QStringLiteral("mine.apn"));
    // The last address completes the read, not the number of pages: three answers are enough here,
    // and the status counts those three. This page is encoded from the form as it stands and
    // leaves the two fields under test to the held pages.
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x10C0));
    EXPECT_EQ(number->Text(), QStringLiteral("+27821234567"));
    EXPECT_EQ(apn->Text(), QStringLiteral("theirs.apn"));
    EXPECT_EQ(LinkStatus(Form()), ChainCompleteText(PageChainKind::Read, 3));
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Read complete: 3 pages"));
}

TEST_F(PageChainTest, AForeignAddressSetsTheBarAndEndsTheChain) {
    const struct {
        const char* marker;
        PageChainKind kind;
        const char* status;
    } cases[] = {
        {"*CPER", PageChainKind::Read,
         "Unknown page 0020. Read stopped after 0 of 65 pages; nothing was changed"},
        {"*CPEW", PageChainKind::Write,
         "Unknown page 0020. Write stopped after 0 of 65 pages: the controller holds "
         "the first 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        BeginPageChain(Form(), c.kind);
        // 0x0020 falls between two pages, since pages start at multiples of 0x40. The bar still
        // moves to 32 / 35.84, about 0.89, before it is hidden, and the page is not counted. The
        // 128 zeros are the hex digits of a 64-byte page, so the address is the only thing wrong
        // with the line.
        MessageCaptureModuleMessage(Form(),
                                    c.marker + std::string("0020") + std::string(128, '0') + "\r");
        EXPECT_TRUE(SentAfterAWhile().empty());
        EXPECT_NEAR(ChainProgress(Form()), 0x20 / 35.84, 1e-4);
        EXPECT_FALSE(ChainProgressVisible(Form()));
        EXPECT_EQ(LinkStatus(Form()), QString::fromLatin1(c.status));
        EXPECT_TRUE(ChainMayStart(Link(Form())));
    }
    // An unknown page is reported in the status text alone, without a message box.
    EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(PageChainTest, WriteAcknowledgementsSendTheSuccessorEncodedNow) {
    const struct {
        int address;
        int next;
    } cases[] = {{0x0040, 0x0080}, {0x0FC0, 0x10C0}, {0x1000, 0x1040}};
    BeginPageChain(Form(), PageChainKind::Write);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        MessageCaptureModuleMessage(Form(), "*CPEW" + Hex4(c.address) + "\r");
        // The test encodes the next page from the same unchanged fields, so equal digits mean that
        // the form's present contents went out. 0x0FC0 again leads to 0x10C0, over the addresses
        // between them.
        const String digits = PageHexText(FindPageByAddress(c.next)->Encode(Form()));
        EXPECT_EQ(SentAfterAWhile(),
                  std::vector<std::string>{"*PCEW" + Hex4(c.next) + digits.toStdString()});
    }
}

TEST_F(PageChainTest, TheBarAtBothEndsOfAChain) {
    // Read: the first answer asks for the next page, then shows the bar and enables the
    // status request.
    auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
    BeginPageChain(Form(), PageChainKind::Read);
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000));
    EXPECT_EQ(SentAfterAWhile(), std::vector<std::string>{"*PCER0040"});
    EXPECT_TRUE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 0);
    EXPECT_TRUE(status->Enabled());

    // 0x10C0 would give about 119.6, so the bar ends at its cap of 100. It is hidden but keeps
    // that value.
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x10C0));
    EXPECT_TRUE(SentAfterAWhile().empty());
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 100);
    EXPECT_TRUE(status->Visible());

    // Write: the bar goes to 0 and shows before the next page goes out.
    ShowChainProgress(Form(), 55);
    // Leaves the bar hidden with a stale 55, so the first acknowledgement has to both reset and
    // show it.
    SetChainProgressVisible(Form(), false);
    BeginPageChain(Form(), PageChainKind::Write);
    MessageCaptureModuleMessage(Form(), "*CPEW0000\r");
    EXPECT_TRUE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 0);
    EXPECT_EQ(SentAfterAWhile().size(), 1u);

    MessageCaptureModuleMessage(Form(), "*CPEW10C0\r");
    EXPECT_TRUE(SentAfterAWhile().empty());
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 100);
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Write complete: 2 pages"));
}

TEST_F(PageChainTest, AChainWithoutAnswerEndsAfterFiveSeconds) {
    Click("Read_Button");
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000));
    // The first answer comes with 1 ms of the wait left and so does the second, after which
    // another 4999 ms pass. That is 9998 ms since the click, about twice the limit, and the chain
    // still runs; the next millisecond ends it with two pages counted.
    clock_.Advance(kChainAnswerWaitMs - 1);
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0040));
    clock_.Advance(kChainAnswerWaitMs - 1);
    EXPECT_TRUE(ChainProgressVisible(Form())) << "each request restarts the wait";
    EXPECT_EQ(LinkStatus(Form()), kReadRunningText);
    clock_.Advance(1);
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("No answer. Read stopped "
                                                 "after 2 of 65 pages; nothing was changed"));
}

// After the watch the chain is over: a late answer is an unclaimed line, decodes nothing,
// requests nothing and leaves the status text.
TEST_F(PageChainTest, ALateAnswerAfterTheWatchChangesNothing) {
    auto* const number = Named<TAdvEdit>("CellNumber1");
    number->SetText(QStringLiteral("+27821234567"));
    // Taken while the field holds the controller's number. The field is then emptied, so a late
    // answer that was decoded would bring the number back.
    const ConfigPage theirs = FindPageByAddress(0x0000)->Encode(Form());
    number->SetText(String());
    Click("Read_Button");
    // Takes the click's own request off the line, so that the empty result further down speaks for
    // the late answers alone.
    SentAfterAWhile();
    clock_.Advance(kChainAnswerWaitMs);
    const String stopped = LinkStatus(Form());
    EXPECT_EQ(stopped, QStringLiteral("No answer. Read stopped after 0 of "
                                      "65 pages; nothing was changed"));

    // Both ends of the chain are tried: 0x0000 would normally ask for another page, and 0x10C0
    // would apply the pages held so far.
    for (int last : {0x0000, 0x10C0}) {
        MessageCaptureModuleMessage(Form(), ReadAnswer(last, theirs));
    }
    MessageCaptureModuleMessage(Form(), "*CPEW0000\r");
    EXPECT_TRUE(SentAfterAWhile().empty());
    EXPECT_EQ(number->Text(), String());
    EXPECT_EQ(LinkStatus(Form()), stopped);
    EXPECT_FALSE(ChainProgressVisible(Form()));
    // Two late read answers and one late write acknowledgement end up in the log as plain lines.
    EXPECT_EQ(Logged().filter(QStringLiteral("*CPE")).size(), 3);
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'|').toStdString();
}

// An error ends the chain at once, with its message and the count; the watch stays quiet.
TEST_F(PageChainTest, AnErrorEndsTheChainAtOnce) {
    // The read fails in its data ("GG") and the write in its address ("ZZ40"). The good answer
    // before each makes the count 1, which shows that the failing page is not included.
    const struct {
        PageChainKind kind;
        std::string good, bad;
        const char* status;
    } cases[] = {
        {PageChainKind::Read, ReadAnswer(0x0000), "*CPER0040GG\r",
         "No Hex-Number. Read stopped after 1 of 65 pages; nothing was changed"},
        {PageChainKind::Write, "*CPEW0000\r", "*CPEWZZ40\r",
         "No Hex-Number. Write stopped after 1 of 65 pages: the controller holds the first 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        BeginPageChain(Form(), c.kind);
        MessageCaptureModuleMessage(Form(), c.good);
        clock_.Advance(1000);
        // The exception still reaches the caller, but by then the chain has been ended: the bar is
        // hidden, the status is set and the buttons are enabled.
        EXPECT_THROW(MessageCaptureModuleMessage(Form(), c.bad), EConvertError);
        EXPECT_FALSE(ChainProgressVisible(Form()));
        EXPECT_EQ(LinkStatus(Form()), QString::fromLatin1(c.status));
        EXPECT_TRUE(StartersEnabled("Read_Button"));
        // Goes past the moment the watch would have fired, 5000 ms after the last request, so a
        // watch left running would overwrite the status.
        clock_.Advance(kChainAnswerWaitMs);
        EXPECT_EQ(LinkStatus(Form()), QString::fromLatin1(c.status)) << "no \"No answer\" later";
        // Removes the request that the good answer caused, so it does not lie in the peer for the
        // next case.
        SentAfterAWhile();
    }
}

// While a chain runs, the buttons that start a chain or load a file are disabled, and a
// click that still arrives (a chain button, a configuration SMS) is refused with the running
// chain's text; every end of the chain enables them again.
TEST_F(PageChainTest, NothingElseStartsWhileAChainRuns) {
    // The three ends are the time-out, the last acknowledgement and an answer that cannot be
    // converted. Each must enable the buttons again, or the next case could not begin with its
    // click.
    const struct {
        const char* first;
        String running;
        std::function<void()> end;
    } cases[] = {
        {"Read_Button", kReadRunningText, [this] { clock_.Advance(kChainAnswerWaitMs); }},
        {"Program_Button", kWriteRunningText,
         [this] { MessageCaptureModuleMessage(Form(), "*CPEW10C0\r"); }},
        {"Read_Button", kReadRunningText,
         [this] { EXPECT_THROW(MessageCaptureModuleMessage(Form(), "*CPERXX"), EConvertError); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Click(c.first);
        EXPECT_EQ(SentAfterAWhile().size(), 1u);
        for (const char* starter : {"Read_Button", "Program_Button", "AdvSmoothButton2"}) {
            EXPECT_FALSE(StartersEnabled(starter)) << starter;
        }
        for (const char* click : {"Read_Button", "Program_Button", "Button2", "Button16"}) {
            // Emptied before each click, so the running chain's text can only come from the
            // refusal of that click.
            ShowLinkStatus(Form(), String());
            Click(click);
            EXPECT_EQ(LinkStatus(Form()), c.running) << click;
        }
        EXPECT_TRUE(SentAfterAWhile().empty());
        c.end();
        for (const char* starter : {"Read_Button", "Program_Button", "AdvSmoothButton2"}) {
            EXPECT_TRUE(StartersEnabled(starter)) << starter;
        }
        EXPECT_TRUE(ChainMayStart(Link(Form())));
    }
}

// Closing the port by its button ends the chain with the count.
TEST_F(PageChainTest, ClosingThePortEndsTheChain) {
    Click("Read_Button");
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000));
    Click("CommsOpenCloseButton");
    ASSERT_FALSE(Named<TVaComm>("ModemComPort")->Active());
    EXPECT_EQ(LinkStatus(Form()),
              QStringLiteral("Port closed. Read stopped after 1 of 65 pages; nothing was changed"));
    EXPECT_FALSE(ChainProgressVisible(Form()));
    // Ending the chain does not simply enable everything: reading needs an open port, while
    // AdvSmoothButton2 is available without one.
    EXPECT_FALSE(StartersEnabled("Read_Button")) << "the port is closed";
    EXPECT_TRUE(StartersEnabled("AdvSmoothButton2"));
    // The watch must stop with the port, or it would replace this status with its own after five
    // seconds.
    clock_.Advance(kChainAnswerWaitMs);
    EXPECT_TRUE(LinkStatus(Form()).startsWith(QStringLiteral("Port closed.")));
}

TEST_F(PageChainTest, AnEmptyOctetStopsTheWriteBeforeAnythingIsSent) {
    Named<TEdit>("GPRS_ServerIP_Edit3")->SetText(String());
    const String before = LinkStatus(Form());
    Click("Program_Button");
    ASSERT_EQ(shown_.size(), 1);
    // The fields are checked before the first page goes out, so a bad one further on does not
    // leave the controller with the pages before it.
    EXPECT_TRUE(SentAfterAWhile().empty());
    EXPECT_TRUE(ChainMayStart(Link(Form()))) << "no chain started";
    // A chain that had started would be ended by its watch here and change the status; an
    // unchanged text confirms that none did.
    clock_.Advance(kChainAnswerWaitMs);
    EXPECT_EQ(LinkStatus(Form()), before);
}

// A page is built when the acknowledgement of the one before it comes: a field spoiled while the
// write runs stops it there, with the field named, instead of going out.
TEST_F(PageChainTest, AFieldSpoiledDuringAWriteStopsItBeforeItsPage) {
    Click("Program_Button");
    EXPECT_EQ(SentAfterAWhile().size(), 1u);
    // Spoiled after the click, so the check made at the start has already passed. The text has the
    // full four characters, so it is refused for its colon and not for its length.
    Named<TEdit>("TimeProg03")->SetText(QStringLiteral("8:30"));
    // The acknowledgement names 0x0BC0 so that the next page, 0x0C00, is the one built from this
    // field; the 47 before it are skipped. Only this one acknowledgement was received, hence a
    // count of 1.
    EXPECT_THROW(MessageCaptureModuleMessage(Form(), "*CPEW0BC0\r"), EConvertError);
    EXPECT_TRUE(SentAfterAWhile().empty());
    EXPECT_TRUE(ChainMayStart(Link(Form())));
    const String status = LinkStatus(Form());
    EXPECT_TRUE(
        status.contains(QStringLiteral(": '8:30' may hold only the digits 0-9. Write "
                                       "stopped after 1 of 65 pages")))
        << status.toStdString();
    // The refused text stays in the field for the user to correct.
    EXPECT_EQ(Named<TEdit>("TimeProg03")->Text(), QStringLiteral("8:30"));
}

}  // namespace
