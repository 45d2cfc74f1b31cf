/*
 * Checks where a spin edit puts its label, text rectangle and buttons, and how it paints its
 * border, flat line and background. The tests build a fresh DialSpinForm, change properties on one
 * of its fields or on a newly added one, and read back bounds, colours or rendered pixels. The
 * form's constructor shows it and gives the focus to the seconds field, so retries starts out
 * unfocused and a test that needs it focused has to move the focus itself. The expected 117 and
 * 167 are the left and top from kDialSeconds.
 */
#include "tests/edits/AdvSpinTestForm.h"

#include "platform/graphics/ScreenDpi.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

using UiPixels::PixelIs;

namespace {

TEST(AdvSpinLayoutTest, DialLabelStandsLeftOfTheFieldAtItsTop) {
    DialSpinForm f;
    TLabel* const label = f.seconds->SpinLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "Dial Time [Seconds]");
    EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
    EXPECT_EQ(label->Top(), 167);
    // The gap to the field is 4 pixels, so the label's right edge falls at 113 whatever width the
    // caption measures in the current font.
    EXPECT_EQ(label->Left() + label->Width(), 117 - 4);

    // A label taller than the field, centred beside it, overhangs it equally.
    f.seconds->SetLabelPosition(AdvSpin::lpLeftCenter);
    // The check that follows is about a label that overhangs the field, so being taller is
    // asserted as a precondition.
    ASSERT_GT(label->Height(), f.seconds->Height());
    const int above = f.seconds->Top() - label->Top();
    const int below = label->Top() + label->Height() - f.seconds->Top() - f.seconds->Height();
    // One pixel of difference is allowed because an odd surplus cannot be split evenly: 5 spare
    // pixels give 2 on one side and 3 on the other.
    EXPECT_LE(std::abs(above - below), 1);
    EXPECT_GT(above, 0);

    f.seconds->SetLabelPosition(AdvSpin::lpTopLeft);
    EXPECT_EQ(label->Left(), 117);
    EXPECT_EQ(label->Top(), 167 - label->Height() - 4);
}

TEST(AdvSpinLayoutTest, LabelFollowsTheEnabledStateUnlessAlwaysEnabled) {
    DialSpinForm f;
    // Taken before disabling, because a disabled field reports clSilver as its colour and the
    // original would no longer be readable.
    const TColor normal = f.retries->Color();
    f.retries->SetEnabled(false);
    EXPECT_FALSE(f.retries->SpinLabel()->Enabled());
    EXPECT_EQ(f.retries->Color(), clSilver);
    EXPECT_FALSE(f.retries->Button()->UpButton()->Enabled());
    f.retries->SetEnabled(true);
    EXPECT_EQ(f.retries->Color(), normal);

    // The flag keeps the label enabled while the field itself is disabled. The second round trip
    // also shows that the normal colour survives being swapped out more than once.
    f.retries->SetLabelAlwaysEnabled(true);
    f.retries->SetEnabled(false);
    EXPECT_TRUE(f.retries->SpinLabel()->Enabled());
    f.retries->SetEnabled(true);
    EXPECT_EQ(f.retries->Color(), normal);
}

TEST(AdvSpinLayoutTest, FocusFontColourNoneLeavesTheFontAlone) {
    DialSpinForm f;
    // The focus sits on another field while clGreen is set, so green is the colour retries has at
    // rest, against which gaining and losing the focus is measured.
    f.other->SetFocus();
    f.retries->Font()->SetColor(clGreen);
    f.retries->SetFocusFontColor(clNone);
    f.retries->SetFocus();
    EXPECT_EQ(f.retries->Font()->Color(), clGreen);
    // The focus colour is changed while retries is unfocused. The next SetFocus then applies
    // clRed, and leaving must put back clGreen rather than keep the red.
    f.other->SetFocus();
    f.retries->SetFocusFontColor(clRed);
    f.retries->SetFocus();
    EXPECT_EQ(f.retries->Font()->Color(), clRed);
    f.other->SetFocus();
    EXPECT_EQ(f.retries->Font()->Color(), clGreen);
}

TEST(AdvSpinLayoutTest, AlignedFieldLeavesRoomForItsLabel) {
    DialSpinForm f;
    auto* const panel = new TWinControl(&f);
    panel->SetParent(&f);
    panel->SetBounds(0, 260, 300, 40);
    auto* const spin = new TAdvSpinEdit(&f);
    spin->SetParent(panel);
    spin->SetLabelCaption("Label");
    // Without this the label would size itself to its caption and the expected numbers would
    // depend on the font. Fixed at 60, plus the gap of 4, the field starts at 64 and keeps 300 -
    // 64 = 236 of the panel.
    spin->SpinLabel()->SetAutoSize(false);
    spin->SpinLabel()->SetWidth(60);
    spin->SetAlign(alClient);
    EXPECT_EQ(spin->Left(), 64);
    EXPECT_EQ(spin->Width(), 300 - 64);
}

TEST(AdvSpinLayoutTest, HeightIsRaisedToTheLeast) {
    DialSpinForm f;
    const int least = f.seconds->GetMinHeight();
    // Guards the test itself: the least height must lie above the 5 requested next, or nothing
    // would need raising.
    EXPECT_GT(least, 10);
    f.seconds->SetHeight(5);
    EXPECT_EQ(f.seconds->Height(), least);
}

TEST(AdvSpinLayoutTest, TextRectangleAndButtonPlaceFollowBorderAnd3DLook) {
    DialSpinForm f;
    TAdvSpinEdit* const spin = f.seconds;
    const auto textRect = [&] {
        TRect rect;
        // EM_GETRECT answers through the pointer in LPARAM, so rect is filled in by this call and
        // its return value is not needed.
        spin->Perform(EM_GETRECT, 0, LPARAM(&rect));
        return rect;
    };
    // Width and height are read once, since the expected button bounds are written relative to
    // them; the loop brings the width back to w before it measures.
    const int w = spin->Width();
    const int h = spin->Height();
    // The text rectangle's left and top, its right from the client width, the button's bounds.
    struct Case {
        TBorderStyle border;
        bool ctl3D;
        int dpi;
        int left, top, rightFromClient;
        TRect button;
    };
    // Bounds takes left, top, width and height. For the 60 wide field the first row's button runs
    // from 60 - 18 = 42 to 57. The last two rows differ in the resolution alone, which moves the
    // text's left from 2 to 3 and leaves the button where it was.
    const Case cases[] = {
        {bsSingle, true, 96, 0, 0, 17, Bounds(w - 18, 0, 15, h - 4)},
        {bsNone, true, 96, 2, 2, 19, Bounds(w - 15, 0, 15, h - 1)},
        {bsSingle, false, 96, 2, 0, 17, Bounds(w - 16, 2, 15, h - 3)},
        {bsSingle, false, 120, 3, 0, 17, Bounds(w - 16, 2, 15, h - 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.border << c.ctl3D << c.dpi);
        // The override lasts for one iteration and is in place before the resize, so the layout
        // being measured is computed at the case's resolution.
        const ScopedScreenDpi dpi(c.dpi);
        spin->SetBorderStyle(c.border);
        spin->SetCtl3D(c.ctl3D);
        // The layout runs again on each resize.
        spin->SetWidth(w + 1);
        spin->SetWidth(w);
        const TRect text = textRect();
        EXPECT_EQ(text.Left, c.left);
        EXPECT_EQ(text.Top, c.top);
        EXPECT_EQ(text.Right, spin->ClientWidth() - c.rightFromClient);
        EXPECT_EQ(spin->Button()->BoundsRect(), c.button);
    }
}

TEST(AdvSpinLayoutTest, BorderRulesOnRenderedPixels) {
    DialSpinForm f;
    TAdvSpinEdit* const spin = f.retries;
    // A third of the way across stays clear of the corners and of the buttons at the right, so the
    // probes meet plain border.
    const int midX = spin->Width() / 3;
    const int midY = spin->Height() / 2;
    spin->SetBorderColor(clRed);
    QImage image = UiPixels::Render(spin);
    EXPECT_TRUE(PixelIs(image, midX, 0, clRed));
    EXPECT_TRUE(PixelIs(image, 0, midY, clRed));

    // A focus border colour takes over while focused, and draws nothing otherwise.
    spin->SetBorderColor(clNone);
    spin->SetFocusBorderColor(clBlue);
    EXPECT_FALSE(PixelIs(UiPixels::Render(spin), midX, 0, clBlue));
    spin->SetFocus();
    EXPECT_TRUE(PixelIs(UiPixels::Render(spin), midX, 0, clBlue));

    // The lit 3D border: a sunken outer edge, then a frame of the button face.
    spin->SetFocusBorderColor(clNone);
    // The field still has the focus from the step above when the lit border is checked.
    spin->SetBorder3D(true);
    EXPECT_TRUE(spin->IsBorderLit());
    image = UiPixels::Render(spin);
    EXPECT_TRUE(PixelIs(image, midX, 0, clBtnShadow));
    EXPECT_TRUE(PixelIs(image, midX, 1, clBtnFace));
}

TEST(AdvSpinLayoutTest, FlatFieldHasNoBorderAndALineUnderItsText) {
    DialSpinForm f;
    TAdvSpinEdit* const spin = f.retries;
    spin->SetFlatLineColor(clRed);
    spin->SetFlat(true);
    EXPECT_EQ(spin->BorderStyle(), bsNone);
    TRect text;
    spin->Perform(EM_GETRECT, 0, LPARAM(&text));
    const QImage image = UiPixels::Render(spin);
    // The probe takes its column from the text rectangle, one pixel inside its left edge, and its
    // row from the bottom of the field, so it follows the layout.
    EXPECT_TRUE(PixelIs(image, text.Left + 1, spin->Height() - 1, clRed));
    spin->SetFlat(false);
    EXPECT_EQ(spin->BorderStyle(), bsSingle);
}

TEST(AdvSpinLayoutTest, TransparentFieldShowsItsParent) {
    DialSpinForm f;
    f.SetColor(clYellow);
    TAdvSpinEdit* const spin = f.retries;
    // 22 pixels in from the right is left of the button and well right of the one-digit text, so
    // this point shows background.
    const int x = spin->Width() - 22;
    const int y = spin->Height() / 2;
    // The opaque field must not be yellow here, or the check after SetTransparent would prove
    // nothing.
    EXPECT_FALSE(PixelIs(UiPixels::Render(spin), x, y, clYellow));
    spin->SetTransparent(true);
    EXPECT_TRUE(PixelIs(UiPixels::Render(spin), x, y, clYellow));
}

TEST(AdvSpinLayoutTest, FocusLabelTurnsBoldWhileFocused) {
    DialSpinForm f;
    // A new field is used because AddDialSpin makes the dial labels bold from the start, which
    // would hide the change.
    auto* const spin = new TAdvSpinEdit(&f);
    spin->SetParent(&f);
    spin->SetBounds(300, 300, 80, 24);
    spin->SetLabelCaption("Plain");
    spin->SetFocusLabel(true);
    EXPECT_FALSE(spin->SpinLabel()->Font()->Style().Contains(fsBold));
    spin->SetFocus();
    EXPECT_TRUE(spin->SpinLabel()->Font()->Style().Contains(fsBold));
    f.other->SetFocus();
    EXPECT_FALSE(spin->SpinLabel()->Font()->Style().Contains(fsBold));
}

TEST(AdvSpinLayoutTest, ReturnMovesOnWhenItIsTab) {
    DialSpinForm f;
    f.seconds->SetReturnIsTab(true);
    UiInput::PressKey(f.seconds, VK_RETURN);
    // Pending events are run first, so a focus move that goes through the queue is counted too.
    UiInput::ProcessEvents();
    EXPECT_FALSE(f.seconds->Focused());
}

}  // namespace
