/*
 * Tests the lamp control and its TLED part: where the lamp sits, which sizes it accepts, what it
 * draws, and when it redraws or blinks. Geometry is read from LampRect and DrawnSize, while
 * colours are sampled from pictures at points derived from LampRect. Lamps in one group share a
 * status word, and CountingLamp shows which of them react to a write. Blinking is driven by the
 * fake clock, with one picture for each phase.
 */
#include "instruments/AbFlashT.h"
#include "instruments/AbLED.h"
#include "tests/instruments/InstrumentForm.h"

#include <gtest/gtest.h>

#include <vector>

using UiPixels::PixelIs;

namespace {

// Counts the lamp-only redraws the status model asks for.
class CountingLamp : public TAbLED {
public:
    using TAbLED::TAbLED;
    int statusRedraws = 0;

protected:
    // Counts first and then passes the call on, so the lamp still does its own work.
    void StatusChanged() override {
        ++statusRedraws;
        TAbLED::StatusChanged();
    }
};

class LampTest : public InstrumentForm {};

TEST_F(LampTest, LampSitsBesideAboveOrBelowItsCaption) {
    auto* lamp = Place<TAbLED>(10, 10);
    lamp->SetBounds(10, 10, 80, 40);
    // The lamp is 13 x 13 in an 80 x 40 control. Centring rounds up: (40 - 13) / 2 = 13.5 gives 14
    // and (80 - 13) / 2 = 33.5 gives 34.
    const struct {
        TLEDPos position;
        TRect rect;
    } cases[] = {
        {lpLeft, Bounds(0, 14, 13, 13)},
        {lpRight, Bounds(67, 14, 13, 13)},
        {lpTop, Bounds(34, 0, 13, 13)},
        {lpBottom, Bounds(34, 27, 13, 13)},
    };
    for (const auto& c : cases) {
        lamp->SetLED_Position(c.position);
        EXPECT_EQ(lamp->LampRect(), c.rect) << c.position;
    }
}

TEST_F(LampTest, SizesOutsideTheRangeAreIgnoredAndRoundLampsAreSquare) {
    TLED led;
    // Both values are dropped, not moved to the nearest limit, so the width keeps its default of
    // 13.
    led.SetWidth(100);
    led.SetWidth(3);
    EXPECT_EQ(led.Width(), 13);
    led.SetHeight(20);
    // A round lamp is drawn as a square of its larger side. The stored width stays 13 and shows
    // again once the shape is a rectangle.
    EXPECT_EQ(led.DrawnSize().cx, 20);
    EXPECT_EQ(led.DrawnSize().cy, 20);
    led.SetShape(sRectangle);
    EXPECT_EQ(led.DrawnSize().cx, 13);
}

TEST_F(LampTest, RenderedLampAndTwoLineCaption) {
    auto* lamp = Place<TAbLED>(10, 10);
    lamp->SetBounds(10, 10, 90, 44);
    lamp->SetCaption("Enable|Mode");
    lamp->SetMode(mSwitch);
    Show();
    QImage off = Render(lamp);
    const TRect r = lamp->LampRect();
    const TPoint c = RectCenter(r);
    EXPECT_TRUE(PixelIs(off, c.X, c.Y, clBtnFace));
    EXPECT_TRUE(PixelIs(off, r.Left, c.Y, clBtnShadow)) << "outline";
    lamp->SetChecked(true);
    const QImage on = Render(lamp);
    EXPECT_TRUE(PixelIs(on, c.X + 2, c.Y + 2, clLime));
    // The caption's two lines lie above and below the lamp's middle, right of the lamp.
    int above = 0;
    int below = 0;
    for (int y = 0; y < on.height(); ++y) {
        // Starts 5 pixels right of the lamp so that its outline is not counted as caption ink.
        for (int x = r.Right + 5; x < on.width(); ++x) {
            if (UiPixels::ColorsNear(UiPixels::PixelAt(on, x, y), clBlack, 90)) {
                ++(y < c.Y ? above : below);
            }
        }
    }
    EXPECT_GT(above, 10);
    EXPECT_GT(below, 10);
}

TEST_F(LampTest, GroupWriteRedrawsOnlyTheLampsWhoseBitChanged) {
    std::vector<CountingLamp*> lamps;
    for (int bit = 0; bit < 4; ++bit) {
        auto* lamp = Place<CountingLamp>(10, 10 + bit * 35);
        lamp->SetStatusBit(bit);
        lamp->SetGroupIndex(2);
        lamps.push_back(lamp);
    }
    lamps[0]->SetStatusInt(0b0101);
    for (CountingLamp* lamp : lamps) {
        // The first write also caused redraws; only those of the second are to be counted.
        lamp->statusRedraws = 0;
    }
    // From 0101 to 0110 only bits 0 and 1 change. The write goes through the lamp of bit 3, which
    // shows that the writer itself is not redrawn without need.
    lamps[3]->SetStatusInt(0b0110);
    EXPECT_EQ(lamps[0]->statusRedraws, 1);
    EXPECT_EQ(lamps[1]->statusRedraws, 1);
    EXPECT_EQ(lamps[2]->statusRedraws, 0);
    EXPECT_EQ(lamps[3]->statusRedraws, 0);
}

TEST_F(LampTest, FlashingLampAlternatesAndSettlesOnStop) {
    auto* lamp = Place<TAbLED>(10, 10);
    Show();
    lamp->SetChecked(true);
    lamp->SetFrequency(ff1Hz);
    lamp->SetFlashing(true);
    TPoint c = RectCenter(lamp->LampRect());
    c.X += 2;  // off the highlight arc
    c.Y += 2;
    std::vector<TColor> seen;
    for (int phase = 0; phase < 4; ++phase) {
        // 32 ticks of 16 ms, 512 ms, are half a 1 Hz blink, so each picture falls in the opposite
        // phase to the one before.
        clock_.Advance(16 * 32);
        seen.push_back(UiPixels::PixelAt(Render(lamp), c.X, c.Y));
    }
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], seen[i - 1]) << i;
        // clBtnFace is a system colour and must be resolved to RGB before it can equal a pixel.
        EXPECT_TRUE(seen[i] == clLime || seen[i] == TColor(ColorToRGB(clBtnFace)));
    }
    lamp->SetFlashing(false);
    EXPECT_TRUE(PixelIs(Render(lamp), c.X, c.Y, clLime));
    // Stopping the flashing also takes the lamp off the timer's client list, though it is still
    // checked.
    EXPECT_EQ(FlashClientCount(), 0);
}

TEST_F(LampTest, CaptionFollowsTheName) {
    auto* lamp = Place<TAbLED>(0, 0);
    lamp->SetName("Output1Lamp");
    EXPECT_EQ(lamp->Caption(), "Output1Lamp");
    lamp->SetCaption("Out 1");
    // A caption that was set to something other than the name is kept when the name changes.
    lamp->SetName("Lamp1");
    EXPECT_EQ(lamp->Caption(), "Out 1");
}

}  // namespace
