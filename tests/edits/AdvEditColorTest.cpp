/*
 * Checks the background and font colours an enhanced edit shows as it is disabled, flattened,
 * marked as wrong or modified, or focused. Each test brings the field into a state, reads the
 * colour, then leaves the state and expects the earlier colour back. Most start with the focus on
 * the other field, so that focus colours do not mix in.
 */
#include "tests/edits/AdvEditTestForm.h"

#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvEditColorTest, DisablingShowsTheDisabledColourAndEnablingRestoresTheOneBefore) {
    AdvEditForm f;
    f.other->SetFocus();
    f.edit->SetColor(kFocusYellow);
    f.edit->SetEnabled(false);
    EXPECT_EQ(f.edit->Color(), clSilver);
    f.edit->SetEnabled(true);
    EXPECT_EQ(f.edit->Color(), kFocusYellow);
    EXPECT_EQ(f.edit->Width(), 200) << "the width nudge comes back";
}

TEST(AdvEditColorTest, FlatWithParentColourKeepsItsColourOnFocus) {
    AdvEditForm f;
    f.other->SetFocus();
    // The form's colour differs from clWindow, so the checks can tell the parent's colour from the
    // field's own.
    f.form->SetColor(clBtnFace);
    f.edit->SetFocusColor(kFocusYellow);
    f.edit->SetFlat(true);
    EXPECT_EQ(f.edit->Color(), clBtnFace);
    EXPECT_EQ(f.edit->BorderStyle(), bsNone);
    f.edit->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->Color(), clBtnFace) << "focus keeps the parent's colour";
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->Color(), clBtnFace) << "and so does leaving it";
    // Leaving flat mode brings back the border and the window colour together.
    f.edit->SetFlat(false);
    EXPECT_EQ(f.edit->BorderStyle(), bsSingle);
    EXPECT_EQ(f.edit->Color(), clWindow);
}

TEST(AdvEditColorTest, ErrorAndModifiedColoursShowWhileTheirStateHolds) {
    AdvEditForm f;
    f.other->SetFocus();
    // IsError alone holds the state; ShowError is switched on to have it shown in the colours.
    // ShowModified and Modified pair up the same way below.
    f.edit->SetShowError(true);
    f.edit->SetIsError(true);
    EXPECT_EQ(f.edit->Color(), clRed);
    EXPECT_EQ(f.edit->Font()->Color(), clWhite);
    f.edit->SetIsError(false);
    EXPECT_EQ(f.edit->Color(), clWindow);
    EXPECT_EQ(f.edit->Font()->Color(), clWindowText);

    f.edit->SetShowModified(true);
    f.edit->SetModified(true);
    EXPECT_EQ(f.edit->Font()->Color(), clHighlight);
    f.edit->SetModified(false);
    EXPECT_EQ(f.edit->Font()->Color(), clWindowText);
}

TEST(AdvEditColorTest, FocusColourOnlyWhileTheValueValidates) {
    struct Case {
        const char* name;
        const char* text;
        TColor focused;
    };
    // The limits set below are 1 and 10, so 5 validates and 50 does not. Only the background
    // depends on that: the focus font colour shows in both rows, and losing the focus resets both
    // colours.
    const Case cases[] = {
        {"in range", "5", kFocusYellow},
        {"out of range", "50", clWindow},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        f.other->SetFocus();
        f.edit->SetEditType(etNumeric);
        f.edit->SetMinValue(1);
        f.edit->SetMaxValue(10);
        f.edit->SetText(QString::fromUtf8(c.text));
        f.edit->SetFocusColor(kFocusYellow);
        f.edit->SetFocusFontColor(kFocusNavy);
        f.edit->SetFocus();
        UiInput::ProcessEvents();
        EXPECT_EQ(f.edit->Color(), c.focused) << c.name;
        EXPECT_EQ(f.edit->Font()->Color(), kFocusNavy) << c.name;
        f.other->SetFocus();
        UiInput::ProcessEvents();
        EXPECT_EQ(f.edit->Color(), clWindow) << c.name;
        EXPECT_EQ(f.edit->Font()->Color(), clWindowText) << c.name;
        EXPECT_EQ(f.edit->Width(), 200) << c.name;
    }
}

}  // namespace
