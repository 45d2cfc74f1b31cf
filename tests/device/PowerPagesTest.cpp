// The power pages against the window: the defaults of page 2, full-width messages and the
// unsigned 16-bit fields that do not apply their MaxValue when decoded.
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

namespace {

// Compares the bytes of the two power pages with the controls of a live form. The first test looks
// at the encoded defaults. The others put a text into a control or bytes into a page, pass them
// through Encode and Decode, and check both the control and the next encoding, so a byte lost on
// the way shows as a difference.
class PowerPagesTest : public DeviceFormFixture {};

TEST_F(PowerPagesTest, DefaultsOfBothPages) {
    const ConfigPage first = Encode(0x0B80);
    EXPECT_EQ(At(first, 0, 32), PaddedText("Mains Power On", 32));
    EXPECT_EQ(At(first, 32, 32), PaddedText("Mains Power Off", 32));

    const ConfigPage second = Encode(0x0BC0);
    EXPECT_EQ(At(second, 0, 32), PaddedText("Battery Low/Faulty", 32));
    // These 18 bytes cover offsets 32 to 49 and the 14 of the next check 50 to 63, so the page is
    // compared to its end.
    EXPECT_PAGE_BYTES(second, 32, "07 07 07 10 00 10 00 01 00 01 01 16 FF FF FF FF FF FF");
    EXPECT_PAGE_BYTES(second, 50, "00 00 00 00 00 00 00 00 01 FF FF 00 00 00");
}

TEST_F(PowerPagesTest, MessageOfExactlyThirtyTwoCharacters) {
    const String full(32, u'M');
    Named<TAdvEdit>("ACOffMessage")->SetText(full + QStringLiteral("cut"));
    const ConfigPage page = Encode(0x0B80);
    // All 32 bytes hold text: a full field has no closing zero, and "cut" is dropped.
    EXPECT_EQ(At(page, 32, 32), std::vector<std::uint8_t>(32, 'M'));
    EXPECT_EQ(PageHexText(page).size(), 128);
    Decode(0x0B80, page);
    EXPECT_EQ(Named<TAdvEdit>("ACOffMessage")->Text(), full);
}

TEST_F(PowerPagesTest, SixteenBitFieldsDecodeUnsignedWithoutTheirLimit) {
    ConfigPage page = Encode(0x0BC0);
    const struct {
        std::uint8_t high, low;
        // High byte first: 0x75 x 256 + 0x31 = 29952 + 49 = 30001. Read as signed, FF FF would
        // give -1.
        double level;
    } cases[] = {{0x00, 0x00, 0}, {0xFF, 0xFF, 65535}, {0x75, 0x31, 30001}};
    for (const auto& c : cases) {
        page[42] = c.high;
        page[43] = c.low;
        Decode(0x0BC0, page);
        EXPECT_EQ(Named<TAbNumSpin>("BattFaultLevel")->Value(), c.level);
        EXPECT_EQ(Encode(0x0BC0), page) << c.level;
    }
    // 0xEA60 is 60000, above the signed 16-bit limit of 32767.
    page[38] = 0xEA;
    page[39] = 0x60;
    page[35] = 0xD3;  // bit 4 has no lamp and survives
    page[58] = 0x02;
    Decode(0x0BC0, page);
    EXPECT_EQ(Named<TAbNumSpin>("AC_On_Timer")->Value(), 60000);
    EXPECT_EQ(Named<TAbLED>("AC_On_Config")->StatusInt(), 0xD3);
    EXPECT_EQ(Named<TAbLED>("MonitorModeSecurity")->StatusInt(), 2);
    EXPECT_EQ(Encode(0x0BC0), page);
}

}  // namespace
