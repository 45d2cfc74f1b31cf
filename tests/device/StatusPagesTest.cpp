// The system and status pages against the window: the LCD lines' defaults and the indexes
// that have no byte or no item, the cut-off frequency, the custom-status contents and the
// input texts at their full width.
#include "edits/AdvEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

namespace {

class StatusPagesTest : public DeviceFormFixture {
protected:
    TComboBox* Lcd(int Screen, int Line) {
        return Named<TComboBox>(QStringLiteral("LCDScreen%1_L%2").arg(Screen).arg(Line));
    }
};

TEST_F(StatusPagesTest, SystemPageDefaults) {
    const ConfigPage page = Encode(0x0E00);
    EXPECT_EQ(At(page, 0, 10), PaddedText("40528", 10));
    EXPECT_EQ(At(page, 47, 10), PaddedText("40528", 10));
    EXPECT_PAGE_BYTES(page, 20, "00 01 02 03 04 05 06 07 08 09 0A 0B");
    EXPECT_PAGE_BYTES(page, 32, "1E 1F 20 21 22 23 24 25 26 27 28 29");
    EXPECT_PAGE_BYTES(page, 44, "00 28 00");
    EXPECT_PAGE_BYTES(page, 57, "2B 32 37 00 00 00 00");
}

TEST_F(StatusPagesTest, LcdIndexesWithoutAByteOrAnItem) {
    ConfigPage page = Encode(0x0E00);
    page[20] = 0x2E;
    Decode(0x0E00, page);
    EXPECT_EQ(Lcd(1, 1)->Text(), QStringLiteral("47-IMEI"));

    page[21] = 47;  // no such item: the list keeps its selection
    page[22] = 0xFF;
    Decode(0x0E00, page);
    EXPECT_EQ(Lcd(1, 2)->ItemIndex(), 1);
    EXPECT_EQ(Lcd(1, 3)->ItemIndex(), 2);

    // A list without a selection encodes its line's default item.
    Lcd(2, 3)->SetItemIndex(-1);
    Lcd(4, 6)->SetItemIndex(-1);
    const ConfigPage encoded = Encode(0x0E00);
    EXPECT_EQ(encoded[20 + 6 + 2], 8);
    EXPECT_EQ(encoded[20 + 18 + 5], 41);
}

TEST_F(StatusPagesTest, CutOffFrequencyLandsAsItsInteger) {
    Named<TAbNumSpin>("CuttFrequency")->SetValue(120);
    ConfigPage page = Encode(0x0E00);
    EXPECT_EQ(page[45], 0x78);
    for (const int hertz : {7, 40, 120}) {
        page[45] = std::uint8_t(hertz);
        Decode(0x0E00, page);
        EXPECT_EQ(Named<TAbNumSpin>("CuttFrequency")->ValueAsInt(), hertz);
        EXPECT_EQ(Encode(0x0E00), page);
    }
}

TEST_F(StatusPagesTest, CustomStatusPages) {
    ConfigPage page = Encode(0x0E40);
    EXPECT_EQ(At(page, 0, 10), PaddedText("status", 10));
    EXPECT_PAGE_BYTES(page, 40,
                      "FF 00 00 C0 00 FF 00 C0 00 00 9F E3 00 00 E0 FF 00 00 01 00 00 00 00 00");
    page[58] = 0xFE;  // C5: bits without a shown lamp survive
    page[61] = 0x44;  // ignored
    Decode(0x0E40, page);
    page[61] = 0;
    EXPECT_EQ(Encode(0x0E40), page);

    Named<TEdit>("I3OnText")->SetText(QStringLiteral("Pump Run"));
    ConfigPage on = Encode(0x0E80);
    EXPECT_EQ(At(on, 16, 8), TextBytes("Pump Run"));
    EXPECT_EQ(At(on, 24, 8), Bytes("49 6E 34 20 4F 6E 00 00"));
    EXPECT_EQ(At(Encode(0x0EC0), 56, 8), PaddedText("In8 Off", 8));
    Named<TEdit>("I3OnText")->SetText(String());
    Decode(0x0E80, on);
    EXPECT_EQ(Named<TEdit>("I3OnText")->Text(), QStringLiteral("Pump Run"));
}

}  // namespace
