/*
 * Checks the pair of arrow buttons attached to a numeric field: how often a held or clicked arrow
 * steps, how the glyphs look, and how limits, editing and a disabled field grey them. The timing
 * tests advance a fake clock and compare the ticks recorded at each change. The drawing tests
 * render the field and count black pixels inside the face of each arrow, so they depend on its
 * geometry and glyph. Others cover the room left for text and the minimum height, which follows
 * the font.
 */
#include "instruments/AbFlashT.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/instruments/NumEditFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class NumSpinTest : public NumEditFixture {
protected:
    void SetUp() override {
        NumEditFixture::SetUp();
        field_ = AddField("Field", ebInt);
        UiInput::ShowForm(form_.get());
        // Each change is recorded with its tick count, so the tests can check both the number of
        // steps and the time between them. It is attached after the form is shown, so the list
        // holds only what a test causes.
        field_->OnChange = [this](TObject*) { steps_.push_back(GetTickCount()); };
    }
    // In the field's window image: the button stands in the client area, inside the frame.
    TRect ArrowFace(TControl* arrow) const { return ArrowFaceOf(field_, arrow); }
    // The arrow's bounds are relative to the button and the button's to the client area, so both
    // offsets and the frame width are added up. Two pixels are taken off each side to leave out
    // the arrow's border.
    static TRect ArrowFaceOf(TAbNumSpin* field, TControl* arrow) {
        const TRect button = field->Button()->BoundsRect();
        const TRect r = arrow->BoundsRect();
        const int x = button.Left + field->WindowFrameWidth();
        const int y = button.Top + field->WindowFrameWidth();
        return TRect(x + r.Left + 2, y + r.Top + 2, x + r.Right - 2, y + r.Bottom - 2);
    }

    TAbNumSpin* field_ = nullptr;
    std::vector<std::uint64_t> steps_;
};

TEST_F(NumSpinTest, HeldArrowRepeatsAfterTheStartDelayAtItsInterval) {
    TAbTimerSpeedBtn* up = field_->Button()->UpButton();
    const std::uint64_t pressed = GetTickCount();
    UiInput::MousePress(up, mbLeft, 5, 3);
    // With a start delay of 500 and an interval of 100, one second has room for ticks at about
    // 500, 600 and so on up to 1000. That makes six, or five if the 16 ms timer grain pushes the
    // last one past the end.
    clock_.Advance(1000);
    const auto repeats = steps_.size();
    UiInput::MouseRelease(up, mbLeft, 5, 3);
    ASSERT_GE(repeats, 5u);
    ASSERT_LE(repeats, 6u);
    EXPECT_GE(steps_[0] - pressed, 500u) << "nothing before the start delay";
    EXPECT_LT(steps_[0] - pressed, 500u + 16u) << "the first tick after it";
    for (std::size_t i = 1; i < repeats; ++i) {
        EXPECT_NEAR(double(steps_[i] - steps_[i - 1]), 100.0, 16.0) << i;
    }
    // The release itself steps once more, so starting from 0 the value equals the number of
    // repeats plus one.
    EXPECT_EQ(steps_.size(), repeats + 1) << "one more step at the release";
    EXPECT_EQ(field_->ValueAsInt(), int(repeats + 1));
    clock_.Advance(500);
    EXPECT_EQ(steps_.size(), repeats + 1) << "released: no more repeats";
    EXPECT_EQ(FlashClientCount(), 0);
}

TEST_F(NumSpinTest, ShortClickStepsOnce) {
    // Press and release come before the start delay has passed, so the only step is the one made
    // at the release: 0 to -1.
    UiInput::Click(field_->Button()->DownButton(), 5, 3);
    EXPECT_EQ(field_->ValueAsInt(), -1);
    EXPECT_EQ(steps_.size(), 1u);
    EXPECT_TRUE(field_->Focused()) << "the press takes the focus to the field";
}

TEST_F(NumSpinTest, ArrowGlyphsAndTheirDisabledLook) {
    const TRect upRect = ArrowFace(field_->Button()->UpButton());
    const TRect downRect = ArrowFace(field_->Button()->DownButton());
    QImage image = UiPixels::Render(field_);
    // The arrows sit at the right edge, up above down, each with a 16-pixel triangle.
    EXPECT_GE(upRect.Left, field_->Width() - 21);
    // Both faces are inset by two pixels, so a distance of four means that the arrows touch.
    EXPECT_EQ(upRect.Bottom + 4, downRect.Top);
    EXPECT_EQ(UiPixels::CountPixels(image, upRect, clBlack), 16);
    EXPECT_EQ(UiPixels::CountPixels(image, downRect, clBlack), 16);
    // The up arrow's triangle points up: its widest row is its lowest.
    int widestRow = -1, widest = 0;
    for (int y = upRect.Top; y < upRect.Bottom; ++y) {
        const int n =
            UiPixels::CountPixels(image, TRect(upRect.Left, y, upRect.Right, y + 1), clBlack);
        if (n > widest) {
            widest = n;
            widestRow = y;
        }
    }
    EXPECT_EQ(widest, 7);
    // With no black below the widest row, that row is the base of the triangle, and so the
    // triangle points up.
    EXPECT_EQ(UiPixels::CountPixels(
                  image, TRect(upRect.Left, widestRow + 1, upRect.Right, upRect.Bottom), clBlack),
              0);

    // The value is still 0, so a maximum of 0 puts the field at its limit without any step.
    field_->SetMaxValue(0);
    field_->SetOptions(eoLimitMax);
    image = UiPixels::Render(field_);
    EXPECT_FALSE(field_->Button()->UpButton()->Enabled());
    EXPECT_EQ(UiPixels::CountPixels(image, upRect, clBlack), 0) << "greyed at the limit";
    EXPECT_EQ(UiPixels::CountPixels(image, downRect, clBlack), 16);
}

TEST_F(NumSpinTest, TypedTextStaysClearOfTheArrows) {
    TRect r;
    // EM_GETRECT fills in the rectangle in which the edit control lays out its text; it must end
    // where the button begins.
    field_->Perform(EM_GETRECT, 0, LPARAM(&r));
    EXPECT_LE(r.Right, field_->Button()->Left());
    EXPECT_GE(field_->Height(), field_->MinHeight());
    field_->SetHeight(5);
    EXPECT_EQ(field_->Height(), field_->MinHeight());
}

// The height is measured once per font: a changed font still moves the floor, both ways.
TEST_F(NumSpinTest, MinimumHeightFollowsTheFont) {
    const int normal = field_->MinHeight();
    field_->Font()->SetHeight(-24);
    const int large = field_->MinHeight();
    EXPECT_GT(large, normal + 10);
    field_->SetHeight(5);
    EXPECT_EQ(field_->Height(), large);
    // A second field with the same font has to reach the same minimum, whether its height was
    // measured afresh or reused.
    auto* other = AddField("Other", ebInt, 60);
    other->Font()->SetHeight(-24);
    EXPECT_EQ(other->MinHeight(), large);
    // Going back to -11, the height the font had at the start, must lower the minimum again and
    // not keep the largest one seen.
    field_->Font()->SetHeight(-11);
    EXPECT_EQ(field_->MinHeight(), normal);
    field_->SetHeight(5);
    EXPECT_EQ(field_->Height(), normal);
}

// The arrows of all fields share their default strips: drawing on one field's glyph leaves
// the others alone, and clearing a custom glyph brings the default back.
TEST_F(NumSpinTest, SharedArrowGlyphsStayApart) {
    auto* other = AddField("Other", ebInt, 60);
    TBitmap* glyph = field_->Button()->UpButton()->Glyph();
    glyph->Canvas()->Brush()->SetColor(clRed);
    // Paints over the whole glyph of one field. If the bitmap were shared for writing, the black
    // triangle of the other field would be gone too.
    glyph->Canvas()->FillRect(TRect(0, 0, glyph->Width(), glyph->Height()));
    const TRect otherUp = ArrowFaceOf(other, other->Button()->UpButton());
    EXPECT_EQ(UiPixels::CountPixels(UiPixels::Render(other), otherUp, clBlack), 16);

    TBitmap custom(6, 6);
    custom.Canvas()->Brush()->SetColor(clBlue);
    custom.Canvas()->FillRect(TRect(0, 0, 6, 6));
    field_->Button()->SetUpGlyph(&custom);
    // Passing null removes the custom glyph and restores the default triangle, which also discards
    // the red painted above.
    field_->Button()->SetUpGlyph(nullptr);
    const TRect up = ArrowFace(field_->Button()->UpButton());
    EXPECT_EQ(UiPixels::CountPixels(UiPixels::Render(field_), up, clBlack), 16);
    EXPECT_EQ(UiPixels::CountPixels(UiPixels::Render(other), otherUp, clBlack), 16);
}

TEST_F(NumSpinTest, EditingDisablesTheArrows) {
    field_->SetFocus();
    field_->SetText("12");
    EXPECT_EQ(field_->State(), esEditing);
    EXPECT_FALSE(field_->Button()->UpButton()->Enabled());
    EXPECT_FALSE(field_->Button()->DownButton()->Enabled());
    // Applying the text ends the editing, and only then can the arrows step again from a settled
    // value.
    field_->CheckText(true);
    EXPECT_TRUE(field_->Button()->UpButton()->Enabled());
    // Disabling the field has to reach the button and its arrows as well, although they are
    // controls of their own.
    field_->SetEnabled(false);
    EXPECT_FALSE(field_->Button()->Enabled());
    EXPECT_FALSE(field_->Button()->UpButton()->Enabled());
}

}  // namespace
