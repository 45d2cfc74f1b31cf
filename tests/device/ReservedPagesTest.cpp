// The reserved pages: 128 "0" digits whatever the window holds, and nothing taken in.
#include "edits/AdvEdit.h"
#include "tests/device/DeviceFormFixture.h"

#include <gtest/gtest.h>

namespace {

// Encodes each reserved address, decodes a page full of 0xA5 into it and encodes it again.
class ReservedPagesTest : public DeviceFormFixture {};

TEST_F(ReservedPagesTest, ZerosOutNothingIn) {
    ConfigPage busy;
    busy.fill(0xA5);
    for (const int address : {0x1000, 0x1040, 0x1080}) {
        SCOPED_TRACE(address);
        Named<TAdvEdit>("Sitename")->SetText(QStringLiteral("SN:Other;"));
        EXPECT_EQ(PageHexText(Encode(address)), QString(128, u'0'));
        // The page at 0x0DC0 carries the site name set above, so it would show a decode that wrote
        // to that control.
        const ConfigPage before = Encode(0x0DC0);
        Decode(address, busy);
        EXPECT_EQ(Encode(0x0DC0), before);
        EXPECT_EQ(PageHexText(Encode(address)), QString(128, u'0'));
    }
}

}  // namespace
