/*
 * Drives a focused edit with simulated keys and direct setter calls, then checks its text,
 * selection, change count and beeps. Typed input passes the key handlers and the field's rules on
 * length, digits, case and read-only state, while SetText bypasses the length and read-only rules.
 * Most tests build a fresh EditTestForm, which shows the form and focuses the edit before any key
 * is sent. Handlers capture locals of the test by reference, so the counts can be read straight
 * after each step.
 */
#include "platform/system/Beep.h"
#include "tests/platform/ui/EditTestForm.h"

#include <gtest/gtest.h>

using UiInput::PressKey;
using UiInput::TypeText;

namespace {

TEST(EditTypingTest, MaxLengthLimitsTypingButNotSettingText) {
    EditTestForm<> f;
    f.edit->SetMaxLength(5);
    // Six characters meet a limit of five, so the last one, "6", is refused.
    TypeText(f.edit, QStringLiteral("123456"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("12345"));

    f.edit->SetText(QStringLiteral("1234567"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1234567"));

    // A full field still takes a character that replaces the selection.
    f.edit->SetText(QStringLiteral("abcde"));
    // Selects "bc" in "abcde". X replaces it, giving "aXde" with four characters, Y brings the
    // field back to five, and Z is refused.
    f.edit->SetSelStart(1);
    f.edit->SetSelLength(2);
    TypeText(f.edit, QStringLiteral("XYZ"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("aXYde")) << "Z finds the field full again";
}

TEST(EditTypingTest, RefusedCharactersBeepThroughTheMessageBeep) {
    EditTestForm<> f;
    int beeps = 0;
    // Beeps are counted through this handler while the scoped object lives, so it has to exist
    // before the typing starts.
    const winapi::ScopedMessageBeepHandler counter([&](unsigned) { ++beeps; });
    f.edit->SetNumbersOnly(true);
    TypeText(f.edit, QStringLiteral("1a"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1"));
    EXPECT_EQ(beeps, 1) << "a letter in a numbers-only field";

    // The field already holds "1", so a limit of 1 makes it full. The "2" passes the digit rule,
    // which leaves the length as the reason for the second beep.
    f.edit->SetMaxLength(1);
    TypeText(f.edit, QStringLiteral("2"));
    EXPECT_EQ(beeps, 2) << "a character in a full field";
}

TEST(EditTypingTest, TextWrittenWithNulKeepsWhatPrecedesIt) {
    EditTestForm<> f;
    // The length 4 is passed explicitly because a NUL-terminated read would stop after "AB", and
    // the edit would never be given the embedded NUL.
    f.edit->SetText(String(reinterpret_cast<const QChar*>(u"AB\0C"), 4));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("AB"));
    EXPECT_EQ(f.edit->GetTextLen(), 2);
}

TEST(EditTypingTest, OnChangeFiresOncePerRealChange) {
    EditTestForm<> f;
    int changes = 0;
    f.edit->OnChange = [&](TObject*) { ++changes; };

    f.edit->SetText(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1) << "a set";
    f.edit->SetText(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1) << "a set to the same text";
    // Five characters go in, "abc", a NUL and "x". The comparison with the current text has to use
    // the cut result, or this would count as a change.
    f.edit->SetText(String(reinterpret_cast<const QChar*>(u"abc\0x"), 5));
    EXPECT_EQ(changes, 1) << "a set that the NUL cuts back to the same text";
    // Puts the caret at the end so that "de" is appended. The two characters add two changes to
    // the one from the first set.
    f.edit->SetSelStart(3);
    TypeText(f.edit, QStringLiteral("de"));
    EXPECT_EQ(changes, 3) << "one per typed character";
    // The text is now "abcde", so this limit makes the field exactly full.
    f.edit->SetMaxLength(5);
    TypeText(f.edit, QStringLiteral("f"));
    EXPECT_EQ(changes, 3) << "a refused character changes nothing";
}

TEST(EditTypingTest, ChangeHandlerMayRewriteTheText) {
    // As a phone-number field does: a leading 0 becomes the country code.
    EditTestForm<> f;
    QStringList seen;
    // SetText inside the handler fires OnChange again before the outer call returns. The nested
    // call sees "+27", which is not "0", so the recursion ends there. Recording the text before
    // rewriting it keeps "0" ahead of "+27" in the list.
    f.edit->OnChange = [&](TObject*) {
        seen << f.edit->Text();
        if (f.edit->Text() == QStringLiteral("0")) {
            f.edit->SetText(QStringLiteral("+27"));
            // Moves the caret behind "+27", so the following "8" is appended and gives "+278".
            f.edit->SetSelStart(3);
        }
    };
    TypeText(f.edit, QStringLiteral("08"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("+278"));
    EXPECT_EQ(seen, (QStringList{"0", "+27", "+278"}));
}

TEST(EditTypingTest, KeyDownHandlerThatConsumesEnterStopsIt) {
    EditTestForm<> f;
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    // The key comes by reference, and setting it to 0 marks the key-down as consumed.
    f.edit->OnKeyDown = [](TObject*, std::uint16_t& key, TShiftState) {
        if (key == VK_RETURN) {
            key = 0;
        }
    };
    PressKey(f.edit, VK_RETURN, 0, QStringLiteral("\r"));
    EXPECT_TRUE(pressed.isEmpty()) << "a consumed key-down sends no character";

    // The same key press without the handler does reach OnKeyPress, which shows that the handler
    // was what stopped it.
    f.edit->OnKeyDown = nullptr;
    PressKey(f.edit, VK_RETURN, 0, QStringLiteral("\r"));
    EXPECT_EQ(pressed, QStringLiteral("\r"));
}

TEST(EditTypingTest, KeyPressThatSetsNulSwallowsTheCharacter) {
    EditTestForm<> f;
    f.edit->OnKeyPress = [](TObject*, Char& key) {
        if (key == u'x') {
            key = Char();
        } else if (key == u'a') {
            key = u'b';  // a handler may also change the character
        }
    };
    // "1" and "2" pass unchanged, "x" is dropped and "a" is turned into "b", which leaves "12b".
    TypeText(f.edit, QStringLiteral("1x2a"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("12b"));
}

TEST(EditTypingTest, TypingRulesOfTheField) {
    struct Case {
        const char* name;
        bool numbersOnly;
        TEditCharCase charCase;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", false, ecNormal, "aB3-", "aB3-"},
        {"numbers only", true, ecNormal, "1a2-3", "123"},
        {"upper case", false, ecUpperCase, "abC1", "ABC1"},
        {"lower case", false, ecLowerCase, "AbC1", "abc1"},
    };
    for (const Case& c : cases) {
        // A new form per case keeps the text and rules of one case out of the next.
        EditTestForm<> f;
        f.edit->SetNumbersOnly(c.numbersOnly);
        f.edit->SetCharCase(c.charCase);
        TypeText(f.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.edit->Text(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(EditTypingTest, ReadOnlyFieldTakesNoTypingButTextCanBeSet) {
    EditTestForm<> f;
    f.edit->SetReadOnly(true);
    TypeText(f.edit, QStringLiteral("abc"));
    EXPECT_EQ(f.edit->Text(), QString());
    // The read-only state blocks the keyboard, not the program.
    f.edit->SetText(QStringLiteral("set"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("set"));
}

TEST(EditTypingTest, ModifiedIsSetByTypingAndClearedBySettingText) {
    EditTestForm<> f;
    EXPECT_FALSE(f.edit->Modified());
    TypeText(f.edit, QStringLiteral("a"));
    EXPECT_TRUE(f.edit->Modified());
    f.edit->SetText(QStringLiteral("b"));
    EXPECT_FALSE(f.edit->Modified());
}

TEST(EditTypingTest, SelectionAccessorsAndMessagesAgree) {
    EditTestForm<> f;
    f.edit->SetText(QStringLiteral("hello world"));
    f.edit->SetSelStart(6);
    f.edit->SetSelLength(5);
    EXPECT_EQ(f.edit->SelText(), QStringLiteral("world"));
    // EM_GETSEL writes through the two pointers it is given, so these must be 32-bit variables.
    // The end is start plus length: 6 + 5 = 11.
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    f.edit->Perform(EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 6u);
    EXPECT_EQ(end, 11u);

    // The new text replaces "world" and leaves an empty selection behind it, at 6 + 5 = 11.
    f.edit->SetSelText(QStringLiteral("there"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("hello there"));
    EXPECT_EQ(f.edit->SelStart(), 11);
    EXPECT_EQ(f.edit->SelLength(), 0);

    f.edit->SelectAll();
    EXPECT_EQ(f.edit->SelLength(), 11);
}

TEST(EditTypingTest, StateSetBeforeTheWindowExistsCarriesOver) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    // The edit has no parent yet, so text, limit and change event have to work without a window.
    // The NUL cuts the text to "xy", which counts as one change.
    edit->SetText(String(reinterpret_cast<const QChar*>(u"xy\0z"), 4));
    edit->SetMaxLength(3);
    EXPECT_EQ(edit->GetTextLen(), 2);
    EXPECT_EQ(changes, 1);
    edit->SetParent(&form);
    UiInput::ShowForm(&form);
    edit->SetFocus();
    edit->SetSelStart(2);
    // With "xy" and a limit of 3, "1" fits and "2" is refused. A total of two changes also shows
    // that creating the window fired none.
    TypeText(edit, QStringLiteral("12"));
    EXPECT_EQ(edit->Text(), QStringLiteral("xy1"));
    EXPECT_EQ(changes, 2);
}

TEST(EditTypingTest, AutoSelectSelectsTheTextOnEntry) {
    EditTestForm<> f;
    auto* other = new TEdit(f.form.get());
    other->SetParent(f.form.get());
    // Places the second edit below the first, which covers 10 to 34 from the top.
    other->SetTop(50);
    other->SetText(QStringLiteral("select me"));
    other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(other->SelLength(), 9);
}

}  // namespace
