/*
 * Checks the label attached to an edit field, first as arithmetic and then on live controls.
 * EditLabelOrigin and EditBoundsBesideLabel are called with a fixed field rectangle and fixed
 * metrics, so their results do not depend on fonts. The remaining tests use LabelledField, a shown
 * form with one captioned TAdvEdit, to follow the label through moves, enabling, clicks and
 * deletion.
 */
#include "edits/AdvEdit.h"
#include "platform/ui/Forms.h"

#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The field of the sizes the table uses: (39, 56), 100 wide, 21 high.
constexpr TRect kField(39, 56, 139, 77);
// Stands in for measuring the caption: 40 pixels of text on a 44 x 16 label.
constexpr TEditLabelMetrics kMetrics{40, 44, 16};

TEST(EditLabelTest, EveryPositionPlacesTheLabelByItsRule) {
    struct Case {
        TLabelPosition position;
        int left;
        int top;
    };
    constexpr int margin = 32;
    // Left positions subtract the text width of 40, not the label width of 44: 39 - 40 - 32 = -33,
    // so a label may start outside its parent. The positions ending in a second Left put the
    // label's left edge one margin before the field, 39 - 32 = 7, whatever the caption's width.
    // Above the field the top is 56 - 16 - 32 = 8, and below it 77 + 32 = 109.
    const Case cases[] = {
        {lpLeftTop, 39 - 40 - 32, 56},
        {lpLeftCenter, 39 - 40 - 32, 57},
        {lpLeftBottom, 39 - 40 - 32, 56 + 21 - 16},
        {lpTopLeft, 39, 56 - 16 - 32},
        {lpBottomLeft, 39, 56 + 21 + 32},
        {lpLeftTopLeft, 7, 56},
        {lpLeftCenterLeft, 7, 57},
        {lpLeftBottomLeft, 7, 61},
        {lpTopCenter, 39 + (100 - 44) / 2, 8},
        {lpBottomCenter, 67, 109},
        {lpRightTop, 139 + 32, 56},
        {lpRightCenter, 171, 57},
        {lpRighBottom, 171, 61},
        {lpTopRight, 139 - 44, 8},
        {lpBottomRight, 95, 109},
    };
    for (const Case& c : cases) {
        const TPoint at = EditLabelOrigin(c.position, kField, kMetrics, margin, true);
        EXPECT_EQ(at.X, c.left) << "position " << int(c.position);
        EXPECT_EQ(at.Y, c.top) << "position " << int(c.position);
    }
}

TEST(EditLabelTest, CentredLabelTakesTheBorderIntoAccountAndTruncatesTowardZero) {
    struct Case {
        const char* name;
        int labelHeight;
        bool singleBorder;
        int top;
    };
    const Case cases[] = {
        {"single border", 16, true, 56 + 1},           // (21 - 16 - 2) / 2
        {"no border", 16, false, 56 + 2},              // (21 - 16) / 2
        {"taller label lifted", 30, true, 56 - 5},     // (21 - 30 - 2) / 2 = -11 / 2
        {"taller, even difference", 29, true, 56 - 5}  // (21 - 29 - 2) / 2 = -10 / 2
    };
    // Integer division drops the fraction towards zero, so -11 / 2 is -5. Rounding down would give
    // -6 and lift the taller label one pixel more, which is why the odd and even rows expect the
    // same top.
    for (const Case& c : cases) {
        const TEditLabelMetrics metrics{40, 44, c.labelHeight};
        EXPECT_EQ(EditLabelOrigin(lpLeftCenter, kField, metrics, 4, c.singleBorder).Y, c.top)
            << c.name;
    }
}

TEST(EditLabelTest, AlignedFieldLeavesRoomForItsLabel) {
    struct Case {
        const char* name;
        TLabelPosition position;
        TAlign align;
        TRect bounds;
    };
    constexpr int margin = 4;
    // Room at the side is the full label width plus the margin, 44 + 4 = 48. It is taken from the
    // edge next to the label while the far edge stays, so the field narrows from 100 to 52. A top
    // label instead moves the field down by the label's height alone, 56 + 16 = 72, and the field
    // keeps its height of 21.
    const Case cases[] = {
        {"left label, top aligned", lpLeftCenter, alTop, TRect(39 + 48, 56, 139, 77)},
        {"left label, client aligned", lpLeftTop, alClient, TRect(87, 56, 139, 77)},
        {"left label, left aligned: untouched", lpLeftTop, alLeft, kField},
        {"right label, bottom aligned", lpRighBottom, alBottom, TRect(39, 56, 139 - 48, 77)},
        {"top label, left aligned", lpTopCenter, alLeft, TRect(39, 72, 139, 93)},
        {"top label, bottom aligned: untouched", lpTopLeft, alBottom, kField},
        {"bottom label: untouched", lpBottomLeft, alClient, kField},
        {"left of the margin: untouched", lpLeftTopLeft, alTop, kField},
    };
    for (const Case& c : cases) {
        const TRect r = EditBoundsBesideLabel(c.position, c.align, kField, kMetrics, margin);
        EXPECT_EQ(r.Left, c.bounds.Left) << c.name;
        EXPECT_EQ(r.Top, c.bounds.Top) << c.name;
        EXPECT_EQ(r.Right, c.bounds.Right) << c.name;
        EXPECT_EQ(r.Bottom, c.bounds.Bottom) << c.name;
    }
}

// A shown form with one labelled field at (39, 56), 21 high.
struct LabelledField {
    LabelledField() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 400, 200);
        edit = new TAdvEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(39, 56, 121, 21);
        UiInput::ShowForm(form.get());
        // Setting a caption is what brings the label into being, so EditLabel has something to
        // return once the constructor is done.
        edit->SetLabelCaption(QStringLiteral("Cellphone 1"));
        UiInput::ProcessEvents();
    }
    // The form owns the field, so edit is a plain pointer that holds until the form is destroyed
    // or a test deletes the field.
    std::unique_ptr<TForm> form;
    TAdvEdit* edit = nullptr;
};

TEST(EditLabelTest, LabelStandsOnTheFieldsParentAndFollowsTheField) {
    LabelledField f;
    TEditLabel* const label = f.edit->EditLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Parent(), f.form.get());
    EXPECT_EQ(label->FocusControl(), f.edit);
    EXPECT_EQ(f.edit->LabelCaption(), QStringLiteral("Cellphone 1"));

    f.edit->SetLabelMargin(32);
    f.edit->SetLabelPosition(lpLeftCenterLeft);
    EXPECT_EQ(label->Left(), 7);
    // The same centring rule as in the table tests, with 2 pixels taken off for the border, but
    // using the label's measured height.
    EXPECT_EQ(label->Top(), 56 + (21 - label->Height() - 2) / 2);

    f.edit->SetLabelPosition(lpLeftTop);
    EXPECT_EQ(label->Left() + label->Width(), 39 - 32) << "the caption ends a margin before";

    f.edit->SetBounds(60, 100, 121, 21);
    EXPECT_EQ(label->Top(), 100) << "the label moves with the field";

    f.edit->SetVisible(false);
    EXPECT_FALSE(label->Visible());
    f.edit->SetVisible(true);
    EXPECT_TRUE(label->Visible());
}

TEST(EditLabelTest, LabelIsEnabledWithTheFieldUnlessAlwaysEnabled) {
    LabelledField f;
    TEditLabel* const label = f.edit->EditLabel();
    f.edit->SetEnabled(false);
    EXPECT_FALSE(label->Enabled());
    f.edit->SetEnabled(true);
    EXPECT_TRUE(label->Enabled());

    f.edit->SetEnabled(false);
    // The flag is set while the field is already disabled, so it has to enable the label at once
    // and not just at the next change of state.
    f.edit->SetLabelAlwaysEnabled(true);
    EXPECT_TRUE(label->Enabled());
    EXPECT_TRUE(label->AlwaysEnable());
    label->SetEnabled(false);
    EXPECT_TRUE(label->Enabled()) << "an always-enabled label enables itself again";
}

TEST(EditLabelTest, LabelClicksReachTheFieldsEventsWithTheFieldAsSender) {
    LabelledField f;
    TObject* clicked = nullptr;
    TObject* doubleClicked = nullptr;
    f.edit->OnLabelClick = [&](TObject* Sender) { clicked = Sender; };
    f.edit->OnLabelDblClick = [&](TObject* Sender) { doubleClicked = Sender; };
    // The handlers are called directly with the label as sender, and the field must pass itself on
    // in its place.
    f.edit->EditLabel()->OnClick(f.edit->EditLabel());
    f.edit->EditLabel()->OnDblClick(f.edit->EditLabel());
    EXPECT_EQ(clicked, f.edit);
    EXPECT_EQ(doubleClicked, f.edit);
}

TEST(EditLabelTest, FreeingTheFieldOrTheLabelLeavesNoDanglingLink) {
    LabelledField f;
    // The count includes both the field and its label, which is why deleting the field at the end
    // takes away two controls.
    const int before = f.form->ControlCount();
    // Deleting the label directly must clear the field's pointer to it, or the SetBounds below
    // would move a freed object.
    delete f.edit->EditLabel();
    EXPECT_EQ(f.edit->EditLabel(), nullptr);
    EXPECT_EQ(f.edit->LabelCaption(), String());
    f.edit->SetBounds(10, 10, 100, 21);  // no label to move

    // A new caption creates a new label, which brings the count back to where it started.
    f.edit->SetLabelCaption(QStringLiteral("Name 1"));
    EXPECT_EQ(f.form->ControlCount(), before);
    delete f.edit;
    EXPECT_EQ(f.form->ControlCount(), before - 2) << "the label goes with its field";
}

}  // namespace
