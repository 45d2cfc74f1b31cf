// The phone-book, digital-input and analog-input pages against the window: the pages the
// defaults give, byte for byte, and the edge cases of each layout in both directions.
#include "edits/AdvEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

namespace {

class ChannelPagesTest : public DeviceFormFixture {};

// A page of zeros with Bytes at Offset.
ConfigPage PageWith(int Offset, const std::vector<std::uint8_t>& Bytes) {
    ConfigPage page{};
    // The range is not checked here, so Offset plus the size of Bytes must stay within the page.
    std::copy(Bytes.begin(), Bytes.end(), page.begin() + Offset);
    return page;
}

// A slot is 16 bytes: a length byte, then 15 bytes of text padded with zeros. "+2782" has 5
// characters and gives 05, its five codes and ten zeros. The second number fills its slot exactly
// (15, or 0F). The third has 18 characters and loses its last three, so both slots hold the same
// bytes.
TEST_F(ChannelPagesTest, PhoneBookSlots) {
    Named<TAdvEdit>("CellNumber1")->SetText(QStringLiteral("+2782"));
    Named<TAdvEdit>("CellNumber2")->SetText(QStringLiteral("+27821234567890"));
    // Longer than the slot, as a country-code substitution may make it: 15 characters only.
    Named<TAdvEdit>("CellNumber3")->SetText(QStringLiteral("+27821234567890123"));
    const ConfigPage page = Encode(0x0000);
    EXPECT_PAGE_BYTES(page, 0, "05 2B 32 37 38 32 00 00 00 00 00 00 00 00 00 00");
    EXPECT_PAGE_BYTES(page, 16, "0F 2B 32 37 38 32 31 32 33 34 35 36 37 38 39 30");
    EXPECT_PAGE_BYTES(page, 32, "0F 2B 32 37 38 32 31 32 33 34 35 36 37 38 39 30");
    EXPECT_PAGE_BYTES(page, 48, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F(ChannelPagesTest, PhoneBookDecodeReadsTheTextNotTheLengthByte) {
    // The length byte claims 5 although seven characters follow. Reading by the length would give
    // "Charl".
    std::vector<std::uint8_t> first = Bytes("05");
    const std::vector<std::uint8_t> seven = TextBytes("Charlie");
    first.insert(first.end(), seven.begin(), seven.end());
    ConfigPage page = PageWith(0, first);
    page[16] = 9;  // slot 1: all NULs whatever its length byte says
    // Written at 33, just past the length byte of the slot at 32. The NUL after "AB" ends the
    // text, so "CD" is dropped on decoding.
    const std::vector<std::uint8_t> inner = Bytes("41 42 00 43 44");
    std::copy(inner.begin(), inner.end(), page.begin() + 33);
    // Old text in the field shows that an empty slot clears it rather than leaving it alone.
    Named<TAdvEdit>("Cellname6")->SetText(QStringLiteral("Old"));
    Decode(0x0940, page);
    EXPECT_EQ(Named<TAdvEdit>("Cellname5")->Text(), QStringLiteral("Charlie"));
    EXPECT_EQ(Named<TAdvEdit>("Cellname6")->Text(), String());
    EXPECT_EQ(Named<TAdvEdit>("Cellname7")->Text(), QStringLiteral("AB"));
    // Encoding computes the length afresh from the decoded text, so the 05 put in above comes back
    // as 07.
    EXPECT_PAGE_BYTES(Encode(0x0940), 0, "07 43 68 61 72 6C 69 65 00");
    EXPECT_PAGE_BYTES(Encode(0x0940), 32, "02 41 42 00 00");
}

TEST_F(ChannelPagesTest, InputThreeDefaults) {
    const ConfigPage on = Encode(0x0300);
    std::vector<std::uint8_t> text = TextBytes("Input 3 On");
    // The text field spans bytes 0 to 40, and the rest of it after the text is zeros.
    text.resize(41, 0);
    EXPECT_EQ(At(on, 0, 41), text);
    EXPECT_PAGE_BYTES(on, 41, "FF 10 00 01 FF FF 00 01 00 01 00 00");
    EXPECT_PAGE_BYTES(on, 53, "43 6F 75 6E 74 73 00 64 00 64 00");
    const ConfigPage off = Encode(0x0340);
    text = TextBytes("Input 3 Off");
    text.resize(41, 0);
    EXPECT_EQ(At(off, 0, 41), text);
    EXPECT_PAGE_BYTES(off, 41, "07 00 00 01 FF FF 00 00 00 01 00 00");
    EXPECT_PAGE_BYTES(off, 53, "48 6F 75 72 73 00 64 64 00 00 00");
}

TEST_F(ChannelPagesTest, InputValuesBothWays) {
    // Forty characters fill bytes 0 to 39, which leaves byte 40 for the closing NUL checked below.
    Named<TAdvEdit>("SMSOnTextI2")->SetText(QString(40, u'x'));
    Named<TAbNumSpin>("On_Timer_DI_2")->SetValue(60000);
    Named<TAbNumSpin>("Counter2Multiplier")->SetValue(-2.5);
    Named<TEdit>("Counter2Unit")->SetText(QStringLiteral("Litres"));
    ConfigPage on = Encode(0x0200);
    EXPECT_PAGE_BYTES(on, 39, "78 00");
    // 60000 is EA60, beyond a signed 16-bit value, so reading it back as 60000 also shows that the
    // timer is unsigned.
    EXPECT_PAGE_BYTES(on, 43, "EA 60");
    // The multiplier is a signed 32-bit number in 65536ths, high byte first: -2.5 * 65536 =
    // -163840, which is FFFD8000. The unit's text starts right after it, at byte 53.
    EXPECT_PAGE_BYTES(on, 49, "FF FD 80 00 4C 69 74 72 65 73 00 64 00 64");
    // The fresh form has lost the values set above, so what is read below can come from the
    // decoded page alone.
    Rebuild();
    Decode(0x0200, on);
    EXPECT_EQ(Named<TAbNumSpin>("On_Timer_DI_2")->Value(), 60000);
    EXPECT_EQ(Named<TAbNumSpin>("Counter2Multiplier")->Value(), -2.5);
    EXPECT_EQ(Named<TEdit>("Counter2Unit")->Text(), QStringLiteral("Litres"));
    EXPECT_EQ(Encode(0x0200), on);

    // The hour meter's counts travel as their low byte.
    Named<TAdvEdit>("HM2SMSCount")->SetIntValue(300);
    const ConfigPage off = Encode(0x0240);
    // 300 is 012C, and the single byte keeps 2C, which decodes as 44.
    EXPECT_PAGE_BYTES(off, 59, "2C 64");
    Decode(0x0240, off);
    EXPECT_EQ(Named<TAdvEdit>("HM2SMSCount")->IntValue(), 44);
}

TEST_F(ChannelPagesTest, AnalogFiveDefaults) {
    const ConfigPage page = Encode(0x0580);
    // Bytes 17 and 18, FF E0, are the low alarm limit of -32. The unit "DegC" starts at byte 27
    // and the description at byte 37, where the next check takes over.
    EXPECT_PAGE_BYTES(page, 0,
                      "00 00 00 10 00 00 00 00 00 00 10 01 E0 01 C0 00 10 FF E0 "
                      "00 0A 00 05 00 05 00 0A 44 65 67 43 00 00 10 00 01 00");
    std::vector<std::uint8_t> description = TextBytes("Analog5:");
    description.resize(27, 0);  // 18 NULs, then byte 63
    EXPECT_EQ(At(page, 37, 27), description);
}

// The same two bytes, FF E0, go into a signed and an unsigned field: the limit reads them as -32,
// the trigger time as 65504.
TEST_F(ChannelPagesTest, AnalogSignedAndUnsignedFields) {
    ConfigPage page = Encode(0x0580);
    page[17] = 0xFF;  // low alarm limit
    page[18] = 0xE0;
    page[19] = 0xFF;  // high alarm trigger time
    page[20] = 0xE0;
    Decode(0x0580, page);
    EXPECT_EQ(Named<TAbNumSpin>("A5LALimit")->Value(), -32);
    // The field stores its maximum with the limit options off, so the decoded value is kept.
    EXPECT_EQ(Named<TAbNumSpin>("A5HATimer")->Value(), 65504);
}

TEST_F(ChannelPagesTest, AnalogTextWidths) {
    Named<TAdvEdit>("A7_Description")->SetText(QString(25, u'd'));
    Named<TAdvEdit>("A7_Unit")->SetText(QStringLiteral("Bar"));
    Named<TAdvEdit>("A7NOMText")->SetText(QStringLiteral("Normal"));
    ConfigPage one = Encode(0x0780);
    // The unit has five bytes, the last kept for a NUL: "Bar" leaves two zeros, and "Pascal" is
    // cut to "Pasc" further down.
    EXPECT_PAGE_BYTES(one, 27, "42 61 72 00 00");
    // The 25 characters of the description run from byte 37 to byte 61, so the last "d" is
    // followed by two zeros at the page's end.
    EXPECT_PAGE_BYTES(one, 61, "64 00 00");
    // Wider than the field (set by the program; the edit limits only what is typed): cut.
    Named<TAdvEdit>("A7_Unit")->SetText(QStringLiteral("Pascal"));
    EXPECT_PAGE_BYTES(Encode(0x0780), 27, "50 61 73 63 00");
    EXPECT_PAGE_BYTES(Encode(0x07C0), 40, "4E 6F 72 6D 61 6C 00 00 00 00");
    ConfigPage two = Encode(0x07C0);
    // Blanking the ten bytes of the text in an otherwise valid page must empty the field, which
    // still holds "Normal".
    std::fill(two.begin() + 40, two.begin() + 50, 0);
    Decode(0x07C0, two);
    EXPECT_EQ(Named<TAdvEdit>("A7NOMText")->Text(), String());
}

TEST_F(ChannelPagesTest, HugeValuesKeepTheirLowBits) {
    TAbNumSpin* const multiplier = Named<TAbNumSpin>("Analog1Multiplier");
    multiplier->SetValue(1e12);
    // Had the control limited the value, the byte checks below would no longer test an overflow.
    ASSERT_EQ(multiplier->Value(), 1e12);
    TAbNumSpin* const hysteresis = Named<TAbNumSpin>("Analog1Hysterese");
    hysteresis->SetOptions(0);
    hysteresis->SetEditBase(ebFloat);
    hysteresis->SetValue(1e12);
    ASSERT_EQ(hysteresis->Value(), 1e12);
    const ConfigPage page = Encode(0x0180);
    // 1e12 is E8D4A51000 in hexadecimal. Scaled by 65536 it gains four zero digits, and the low 32
    // bits are 10000000. The hysteresis is not scaled, so its low 16 bits are 1000.
    EXPECT_PAGE_BYTES(page, 1, "10 00 00 00");
    EXPECT_PAGE_BYTES(page, 9, "10 00");
}

}  // namespace
