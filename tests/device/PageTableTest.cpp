// The table of the 68 pages: addresses, file lines, procedure names, and the layouts of the
// channel families filling their 64 bytes.
#include "device/ChannelPages.h"
#include "device/PageTable.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace {

// Checks the page table through its own lookups, with no form behind it. The order and numbering
// of the entries come first, then the lookup by name against the lookup by address, then the
// channel numbers and the field layouts. The tests share nothing but the table, so their order
// does not matter. Several checks dereference a lookup result directly and so need the address or
// name they use to be in the table.
TEST(PageTableTest, SixtyEightPagesInAddressOrder) {
    const auto& table = PageTable();
    int withCodec = 0;
    for (int k = 0; k < kPageCount; ++k) {
        EXPECT_EQ(table[k].address, k * 0x40);
        EXPECT_EQ(table[k].FileLine(), k + 2);
        EXPECT_FALSE(table[k].stem.isEmpty()) << k;
        withCodec += table[k].HasCodec() ? 1 : 0;
    }
    // 8 phone-book, 16 input, 20 analog, 6 output, 2 power, 4 scheduler, 4 GPRS, 1 system,
    // 3 status, 3 reserved and the dial page
    EXPECT_EQ(withCodec, 68);
}

TEST(PageTableTest, NamesAndAddressesFindEachOther) {
    const struct {
        const char* name;
        int address;
    } cases[] = {
        {"EncodeCellNumbers1To4Page", 0x0000},
        {"DecodeCellNumbers13To16Page", 0x00C0},
        {"EncodeInput1OnPage", 0x0100},
        {"EncodeInput3OnPage", 0x0300},
        {"DecodeInput8OffPage", 0x0840},
        {"EncodeAnalog1Page1", 0x0180},
        {"DecodeAnalog8Page2", 0x08C0},
        {"EncodeNames5To8Page", 0x0940},
        {"EncodeOutputs7And8Page", 0x0AC0},
        {"DecodeOutModePage", 0x0B40},
        {"EncodePowerPage2", 0x0BC0},
        {"EncodeSchedulerPage4", 0x0CC0},
        {"EncodeGprsPage1", 0x0D00},
        {"EncodeSystemPage", 0x0E00},
        {"DecodeStatusPage3", 0x0EC0},
        {"EncodeAnalog9Page1", 0x0F00},
        {"DecodeAnalog10Page2", 0x0FC0},
        {"EncodeReservedPage3", 0x1080},
        {"EncodeDialPage", 0x10C0},
    };
    for (const auto& c : cases) {
        const PageEntry* const entry = FindPageByName(QString::fromUtf8(c.name));
        // Stops the test here, because the next check dereferences the entry.
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->address, c.address) << c.name;
        // Compares pointers: both lookups must lead to the same table element, not to an equal
        // copy.
        EXPECT_EQ(FindPageByAddress(c.address), entry);
    }
    EXPECT_EQ(FindPageByName(QStringLiteral("EncodeInput9OnPage")), nullptr);
    // One page before the table, the first address after it (68 x 0x40 = 0x1100), and an address
    // inside the page at 0x0100: only the start of a page is found.
    for (const int address : {-0x40, 0x1100, 0x0101}) {
        EXPECT_EQ(FindPageByAddress(address), nullptr) << address;
    }
}

TEST(PageTableTest, ChannelsOfTheFamilies) {
    EXPECT_EQ(FindPageByAddress(0x0300)->channel, 3);
    EXPECT_EQ(FindPageByAddress(0x0F80)->channel, 10);
    // On the phone-book pages the channel is the group of four: numbers 13 to 16 are group 4.
    EXPECT_EQ(FindPageByAddress(0x00C0)->channel, 4);
    EXPECT_EQ(FindPageByAddress(0x09C0)->channel, 4);
    EXPECT_EQ(FindPageByName(QStringLiteral("DecodeAnalog8Page2"))->channel, 8);
}

TEST(PageTableTest, LayoutsFillTheirPagesAndNameTheirChannel) {
    // A layout that does not make 64 bytes raises when built; the offsets follow each other.
    for (const PageEntry& entry : PageTable()) {
        const PageLayout layout = entry.Layout();
        EXPECT_EQ(layout.empty(), !entry.HasCodec()) << entry.stem.toStdString();
        int end = 0;
        for (const PageField& field : layout) {
            EXPECT_EQ(field.offset, end) << entry.stem.toStdString();
            end += field.width;
        }
    }
    EXPECT_EQ(FindPageByAddress(0x0300)->Layout()[0].control, QStringLiteral("SMSOnTextI3"));
    EXPECT_EQ(NamesLayout(4)[3].control, QStringLiteral("Cellname16"));
    // Group 2 starts at number (2 - 1) x 4 + 1 = 5.
    EXPECT_EQ(CellNumbersLayout(2)[0].control, QStringLiteral("CellNumber5"));
    EXPECT_EQ(FindPageByAddress(0x0FC0)->Layout()[0].control, QStringLiteral("A10HLText"));
    EXPECT_EQ(AnalogPage1Layout(10).back().offset, 63);
}

}  // namespace
