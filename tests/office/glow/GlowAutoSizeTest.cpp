// Auto-size and the sizes toolbars ask for: the margins and spacing around the content, the
// drop-down part, the size event, the small size states and the layout a large button is
// measured in.
#include "platform/graphics/ImageList.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

// The fixture shows a button with a caption, and the tests compare two routes to a size: the one
// the button takes itself under auto-size, and the one CalcGlowButtonSize reports for a given size
// state. Most expectations are differences from a size measured earlier in the same test, since
// the caption's width depends on the font. Events are processed after many of the changes so that
// the button has settled before it is measured. The image list stays empty.
class GlowAutoSize : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        images = new TImageList(form_.get());
        button = Place(10, 10);
        button->SetCaption(QStringLiteral("Paste special"));
        Show();
    }
    // Turns the out-parameter into a return value, so that two states can be compared in one
    // expression.
    TPoint Calc(TButtonSizeState State) {
        TPoint size;
        button->CalcGlowButtonSize(State, size);
        return size;
    }
    TPoint Size() const { return TPoint(button->Width(), button->Height()); }

    TImageList* images = nullptr;
    RecordingGlowButton* button = nullptr;
};

TEST_F(GlowAutoSize, AutoSizeMatchesTheCalculatedSizeForHorizontalLayouts) {
    button->SetAutoSize(true);
    UiInput::ProcessEvents();
    const TPoint sized = Size();
    // Shows that auto-size did something; the comparison below would mean little if the button had
    // kept its starting size.
    EXPECT_NE(sized, TPoint(100, 41));
    EXPECT_EQ(Calc(bsLarge), sized);

    button->SetLayout(blGlyphTop);
    // Auto-size goes off and on again so that the button takes its size anew in the new layout.
    button->SetAutoSize(false);
    button->SetAutoSize(true);
    UiInput::ProcessEvents();
    EXPECT_EQ(Calc(bsLarge).Y, button->Height() + 2 * button->Spacing())
        << "the two formulas differ by the spacing for the top and bottom layouts";
}

TEST_F(GlowAutoSize, MarginsSpacingAndTheDropDownPart) {
    button->SetAutoSize(true);
    UiInput::ProcessEvents();
    const TPoint plain = Size();
    button->SetMarginHorz(6);
    UiInput::ProcessEvents();
    // The margin goes from 1 to 6, which is 5 more on each of two sides.
    EXPECT_EQ(button->Width(), plain.X + 10);
    button->SetMarginHorz(1);
    button->SetDropDownButton(true);
    UiInput::ProcessEvents();
    // The drop-down part is 14 pixels thick. At the right it widens the button; at the bottom, as
    // below, it adds the same 14 to the height instead.
    EXPECT_EQ(Size(), TPoint(plain.X + 14, plain.Y));
    button->SetDropDownPosition(dpBottom);
    UiInput::ProcessEvents();
    EXPECT_EQ(Size(), TPoint(plain.X, plain.Y + 14));
}

// A toolbar lays out a popup from its buttons' sizes before the popup shows: a button that
// is not on screen takes its new size without being painted.
TEST_F(GlowAutoSize, AHiddenButtonSizesItselfWithoutBeingPainted) {
    button->SetAutoSize(true);
    UiInput::ProcessEvents();
    const TPoint shown = Size();
    form_->Hide();
    UiInput::ProcessEvents();
    // The recorded hover steps serve as a paint counter here. No events are processed after the
    // caption changes, so the new size has to come from SetCaption itself.
    const size_t paintsBefore = button->hoverSteps.size();
    button->SetCaption(QStringLiteral("Paste special with a much longer caption"));
    EXPECT_EQ(button->hoverSteps.size(), paintsBefore) << "not painted";
    EXPECT_GT(button->Width(), shown.X);
    EXPECT_EQ(Calc(bsLarge), Size());
}

TEST_F(GlowAutoSize, SizeEventHasTheLastWord) {
    // Both sizes come in by reference, and what the handler leaves in them is what the button
    // gets, whatever its content needs.
    button->OnSetButtonSize = [](TObject*, int& w, int& h) {
        w = 77;
        h = 33;
    };
    button->SetAutoSize(true);
    UiInput::ProcessEvents();
    EXPECT_EQ(Size(), TPoint(77, 33));
}

TEST_F(GlowAutoSize, CalculatingLeavesTheButtonsSize) {
    const TPoint before = Size();
    // Auto-size is off here, and asking for sizes in other states must not resize the button as a
    // side effect.
    Calc(bsLarge);
    Calc(bsGlyph);
    EXPECT_EQ(Size(), before);
    int w = 0;
    int h = 0;
    CalcGlowButtonSize(button, bsLabel, w, h);
    EXPECT_EQ(TPoint(w, h), Calc(bsLabel)) << "the free function answers the same";
}

TEST_F(GlowAutoSize, GlyphStateMeasuresASixteenPixelGlyphAndNoCaption) {
    // The list holds no picture, so the 16 pixels in the sums below do not come from a loaded
    // image.
    button->SetImages(images);
    button->SetImageIndex(0);
    button->SetAutoSize(true);
    // Spacing 2, margins 1: 3 * 2 + 16 + 2 + 2 wide, 2 * 2 + 16 + 2 high.
    EXPECT_EQ(Calc(bsGlyph), TPoint(26, 22));
    button->SetButtonSizeState(bsGlyph);
    UiInput::ProcessEvents();
    EXPECT_EQ(Size(), TPoint(26, 22));
    EXPECT_GT(Calc(bsLabel).X, 26) << "the label state keeps the caption";
}

TEST_F(GlowAutoSize, ALargeButtonIsMeasuredInTheLayoutItHasNow) {
    button->SetImages(images);
    button->SetImageIndex(0);
    button->SetAutoSize(true);
    const TPoint left = Calc(bsLarge);
    button->SetLayout(blGlyphTop);
    const TPoint top = Calc(bsLarge);
    EXPECT_GT(top.Y, left.Y) << "measured with the glyph above the caption";
    EXPECT_LT(top.X, left.X);
    // Only the current state turns small. Asking for the large size must still use the glyph-above
    // layout and not the one the small state is drawn in.
    button->SetButtonSizeState(bsLabel);
    EXPECT_EQ(Calc(bsLarge), top) << "and remembered while small";
}

TEST_F(GlowAutoSize, CalculatedSizeAddsTheDropDownPartOnItsSide) {
    const TPoint plain = Calc(bsLarge);
    button->SetDropDownButton(true);
    EXPECT_EQ(Calc(bsLarge), TPoint(plain.X + 14, plain.Y));
    button->SetDropDownPosition(dpBottom);
    EXPECT_EQ(Calc(bsLarge), TPoint(plain.X, plain.Y + 14));
    button->SetAutoSize(true);
    // The part is still set to the bottom at this point, yet the label size grows by 14 in width
    // and not in height. It is taken before the drop-down is removed, to have both sizes to
    // compare.
    const TPoint label = Calc(bsLabel);
    button->SetDropDownButton(false);
    EXPECT_EQ(label, TPoint(Calc(bsLabel).X + 14, Calc(bsLabel).Y))
        << "the small states measure with the part at the right";
}

}  // namespace
