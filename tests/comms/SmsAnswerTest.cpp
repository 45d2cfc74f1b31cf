// The device's SMS answers through the reply dispatcher: the "+CMT:" header and the body that
// follows it; page answers decoded and logged by page, free text logged with its sender, and
// bodies whose address or page data is not whole refused before anything changes.
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/ReplyDispatcher.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/Exception.h"
#include "platform/ui/Memo.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

// Hands lines straight to the reply dispatcher, with no port or simulator in between. A header
// stores the sender and sets SMSBodyFollows, and the next line is then read as the body. An
// accepted body clears the flag, while a refused one leaves it set, so the following line is tried
// as the body. Page answers are built by encoding the form's own settings, so their expected
// content follows the page encoder. Results are read from the log, the status bar and the form's
// fields.
const AnsiString kHeader = "\r\n+CMT: \"+27820000061\",,\"15/07/05,09:03:07+08\"\r";

class SmsAnswerTest : public LinkFormFixture {
protected:
    void Line(const AnsiString& Text) { MessageCaptureModuleMessage(Form(), Text); }
    // A header, then Body as its body line.
    void Answer(const AnsiString& Body) {
        // The order matters: the second line is read as a body only because the header has set
        // SMSBodyFollows.
        Line(kHeader);
        Line(Body);
    }
    // The page of Address with the window's settings, then the window set back as it was.
    AnsiString PageDigitsWith(int Address, const std::function<void()>& Change) {
        // Address must be one the page table holds. Change should touch only settings of that
        // page, since only that page is put back. Restoring it matters: otherwise the window would
        // already show the new values, and a test could not tell whether the answer was decoded.
        const PageEntry* const entry = FindPageByAddress(Address);
        const ConfigPage before = entry->Encode(Form());
        Change();
        const String digits = PageHexText(entry->Encode(Form()));
        entry->Decode(Form(), before);
        return digits.toStdString();
    }
    TAbNumSpin* HighAlarm8() { return Named<TAbNumSpin>("A8HALimit"); }
};

TEST_F(SmsAnswerTest, ARequestedPageIsDecodedAndLogged) {
    const AnsiString page = PageDigitsWith(0x0880, [&] { HighAlarm8()->SetValue(1234); });
    // Makes sure the window was set back, so that the 1234 below can only come from the answer.
    ASSERT_NE(HighAlarm8()->Value(), 1234);
    Answer("REQ:0880MEM:" + page + ";\r");
    EXPECT_EQ(HighAlarm8()->Value(), 1234);
    EXPECT_EQ(Logged(), QStringList{"Analog8 Page1 Config Received"});
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Analog8 Page1 Config Received"));
    EXPECT_FALSE(Link(Form()).SMSBodyFollows);
}

TEST_F(SmsAnswerTest, AnalogNineAndTenAreDecodedWithoutALogLine) {
    auto* const normal = Named<TAdvEdit>("A9NOMText");
    const AnsiString page =
        PageDigitsWith(0x0F40, [&] { normal->SetText(QStringLiteral("Fine")); });
    // A known text in the status bar, so that "nothing written" can be told from the same text
    // written again.
    ShowLinkStatus(Form(), QStringLiteral("before"));
    Answer("REQ:0F40MEM:" + page + ";\r");
    EXPECT_EQ(normal->Text(), QStringLiteral("Fine"));
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("before"));
}

TEST_F(SmsAnswerTest, AProgrammedPageIsLoggedButNotApplied) {
    const AnsiString page = PageDigitsWith(0x0880, [&] { HighAlarm8()->SetValue(1234); });
    // The page in the answer carries 1234, so a PRG answer that was applied by mistake would
    // change this value.
    const double before = HighAlarm8()->Value();
    Answer("PRG:0880MEM:" + page + ";\r");
    EXPECT_EQ(HighAlarm8()->Value(), before);
    EXPECT_EQ(Logged(), QStringList{"Analog8 Page1 Programmed successfully"});
    EXPECT_EQ(LinkStatus(Form()), QStringLiteral("Analog8 Page1 Programmed successfully"));
}

TEST_F(SmsAnswerTest, PagesWithoutTextsOrOutsideTheImageAreConsumedQuietly) {
    // 128 hex digits are the 64 bytes of one whole page, so these bodies are well formed and it is
    // the address alone that decides.
    const AnsiString zeros(128, '0');
    const String status = LinkStatus(Form());
    // 0F00 and 1000 are pages that have no log text. 0020 is not the start of a 64-byte page, and
    // 1100 lies just past page 10C0. Each body must still clear the flag, or the next ordinary
    // line would be taken for a body.
    for (const AnsiString& body :
         {"PRG:0F00MEM:" + zeros + ";\r", "PRG:1000MEM:" + zeros + ";\r",
          "PRG:0020MEM:" + zeros + ";\r", "REQ:0020MEM:" + zeros + ";\r",
          "PRG:1100MEM:" + zeros + ";\r", "REQ:1100MEM:" + zeros + ";\r"}) {
        SCOPED_TRACE(body.substr(0, 8));
        Answer(body);
        EXPECT_FALSE(Link(Form()).SMSBodyFollows);
    }
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(LinkStatus(Form()), status);
}

TEST_F(SmsAnswerTest, FreeTextIsLoggedWithItsSender) {
    Answer("GPRS enabled\r");
    // The memo breaks its line at the CR the body keeps.
    EXPECT_EQ(Logged(), (QStringList{"From:+27820000061", "SMS Message:GPRS enabled", ""}));
    EXPECT_EQ(Link(Form()).SMSSenderNumber, QStringLiteral("+27820000061"));
}

TEST_F(SmsAnswerTest, ASecondHeaderIsTheFirstOnesBodyAndAHeaderItself) {
    Line(kHeader);
    // This line plays both parts: it is logged as the first sender's message, then replaces the
    // stored sender and sets the flag for a body of its own.
    Line("\r\n+CMT: \"+27829999999\",,\"15/07/05,09:03:09+08\"\r");
    EXPECT_TRUE(Link(Form()).SMSBodyFollows);
    EXPECT_EQ(Link(Form()).SMSSenderNumber, QStringLiteral("+27829999999"));
    Line("Date/Time set\r");
    const QStringList logged = Logged();
    // Guards the index and the last-three slice below. The lines in between depend on how the memo
    // breaks the header's text and are not checked.
    ASSERT_GE(logged.size(), 4);
    EXPECT_EQ(logged.first(), QStringLiteral("From:+27820000061"));
    // The logged text begins with the header's own CR LF, so nothing follows the colon on this
    // line.
    EXPECT_EQ(logged[1], QStringLiteral("SMS Message:"));
    EXPECT_EQ(logged.mid(logged.size() - 3),
              (QStringList{"From:+27829999999", "SMS Message:Date/Time set", ""}));
    EXPECT_FALSE(Link(Form()).SMSBodyFollows);
}

TEST_F(SmsAnswerTest, AHeaderWithoutAQuotedNumberLeavesTheSenderEmpty) {
    // The sender is taken from between quotes. Without them it is empty, but the header still
    // counts and the next line is its body.
    Line("\r\n+CMT: +27820000061\r");
    Line("hello\r");
    EXPECT_EQ(Logged(), (QStringList{"From:", "SMS Message:hello", ""}));
}

TEST_F(SmsAnswerTest, ABodyWithoutAWholePageIsRefusedAndTheNextLineIsTheBody) {
    const AnsiString zeros(128, '0');
    // In the empty-field case the semicolon ends the data at once, so the 128 digits after it do
    // not count.
    const AnsiString bad[] = {
        "REQ:0880\r",                                    // no page data
        "REQ:0880MEM:" + zeros.substr(0, 127) + ";\r",   // one digit short
        "PRG:0880MEM:" + zeros.substr(0, 100) + "\r",    // short and unterminated
        "REQ:0880MEM:;" + zeros + ";\r",                 // empty field
        "REQ:0880MEM:" + zeros.substr(0, 127) + "G;\r",  // a bad digit
        "PRG:0Z80MEM:" + zeros + ";\r",                  // a bad address digit
        "REQ:08\r",                                      // address cut short
    };
    const double before = HighAlarm8()->Value();
    // One header serves the whole list, because no refused body uses it up.
    Line(kHeader);
    for (const AnsiString& body : bad) {
        SCOPED_TRACE(body.substr(0, 20));
        // Caught by hand instead of with EXPECT_THROW, so that the message can be checked too.
        try {
            Line(body);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("No Hex-Number"));
        }
        EXPECT_TRUE(Link(Form()).SMSBodyFollows);
    }
    EXPECT_EQ(HighAlarm8()->Value(), before);
    EXPECT_TRUE(Logged().isEmpty());
    // With nothing changed, this is the window's current page, whole and valid. It is accepted
    // without a new header, which shows that the first one was still waiting.
    Line("REQ:0880MEM:" + PageDigitsWith(0x0880, [] {}) + ";\r");
    EXPECT_EQ(Logged(), QStringList{"Analog8 Page1 Config Received"});
}

}  // namespace
