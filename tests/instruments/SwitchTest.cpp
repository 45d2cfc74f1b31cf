/*
 * Drives a toggle switch on a test form and checks which presses change it, how its bounds turn
 * with its orientation and which colours it paints. Each test places its own switch. The tests
 * that click or render show the form first, and the drawing test samples points relative to
 * SwitchRect, before and after changing the state.
 */
#include "instruments/AbSwitch.h"
#include "tests/instruments/InstrumentForm.h"

#include <gtest/gtest.h>

using UiPixels::PixelIs;

namespace {

class SwitchTest : public InstrumentForm {};

// Which half a left press must land in to switch: the one without the knob.
TEST_F(SwitchTest, PressSwitchesOnlyInTheKnobFreeHalf) {
    const struct {
        TBtnOrientation orientation;
        bool checked;
        bool swap;
        int x, y;
        bool switches;
    } cases[] = {
        {boVertical, true, false, 12, 10, false},  // knob above
        {boVertical, true, false, 12, 45, true},
        {boVertical, false, false, 12, 45, false},  // knob below
        {boVertical, false, false, 12, 10, true},
        {boVertical, true, true, 12, 10, true},      // swapped: knob below
        {boHorizontal, true, false, 10, 12, false},  // knob left
        {boHorizontal, true, false, 45, 12, true},
        {boHorizontal, false, false, 10, 12, true},
    };
    auto* sw = Place<TAbToggleSwitch>(10, 10);
    Show();
    for (const auto& c : cases) {
        // One switch serves all the cases, so each pass sets all three properties again and no
        // case depends on the one before. The point x = 45 fits only the horizontal switch, which
        // is 57 wide.
        sw->SetOrientation(c.orientation);
        sw->SetSwapGraphic(c.swap);
        sw->SetChecked(c.checked);
        int downs = 0;
        sw->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
        UiInput::Click(sw, c.x, c.y);
        // The inequality acts as an exclusive or: a press that switches flips the state, any other
        // leaves it. The first case gives true != false, still checked; the second gives true !=
        // true, now off.
        EXPECT_EQ(sw->Checked(), c.checked != c.switches) << c.x << "," << c.y;
        EXPECT_EQ(downs, c.switches ? 1 : 0) << "no OnMouseDown in the knob half";
    }
}

TEST_F(SwitchTest, OrientationTurnsTheBounds) {
    auto* sw = Place<TAbToggleSwitch>(10, 10);
    EXPECT_EQ(sw->Width(), 25);
    EXPECT_EQ(sw->Height(), 57);
    sw->SetOrientation(boHorizontal);
    EXPECT_EQ(sw->Width(), 57);
    EXPECT_EQ(sw->Height(), 25);
    sw->SetOrientation(boVertical);
    EXPECT_EQ(sw->Width(), 25);
    EXPECT_EQ(sw->Height(), 57);
}

TEST_F(SwitchTest, KnobAndTrackFollowTheState) {
    auto* sw = Place<TAbToggleSwitch>(10, 10);
    sw->SetChecked(true);
    Show();
    const TRect r = sw->SwitchRect();
    const QImage on = Render(sw);
    // Knob above (face colour), green track below, with the text "1" in it.
    const TRect upper(r.Left, r.Top, r.Right, r.Top + r.Height() / 2);
    EXPECT_GT(UiPixels::CountPixels(on, upper, clBtnFace), 20);
    EXPECT_EQ(UiPixels::CountPixels(on, upper, clLime), 0);
    EXPECT_TRUE(PixelIs(on, r.Left + 1, r.Bottom - 2, clLime));
    EXPECT_GT(UiPixels::CountPixels(on, TRect(r.Left, r.Top + r.Height() / 2, r.Right, r.Bottom),
                                    clBlack),
              3);
    sw->SetChecked(false);
    const QImage off = Render(sw);
    // The knob now covers the lower half, so the track colour is sampled near the upper left
    // corner instead.
    EXPECT_TRUE(PixelIs(off, r.Left + 1, r.Top + 2, clRed));
    EXPECT_FALSE(PixelIs(off, r.Left + 1, r.Bottom - 2, clRed));
    // Swapped graphics move the knob but keep the colour of the state.
    sw->SetSwapGraphic(true);
    const QImage swapped = Render(sw);
    EXPECT_TRUE(PixelIs(swapped, r.Left + 1, r.Bottom - 2, clRed));
}

}  // namespace
