// What a field's key handler relies on: Backspace and Enter reach OnKeyPress as the characters
// #8 and #13; a handler that moves the focus does not send the key elsewhere; a digits-only
// field filters after OnKeyPress, so the handler sees every typed character.
#include "tests/kit/XServerInput.h"
#include "tests/platform/ui/EditTestForm.h"

#include <gtest/gtest.h>

namespace {

using UiInput::PressKey;
using UiInput::TypeText;

TEST(EditKeyPressTest, BackspaceAndEnterArriveAsTheirControlCharacters) {
    EditTestForm<> f;
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    TypeText(f.edit, QStringLiteral("ab"));
    // The key events carry no text of their own: the characters are the keys' own codes.
    PressKey(f.edit, VK_BACK);
    PressKey(f.edit, VK_RETURN);
    EXPECT_EQ(pressed, QStringLiteral("ab\b\r"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("a")) << "Backspace acted, Enter typed nothing";
}

TEST(EditKeyPressTest, FocusMovedInsideTheKeyHandlerLeavesTheKeyWithItsField) {
    EditTestForm<> f;
    auto* const next = new TEdit(f.form.get());
    next->SetParent(f.form.get());
    next->SetBounds(10, 50, 200, 24);
    UiInput::ProcessEvents();
    f.edit->SetText(QStringLiteral("12"));
    f.edit->SetSelStart(2);
    // As an address octet does: two characters there, and the next key moves on.
    f.edit->OnKeyPress = [&](TObject*, Char&) {
        if (f.edit->Text().size() == 2) {
            next->SetFocus();
        }
    };
    TypeText(f.edit, QStringLiteral("3"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("123"));
    EXPECT_EQ(next->Text(), String());
    EXPECT_TRUE(next->Focused());

    f.edit->SetText(QStringLiteral("45"));
    f.edit->SetFocus();
    f.edit->SetSelStart(2);
    PressKey(f.edit, VK_BACK);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("4"));
    EXPECT_TRUE(next->Focused());
    // What the user types next goes where the focus is now.
    TypeText(UiInput::KeyboardTarget(f.form.get()), QStringLiteral("9"));
    EXPECT_EQ(next->Text(), QStringLiteral("9"));
}

TEST(EditKeyPressTest, DigitsOnlyFieldFiltersAfterTheKeyHandler) {
    EditTestForm<> f;
    f.edit->SetNumbersOnly(true);
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    TypeText(f.edit, QStringLiteral("1.2a"));
    EXPECT_EQ(pressed, QStringLiteral("1.2a"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("12"));
}

// Keys pressed on the X server itself, through the display's keyboard mapping as a user's.
TEST(EditKeyPressTest, ServerBackspaceAndEnterArriveAsTheirControlCharacters) {
    const XServerInput keyboard;
    QV_REQUIRE_X_SERVER(keyboard);
    EditTestForm<> f;
    ASSERT_TRUE(keyboard.Focus(f.form->Widget())) << "the window never got the server's focus";
    f.edit->SetFocus();
    f.edit->SetText(QStringLiteral("ab"));
    f.edit->SetSelStart(2);
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    constexpr unsigned long kBackSpace = 0xFF08;
    constexpr unsigned long kReturn = 0xFF0D;
    EXPECT_TRUE(keyboard.Press(kBackSpace, [&] { return pressed.size() >= 1; }));
    EXPECT_TRUE(keyboard.Press(kReturn, [&] { return pressed.size() >= 2; }));
    EXPECT_EQ(pressed, QStringLiteral("\b\r"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("a"));
}

}  // namespace
