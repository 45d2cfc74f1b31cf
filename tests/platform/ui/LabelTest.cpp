/*
 * Checks how a label sizes itself, passes on its accelerator and paints its text. Each test builds
 * its own small form with a label and an edit, changes the label and then reads its bounds, the
 * focus or the pixels of a rendered picture. Sizes are compared with each other and not with fixed
 * numbers wherever they depend on the font. The form is shown only in the tests that need focus or
 * painting.
 */
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

using UiPixels::CountPixels;
using UiPixels::PixelIs;

namespace {

// The white form, black text and 65 x 17 label are known starting values that the tests measure
// against. `label` and `edit` belong to the form and are plain pointers.
struct LabelForm {
    LabelForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 300, 200);
        form->SetColor(clWhite);
        label = new TLabel(form.get());
        label->SetParent(form.get());
        label->SetBounds(100, 20, 65, 17);
        label->Font()->SetColor(clBlack);
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 60, 100, 24);
    }

    std::unique_ptr<TForm> form;
    TLabel* label = nullptr;
    TEdit* edit = nullptr;
};

TEST(LabelTest, AutoSizeFitsTheTextAndKeepsTheEdgeOfTheAlignment) {
    struct Case {
        TAlignment alignment;
        const char* keeps;
    };
    for (const Case c :
         {Case{taLeftJustify, "left"}, Case{taRightJustify, "right"}, Case{taCenter, "middle"}}) {
        SCOPED_TRACE(c.keeps);
        LabelForm f;
        f.label->SetAlignment(c.alignment);
        f.label->SetCaption(QStringLiteral("Baud rate:"));
        const TRect shortText = f.label->BoundsRect();
        f.label->SetCaption(QStringLiteral("Baud rate of the port:"));
        const TRect longText = f.label->BoundsRect();
        EXPECT_GT(longText.Width(), shortText.Width());
        EXPECT_EQ(longText.Height(), shortText.Height());
        // Indexed by the alignment below, so the order left, right, middle must match the values
        // of taLeftJustify, taRightJustify and taCenter.
        const int keptShort[] = {shortText.Left, shortText.Right,
                                 (shortText.Left + shortText.Right) / 2};
        const int keptLong[] = {longText.Left, longText.Right,
                                (longText.Left + longText.Right) / 2};
        // One pixel is allowed for halving whole numbers: a label from 100 to 165 has its middle
        // at 132, and widened by 75 to run from 63 to 203 it has it at 133.
        EXPECT_NEAR(keptLong[c.alignment], keptShort[c.alignment], 1);
    }
}

TEST(LabelTest, FixedSizeOrLoadingLabelKeepsItsBounds) {
    LabelForm f;
    f.label->SetAutoSize(false);
    f.label->SetWidth(65);
    f.label->SetCaption(QStringLiteral("A caption far wider than the label"));
    EXPECT_EQ(f.label->Width(), 65);

    TForm loading(nullptr);
    // Loading has begun before the label exists, so neither its bounds nor its caption may size it
    // until EndLoading.
    loading.BeginLoading();
    auto* const label = new TLabel(&loading);
    label->SetParent(&loading);
    label->SetBounds(0, 0, 300, 17);
    label->SetCaption(QStringLiteral("Port"));
    EXPECT_EQ(label->Width(), 300) << "sized only once loading ends";
    loading.EndLoading();
    EXPECT_LT(label->Width(), 300);
}

TEST(LabelTest, AcceleratorFocusesTheFocusControl) {
    LabelForm f;
    f.label->SetCaption(QStringLiteral("&Port:"));
    f.label->SetFocusControl(f.edit);
    auto* const other = new TEdit(f.form.get());
    other->SetParent(f.form.get());
    other->SetBounds(10, 100, 100, 24);
    UiInput::ShowForm(f.form.get());
    // The focus starts elsewhere, so only the accelerator can bring it to the edit.
    other->SetFocus();
    UiInput::PressKey(other, 'P', ssAlt, QStringLiteral("p"));
    EXPECT_TRUE(f.edit->Focused());

    other->SetFocus();
    // `f.edit` must not be used after this; the second Alt+P then has no target and the focus
    // stays where it is.
    delete f.edit;
    EXPECT_EQ(f.label->FocusControl(), nullptr) << "a freed focus control is forgotten";
    UiInput::PressKey(other, 'P', ssAlt, QStringLiteral("p"));
    EXPECT_TRUE(other->Focused());
}

TEST(LabelTest, PaintsItsTextOnItsOwnOrTheParentsBackground) {
    LabelForm f;
    f.label->SetAutoSize(false);
    // At 60 high with the text at the bottom, rows 0 to 29 stay free of text, so the pixel at
    // 118,2 shows only background.
    f.label->SetBounds(100, 20, 120, 60);
    f.label->SetCaption(QStringLiteral("MMMM"));
    f.label->SetColor(clYellow);
    f.label->SetLayout(tlBottom);
    UiInput::ShowForm(f.form.get());

    // Text is smoothed: its pixels are counted near their colour.
    constexpr int kNear = 60;
    QImage image = UiPixels::Render(f.label);
    EXPECT_TRUE(PixelIs(image, 118, 2, clYellow)) << "own background";
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 120, 30), clBlack, kNear), 0) << "text at the bottom";
    EXPECT_GT(CountPixels(image, TRect(0, 30, 120, 60), clBlack, kNear), 10);

    f.label->SetTransparent(true);
    // Disabled text loses its black: the same lower half that held black pixels must now hold
    // pixels near clBtnShadow.
    f.label->SetEnabled(false);
    image = UiPixels::Render(f.label);
    EXPECT_TRUE(PixelIs(image, 118, 2, clWhite)) << "the parent shows through";
    EXPECT_EQ(CountPixels(image, TRect(0, 0, 120, 60), clBlack, kNear), 0);
    EXPECT_GT(CountPixels(image, TRect(0, 30, 120, 60), clBtnShadow, kNear), 10) << "engraved text";
}

}  // namespace
