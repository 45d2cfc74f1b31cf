// What the enhanced edit does when its window is made, what the label's font follows, and the
// branches that differ before Vista.
#include "tests/edits/AdvEditTestForm.h"

#include "platform/graphics/Font.h"
#include "platform/system/VersionProfile.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

// A form built while loading, with one range-checked count shown after loading.
class CountForm : public TForm {
public:
    explicit CountForm(const char* Stored, bool ShowError) : TForm(nullptr) {
        SetBounds(0, 0, 320, 200);
        BeginLoading();
        count = new TAdvEdit(this);
        count->SetParent(this);
        count->SetBounds(10, 10, 100, 24);
        count->SetEditType(etNumeric);
        count->SetMinValue(1);
        count->SetMaxValue(9);
        count->SetShowError(ShowError);
        count->SetText(QString::fromUtf8(Stored));
        count->OnValueValidate = [this](TObject*, const String&, bool&) { ++validations; };
        EndLoading();
    }
    TAdvEdit* count = nullptr;
    int validations = 0;
};

TEST(AdvEditWindowTest, MakingTheWindowChecksTheValue) {
    struct Case {
        const char* name;
        const char* stored;
        bool showError;
        bool error;
        TColor colour;
    };
    const Case cases[] = {
        {"in range", "5", true, false, clWindow},
        {"out of range, shown", "12", true, true, clRed},
        {"out of range, not shown", "12", false, true, clWindow},
    };
    for (const Case& c : cases) {
        CountForm form(c.stored, c.showError);
        EXPECT_FALSE(form.count->HandleAllocated()) << c.name;
        EXPECT_FALSE(form.count->IsError()) << c.name << ": not checked while loading";
        UiInput::ShowForm(&form);
        EXPECT_EQ(form.count->IsError(), c.error) << c.name;
        EXPECT_EQ(form.count->Color(), c.colour) << c.name;
        EXPECT_GE(form.validations, 1) << c.name;
    }
}

TEST(AdvEditWindowTest, LabelFontFollowsTheFieldOrLabelFont) {
    AdvEditForm f;
    f.edit->SetLabelCaption(QStringLiteral("Serial Number:"));
    TEditLabel* const label = f.edit->EditLabel();
    // The field follows its parent's font: the label takes the field's, LabelFont is not copied.
    f.form->Font()->SetSize(11);
    EXPECT_EQ(label->Font()->Size(), 11);
    TFont other;
    other.SetSize(14);
    f.edit->SetLabelFont(&other);
    EXPECT_NE(f.edit->LabelFont()->Size(), 14);
    // Its own font: LabelFont is copied, and a change of it reaches the label.
    f.edit->SetParentFont(false);
    f.edit->SetLabelFont(&other);
    EXPECT_EQ(f.edit->LabelFont()->Size(), 14);
    EXPECT_EQ(label->Font()->Size(), 14);
    f.edit->LabelFont()->SetSize(16);
    EXPECT_EQ(label->Font()->Size(), 16);
}

TEST(AdvEditWindowTest, LinkLookKeepsTheLabelOffTheUnderlinedFont) {
    AdvEditForm f;
    f.edit->SetLabelCaption(QStringLiteral("Mail:"));
    f.edit->SetShowURL(true);
    f.edit->SetText(QStringLiteral("a@b"));
    ASSERT_TRUE(f.edit->IsURL());
    f.edit->SetLabelMargin(6);  // updates the label
    EXPECT_FALSE(f.edit->EditLabel()->Font()->Style().Contains(fsUnderline));
}

TEST(AdvEditWindowTest, FontChangeMovesTheTextRectangle) {
    AdvEditForm f;
    f.edit->SetCtl3D(false);
    f.edit->Font()->SetSize(15);
    TRect text;
    f.edit->Perform(EM_GETRECT, 0, LPARAM(&text));
    EXPECT_EQ(text.Left, 15 / 3 + 1);
}

TEST(AdvEditWindowTest, BeforeVistaThePlaceholderHasNoBackgroundOfItsOwn) {
    constexpr TColor kFormColour = 0x20C020;
    struct Case {
        const char* name;
        bool vista;
        TColor behindText;
    };
    const Case cases[] = {{"Vista", true, clWindow}, {"XP", false, kFormColour}};
    for (const Case& c : cases) {
        winapi::ScopedVersionProfile profile;
        if (!c.vista) {
            profile.SetModule("KERNEL32.DLL", winapi::ModuleImage{{}, 0x00050001, true});
        }
        AdvEditForm f;
        f.form->SetColor(kFormColour);
        f.edit->SetTransparent(true);
        f.edit->SetEmptyText(QStringLiteral("Name 1"));
        f.edit->SetEditAlign(eaRight);
        f.other->SetFocus();
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(f.edit);
        // Inside the placeholder's line, between the glyphs; past the text, the parent.
        const int frame = f.edit->WindowFrameWidth();
        EXPECT_TRUE(UiPixels::CountPixels(image, TRect(frame + 3, frame + 2, frame + 6, frame + 4),
                                          ColorToRGB(c.behindText), 8) > 0)
            << c.name;
        EXPECT_TRUE(UiPixels::PixelIs(image, 150, 12, kFormColour, 8)) << c.name;
        // Both ways the window ends up right-aligned.
        f.edit->SetText(QStringLiteral("1"));
        const auto at = f.edit->Perform(EM_POSFROMCHAR, 0);
        EXPECT_GT(std::int16_t(at & 0xFFFF), 150) << c.name;
    }
}

}  // namespace
