// The border of the enhanced edit over its window frame, by the pixels at the window's corner
// (outer ring) and one pixel in (inner ring).
#include "tests/edits/AdvEditTestForm.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

// TColor keeps red in its low byte and blue in its high one, so 0x0000FF is red and 0xFF0000 blue.
// The parent's green equals neither, so a pixel can tell the parent showing through from a
// coloured frame.
constexpr TColor kParentColour = 0x40A040;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

TEST(AdvEditBorderTest, BorderRule) {
    // System colours are resolved once here, so the table holds plain values just like the three
    // constants above.
    const TColor shadow = ColorToRGB(clBtnShadow);
    const TColor darkShadow = ColorToRGB(cl3DDkShadow);
    const TColor face = ColorToRGB(clBtnFace);
    const TColor highlight = ColorToRGB(clBtnHighlight);
    struct Case {
        const char* name;
        bool enabled;
        bool mouseOver;
        bool focused;
        bool focusBorder;
        bool border3D;
        // clNone leaves the property unset. Red and blue differ so that a row shows which of the
        // two properties won.
        TColor borderColor;
        TColor focusBorderColor;
        TColor outer;   // (0, 0)
        TColor inner;   // (1, 1)
        TColor corner;  // (width - 1, height - 1)
    };
    // A border colour that applies is seen at both outer corners, while the inner pixel stays dark
    // shadow. Hovering with FocusBorder, or Border3D, works the other way round: only the inner
    // pixel changes, from dark shadow to face. Focus alone does not have that effect, and a
    // disabled field ignores FocusBorder and Border3D but keeps its BorderColor.
    const Case cases[] = {
        // The window's own sunken edge: nothing asks for a border.
        {"plain", true, false, false, false, false, clNone, clNone, shadow, darkShadow, highlight},
        {"FocusBorder, cold", true, false, false, true, false, clNone, clNone, shadow, darkShadow,
         highlight},
        {"FocusBorder, mouse over", true, true, false, true, false, clNone, clNone, shadow, face,
         highlight},
        {"FocusBorder, focused only", true, false, true, true, false, clNone, clNone, shadow,
         darkShadow, highlight},
        {"mouse over without FocusBorder", true, true, false, false, false, clNone, clNone, shadow,
         darkShadow, highlight},
        {"Border3D", true, false, false, false, true, clNone, clNone, shadow, face, highlight},
        {"BorderColor", true, false, false, false, false, kRed, clNone, kRed, darkShadow, kRed},
        {"BorderColor, focused with FocusBorderColor", true, false, true, false, false, kRed, kBlue,
         kBlue, darkShadow, kBlue},
        {"BorderColor, unfocused with FocusBorderColor", true, false, false, false, false, kRed,
         kBlue, kRed, darkShadow, kRed},
        // No frame colour applies: the border disappears into the parent.
        {"FocusBorderColor, unfocused", true, false, false, false, false, clNone, kBlue,
         kParentColour, kParentColour, kParentColour},
        {"FocusBorderColor, unfocused, Border3D", true, false, false, false, true, clNone, kBlue,
         shadow, face, highlight},
        {"disabled", false, false, false, true, true, clNone, clNone, shadow, darkShadow,
         highlight},
        {"disabled, BorderColor", false, false, false, false, false, kRed, clNone, kRed, darkShadow,
         kRed},
    };
    for (const Case& c : cases) {
        // A new form for each row keeps the focus, hover state and colours of one case out of the
        // next.
        AdvEditForm f;
        f.form->SetColor(kParentColour);
        f.edit->SetFocusBorder(c.focusBorder);
        f.edit->SetBorder3D(c.border3D);
        f.edit->SetBorderColor(c.borderColor);
        f.edit->SetFocusBorderColor(c.focusBorderColor);
        (c.focused ? f.edit : f.other)->SetFocus();
        // The disabled rows have already put the focus on the other field, so they show the
        // disabled look alone.
        f.edit->SetEnabled(c.enabled);
        if (c.mouseOver) {
            f.edit->Perform(CM_MOUSEENTER);
        }
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(f.edit);
        EXPECT_TRUE(UiPixels::PixelIs(image, 0, 0, c.outer)) << c.name;
        EXPECT_TRUE(UiPixels::PixelIs(image, 1, 1, c.inner)) << c.name;
        // The field is 200 by 24 pixels, so its last column is 199 and its last row 23.
        EXPECT_TRUE(UiPixels::PixelIs(image, 199, 23, c.corner)) << c.name;
    }
}

TEST(AdvEditBorderTest, HotBorderGoesWhenTheMouseLeaves) {
    AdvEditForm f;
    // With the focus elsewhere, hovering is the only thing that can change the border. The inner
    // pixel is the one to read, because the outer ring has the same shadow colour in both states.
    f.other->SetFocus();
    f.edit->SetFocusBorder(true);
    f.edit->Perform(CM_MOUSEENTER);
    EXPECT_TRUE(UiPixels::PixelIs(UiPixels::Render(f.edit), 1, 1, clBtnFace));
    f.edit->Perform(CM_MOUSELEAVE);
    EXPECT_TRUE(UiPixels::PixelIs(UiPixels::Render(f.edit), 1, 1, cl3DDkShadow));
}

TEST(AdvEditBorderTest, FlatFieldWithFocusBorderShowsTheBorderInItsClientAreaWhileFocused) {
    AdvEditForm f;
    f.form->SetColor(kParentColour);
    // A flat field has no window border, so the rows read below belong to its client area.
    f.edit->SetFlat(true);
    f.edit->SetFocusBorder(true);
    f.other->SetFocus();
    UiInput::ProcessEvents();
    // Unfocused: the flat line at the bottom, no border at the top.
    QImage image = UiPixels::Render(f.edit);
    EXPECT_TRUE(UiPixels::PixelIs(image, 100, 23, clBlack));
    EXPECT_TRUE(UiPixels::PixelIs(image, 100, 0, kParentColour));
    f.edit->SetFocus();
    UiInput::ProcessEvents();
    image = UiPixels::Render(f.edit);
    EXPECT_TRUE(UiPixels::PixelIs(image, 100, 0, clBtnShadow));
    EXPECT_TRUE(UiPixels::PixelIs(image, 100, 1, clBtnFace));
    // While focused, the highlight edge replaces the black line in the same bottom row.
    EXPECT_TRUE(UiPixels::PixelIs(image, 100, 23, clBtnHighlight));
}

}  // namespace
