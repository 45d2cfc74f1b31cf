// The SMS code table, the page texts of sends and answers, and the launchers: the rule and its
// examples, the reserved pages, the log texts and their exceptions, one launcher per code, and
// the window's launcher components with their captions and handlers.
#include "comms/CommsHandlers.h"
#include "comms/SmsCodeTable.h"
#include "comms/SmsLaunchers.h"
#include "comms/SmsPageTexts.h"
#include "platform/ui/Menus.h"
#include "tests/comms/LauncherComponents.h"
#include "tests/comms/LinkFormFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The rule splits an address into its high byte and the quarter of 0x40 within it, counted from 1.
// Below 0x0A00 the program code is high byte times 10 plus quarter, so 0x0140 gives 1 * 10 + 2 =
// 12. From 0x0A00 on the factor is 100, so 0x10C0 gives 16 * 100 + 4 = 1604. The request code adds
// 100 in the low range and 10000 in the high one: 112 and 11604.
TEST(SmsCodeTable, CodesFollowThePageRule) {
    const struct {
        int address;
        int program;
        int request;
    } examples[] = {{0x0000, 1, 101},      {0x0140, 12, 112},     {0x09C0, 94, 194},
                    {0x0A00, 1001, 11001}, {0x0E00, 1401, 11401}, {0x10C0, 1604, 11604},
                    {0x0880, 83, 183},     {0x0FC0, 1504, 11504}};
    for (const auto& example : examples) {
        SCOPED_TRACE(example.address);
        EXPECT_EQ(ProgramCodeOf(example.address), example.program);
        EXPECT_EQ(RequestCodeOf(example.address), example.request);
        // The table must agree with the rule in the other direction as well: the program code and
        // the request code both lead back to the page they were computed from.
        for (const int code : {example.program, example.request}) {
            const SmsCodeEntry* const entry = FindSmsCode(code);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->address, example.address);
        }
    }
    // Addresses that get no code: the three pages 0x1000 to 0x1080, 0x0020 because it is not a
    // multiple of 0x40, 0x1100 past the last page 0x10C0, and a negative address.
    for (const int address : {0x1000, 0x1040, 0x1080, 0x0020, 0x1100, -0x40}) {
        EXPECT_FALSE(ProgramCodeOf(address)) << address;
        EXPECT_FALSE(RequestCodeOf(address)) << address;
    }
    // 1601 to 1603 are what the rule would give for the three refused pages, and 11601 and 11603
    // are their requests. 105 would be a fifth quarter of page 0x0000, and 20004 is one past the
    // last GPRS code.
    for (const int code : {0, 1601, 1602, 1603, 11601, 11603, 20004, 105}) {
        EXPECT_EQ(FindSmsCode(code), nullptr) << code;
    }
}

// The total follows from the pages: high bytes 0x00 to 0x10 with four quarters each make 68, less
// the three refused ones 65. Each page has a write and a request, which makes 130, and four GPRS
// codes bring it to 134.
TEST(SmsCodeTable, HoldsOneHundredAndThirtyFourDistinctCodes) {
    // The set drops repeated codes, so it reaches the table's own size just when no code occurs
    // twice.
    std::set<int> codes;
    int writes = 0, requests = 0;
    for (const SmsCodeEntry& entry : SMSCodeTable()) {
        codes.insert(entry.code);
        // The comparison adds 0 or 1, which makes this a count of the entries of that kind.
        writes += entry.kind == SmsBodyKind::PageWrite;
        requests += entry.kind == SmsBodyKind::PageRequest;
    }
    EXPECT_EQ(SMSCodeTable().size(), 134u);
    EXPECT_EQ(codes.size(), 134u);
    EXPECT_EQ(writes, 65);
    EXPECT_EQ(requests, 65);
    // The GPRS codes belong to no page. Their address is -1, which cannot be mistaken for page
    // 0x0000.
    for (const int gprs : {20000, 20001, 20002, 20003}) {
        EXPECT_EQ(FindSmsCode(gprs)->address, -1);
    }
}

// The text is four hex digits in which a letter from the high byte is lower case and the C of the
// low byte is upper case: 0x0AC0 becomes "0aC0". The comparison is case-sensitive, so plain upper
// or lower case formatting would fail here.
TEST(SmsCodeTable, PageAddressTextsMixCases) {
    const std::pair<int, const char*> texts[] = {
        {0x0000, "0000"}, {0x0140, "0140"}, {0x09C0, "09C0"}, {0x0A40, "0a40"},
        {0x0AC0, "0aC0"}, {0x0E00, "0e00"}, {0x0FC0, "0fC0"}, {0x10C0, "10C0"}};
    for (const auto& [address, text] : texts) {
        EXPECT_EQ(SmsPageAddressText(address), QString::fromLatin1(text)) << address;
    }
}

// Samples from the code families, where the memo and the panel get the same text. The wording is
// not uniform: code 91 reads as an already finished write, and the output pages say "Config" for
// the request 11004 but not for the write 1002.
TEST(SmsCodeTable, LogTextsByFamily) {
    const struct {
        int code;
        const char* memo;
    } families[] = {
        {1, "Program Cellphone Numbers 1-4 SMS Send"},
        {104, "Request Cellphone Numbers 13-16 SMS Send"},
        {11, "Program Input1 On via SMS"},
        {152, "Request Input5 Off via SMS"},
        {23, "Program Analog 2 Page1 via SMS"},
        {184, "Request Analog 8 Page2 via SMS"},
        {91, "Names 1-4 Programmed successfully"},
        {194, "Request Names 13-16 via SMS"},
        {1002, "Program Output 3 and 4 via SMS"},
        {11004, "Request Output 7 and 8 Config via SMS"},
        {1101, "Program Out Follow Config Page1 via SMS"},
        {11102, "Request Out Follow and Mode Config Page2 via SMS"},
        {1104, "Program Power Config Page2 via SMS"},
        {11103, "Request Power Config Page1 via SMS"},
        {1203, "Program Schedular Config Page3 via SMS"},
        {11304, "Request GPRS Config Page4 via SMS"},
        {1401, "Program System Config LCD and High Speed Counter Page via SMS"},
        {11401, "Request System Config LCD and High Speed Counter Page via SMS"},
        {1404, "Program Status Config Page3 via SMS"},
        {11502, "Request Analog 9 Page2 via SMS"},
        {11503, "Request Analog 10 Page1 via SMS"},
        {1604, "Program Schedular Config Page5 via SMS"},
        {11604, "Request Schedular Config Page5 via SMS"},
        {20000, "Send PGPRS1 via SMS"},
        {20001, "Send PGPRS2 via SMS"},
        {20002, "Send Enable GPRS via SMS"},
        {20003, "Send Disable GPRS via SMS"},
    };
    for (const auto& family : families) {
        const SmsCodeEntry* const entry = FindSmsCode(family.code);
        ASSERT_NE(entry, nullptr) << family.code;
        EXPECT_EQ(entry->memoText, QString::fromLatin1(family.memo)) << family.code;
        // Comparing the two texts with each other is enough, since the memo text has just been
        // checked against the literal.
        EXPECT_EQ(entry->panelText, entry->memoText) << family.code;
    }
}

// These codes have an additional or a misplaced "On" in one of their texts. For 74 it stands in
// the panel text, for 84 in both, and for the other eleven in the memo text alone. Neighbours such
// as 11502 keep the family wording, so the exceptions cannot be derived from the page.
TEST(SmsCodeTable, ThirteenCodesLogOtherTexts) {
    const struct {
        int code;
        const char* memo;
        const char* panel;
    } exceptions[] = {
        {63, "Program Analog 6 Page1 On via SMS", "Program Analog 6 Page1 via SMS"},
        {64, "Program Analog 6 Page2 On via SMS", "Program Analog 6 Page2 via SMS"},
        {74, "Program Analog 7 Page2 via SMS", "Program Analog 7 Page2 On via SMS"},
        {83, "Program Analog 8 Page1 On via SMS", "Program Analog 8 Page1 via SMS"},
        {84, "Program Analog 8 Page2 On via SMS", "Program Analog 8 Page2 On via SMS"},
        {163, "Request Analog 6 Page1 On via SMS", "Request Analog 6 Page1 via SMS"},
        {164, "Request Analog 6 Page2 On via SMS", "Request Analog 6 Page2 via SMS"},
        {173, "Request Analog 7 Page1 On via SMS", "Request Analog 7 Page1 via SMS"},
        {174, "Request Analog 7 Page2 On via SMS", "Request Analog 7 Page2 via SMS"},
        {1501, "Program Analog 9 Page1 On via SMS", "Program Analog 9 Page1 via SMS"},
        {1502, "Program Analog 9 Page2 On via SMS", "Program Analog 9 Page2 via SMS"},
        {1503, "Program Analog 10 Page1 On via SMS", "Program Analog 10 Page1 via SMS"},
        {1504, "Program Analog 10 Page2 On via SMS", "Program Analog 10 Page2 via SMS"},
    };
    // Counting over the whole table catches a code that starts to differ without being listed
    // above; the loop after it checks the listed texts themselves.
    int differing = 0;
    for (const SmsCodeEntry& entry : SMSCodeTable()) {
        differing += entry.memoText != entry.panelText;
    }
    EXPECT_EQ(differing, 12) << "code 84 differs from its family in both texts alike";
    for (const auto& exception : exceptions) {
        const SmsCodeEntry* const entry = FindSmsCode(exception.code);
        EXPECT_EQ(entry->memoText, QString::fromLatin1(exception.memo)) << exception.code;
        EXPECT_EQ(entry->panelText, QString::fromLatin1(exception.panel)) << exception.code;
    }
}

// A page has one text for a completed write and one for received settings, and the two may number
// the same page differently. 0x0E40 is "Status Config Page 1" when programmed but "Status 2" when
// received, and 0x0B40 is received as "Page 11 - 40", the high byte in decimal and the low byte in
// hex.
TEST(SmsPageTexts, AnswerTextsByFamily) {
    const struct {
        int address;
        const char* programmed;
        const char* received;
    } pages[] = {
        {0x0000, "Cellphone Numbers 1-4 Programmed successfully", "Cellphone Numbers 1-4 Received"},
        {0x00C0, "Cellphone Numbers 13-16 Programmed successfully",
         "Cellphone Numbers 13-16 Received"},
        {0x0540, "Input5 Off Page Programmed successfully", "Input5 Off Config Received"},
        {0x0800, "Input8 On Page Programmed successfully", "Input8 On Config Received"},
        {0x0580, "Analog5 Page1 Programmed successfully", "Analog5 Page1 Config Received"},
        {0x08C0, "Analog8 Page2 Programmed successfully", "Analog8 Page2 Config Received"},
        {0x0980, "Names 9-12 Programmed successfully", "Names 9-12 Received"},
        {0x0A40, "Output 3 and 4 Programmed successfully", "Output 3 & 4 Received"},
        {0x0B00, "Output follow Page 1 Programmed successfully", "Page 11 - 0 Received"},
        {0x0B40, "Output follow and Mode Page 2 Programmed successfully", "Page 11 - 40 Received"},
        {0x0B80, "Power Page 1 Programmed successfully", "AC Messages Received"},
        {0x0BC0, "Power Page 2 Programmed successfully", "Battery Messages Received"},
        {0x0CC0, "Schedular Page 4 Programmed successfully", "Schedular 4 Messages Received"},
        {0x0D40, "GPRS Page 2 Programmed successfully", "GPRS 2 Messages Received"},
        {0x0E00, "LCD High Speed Counter and other Programmed successfully",
         "Status 1 Messages Received"},
        {0x0E40, "Status Config Page 1 Programmed successfully", "Status 2 Messages Received"},
        {0x0EC0, "Status Config Page 3 Programmed successfully", "Status 4 Messages Received"},
        {0x0F00, "", ""},
        {0x0FC0, "", ""},
        {0x10C0, "Schedular Page 5 Programmed successfully", "Schedular 5 Messages Received"},
    };
    // Pages 0x0F00 and 0x0FC0 are known pages with empty texts. They must still return a value,
    // unlike the addresses after the loop, which return none.
    for (const auto& page : pages) {
        const auto texts = SmsPageTextsOf(page.address);
        // The assertion ends the test before an empty result would be dereferenced in the next
        // lines.
        ASSERT_TRUE(texts) << page.address;
        EXPECT_EQ(texts->programmed, QString::fromLatin1(page.programmed)) << page.address;
        EXPECT_EQ(texts->received, QString::fromLatin1(page.received)) << page.address;
    }
    EXPECT_FALSE(SmsPageTextsOf(0x1000));
    EXPECT_FALSE(SmsPageTextsOf(0x0020));
}

// The launchers must cover the code table completely. 134 distinct codes, each of them found in a
// table of 134 codes, leave no code without a launcher.
TEST(SmsLaunchers, OneLauncherForEachCode) {
    std::set<int> codes;
    std::set<QString> handlers;
    for (const SmsLauncher& launcher : SmsLaunchers()) {
        codes.insert(launcher.code);
        handlers.insert(launcher.handler);
        EXPECT_NE(FindSmsCode(launcher.code), nullptr) << launcher.handler.toStdString();
    }
    EXPECT_EQ(codes.size(), 134u);
    EXPECT_EQ(handlers.size(), 134u);
    // Returns the code of the first launcher with this handler name, or 0 when there is none. The
    // table has no code 0, so an unknown name cannot match an expected value.
    const auto codeOf = [](const char* Handler) {
        for (const SmsLauncher& launcher : SmsLaunchers()) {
            if (launcher.handler == QLatin1String(Handler)) {
                return launcher.code;
            }
        }
        return 0;
    };
    // The numbers in the handler names do not follow the codes: Button67Click writes page 0x0A00
    // while Button66Click requests it. The names are compared letter by letter, so their odd
    // spellings have to stay.
    EXPECT_EQ(codeOf("Button2Click"), 11);
    EXPECT_EQ(codeOf("Button16Click"), 111);
    EXPECT_EQ(codeOf("Button67Click"), 1001);
    EXPECT_EQ(codeOf("Button66Click"), 11001);
    EXPECT_EQ(codeOf("SMSCellNumbers9131Click"), 3);
    EXPECT_EQ(codeOf("RequeistCellNumbers9121Click"), 103);
    EXPECT_EQ(codeOf("Button90Click"), 1604);
    EXPECT_EQ(codeOf("Button115Click"), 20003);
}

// Eight launchers, the write and the request of each names page, have a click line; it must stay
// empty for the others. The requests say "Get" here, whereas the log text of code 194 says
// "Request".
TEST(SmsLaunchers, OnlyTheNameItemsNoteTheirClick) {
    std::vector<std::pair<QString, QString>> lines;
    for (const SmsLauncher& launcher : SmsLaunchers()) {
        if (!launcher.clickLine.isEmpty()) {
            lines.emplace_back(launcher.handler, launcher.clickLine);
        }
    }
    const std::vector<std::pair<QString, QString>> expected = {
        {"SMSNames141Click", "Program Names 1-4 via SMS"},
        {"RequestNames141Click", "Get Names 1-4 via SMS"},
        {"SMSNames581Click", "Program Names 5-8 via SMS"},
        {"RequestNames581Click", "Get Names 5-8 via SMS"},
        {"SMSNames9121Click", "Program Names 9-12 via SMS"},
        {"RequestNames9121Click", "Get Names 9-12 via SMS"},
        {"SMSNames13161Click", "Program Names 13-16 via SMS"},
        {"RequestNames13161Click", "Get Names 13-16 via SMS"},
    };
    // Comparing vectors checks the order too: the launcher list goes page by page, with the write
    // before the request.
    EXPECT_EQ(lines, expected);
}

// The form as the program builds it, without the tests' stand-ins.
class LauncherFormTest : public MainFormFixture {};

// Compares the built form with the expected component list in three respects: the caption, the
// OnClick binding, and whether the comms registration supplies the bound handler.
TEST_F(LauncherFormTest, TheFormsLauncherComponentsCarryTheirCaptionsAndHandlers) {
    BuildForm(ProgramRegistrations());
    // A fresh table filled by RegisterCommsHandlers alone, so a handler that is found below comes
    // from that registration and not from another one of the program.
    HandlerTable handlers;
    RegisterCommsHandlers(handlers);
    int present = 0;
    for (const LauncherComponent& launcher : LauncherComponents()) {
        const String name = QString::fromLatin1(launcher.component);
        TComponent* const component = form_->FindComponent(name);
        // The pages that do not hold theirs yet are checked when they join the form.
        if (component == nullptr) {
            continue;
        }
        ++present;
        SCOPED_TRACE(launcher.component);
        // Menu items and controls are looked up as different types, so the flag in the list
        // decides which one is asked for the caption.
        const String caption = launcher.menuItem ? form_->Control<TMenuItem>(name)->Caption()
                                                 : form_->Control<TControl>(name)->Caption();
        EXPECT_EQ(caption, QString::fromLatin1(launcher.caption));
        // The search needs the whole binding, component, event and handler together; the right
        // handler on another component does not count.
        const EventBinding click{name, QStringLiteral("OnClick"),
                                 QString::fromLatin1(launcher.handler)};
        EXPECT_NE(std::find(form_->Bindings().begin(), form_->Bindings().end(), click),
                  form_->Bindings().end());
        EXPECT_NE(handlers.Find<TNotifyEvent>(click.handler), nullptr);
    }
    // The phone book's sixteen menu items and the input pages' thirty-two buttons at least.
    EXPECT_GE(present, 48);
    // Other handlers may be missing here without failing the test; a launcher's handler may not.
    for (const EventBinding& missing : missingHandlers_) {
        for (const LauncherComponent& launcher : LauncherComponents()) {
            EXPECT_NE(missing.handler, QLatin1String(launcher.handler));
        }
    }
}

}  // namespace
