/*
 * Drives speed buttons with simulated mouse input and direct property writes, then checks their
 * down state, their clicks and their rendered pixels. Most tests build a ButtonRow, whose form
 * owns the buttons and whose click log records the Down value each handler saw. The group tests
 * compare the whole row after each step, while the painting tests render one button and probe
 * single pixels. Each test makes its own rows, so no button state passes from one to the next.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpeedButton.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using UiPixels::PixelIs;

namespace {

// A row of speed buttons on a form; the handlers log the Down each click saw.
struct ButtonRow {
    // A group index of 0 makes buttons that belong to no group. Each button is 25 wide in steps of
    // 30, so the lefts are 10, 40 and 70 with a gap of 5. The handlers capture this, so a row must
    // stay where it was built for as long as its buttons can be clicked.
    explicit ButtonRow(int groupIndex, int count = 3) : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 300, 120);
        for (int i = 0; i < count; ++i) {
            auto* button = new TSpeedButton(form.get());
            button->SetParent(form.get());
            button->SetBounds(10 + i * 30, 10, 25, 25);
            button->SetGroupIndex(groupIndex);
            button->OnClick = [this, button](TObject*) { clicks.push_back(button->Down()); };
            buttons.push_back(button);
        }
        UiInput::ShowForm(form.get());
    }
    // (12, 12) is the middle of a 25 x 25 button, in the button's own coordinates.
    void Click(int i) { UiInput::Click(buttons[i], 12, 12); }
    std::vector<bool> Downs() const {
        std::vector<bool> downs;
        for (const TSpeedButton* button : buttons) {
            downs.push_back(button->Down());
        }
        return downs;
    }

    std::unique_ptr<TForm> form;
    std::vector<TSpeedButton*> buttons;
    std::vector<bool> clicks;
};

TEST(SpeedButtonTest, GroupKeepsOneButtonDownAndTheHandlerSeesTheNewState) {
    ButtonRow row(1);
    row.Click(0);
    EXPECT_EQ(row.Downs(), (std::vector<bool>{true, false, false}));
    row.Click(2);
    EXPECT_EQ(row.Downs(), (std::vector<bool>{false, false, true}));
    row.Click(2);
    EXPECT_EQ(row.Downs(), (std::vector<bool>{false, false, true}))
        << "without AllowAllUp a down button stays down";
    // The second click on button 2 is logged as well: a click that leaves the state as it was
    // still runs the handler.
    EXPECT_EQ(row.clicks, (std::vector<bool>{true, true, true}));

    // Set on button 1 and read on button 2, which is the one that is down. The next click can
    // therefore raise it and leave the group with no button down.
    row.buttons[1]->SetAllowAllUp(true);
    EXPECT_TRUE(row.buttons[2]->AllowAllUp()) << "the group shares AllowAllUp";
    row.Click(2);
    EXPECT_EQ(row.Downs(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(row.clicks.back(), false);
}

TEST(SpeedButtonTest, WritingDownFollowsTheGroupRulesWithoutAClick) {
    ButtonRow row(1);
    row.buttons[0]->SetDown(true);
    row.buttons[1]->SetDown(true);
    EXPECT_EQ(row.Downs(), (std::vector<bool>{false, true, false}));
    // Refused because AllowAllUp is off in this row; with it on, a group may have all its buttons
    // up.
    row.buttons[1]->SetDown(false);
    EXPECT_TRUE(row.buttons[1]->Down()) << "only another button going down raises it";
    EXPECT_TRUE(row.clicks.empty());

    ButtonRow loose(0, 1);
    loose.buttons[0]->SetDown(true);
    EXPECT_FALSE(loose.buttons[0]->Down()) << "a button outside a group never stays down";
    loose.Click(0);
    EXPECT_FALSE(loose.buttons[0]->Down());
    EXPECT_EQ(loose.clicks.size(), 1U);
}

TEST(SpeedButtonTest, ReleaseOutsideUndoesThePress) {
    for (const bool startDown : {false, true}) {
        SCOPED_TRACE(startDown ? "down button" : "up button");
        ButtonRow row(1, 1);
        TSpeedButton* const button = row.buttons[0];
        button->SetAllowAllUp(true);
        button->SetDown(startDown);
        // A button that starts down reports bsExclusive throughout, so only the one that starts up
        // changes state: bsDown while pressed, then bsUp once the pointer is off it.
        const TButtonState pressed = startDown ? bsExclusive : bsDown;
        UiInput::MouseMove(button, 12, 12);
        UiInput::MousePress(button, mbLeft, 12, 12);
        EXPECT_EQ(button->State(), pressed);
        UiInput::MouseMove(button, 14, 12);
        EXPECT_EQ(button->State(), pressed) << "moving within the button";
        // x = 60 lies beyond the button's width of 25. The release comes at the same place, so it
        // must neither click nor change Down.
        UiInput::MouseMove(button, 60, 12);
        EXPECT_EQ(button->State(), startDown ? bsExclusive : bsUp) << "off the button";
        UiInput::MouseRelease(button, mbLeft, 60, 12);
        EXPECT_EQ(button->Down(), startDown);
        EXPECT_TRUE(row.clicks.empty());
    }
}

TEST(SpeedButtonTest, ForeignSenderOfTheGroupMessageIsIgnored) {
    ButtonRow row(4, 1);
    row.buttons[0]->SetDown(true);
    const auto stranger = std::make_unique<TControl>(nullptr);
    const TControl* const sender = stranger.get();
    // The message names the button's own group, 4, so only the sender sets it apart: a plain
    // TControl instead of a speed button. Taken for a member of the group going down, it would
    // raise the button.
    TMessage message{CM_BUTTONPRESSED, 4, LPARAM(sender), 0};
    row.form->Broadcast(message);
    EXPECT_TRUE(row.buttons[0]->Down());
}

// A strip of Count 8 x 8 images in red, lime, blue and yellow; each has a white bottom-left
// pixel, the transparent colour.
std::unique_ptr<TBitmap> GlyphStrip(int Count) {
    // One colour per image, so Count may be at most 4.
    static constexpr std::array<TColor, 4> kColors{clRed, clLime, clBlue, clYellow};
    auto strip = std::make_unique<TBitmap>(Count * 8, 8);
    for (int i = 0; i < Count; ++i) {
        strip->Canvas()->Brush()->SetColor(kColors[i]);
        strip->Canvas()->FillRect(TRect(i * 8, 0, i * 8 + 8, 8));
        // Row 7 is the bottom one. Image 2, for example, covers x 16 to 23 and has its white pixel
        // at (16, 7).
        strip->Canvas()->SetPixels(i * 8, 7, clWhite);
    }
    return strip;
}

TEST(SpeedButtonTest, GlyphStripShowsTheImageOfTheState) {
    struct Case {
        const char* state;
        int numGlyphs;
        TColor expected;
    };
    // The images stand in the order up, disabled, pressed, down. A state whose image the strip
    // lacks shows the first one: down would need a fourth, so with 2 images it is red, while
    // pressed with 3 still finds its blue.
    const Case cases[] = {
        {"up", 4, clRed},       {"disabled", 4, clLime}, {"pressed", 4, clBlue},
        {"down", 4, clYellow},  {"disabled", 1, clRed},  {"down", 2, clRed},
        {"pressed", 3, clBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " with " + std::to_string(c.numGlyphs));
        ButtonRow row(1, 1);
        TSpeedButton* const button = row.buttons[0];
        button->SetGlyph(GlyphStrip(c.numGlyphs).get());
        button->SetNumGlyphs(c.numGlyphs);
        const std::string state = c.state;
        if (state == "disabled") {
            // Down and disabled at once: the disabled image must win, lime and not the yellow of
            // down.
            button->SetDown(true);
            button->SetEnabled(false);
        } else if (state == "pressed") {
            UiInput::MouseMove(button, 3, 3);
            // No release follows, so the button is still pressed when it is rendered.
            UiInput::MousePress(button, mbLeft, 3, 3);
        } else if (state == "down") {
            button->SetDown(true);
        }
        const QImage image = UiPixels::Render(button);
        // The glyph is centred (8 x 8 in 25 x 25 at 8, 8), one pixel lower right when pressed.
        const int shift = state == "pressed" || state == "down" ? 1 : 0;
        // Unshifted, the glyph covers 8 to 15 both ways, so (12, 12) is inside it and (8, 15) is
        // its white corner. Pressed or down, the probes move to (13, 13) and (9, 16). The corner
        // must show the button's face, not white.
        EXPECT_TRUE(PixelIs(image, 12 + shift, 12 + shift, c.expected));
        EXPECT_TRUE(PixelIs(image, 8 + shift, 15 + shift, clBtnFace)) << "transparent corner";
    }
}

TEST(SpeedButtonTest, FlatButtonShowsItsFrameOnlyUnderTheCursor) {
    ButtonRow row(0, 1);
    TSpeedButton* const button = row.buttons[0];
    // Pixel (0, 0) is the frame's top left corner: highlight when the raised frame is drawn, plain
    // face when it is not.
    EXPECT_TRUE(PixelIs(UiPixels::Render(button), 0, 0, clBtnHighlight)) << "raised frame";
    button->SetFlat(true);
    EXPECT_TRUE(PixelIs(UiPixels::Render(button), 0, 0, clBtnFace));
    UiInput::MouseMove(button, 12, 12);
    EXPECT_TRUE(PixelIs(UiPixels::Render(button), 0, 0, clBtnHighlight));
    // (200, 80) is well outside the button, so the frame must go again.
    UiInput::MouseMove(button, 200, 80);
    EXPECT_TRUE(PixelIs(UiPixels::Render(button), 0, 0, clBtnFace));
}

TEST(SpeedButtonTest, TransparentButtonShowsItsParentUnlessPressed) {
    ButtonRow row(0, 1);
    row.form->SetColor(clRed);
    TSpeedButton* const button = row.buttons[0];
    button->SetFlat(true);
    button->SetTransparent(true);
    EXPECT_TRUE(PixelIs(UiPixels::Render(button), 12, 12, clRed));
    // The same centre pixel is probed before and during the press: first the form's red shows
    // through, then the button paints its own face over it.
    UiInput::MouseMove(button, 12, 12);
    UiInput::MousePress(button, mbLeft, 12, 12);
    EXPECT_TRUE(PixelIs(UiPixels::Render(button), 12, 12, clBtnFace));
    UiInput::MouseRelease(button, mbLeft, 12, 12);
}

}  // namespace
