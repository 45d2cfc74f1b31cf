// Status bytes decoded into lamp groups: every lamp of the group follows, wherever it
// stands, and no other input's group moves.
#include "instruments/AbLED.h"
#include "tests/device/DeviceFormFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The page a lamp stands on, through the panels between.
String PageOf(const TControl* Lamp) {
    const TWinControl* parent = Lamp->Parent();
    while (!parent->Name().endsWith(QStringLiteral("_Tab"))) {
        parent = parent->Parent();
    }
    return parent->Name();
}

class GroupBytesTest : public DeviceFormFixture {
protected:
    // Decodes one byte at Offset into the page at Address, the rest as encoded now.
    void DecodeByte(int Address, int Offset, std::uint8_t Value) {
        ConfigPage page = Encode(Address);
        page[Offset] = Value;
        Decode(Address, page);
    }
    TAbLED* LampCaptioned(const String& Head, const String& Caption) {
        for (TAbLED* lamp : GroupLamps(Form(), Head)) {
            if (lamp->Caption() == Caption) {
                return lamp;
            }
        }
        ADD_FAILURE() << "no lamp " << Caption.toStdString();
        return nullptr;
    }
};

TEST_F(GroupBytesTest, CountingEdgeOfOneInputOnly) {
    DecodeByte(0x0500, 48, 0x02);
    EXPECT_EQ(Named<TAbLED>("Counter5Type")->StatusInt(), 2);
    EXPECT_TRUE(LampCaptioned("Counter5Type", "Count on Delayed Close")->Checked());
    EXPECT_FALSE(LampCaptioned("Counter5Type", "Count on Close")->Checked());
    for (const char* other : {"Counter1Type", "Counter4Type", "Counter6Type"}) {
        EXPECT_EQ(Named<TAbLED>(other)->StatusInt(), 1) << other;
    }
    EXPECT_EQ(Encode(0x0500)[48], 0x02);
}

TEST_F(GroupBytesTest, ThreeLampGroupOnEveryTab) {
    DecodeByte(0x0300, 41, 0x05);
    const std::vector<TAbLED*> lamps = GroupLamps(Form(), QStringLiteral("I3_On_Enable"));
    ASSERT_EQ(lamps.size(), 6u);  // the input's tab and the monitor-mode tab
    std::set<String> tabs;
    for (TAbLED* lamp : lamps) {
        tabs.insert(PageOf(lamp));
        EXPECT_EQ(lamp->Checked(), lamp->StatusBit() != 1)
            << lamp->Parent()->Name().toStdString() << " bit " << lamp->StatusBit();
    }
    EXPECT_EQ(tabs,
              (std::set<String>{QStringLiteral("Input3_Tab"), QStringLiteral("MonitorMode_Tab")}));
    EXPECT_EQ(Named<TAbLED>("I2_On_Enable")->StatusInt(), 255);
    EXPECT_EQ(Named<TAbLED>("I4_On_Enable")->StatusInt(), 255);
}

TEST_F(GroupBytesTest, OutputRowOfAnAnalogInput) {
    DecodeByte(0x02C0, 56, 0x05);
    EXPECT_TRUE(Named<TAbLED>("A2HAOutputs")->Checked());
    EXPECT_FALSE(Named<TAbLED>("A2HAOutputs_2")->Checked());
    EXPECT_TRUE(Named<TAbLED>("A2HAOutputs_3")->Checked());
    for (int k = 4; k <= 8; ++k) {
        EXPECT_FALSE(Named<TAbLED>(QStringLiteral("A2HAOutputs_%1").arg(k))->Checked()) << k;
    }
    EXPECT_EQ(Named<TAbLED>("A2HWOutputs")->StatusInt(), 0);
    EXPECT_EQ(Named<TAbLED>("A3HAOutputs")->StatusInt(), 0);
}

TEST_F(GroupBytesTest, OutputSwitchingRadio) {
    DecodeByte(0x02C0, 61, 0x02);
    EXPECT_TRUE(LampCaptioned("A2OutputType", "Switch Outputs AfterTrigger Time")->Checked());
    EXPECT_FALSE(LampCaptioned("A2OutputType", "Switch Outputs On trigger")->Checked());
}

TEST_F(GroupBytesTest, BitsWithoutLampsSurvive) {
    DecodeByte(0x0100, 42, 0x31);  // bits 4 and 5 have no lamp; bit 0's lamp is hidden
    EXPECT_EQ(Encode(0x0100)[42], 0x31);
    DecodeByte(0x0140, 47, 0xF8);
    EXPECT_EQ(Encode(0x0140)[47], 0xF8);
}

}  // namespace
