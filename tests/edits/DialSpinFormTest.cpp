// What a user sees of the two dial fields, driven through the input kit.
#include "tests/edits/AdvSpinTestForm.h"

#include "platform/ui/Label.h"

#include "tests/kit/FakeClock.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

TEST(DialSpinFormTest, ArrowsKeysAndWheelChangeTheDialFieldsWithinTheirRanges) {
    // Declared before the form, so the fake time is in place while the form is built and is still
    // there when the form is destroyed.
    FakeClock clock;
    DialSpinForm f;
    TAdvTimerSpeedButton* const up = f.retries->Button()->UpButton();
    TAdvTimerSpeedButton* const down = f.retries->Button()->DownButton();
    for (int i = 0; i < 3; ++i) {
        UiInput::Click(up, 7, 3);
    }
    EXPECT_EQ(f.retries->Text(), "6");
    EXPECT_TRUE(f.retries->Focused()) << "an arrow focuses its field";

    UiInput::MouseMove(down, 7, 4);
    UiInput::MousePress(down, mbLeft, 7, 4);
    // Holding the arrow repeats the step as the fake time passes. Getting from 6 to 1 takes five
    // steps within this second, and the minimum then holds.
    clock.Advance(1000);
    UiInput::MouseRelease(down, mbLeft, 7, 4);
    EXPECT_EQ(f.retries->Text(), "1");

    f.seconds->SetFocus();
    f.seconds->SelectAll();
    UiInput::TypeText(f.seconds, "75");
    EXPECT_EQ(f.seconds->Text(), "75");
    UiInput::PressKey(f.seconds, VK_TAB);
    EXPECT_FALSE(f.seconds->Focused());
    EXPECT_EQ(f.seconds->Text(), "60");

    // The field has already lost the focus to Tab, and one notch of the wheel still lowers it from
    // 60 to 59.
    TurnWheel(f.seconds, -WHEEL_DELTA);
    EXPECT_EQ(f.seconds->Text(), "59");
}

TEST(DialSpinFormTest, TheFormShowsTheLabelsAndTheArrows) {
    DialSpinForm f;
    const QImage image = UiPixels::Render(&f);
    for (TAdvSpinEdit* spin : {f.seconds, f.retries}) {
        const TLabel* const label = spin->SpinLabel();
        EXPECT_GT(UiPixels::CountPixels(image, label->BoundsRect(), clBlack), 50)
            << spin->Name().toStdString();
        const TRect arrows = spin->Button()->BoundsRect();
        // The button's bounds are relative to its field, so they are shifted by the field's origin
        // to match the image of the form. The label's bounds above need no shift.
        const TRect onForm(spin->Left() + arrows.Left, spin->Top() + arrows.Top,
                           spin->Left() + arrows.Right, spin->Top() + arrows.Bottom);
        EXPECT_GE(UiPixels::CountPixels(image, onForm, clBlack), 2 * 16)
            << spin->Name().toStdString();
    }
}

}  // namespace
