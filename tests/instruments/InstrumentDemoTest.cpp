// What a user sees: eight output switches in indicator mode in one group, whose OnClick
// toggles the clicked one as the main window's output handlers do, and a row of lamps in the
// same group. Clicks change the word, the clicked knobs and the matching lamps, nothing else.
#include "instruments/AbLED.h"
#include "instruments/AbSwitch.h"
#include "tests/instruments/InstrumentForm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class InstrumentDemoTest : public InstrumentForm {
protected:
    void SetUp() override {
        InstrumentForm::SetUp();
        form_->BeginLoading();
        for (int bit = 0; bit < 8; ++bit) {
            auto* sw = Place<TAbToggleSwitch>(10 + bit * 40, 10);
            sw->SetName(QString("Output%1").arg(bit + 1));
            sw->SetMode(mIndicator);
            sw->SetStatusBit(bit);
            sw->SetGroupIndex(1);
            sw->OnClick = [this, sw](TObject*) {
                ++clicks_[sw->StatusBit()];
                sw->SetChecked(!sw->Checked());
            };
            switches_.push_back(sw);
            auto* lamp = Place<TAbLED>(10 + bit * 40, 90);
            lamp->SetName(QString("Lamp%1").arg(bit + 1));
            lamp->SetBounds(10 + bit * 40, 90, 36, 40);
            lamp->SetLED_Position(lpTop);
            lamp->SetCaption(QString::number(bit + 1));
            lamp->SetStatusBit(bit);
            lamp->SetGroupIndex(1);
            lamps_.push_back(lamp);
        }
        form_->EndLoading();
        Show();
    }

    std::vector<TAbToggleSwitch*> switches_;
    std::vector<TAbLED*> lamps_;
    int clicks_[8] = {};
};

TEST_F(InstrumentDemoTest, ClicksOnSwitchesThreeAndEightGiveTheWord0x84) {
    std::vector<QImage> before;
    for (int i = 0; i < 8; ++i) {
        before.push_back(Render(switches_[i]));
        before.push_back(Render(lamps_[i]));
    }
    UiInput::Click(switches_[2], 12, 10);  // a click anywhere on an indicator switch
    UiInput::Click(switches_[7], 12, 45);
    UiInput::ProcessEvents();
    for (auto* sw : switches_) {
        EXPECT_EQ(sw->StatusInt(), 0x84);
    }
    EXPECT_EQ(lamps_[0]->StatusInt(), 0x84);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(clicks_[i], i == 2 || i == 7 ? 1 : 0) << i;
        const bool changed = i == 2 || i == 7;
        EXPECT_EQ(Render(switches_[i]) != before[2 * i], changed) << "switch " << i + 1;
        EXPECT_EQ(Render(lamps_[i]) != before[2 * i + 1], changed) << "lamp " << i + 1;
    }
    const TRect lamp = lamps_[2]->LampRect();
    EXPECT_TRUE(UiPixels::PixelIs(Render(lamps_[2]), lamp.Left + 8, lamp.Top + 8, clLime));
}

TEST_F(InstrumentDemoTest, SwitchModeFlipsOnAClickInTheKnobFreeHalfOnly) {
    TAbToggleSwitch* sw = switches_[0];
    sw->SetMode(mSwitch);
    sw->SetGroupIndex(0);
    int clicks = 0;
    sw->OnClick = [&](TObject*) { ++clicks; };
    UiInput::Click(sw, 12, 45);  // unchecked: the knob is in the lower half
    EXPECT_FALSE(sw->Checked());
    UiInput::Click(sw, 12, 10);
    EXPECT_TRUE(sw->Checked());
    EXPECT_EQ(clicks, 2) << "OnClick comes with every click";
}

}  // namespace
