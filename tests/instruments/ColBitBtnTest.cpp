/*
 * Checks a glyph button both by the cell, caption and colours it reports for a state and by the
 * pixels it renders on a shown form. Strip builds glyphs whose squares have a known size and
 * colour, so counting one colour in a picture tells which cell was drawn. Blink phases come either
 * from a flash message sent straight to the button or from the fake clock that steps the flash
 * timer. Render processes pending events before it takes the picture, so a test changes properties
 * first and renders after.
 */
#include "instruments/AbCBitBt.h"
#include "instruments/AbFlashT.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/instruments/InstrumentForm.h"

#include <gtest/gtest.h>

#include <vector>

using UiPixels::PixelIs;

namespace {

class ColBitBtnTest : public InstrumentForm {
protected:
    // A strip of 8 x 8 cells, cell i a 4 x 4 square of colors[i] on white (the key colour).
    static void Strip(TBitmap& strip, std::initializer_list<TColor> colors) {
        strip.SetSize(8 * int(colors.size()), 8);
        TCanvas* c = strip.Canvas();
        c->Brush()->SetColor(clWhite);
        c->FillRect(TRect(0, 0, strip.Width(), 8));
        int i = 0;
        for (const TColor color : colors) {
            c->Brush()->SetColor(color);
            // TRect's right and bottom edges are exclusive: cell 1 fills x 10 to 13 and y 2 to 5,
            // 16 pixels. The rendered counts below rely on that number.
            c->FillRect(TRect(8 * i + 2, 2, 8 * i + 6, 6));
            ++i;
        }
    }
};

TEST_F(ColBitBtnTest, StateTable) {
    auto* btn = Place<TAbColBitBtn>(10, 10);
    TBitmap strip;
    Strip(strip, {clRed, clGreen, clBlue});
    btn->SetGlyph(&strip);
    btn->SetNumGlyph(3);
    btn->SetTextOn("On");
    btn->SetTextOff("Off");
    btn->SetMode(mSwitch);
    // Cell 0 stands for off, 1 for disabled and 2 for on. In the dark phase of a blink a checked
    // button must look just like an unchecked one, with cell 0 and the off text.
    const struct {
        bool checked, flashing, phase, enabled;
        int cell;
        const char* caption;
    } cases[] = {
        {false, false, false, true, 0, "Off"}, {true, false, false, true, 2, "On"},
        {true, true, false, true, 0, "Off"},  // blink phase off
        {true, true, true, true, 2, "On"},     {false, false, false, false, 1, "Off"},
    };
    for (const auto& c : cases) {
        btn->SetEnabled(c.enabled);
        btn->SetChecked(c.checked);
        btn->SetFlashing(c.flashing);
        if (c.flashing) {
            // The phase goes in LParam, as the timer sends it; a direct message sets it without
            // waiting for a tick.
            btn->Perform(WM_FLASHTIMER, 0, c.phase ? 1 : 0);
        }
        EXPECT_EQ(btn->GlyphCell(), c.cell) << c.checked << c.flashing << c.phase;
        EXPECT_EQ(btn->ShownCaption(), c.caption);
        const auto state = btn->DrawState();
        EXPECT_EQ(state.BtnCol, state.TextCol);
        btn->SetFlashing(false);
    }
    // The last row left the button unchecked, so the off text is the one that would be shown here.
    btn->SetTextOff("");
    EXPECT_EQ(btn->ShownCaption(), "On") << "an empty off text shows the on text";
}

TEST_F(ColBitBtnTest, FaceCaptionAndGlyphRendered) {
    auto* btn = Place<TAbColBitBtn>(10, 10);
    btn->SetBounds(10, 10, 120, 40);
    btn->GradBtnFace()->SetVisible(false);
    btn->SetColorOn(clYellow);
    btn->SetTextOn("Serial Number");
    btn->SetTextOff("Serial Number");
    btn->SetText3D(false);
    btn->SetMode(mSwitch);
    TBitmap strip;
    Strip(strip, {clRed, clGreen});
    btn->SetGlyph(&strip);
    btn->SetNumGlyph(2);
    Show();
    const TRect inner(5, 5, 115, 35);
    QImage off = Render(btn);
    EXPECT_TRUE(PixelIs(off, 6, 6, clBtnFace));
    EXPECT_GT(UiPixels::CountPixels(off, inner, clBlack), 20) << "caption in TextColOff";
    EXPECT_EQ(UiPixels::CountPixels(off, inner, clRed), 16) << "glyph cell 0, key colour clear";
    // Each 8 x 8 cell has 64 - 16 = 48 white pixels, which would be counted here if the key colour
    // were painted.
    EXPECT_EQ(UiPixels::CountPixels(off, inner, clWhite), 0);

    btn->SetChecked(true);
    QImage on = Render(btn);
    EXPECT_TRUE(PixelIs(on, 7, 7, clYellow));
    EXPECT_GT(UiPixels::CountPixels(on, inner, clLime), 20) << "caption in TextColOn";

    btn->SetChecked(false);
    btn->SetEnabled(false);
    QImage disabled = Render(btn);
    EXPECT_TRUE(PixelIs(disabled, 6, 6, TColor(RGB(160, 160, 160))));
    EXPECT_EQ(UiPixels::CountPixels(disabled, inner, clGreen), 16) << "cell 1 when disabled";
}

TEST_F(ColBitBtnTest, CheckedFlashingButtonAlternatesFaceAndCaption) {
    auto* btn = Place<TAbColBitBtn>(10, 10);
    btn->GradBtnFace()->SetVisible(false);
    btn->SetColorOn(clYellow);
    btn->SetTextOn("On");
    btn->SetTextOff("Off");
    btn->SetMode(mSwitch);
    btn->SetChecked(true);
    btn->SetFrequency(ff2Hz);
    btn->SetFlashing(true);
    Show();
    std::vector<TColor> faces;
    std::vector<String> captions;
    for (int phase = 0; phase < 4; ++phase) {
        // 16 ticks of 16 ms make 256 ms, one half of a 2 Hz blink, so each step crosses one phase
        // change wherever the blink started.
        clock_.Advance(16 * 16);
        faces.push_back(UiPixels::PixelAt(Render(btn), 6, 6));
        captions.push_back(btn->ShownCaption());
    }
    for (std::size_t i = 1; i < faces.size(); ++i) {
        EXPECT_NE(faces[i], faces[i - 1]) << i;
        EXPECT_NE(captions[i], captions[i - 1]) << i;
    }
    btn->SetFlashing(false);
    EXPECT_TRUE(PixelIs(Render(btn), 6, 6, clYellow));
    EXPECT_EQ(btn->ShownCaption(), "On");
}

TEST_F(ColBitBtnTest, TransparentButtonShowsTheParentBeneath) {
    // Teal differs from the normal face colour, so a button that painted its own face would fail
    // at both points.
    form_->SetColor(clTeal);
    auto* btn = Place<TAbColBitBtn>(10, 10);
    btn->SetTransparent(true);
    btn->SetBeveled(false);
    Show();
    const QImage image = Render(btn);
    EXPECT_TRUE(PixelIs(image, 2, 2, clTeal));
    EXPECT_TRUE(PixelIs(image, 60, 30, clTeal));
}

}  // namespace
