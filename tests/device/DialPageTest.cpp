// The dial page: the airtime request with its resets, the two dial spin edits limited to their
// ranges, and the hybrid-power thresholds.
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

namespace {

// Drives one 64-byte page between the form and its bytes. Encode reads the controls and may first
// rewrite overlong texts in them, so a call can change the window as well as return a page. Decode
// writes the controls, and the spin edits then limit what they are given. The tests usually start
// from an encoded page, patch bytes at fixed offsets, decode it and compare the controls or a
// second encoding.
constexpr int kDialPage = 0x10C0;
constexpr int kSecondsAt = 43;
constexpr int kRetriesAt = 44;

class DialPageTest : public DeviceFormFixture {};

TEST_F(DialPageTest, DefaultsEncodeAsTheWindowHoldsThem) {
    const ConfigPage page = Encode(kDialPage);
    EXPECT_PAGE_BYTES(page, 0, "FF FF");
    EXPECT_EQ(At(page, 2, 30), PaddedText("*101#", 30));
    EXPECT_EQ(At(page, 32, 10), PaddedText(" R", 10));
    // A space as the end character, then 0x14 = 20 seconds and 3 retries, both inside the ranges
    // of the spin edits.
    EXPECT_PAGE_BYTES(page, 42, "20 14 03");
    EXPECT_PAGE_BYTES(page, 45, "00 01 00 00");
    // The thresholds are 16-bit numbers, high byte first: 01 E0 is 480, 00 3C is 60 and 05 A0 is
    // 1440.
    EXPECT_PAGE_BYTES(page, 49, "01 E0 00 0A 01 E0 00 0A 00 3C 05 A0 00 00 00");
    Decode(kDialPage, page);
    EXPECT_EQ(Encode(kDialPage), page);
}

TEST_F(DialPageTest, DialTimeAndRetriesAreLimitedBothWays) {
    TAdvSpinEdit* const seconds = Named<TAdvSpinEdit>("DialSeconds");
    TAdvSpinEdit* const retries = Named<TAdvSpinEdit>("DialRetries");
    // Decoding writes the spin edit's value, which its range limits.
    const struct {
        int byte;
        const char* shown;
    } decoded[] = {{0, "10"}, {255, "60"}, {30, "30"}};
    // Bytes 0 and 255 fall outside 10 to 60 and are pulled to the nearer end, while 30 passes
    // unchanged.
    for (const auto& d : decoded) {
        ConfigPage page = Encode(kDialPage);
        page[kSecondsAt] = std::uint8_t(d.byte);
        Decode(kDialPage, page);
        EXPECT_EQ(seconds->Text(), d.shown) << d.byte;
    }
    // A text read unlimited (typed, not yet left) is encoded limited, never wrapped.
    const struct {
        const char* text;
        int byte;
    } encoded[] = {{"300", 60}, {"75", 60}, {"", 10}, {"abc", 10}, {"-5", 10}, {" 42 ", 42}};
    for (const auto& e : encoded) {
        // SetText leaves the text out of range, so the limiting must happen during encoding. Cut
        // to one byte, 300 would become 44; the page must hold 60. Empty or non-numeric text gives
        // the minimum, 10.
        seconds->SetText(e.text);
        EXPECT_EQ(Encode(kDialPage)[kSecondsAt], e.byte) << e.text;
    }
    retries->SetText("0");
    EXPECT_EQ(Encode(kDialPage)[kRetriesAt], 1);
    retries->SetText("11");
    EXPECT_EQ(Encode(kDialPage)[kRetriesAt], 10);
}

TEST_F(DialPageTest, OverlongAirtimeTextsAreResetInTheWindowBeforeEncoding) {
    ConfigPage page = Encode(kDialPage);
    for (int i = 0; i < 30; ++i) {
        page[2 + i] = 'U';
    }
    // Thirty characters fill the field's whole width in the page. Decoding accepts them, but the
    // next encoding resets the text, so such a page does not come back unchanged.
    Decode(kDialPage, page);
    TAdvEdit* const ussd = Named<TAdvEdit>("AirtimeUSSD");
    EXPECT_EQ(ussd->Text(), QString(30, u'U'));
    Named<TAdvEdit>("AirtimePrefix")->SetText(QStringLiteral("0123456789"));
    Named<TAdvEdit>("AirtimeEndChar")->SetText(QStringLiteral("##"));
    const ConfigPage encoded = Encode(kDialPage);
    EXPECT_EQ(ussd->Text(), QStringLiteral("*101#"));
    EXPECT_EQ(Named<TAdvEdit>("AirtimePrefix")->Text(), QStringLiteral("R"));
    EXPECT_EQ(Named<TAdvEdit>("AirtimeEndChar")->Text(), QStringLiteral(";"));
    EXPECT_EQ(At(encoded, 2, 30), PaddedText("*101#", 30));
    EXPECT_EQ(At(encoded, 32, 10), PaddedText("R", 10));
    EXPECT_PAGE_BYTES(encoded, 42, "3B");

    // Texts that fit stay as they are.
    Named<TAdvEdit>("AirtimePrefix")->SetText(QStringLiteral("012345678"));
    // Called only for its effect on the window. Nine characters survive, whereas the ten used
    // above, the prefix's full page width, cause a reset.
    Encode(kDialPage);
    EXPECT_EQ(Named<TAdvEdit>("AirtimePrefix")->Text(), QStringLiteral("012345678"));
}

TEST_F(DialPageTest, DecodedFieldsLandInTheWindow) {
    ConfigPage page = Encode(kDialPage);
    std::fill(page.begin() + 32, page.begin() + 43, 0);  // prefix and end character empty
    page[0] = 0x0F;
    page[45] = 1;
    page[46] = 2;
    page[48] = 0x80;
    // The same bytes are read by two rules: FF 38 is -200 in the signed voltage and current
    // limits, but 65336 in the unsigned charge times.
    const std::vector<std::uint8_t> hybrid = Bytes("FF 38 00 0B FF 38 00 0C FF 38 FF 38 01");
    std::copy(hybrid.begin(), hybrid.end(), page.begin() + 49);
    page[62] = 0xAA;  // ignored
    Decode(kDialPage, page);
    EXPECT_EQ(Named<TAdvEdit>("AirtimePrefix")->Text(), String());
    EXPECT_EQ(Named<TAdvEdit>("AirtimeEndChar")->Text(), String());
    EXPECT_EQ(Named<TAbLED>("USSDMatrix1")->StatusInt(), 0x0F);
    EXPECT_EQ(Named<TAbLED>("StopDialingStatus")->StatusInt(), 1);
    EXPECT_EQ(Named<TAbLED>("DialAlgoritm")->StatusInt(), 2);
    EXPECT_EQ(Named<TAbLED>("DialNumbers2")->StatusInt(), 0x80);
    EXPECT_EQ(Named<TAbNumSpin>("HybridVoltageLimit")->Value(), -200);
    EXPECT_EQ(Named<TAbNumSpin>("HybridCurrentLimit")->Value(), -200);
    EXPECT_EQ(Named<TAbNumSpin>("HybridVoltageTimeLimit")->ValueAsInt(), 11);
    EXPECT_EQ(Named<TAbNumSpin>("HybridCurrentTimeLimit")->ValueAsInt(), 12);
    EXPECT_EQ(Named<TAbNumSpin>("HybridChargeTimeMin")->ValueAsInt(), 65336);
    EXPECT_EQ(Named<TAbNumSpin>("HybridChargeTimeLimit")->ValueAsInt(), 65336);
    EXPECT_TRUE(Named<TAbLED>("EnableHybridFunctionality")->StatusInt() & 1);
    // Encoding writes zero here whatever was decoded, so the patched byte must be cleared before
    // the pages can match.
    page[62] = 0;
    EXPECT_EQ(Encode(kDialPage), page);
}

}  // namespace
