/*
 * Checks what the keyboard, the mouse wheel and the clipboard may do to the text of a spin edit. A
 * test places a text and a caret, sends real key or wheel input, and compares the text that is
 * left. What is accepted depends on the kind of field, such as integer, float, hex or time, and on
 * settings such as the sign, the precision and the minimum.
 */
#include "tests/edits/AdvSpinTestForm.h"

#include "platform/system/Beep.h"
#include "platform/system/Clipboard.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvSpinKeysTest, MinusTogglesTheSignOnlyWhenSignedAndPlusIsNeverTyped) {
    KindSpinForm f(AdvSpin::sptNormal);
    f.Place("12", 2);
    f.Type("-");
    EXPECT_EQ(f.spin->Text(), "12");
    f.Type("+");
    EXPECT_EQ(f.spin->Text(), "12");
    f.spin->SetSigned(true);
    // Minus is a switch and not a typed character: it works on the whole number wherever the caret
    // is. The caret moves with the digits, from 2 to 3 when the sign appears and back to 2 when it
    // goes.
    f.Type("-");
    EXPECT_EQ(f.spin->Text(), "-12");
    EXPECT_EQ(f.spin->SelStart(), 3);
    f.Type("-");
    EXPECT_EQ(f.spin->Text(), "12");
    EXPECT_EQ(f.spin->SelStart(), 2);
}

TEST(AdvSpinKeysTest, FilterRefusesWhatTheKindCannotHoldAndBeeps) {
    const struct {
        AdvSpin::TAdvSpinType kind;
        const char* text;
        int caret;
        int length;
        const char* typed;
        const char* result;
    } cases[] = {
        {AdvSpin::sptNormal, "12", 2, 0, "a.", "12"},
        {AdvSpin::sptNormal, "12", 2, 0, "3", "123"},
        {AdvSpin::sptFloat, "3.14", 4, 0, "1", "3.14"},  // Precision 2 holds no third decimal
        {AdvSpin::sptFloat, "3.14", 1, 0, ".", "3.14"},  // a second separator
        {AdvSpin::sptFloat, "3.14", 0, 4, ".", "."},     // ... unless it replaces the whole text
        {AdvSpin::sptFloat, "3", 1, 0, ",", "3."},       // the thousand separator types a decimal
        {AdvSpin::sptHex, "0xFF", 1, 0, "A", "0xFF"},    // inside the prefix
        {AdvSpin::sptHex, "0xFF", 4, 0, "g", "0xFF"},
        {AdvSpin::sptHex, "0xFF", 4, 0, "a", "0xFFa"},
        {AdvSpin::sptTime, "1:00", 4, 0, ":", "1:00"},  // a second time separator
    };
    for (const auto& c : cases) {
        KindSpinForm f(c.kind);
        // Set for every kind, though only the float cases depend on it.
        f.spin->SetPrecision(2);
        f.Place(c.text, c.caret, c.length);
        int beeps = 0;
        // Made anew for each case, so the count belongs to this case's keys alone.
        const winapi::ScopedMessageBeepHandler counting{[&](unsigned) { ++beeps; }};
        f.Type(c.typed);
        EXPECT_EQ(f.spin->Text(), c.result) << c.text << " + " << c.typed;
        // In this table an unchanged text means that every typed key was refused, so a beep is
        // expected exactly then; an accepted key must stay silent.
        EXPECT_EQ(beeps > 0, String(c.result) == String(c.text)) << "a refused key beeps";
    }
}

TEST(AdvSpinKeysTest, HexPrefixIsKeptFromBackspaceAndDelete) {
    KindSpinForm f(AdvSpin::sptHex);
    // The caret is just behind the prefix, so Backspace would take the x.
    f.Place("0xFF", 2);
    UiInput::PressKey(f.spin, VK_BACK);
    EXPECT_EQ(f.spin->Text(), "0xFF");
    f.Place("0xFF", 1);
    UiInput::PressKey(f.spin, VK_DELETE);
    EXPECT_EQ(f.spin->Text(), "0xFF");
    // At the same place Delete reaches the first digit, not the prefix, and is allowed.
    f.Place("0xFF", 2);
    UiInput::PressKey(f.spin, VK_DELETE);
    EXPECT_EQ(f.spin->Text(), "0xF");
}

TEST(AdvSpinKeysTest, ArrowAndPageKeysStep) {
    DialSpinForm f;
    UiInput::PressKey(f.seconds, VK_UP);
    EXPECT_EQ(f.seconds->Text(), "21");
    // Page Down steps by 10, from 21 to 11. The next one would give 1, but the value stops at the
    // minimum, 10.
    UiInput::PressKey(f.seconds, VK_NEXT);
    EXPECT_EQ(f.seconds->Text(), "11");
    UiInput::PressKey(f.seconds, VK_NEXT);
    EXPECT_EQ(f.seconds->Text(), "10");
    EXPECT_TRUE(f.seconds->Modified());
}

TEST(AdvSpinKeysTest, WheelStepsUnlessTheHandlerTakesTheTurn) {
    DialSpinForm f;
    const auto turn = [&](int delta) { TurnWheel(f.seconds, delta); };
    turn(WHEEL_DELTA);
    EXPECT_EQ(f.seconds->Text(), "21");
    // Two notches in one turn count as two steps: 21 - 2 = 19.
    turn(-2 * WHEEL_DELTA);
    EXPECT_EQ(f.seconds->Text(), "19");
    int seen = 0;
    f.seconds->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
        ++seen;
        // Marking the turn as handled keeps the field from stepping, so the text stays at 19.
        handled = true;
    };
    turn(WHEEL_DELTA);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(f.seconds->Text(), "19");
}

TEST(AdvSpinKeysTest, PasteTakesOnlyWhatReadsAsANumber) {
    KindSpinForm f(AdvSpin::sptNormal);
    f.spin->SetMinValue(7);
    f.Place("12", 2);
    // Pasting this would give "12a", which is no number, so the text stays as it was.
    Clipboard()->SetAsText("a");
    f.spin->PasteFromClipboard();
    EXPECT_EQ(f.spin->Text(), "12");
    f.Place("1", 1);
    // The result as a whole is judged: "1" and ".5" together read as 1.5, so the paste goes
    // through even in an integer field.
    Clipboard()->SetAsText(".5");
    f.spin->PasteFromClipboard();
    EXPECT_EQ(f.spin->Text(), "1.5");
    EXPECT_EQ(f.spin->Value(), 7) << "a float text in an integer field reads as the minimum";
    // With the editor off a paste is refused. The clipboard still holds ".5", which was accepted
    // after the same "1" above.
    f.spin->SetEditorEnabled(false);
    f.Place("1", 1);
    f.spin->PasteFromClipboard();
    EXPECT_EQ(f.spin->Text(), "1");
}

}  // namespace
