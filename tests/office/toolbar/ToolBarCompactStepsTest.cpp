// A ribbon toolbar's glow buttons step down (large, label, glyph) and back up a few at a time
// from the right end; each step has a measure that changes nothing.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/ToolBarDoubles.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AdvToolBar::ToolBarDoubles::TRibbonPageDouble;

// Steps glow buttons between their three sizes on a toolbar placed on a ribbon page, and compares
// widths and states before and after. Shrink and Grow return the width a step changes and write
// the size it leads to into State; with Apply false they just measure. A result of 0 means that no
// step exists, and State is then left alone. The buttons must have been painted on a shown form
// before their widths mean anything, so the fixture shows the form first and the helper paints
// each new button.
class ToolBarCompactSteps : public ToolBarForm {
protected:
    void SetUp() override {
        ToolBarForm::SetUp();
        page_ = New<TRibbonPageDouble>();
        // A page of 900 gives the toolbar plenty of room, so sizes change because a test asks for
        // a step.
        page_->SetBounds(0, 0, 900, 100);
        toolBar_ = NewToolBar(page_);
        toolBar_->SetBounds(3, 3, 100, 92);
        // Completes loading before the tests add buttons and ask for steps.
        toolBar_->MarkPropertiesLoaded();
        UiInput::ShowForm(form_.get());
    }
    // Sized buttons with these captions, left to right, in State.
    std::vector<TAdvGlowButton*> AddButtons(const std::vector<const char*>& Captions,
                                            TButtonSizeState State) {
        std::vector<TAdvGlowButton*> buttons;
        // Starts far to the right and moves on by one for each button, so a new button lands after
        // those already laid out and the captions keep their order.
        int left = 500;
        for (const char* const caption : Captions) {
            auto* const button = new TAdvGlowButton(form_.get());
            button->SetCaption(QString::fromLatin1(caption));
            button->SetAutoSize(true);
            button->SetButtonSizeState(State);
            button->SetLeft(left++);
            button->SetParent(toolBar_);
            button->Repaint();  // glow buttons take their size when painted
            buttons.push_back(button);
        }
        return buttons;
    }
    static std::vector<TButtonSizeState> States(const std::vector<TAdvGlowButton*>& Buttons) {
        std::vector<TButtonSizeState> states;
        for (const TAdvGlowButton* const button : Buttons) {
            states.push_back(button->ButtonSizeState());
        }
        return states;
    }
    // Copies the rectangles, so a later layout cannot alter the snapshot it is compared with.
    static std::vector<TRect> Bounds(const std::vector<TAdvGlowButton*>& Buttons) {
        std::vector<TRect> bounds;
        for (const TAdvGlowButton* const button : Buttons) {
            bounds.push_back(button->BoundsRect());
        }
        return bounds;
    }
    static int WidthIn(TAdvGlowButton* Button, TButtonSizeState State) {
        TPoint size;
        // Calculates the width for a size without putting the button into it, so expected gains
        // can be worked out before the step.
        Button->CalcGlowButtonSize(State, size);
        return size.X;
    }
    int Shrink(TButtonSizeState& State, bool Apply) {
        return AdvToolBar::ShrinkToolBarButtons(toolBar_, State, Apply);
    }
    int Grow(TButtonSizeState& State, bool Apply) {
        return AdvToolBar::GrowToolBarButtons(toolBar_, State, Apply);
    }

    TRibbonPageDouble* page_ = nullptr;
    AdvToolBar::TAdvToolBar* toolBar_ = nullptr;
};

TEST_F(ToolBarCompactSteps, LoneCandidateNeverMoves) {
    const auto buttons = AddButtons({"Paste"}, bsLarge);
    // Starts from bsGlyph, a value that a step down from large would replace with bsLabel, so the
    // check below shows that nothing was written.
    TButtonSizeState state = bsGlyph;
    EXPECT_EQ(AdvToolBar::ToolBarShrinkWidth(toolBar_, state), 0);
    EXPECT_EQ(AdvToolBar::ToolBarGrowWidth(toolBar_, state), 0);
    EXPECT_EQ(state, bsGlyph) << "untouched without a step";
    AdvToolBar::ShrinkToolBarToSmallest(toolBar_);
    EXPECT_EQ(States(buttons), std::vector<TButtonSizeState>{bsLarge});
}

TEST_F(ToolBarCompactSteps, FourLargeShrinkFromTheRight) {
    const auto buttons = AddButtons({"New", "Open", "Save", "Print"}, bsLarge);
    // The three rightmost buttons stand side by side while large, so their widths add up; as
    // labels they share a column as wide as the widest. With widths of 40, 42 and 44 and a widest
    // label of 60, the step would gain 126 - 60 = 66.
    const int old = buttons[1]->Width() + buttons[2]->Width() + buttons[3]->Width();
    const int label = std::max(
        {WidthIn(buttons[1], bsLabel), WidthIn(buttons[2], bsLabel), WidthIn(buttons[3], bsLabel)});
    TButtonSizeState state = bsLarge;
    EXPECT_EQ(Shrink(state, true), old - label);
    EXPECT_EQ(state, bsLabel);
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>{bsLarge, bsLabel, bsLabel, bsLabel}));
    EXPECT_EQ(buttons[1]->Left(), buttons[3]->Left()) << "one column of labels";

    // One large button is left, and a lone candidate does not move, so this step takes the next
    // size down and turns the three labels into glyphs.
    EXPECT_GT(Shrink(state, true), 0);
    EXPECT_EQ(state, bsGlyph) << "a lone large button stays: the label column goes on";
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>{bsLarge, bsGlyph, bsGlyph, bsGlyph}));
    // With a lone large button and three glyphs there is nothing left to shrink.
    EXPECT_EQ(Shrink(state, true), 0);

    // Growing walks the same way back.
    EXPECT_GT(Grow(state, true), 0);
    EXPECT_EQ(state, bsLabel);
    EXPECT_GT(Grow(state, true), 0);
    EXPECT_EQ(state, bsLarge);
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>(4, bsLarge)));
    // Once the four buttons are large again, growing has reached its end too.
    EXPECT_EQ(Grow(state, true), 0);
}

TEST_F(ToolBarCompactSteps, LabelStepStopsAtAnotherColumn) {
    const auto buttons = AddButtons({"One", "Two", "Three", "Four"}, bsLabel);
    ASSERT_NE(buttons[2]->Left(), buttons[3]->Left()) << "three in a column, one alone";
    // The fourth label stands alone in the rightmost column, so the gain is the difference between
    // its own two widths; the full column beside it is not touched.
    const int gain = buttons[3]->Width() - WidthIn(buttons[3], bsGlyph);
    TButtonSizeState state = bsLarge;
    EXPECT_EQ(Shrink(state, true), gain);
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>{bsLabel, bsLabel, bsLabel, bsGlyph}));
}

// Which buttons a step may touch: the bounds and AutoSize.
TEST_F(ToolBarCompactSteps, BoundsAndAutoSizeKeepButtons) {
    struct Case {
        const char* name;
        TButtonSizeState state;
        TButtonSizeState min;
        TButtonSizeState max;
        bool autoSize;
        bool shrinks;
        bool grows;
    };
    // A label may shrink if its minimum lies below label and may grow if its maximum lies above.
    // Turning AutoSize off blocks both directions, whatever the bounds are.
    const Case cases[] = {
        {"free label", bsLabel, bsGlyph, bsLarge, true, true, true},
        {"label at its least", bsLabel, bsLabel, bsLarge, true, false, true},
        {"label at its most", bsLabel, bsGlyph, bsLabel, true, true, false},
        {"label not sizing itself", bsLabel, bsGlyph, bsLarge, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created without a parent: the answers come from the button's own settings and need no
        // toolbar.
        auto* const button = new TAdvGlowButton(form_.get());
        button->SetCaption(QStringLiteral("Caption"));
        button->SetAutoSize(c.autoSize);
        button->SetButtonSizeState(c.state);
        button->SetMinButtonSizeState(c.min);
        button->SetMaxButtonSizeState(c.max);
        EXPECT_EQ(AdvToolBar::CanShrinkButton(button, c.state), c.shrinks);
        EXPECT_EQ(AdvToolBar::CanGrowButton(button, c.state), c.grows);
        // The state passed in must be the button's present one; a label is no candidate when large
        // buttons are being asked for.
        EXPECT_FALSE(AdvToolBar::CanShrinkButton(button, bsLarge)) << "another state";
        delete button;
    }
    EXPECT_FALSE(AdvToolBar::CanShrinkButton(AddItem(toolBar_, 0, 20), bsLabel));
}

TEST_F(ToolBarCompactSteps, PinnedButtonsNeverStep) {
    auto buttons = AddButtons({"One", "Two", "Three"}, bsLarge);
    // One button is held by its minimum and the next by AutoSize, which leaves a single free
    // button, too few for a step.
    buttons[1]->SetMinButtonSizeState(bsLarge);
    buttons[2]->SetAutoSize(false);
    TButtonSizeState state = bsLarge;
    EXPECT_EQ(Shrink(state, true), 0);
    EXPECT_EQ(Grow(state, true), 0);
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>(3, bsLarge)));
}

// A measure changes nothing and announces what the applied step then makes.
TEST_F(ToolBarCompactSteps, MeasureMatchesStep) {
    const auto buttons =
        AddButtons({"New", "Open file", "Save", "Print preview", "Close"}, bsLarge);
    TButtonSizeState state = bsLarge;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // States and bounds are noted before the measure, since the applied step further down
        // changes them.
        const auto states = States(buttons);
        const auto bounds = Bounds(buttons);
        const int toolBarWidth = toolBar_->Width();
        // The measure gets a State of its own, so its answer can be compared with that of the
        // applied step and cannot influence it.
        TButtonSizeState measured = bsLarge;
        const int measure = Shrink(measured, false);
        EXPECT_EQ(States(buttons), states);
        EXPECT_EQ(Bounds(buttons), bounds) << "no re-layout";
        EXPECT_EQ(toolBar_->Width(), toolBarWidth);
        EXPECT_EQ(Shrink(state, true), measure);
        EXPECT_EQ(state, measured);
    }
    // Runs down to the smallest layout, so that growing starts from there; the loop ends at 0, the
    // sign that no step is left.
    while (Shrink(state, true) != 0) {
    }
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const auto states = States(buttons);
        TButtonSizeState measured = bsLarge;
        // Growing is held to the same rule: measure first, find the states unchanged, then apply
        // and expect the same width and size.
        const int measure = Grow(measured, false);
        EXPECT_EQ(States(buttons), states);
        EXPECT_EQ(Grow(state, true), measure);
        EXPECT_EQ(state, measured);
    }
}

// A label puts its small glyph beside the caption, a large button above it: a bare narrow
// large button and a captioned one make a label column wider than the two large buttons it
// replaces. That step costs room, so its measure is no gain, and the smallest layout is still
// reached.
TEST_F(ToolBarCompactSteps, WideningStepIsNoGain) {
    // The 32 by 32 image makes the captioned button's label wide, as image and text then lie side
    // by side, while the other button has neither.
    auto* const images = new TImageList(form_.get());
    images->SetSize(32, 32);
    TBitmap glyph(32, 32);
    images->Add(&glyph, nullptr);
    const auto buttons = AddButtons({"", "Caption"}, bsLarge);
    buttons[1]->SetImages(images);
    buttons[1]->SetImageIndex(0);
    for (TAdvGlowButton* const button : buttons) {
        button->SetLayout(blGlyphTop);
        // Back to large again: the button sizes itself in the new layout when painted.
        button->SetButtonSizeState(bsLabel);
        button->SetButtonSizeState(bsLarge);
    }
    const int large = buttons[0]->Width() + buttons[1]->Width();
    const int label = std::max(WidthIn(buttons[0], bsLabel), WidthIn(buttons[1], bsLabel));
    // Guards the premise: should the label column turn out narrower, the rest would not test a
    // widening step.
    ASSERT_GT(label, large);
    TButtonSizeState state = bsLarge;
    // The measure is negative here, which still differs from 0: with 60 for the large pair and 70
    // for the labels it would be -10. A step exists, but it costs width.
    EXPECT_EQ(AdvToolBar::ToolBarShrinkWidth(toolBar_, state), large - label);
    EXPECT_EQ(state, bsLabel);
    // Has to go on past the negative step; stopping at the first one without a gain would leave
    // both buttons large and miss the narrower glyphs.
    AdvToolBar::ShrinkToolBarToSmallest(toolBar_);
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>(2, bsGlyph)));
    AdvToolBar::GrowToolBarToLargest(toolBar_);
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>(2, bsLarge)));
}

TEST_F(ToolBarCompactSteps, OnlyOnRibbonWithLayoutOn) {
    const auto buttons = AddButtons({"One", "Two", "Three"}, bsLarge);
    TButtonSizeState state = bsLarge;
    toolBar_->SetAutoPositionControls(false);
    EXPECT_EQ(Shrink(state, true), 0);
    // Switches the layout on again, so that the missing ribbon page is the reason for the next
    // refusal.
    toolBar_->SetAutoPositionControls(true);
    toolBar_->SetAutoSize(true);
    toolBar_->SetParent(form_.get());
    EXPECT_EQ(Shrink(state, true), 0) << "not on a ribbon page";
    EXPECT_EQ(States(buttons), (std::vector<TButtonSizeState>(3, bsLarge)));
    // Without a toolbar the result is 0 as well, the same answer as for no step.
    EXPECT_EQ(AdvToolBar::ShrinkToolBarButtons(nullptr, state, true), 0);
}

}  // namespace
