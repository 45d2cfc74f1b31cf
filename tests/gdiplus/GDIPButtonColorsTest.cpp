// The face painter's colour helpers: HSV both ways, the hue of greys, the error text,
// brightening with clamping and system colours, the pressed face colour.
#include "gdiplus/GDIPButton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the colour helpers as plain functions, with no drawing surface involved. Hue is in
// degrees, saturation runs from 0 to 1 and value keeps the 0 to 255 scale of the channels. A grey
// carries NaN as its hue, and the way back to RGB accepts that NaN but throws when a real hue
// comes with zero saturation.
TEST(ButtonColors, HsvRoundTrips) {
    const struct {
        double r, g, b, h, s;
    } cases[] = {
        {255, 0, 0, 0, 1},         {0, 255, 0, 120, 1},          {0, 0, 255, 240, 1},
        {255, 255, 0, 60, 1},      {0, 255, 255, 180, 1},        {255, 0, 255, 300, 1},
        {255, 0, 128, 329.882, 1}, {12, 200, 99, 147.766, 0.94}, {128, 64, 32, 20, 0.75},
    };
    for (const auto& c : cases) {
        double h = 0, s = 0, v = 0;
        RGBToHSV(c.r, c.g, c.b, h, s, v);
        EXPECT_NEAR(h, c.h, 0.001) << c.r << "/" << c.g << "/" << c.b;
        EXPECT_NEAR(s, c.s, 0.001);
        EXPECT_EQ(v, std::max({c.r, c.g, c.b}));
        // Starting at -1 makes an output that is never written fail, because no expected channel
        // is negative.
        double r = -1, g = -1, b = -1;
        HSVToRGB(h, s, v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-9);
        EXPECT_NEAR(g, c.g, 1e-9);
        EXPECT_NEAR(b, c.b, 1e-9);
    }
}

TEST(ButtonColors, GreyHasNoHueAndADefinedHueIsRefused) {
    double h = 0, s = 1, v = 0;
    RGBToHSV(90, 90, 90, h, s, v);
    EXPECT_TRUE(std::isnan(h));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(v, 90);
    RGBToHSV(0, 0, 0, h, s, v);
    EXPECT_TRUE(std::isnan(h));
    double r = 0, g = 0, b = 0;
    HSVToRGB(std::nan(""), 0, 77, r, g, b);
    EXPECT_EQ(r, 77);
    EXPECT_EQ(b, 77);
    try {
        HSVToRGB(10, 0, 77, r, g, b);
        FAIL() << "no error";
    } catch (const EColorError& e) {
        EXPECT_EQ(e.Message(), "HSVtoRGB: S = 0 and H has a value");
    }
    // A hue of exactly 360 counts as 0.
    HSVToRGB(360, 1, 255, r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
}

TEST(ButtonColors, BrightenClampsAndResolvesSystemColours) {
    EXPECT_EQ(BrightenColor(RGB(250, 10, 100), 10), RGB(255, 20, 110));
    EXPECT_EQ(BrightenColor(RGB(250, 10, 100), -20), RGB(230, 0, 80));
    EXPECT_EQ(BrightenColor(clBtnFace, 20), RGB(255, 255, 255));
    // The system colour is resolved before the sum, so 120 in each channel means it resolved to
    // 160 here.
    EXPECT_EQ(BrightenColor(clBtnShadow, -40), RGB(120, 120, 120));
    EXPECT_EQ(BrightenColor(clBlack, -300), clBlack);
}

TEST(ButtonColors, PressedFaceColour) {
    // 128 * 0.7 = 89.6, which rounds to 90.
    EXPECT_EQ(ButtonFaceColor(RGB(128, 128, 128), clNone, true), RGB(90, 90, 90))
        << "a grey stays grey at 70 % value";
    EXPECT_EQ(ButtonFaceColor(RGB(200, 100, 50), clNone, true), RGB(140, 70, 35));
    // An explicit pressed colour replaces the darkened one, but the raised face below ignores it.
    EXPECT_EQ(ButtonFaceColor(RGB(200, 100, 50), clRed, true), clRed);
    EXPECT_EQ(ButtonFaceColor(RGB(200, 100, 50), clRed, false), RGB(200, 100, 50));
}

}  // namespace
