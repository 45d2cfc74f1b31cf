// The scheduler pages against the window: the programs the defaults give, the encoder's
// resets of malformed fields (in the window as in the page), packed digits both ways, and the
// settings page with its 32-bit hour-meter limits.
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

namespace {

class SchedulerPagesTest : public DeviceFormFixture {};

TEST_F(SchedulerPagesTest, EveryDefaultProgram) {
    for (const int address : {0x0C00, 0x0C40, 0x0C80}) {
        const ConfigPage page = Encode(address);
        for (int j = 0; j < 8; ++j) {
            EXPECT_PAGE_BYTES(page, 8 * j, "77 77 77 7F 08 00 41 4E");
        }
    }
}

TEST_F(SchedulerPagesTest, MalformedFieldsAreResetInTheWindowAndThePage) {
    const struct {
        const char* control;
        const char* text;
        int address;
        int offset;
        const char* bytes;
        const char* shown;
    } cases[] = {
        {"DateProg01", "2406", 0x0C00, 0, "77 77 77", "777777"},
        {"DateProg02", "1A0315", 0x0C00, 8, "11 03 15", "1A0315"},
        {"TimeProg03", "0830", 0x0C00, 20, "08 30", "0830"},
        {"TimeProg19", "123", 0x0C80, 20, "08 00", "0800"},
        {"TimeProg20", "12345", 0x0C80, 28, "08 00", "0800"},
        {"CommandProg24", "FP", 0x0C80, 62, "46 50", "FP"},
        {"CommandProg09", "X", 0x0C40, 6, "41 4E", "AN"},
    };
    for (const auto& c : cases) {
        Named<TEdit>(c.control)->SetText(QString::fromUtf8(c.text));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_PAGE_BYTES(Encode(c.address), c.offset, c.bytes);
        EXPECT_EQ(Named<TEdit>(c.control)->Text(), QString::fromUtf8(c.shown));
    }
    // Each field's own length decides: program 19's date and command stay.
    EXPECT_PAGE_BYTES(Encode(0x0C80), 16, "77 77 77 7F 08 00 41 4E");
}

TEST_F(SchedulerPagesTest, DecodedDigitsAreNotValidated) {
    ConfigPage page = Encode(0x0C40);
    const std::vector<std::uint8_t> program = Bytes("3B 12 14 85 23 59 46 50");
    std::copy(program.begin(), program.end(), page.begin() + 8);
    const std::vector<std::uint8_t> packed = Bytes("11 03 15");
    std::copy(packed.begin(), packed.end(), page.begin());
    Decode(0x0C40, page);
    EXPECT_EQ(Named<TEdit>("DateProg10")->Text(), QStringLiteral("3B1214"));
    EXPECT_EQ(Named<TAbLED>("Enable_Days_Prog10")->StatusInt(), 0x85);
    EXPECT_EQ(Named<TEdit>("TimeProg10")->Text(), QStringLiteral("2359"));
    EXPECT_EQ(Named<TEdit>("CommandProg10")->Text(), QStringLiteral("FP"));
    EXPECT_EQ(Named<TEdit>("DateProg09")->Text(), QStringLiteral("110315"));
    // "B" gives its low 4 bits back: 3B becomes 32 on the next encoding.
    page[8] = 0x32;
    EXPECT_EQ(Encode(0x0C40), page);
}

TEST_F(SchedulerPagesTest, SettingsPageAndHourMeterLimits) {
    ConfigPage page = Encode(0x0CC0);
    EXPECT_PAGE_BYTES(page, 0, "01 02 58 FF FF FF FF FF FF 00 00 03 E8");
    EXPECT_PAGE_BYTES(page, 37, "00 00 03 E8 00 0A 01 00");

    Named<TAbNumSpin>("HM3Limit")->SetValue(1000000);
    EXPECT_PAGE_BYTES(Encode(0x0CC0), 17, "00 0F 42 40");

    // Each integer decoder lands its value, also one equal to the text the field shows.
    const struct {
        const char* control;
        int offset;
        const char* bytes;
        int value;
    } cases[] = {
        {"HM1Limit", 9, "00 0F 42 40", 1000000}, {"HM8Limit", 37, "00 00 03 E8", 1000},
        {"HM2Limit", 13, "00 00 00 07", 7},      {"SDPretriggerTime", 42, "3C", 60},
        {"SDPretriggerTime", 42, "0A", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const std::vector<std::uint8_t> bytes = Bytes(c.bytes);
        std::copy(bytes.begin(), bytes.end(), page.begin() + c.offset);
        Decode(0x0CC0, page);
        EXPECT_EQ(Named<TAbNumSpin>(c.control)->ValueAsInt(), c.value);
        EXPECT_EQ(Encode(0x0CC0), page);
    }
}

}  // namespace
