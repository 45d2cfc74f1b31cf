// The page chains answer by answer: successor, progress, the edge addresses, the order of the
// bar and the requests at both ends, and the no-answer watch.
#include "comms/ChainWatch.h"
#include "comms/LinkIndicators.h"
#include "comms/PageChains.h"
#include "comms/ReplyDispatcher.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbCBitBt.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Edit.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

namespace {

std::string Hex4(int Address) {
    return IntToHex(Address, 4).toStdString();
}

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
    std::string ReadAnswer(int Address) {
        return ReadAnswer(Address, FindPageByAddress(Address)->Encode(Form()));
    }
    // Everything the port sent in answer, as frames without the password field and line end.
    std::vector<std::string> Sent() {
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
        peer_->Receive(0, std::chrono::milliseconds(50));
        return Sent();
    }
    PtyPeer* peer_ = nullptr;
};

TEST(ChainRules, SuccessorAndProgress) {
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

TEST_F(PageChainTest, ReadAnswersDecodeAndAskForTheSuccessor) {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        MessageCaptureModuleMessage(Form(), ReadAnswer(c.address));
        EXPECT_EQ(SentAfterAWhile(), c.sent);
        EXPECT_NEAR(ChainProgress(Form()), c.shown, 1e-4);
    }
}

TEST_F(PageChainTest, AReadAnswerDecodesItsPage) {
    auto* const number = Named<TAdvEdit>("CellNumber1");
    number->SetText(QStringLiteral("+27821234567"));
    const ConfigPage page = FindPageByAddress(0x0000)->Encode(Form());
    number->SetText(String());
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000, page));
    EXPECT_EQ(number->Text(), QStringLiteral("+27821234567"));
}

TEST_F(PageChainTest, AForeignAddressSetsTheBarAndEndsTheChain) {
    for (const char* marker : {"*CPER", "*CPEW"}) {
        SCOPED_TRACE(marker);
        MessageCaptureModuleMessage(Form(),
                                    marker + std::string("0020") + std::string(128, '0') + "\r");
        EXPECT_TRUE(SentAfterAWhile().empty());
        EXPECT_NEAR(ChainProgress(Form()), 0x20 / 35.84, 1e-4);
        EXPECT_FALSE(ChainProgressVisible(Form()));
    }
    EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(PageChainTest, WriteAcknowledgementsSendTheSuccessorEncodedNow) {
    const struct {
        int address;
        int next;
    } cases[] = {{0x0040, 0x0080}, {0x0FC0, 0x10C0}, {0x1000, 0x1040}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        MessageCaptureModuleMessage(Form(), "*CPEW" + Hex4(c.address) + "\r");
        const String digits = PageHexText(FindPageByAddress(c.next)->Encode(Form()));
        EXPECT_EQ(SentAfterAWhile(),
                  std::vector<std::string>{"*PCEW" + Hex4(c.next) + digits.toStdString()});
    }
}

TEST_F(PageChainTest, TheBarAtBothEndsOfAChain) {
    // Read: the first answer decodes, asks for the next page, then shows the bar and enables
    // the status request.
    std::vector<std::string> seen;
    auto* const status = Named<TAbColBitBtn>("StatusRequestButton");
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000));
    EXPECT_EQ(SentAfterAWhile(), std::vector<std::string>{"*PCER0040"});
    EXPECT_TRUE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 0);
    EXPECT_TRUE(status->Enabled());

    MessageCaptureModuleMessage(Form(), ReadAnswer(0x10C0));
    EXPECT_TRUE(SentAfterAWhile().empty());
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 100);
    EXPECT_TRUE(status->Visible());

    // Write: the bar goes to 0 and shows before the next page goes out.
    ShowChainProgress(Form(), 55);
    SetChainProgressVisible(Form(), false);
    MessageCaptureModuleMessage(Form(), "*CPEW0000\r");
    EXPECT_TRUE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 0);
    EXPECT_EQ(SentAfterAWhile().size(), 1u);

    MessageCaptureModuleMessage(Form(), "*CPEW10C0\r");
    EXPECT_TRUE(SentAfterAWhile().empty());
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_EQ(ChainProgress(Form()), 100);
}

TEST_F(PageChainTest, AChainWithoutAnswerEndsAfterFiveSeconds) {
    Click("Read_Button");
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000));
    clock_.Advance(kChainAnswerWaitMs - 1);
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0040));
    clock_.Advance(kChainAnswerWaitMs - 1);
    EXPECT_TRUE(ChainProgressVisible(Form())) << "each request restarts the wait";
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Command Status"));
    clock_.Advance(1);
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_EQ(LinkStatus(Form()), kNoAnswerText);
}

TEST_F(PageChainTest, AChainStoppedByAnErrorEndsFiveSecondsAfterItsLastRequest) {
    MessageCaptureModuleMessage(Form(), ReadAnswer(0x0000));
    clock_.Advance(1000);
    EXPECT_THROW(MessageCaptureModuleMessage(Form(), "*CPER0040GG\r"), EConvertError);
    clock_.Advance(kChainAnswerWaitMs - 1001);
    EXPECT_TRUE(ChainProgressVisible(Form()));
    clock_.Advance(1);
    EXPECT_FALSE(ChainProgressVisible(Form()));
    EXPECT_EQ(LinkStatus(Form()), kNoAnswerText);
}

TEST_F(PageChainTest, AnEmptyOctetStopsTheWriteBeforeAnythingIsSent) {
    Named<TEdit>("GPRS_ServerIP_Edit3")->SetText(String());
    Click("Program_Button");
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_TRUE(SentAfterAWhile().empty());
    clock_.Advance(kChainAnswerWaitMs);
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Command Status")) << "no chain started";
}

}  // namespace
