/*
 * Sends mouse and hint messages directly to the enhanced edit, with no real pointer involved, and
 * checks its reaction. One test covers taking the focus when the mouse enters, the other a hint
 * that shows a text too wide for the field. Each case has a form of its own, so neither focus nor
 * mouse state carries over.
 */
#include "tests/edits/AdvEditTestForm.h"

#include "platform/ui/ControlEvents.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvEditMouseTest, AutoFocusTakesTheFocusWhenTheMouseEnters) {
    struct Case {
        const char* name;
        bool autoFocus;
        bool focused;
    };
    const Case cases[] = {{"auto focus", true, true}, {"plain", false, false}};
    for (const Case& c : cases) {
        AdvEditForm f;
        f.form->Activate();
        // The focus starts on the other control, so if the field has it afterwards, the enter
        // message brought it there.
        f.other->SetFocus();
        f.edit->SetAutoFocus(c.autoFocus);
        f.edit->Perform(CM_MOUSEENTER);
        EXPECT_EQ(f.edit->Focused(), c.focused) << c.name;
        // The flag has to follow enter and leave whether or not AutoFocus is set.
        EXPECT_TRUE(f.edit->MouseInControl()) << c.name;
        f.edit->Perform(CM_MOUSELEAVE);
        EXPECT_FALSE(f.edit->MouseInControl()) << c.name;
    }
}

TEST(AdvEditMouseTest, LargeTextHintShowsTheWholeTextOverTheField) {
    struct Case {
        const char* name;
        bool largeText;
        const char* text;
        bool replaced;
    };
    const Case cases[] = {
        {"wider than the field", true, "GPRS Server/Cell 1 GPRS Server/Cell 1 GPRS Server", true},
        {"fits", true, "short", false},
        {"not asked", false, "GPRS Server/Cell 1 GPRS Server/Cell 1 GPRS Server", false},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        // At a width of 60 the long text does not fit but "short" does, which separates the first
        // two cases.
        f.edit->SetBounds(10, 10, 60, 24);
        f.edit->SetHintShowLargeText(c.largeText);
        f.edit->SetText(QString::fromUtf8(c.text));
        // The message carries a pointer to this record and the field changes it in place. Starting
        // with "hint" shows whether the text was replaced or left alone.
        THintInfo info;
        info.HintStr = QStringLiteral("hint");
        f.edit->Perform(CM_HINTSHOW, 0, LPARAM(&info));
        EXPECT_EQ(info.HintStr, c.replaced ? QString::fromUtf8(c.text) : QStringLiteral("hint"))
            << c.name;
        if (c.replaced) {
            // The hint lies over the field itself, so its position is the field's own client
            // corner in screen coordinates.
            const TPoint corner = f.edit->ClientToScreen(TPoint(0, 0));
            EXPECT_EQ(info.HintPos.X, corner.X);
            EXPECT_EQ(info.HintPos.Y, corner.Y);
        }
    }
}

}  // namespace
