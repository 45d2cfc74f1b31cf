// The output pages against the window: the pair page the defaults give, pulse times at their
// limit, the function and mode pages' status bytes and texts, byte for byte both ways.
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

namespace {

// Drives the output pages through the window's controls in both directions. Encode turns the
// window's present settings into the bytes of the page at an address, and Decode puts a page's
// bytes into the controls. What a test sets or decodes stays in the window for its later steps, so
// their order counts.
class OutputPagesTest : public DeviceFormFixture {};

TEST_F(OutputPagesTest, PairPagesOfTheDefaults) {
    const struct {
        int address;
        int first;
        const char* pulse;  // the second output's pulse time
    } cases[] = {{0x0A00, 1, "00 01"}, {0x0A40, 3, "00 01"}, {0x0AC0, 7, "00 28"}};
    for (const auto& c : cases) {
        const ConfigPage page = Encode(c.address);
        for (const int k : {c.first, c.first + 1}) {
            // An output takes half the page: two bytes of pulse time, then three texts of ten.
            // Output 4, on the page whose first is 3, starts at (4 - 3) * 32 = 32.
            const int base = (k - c.first) * 32;
            SCOPED_TRACE(k);
            const std::string n = std::to_string(k);
            EXPECT_EQ(At(page, base + 2, 10), PaddedText(("Out" + n + "On").c_str(), 10));
            EXPECT_EQ(At(page, base + 12, 10), PaddedText(("Out" + n + "Off").c_str(), 10));
            EXPECT_EQ(At(page, base + 22, 10), PaddedText(("Out" + n + "Pulse").c_str(), 10));
        }
        EXPECT_PAGE_BYTES(page, 0, "00 01");
        EXPECT_PAGE_BYTES(page, 32, c.pulse);
    }
}

TEST_F(OutputPagesTest, PulseTimeAtItsLimitBothWays) {
    Named<TAbNumSpin>("Timer_O2")->SetValue(60000);
    ConfigPage page = Encode(0x0A00);
    EXPECT_PAGE_BYTES(page, 32, "EA 60");
    // Output 1 still has its default of 1, so the 60000 read below can only come from Decode. EA
    // 60 has to be read unsigned: signed it would be -5536.
    page[0] = 0xEA;
    page[1] = 0x60;
    Decode(0x0A00, page);
    EXPECT_EQ(Named<TAbNumSpin>("Timer_O1")->Value(), 60000);
}

TEST_F(OutputPagesTest, FunctionPageBytesPerOutput) {
    const ConfigPage defaults = Encode(0x0B00);
    EXPECT_PAGE_BYTES(defaults, 0, "01 01 01 01 01 01 01 01 05 05 05 05 05 05 05 05");
    EXPECT_PAGE_BYTES(defaults, 16, "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01");
    EXPECT_PAGE_BYTES(defaults, 32, "01 01 01 01 01 01 01 01");
    for (int i = 40; i < 56; ++i) {
        EXPECT_EQ(defaults[i], 0xFF) << i;
    }
    EXPECT_PAGE_BYTES(defaults, 56, "01 01 01 01 01 01 01 01");

    ConfigPage page = defaults;
    page[2] = 0x04;
    Decode(0x0B00, page);
    EXPECT_EQ(Named<TAbLED>("SelectFunction_O3")->StatusInt(), 4);
    EXPECT_EQ(Named<TAbLED>("SelectFunction_O2")->StatusInt(), 1);
    EXPECT_EQ(Named<TAbLED>("SelectFunction_O4")->StatusInt(), 1);

    // Output 5's masks are the bytes at 48 and 49: phone-book entry 9 alone.
    Named<TAbLED>("ControlMatrix_1_O5")->SetStatusInt(0);
    Named<TAbLED>("ControlMatrix_2_O5")->SetStatusInt(1);
    // Output n has its masks at 40 + 2 * (n - 1). Starting at 46 takes in those of outputs 4 and
    // 6, which must keep FF.
    EXPECT_PAGE_BYTES(Encode(0x0B00), 46, "FF FF 00 01 FF FF");
}

TEST_F(OutputPagesTest, ModePageTextsAndMode) {
    const ConfigPage defaults = Encode(0x0B40);
    EXPECT_PAGE_BYTES(defaults, 0, "01 01 01 01 01 01 01 01 00 00");
    EXPECT_EQ(At(defaults, 32, 10), PaddedText("MonOn", 10));
    EXPECT_EQ(At(defaults, 42, 10), PaddedText("MonOff", 10));
    EXPECT_EQ(At(defaults, 52, 10), PaddedText("MonSleep", 10));
    EXPECT_PAGE_BYTES(defaults, 62, "01 00");

    for (const char* name : {"MonitorModeNText", "MonitorModeAText", "MonitorModeBText"}) {
        Named<TAdvEdit>(name)->SetText(String());
    }
    EXPECT_EQ(At(Encode(0x0B40), 32, 30), std::vector<std::uint8_t>(30, 0));

    // This copy dates from before the texts were emptied, so decoding it must bring them back for
    // the last comparison to hold.
    ConfigPage page = defaults;
    page[8 + 6] = 0x81;  // output 7 follows inputs 1 and 8 in mode N
    page[24] = 0x02;     // output 1 follows input 2 in mode B
    page[62] = 0x04;
    page[63] = 0x55;  // ignored
    Decode(0x0B40, page);
    EXPECT_EQ(Named<TAbLED>("ModeNIOFollow_O7")->StatusInt(), 0x81);
    EXPECT_EQ(Named<TAbLED>("ModeBIOFollow_O1")->StatusInt(), 0x02);
    EXPECT_EQ(Named<TAbLED>("ModeSelection")->StatusInt(), 4);
    // Encode writes 0 here whatever was decoded, so the byte is cleared before whole pages are
    // compared.
    page[63] = 0;
    EXPECT_EQ(Encode(0x0B40), page);
}

}  // namespace
