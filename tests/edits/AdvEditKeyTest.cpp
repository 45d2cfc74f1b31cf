/*
 * Sends keys, clicks and a paste to the enhanced edit and checks the resulting text, caret,
 * selection, events and focus. Most tests put a text and a caret in place with Place, send input
 * with Type or Press, and read the field back. Type stands for characters and Press for a key code
 * with its shift state, which matters where one character can come from two keys. Small subclasses
 * of a panel and of the field record the messages that reach them.
 */
#include "tests/edits/AdvEditTestForm.h"

#include "platform/ui/CustomControl.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

using UiInput::KeyDown;
using UiInput::KeyUp;
using UiInput::ProcessEvents;

namespace {

// An etFloat field with two decimals, empty, the caret at its start.
void EmptyFloatField(AdvEditForm& f) {
    f.edit->SetEditType(etFloat);
    // An empty float would otherwise turn into "0.00" when the focus leaves, so the empty start
    // has to be allowed.
    f.edit->SetAllowNumericNullValue(true);
    f.edit->SetPrecision(2);
    f.Place("", 0);
}

TEST(AdvEditKeyTest, NumericFieldTakesDigitsAndTogglesTheSign) {
    AdvEditForm f;
    f.edit->SetEditType(etNumeric);
    f.Place("12", 2);
    f.Type("a5-");
    EXPECT_EQ(f.edit->Text(), "125") << "a letter and an unsigned minus are refused";

    f.edit->SetSigned(true);
    // The minus goes to the front wherever the caret stands. In "12" with the caret at 1, the text
    // becomes "-12" and the caret moves to 2; a second minus takes the sign out and the caret
    // returns to 1.
    f.Place("12", 1);
    f.Type("-");
    EXPECT_EQ(f.edit->Text(), "-12");
    EXPECT_EQ(f.edit->SelStart(), 2) << "the caret stays after the 1";
    f.Type("-");
    EXPECT_EQ(f.edit->Text(), "12");
    EXPECT_EQ(f.edit->SelStart(), 1);
}

TEST(AdvEditKeyTest, FloatFieldKeepsItsDecimals) {
    AdvEditForm f;
    f.edit->SetEditType(etFloat);
    f.edit->SetPrecision(2);
    f.Place("1.50", 4);
    f.Type("9");
    EXPECT_EQ(f.edit->Text(), "1.50") << "the decimals are full";
    // Position 2 is just after the point, so the 7 replaces the 5 and the caret moves on to 3. The
    // number of decimals stays at two, where an insertion would have made "1.750".
    f.Place("1.50", 2);
    f.Type("7");
    EXPECT_EQ(f.edit->Text(), "1.70") << "a digit overwrites the next decimal";
    EXPECT_EQ(f.edit->SelStart(), 3);
}

TEST(AdvEditKeyTest, DecimalSeparatorOnAnEmptyFloatField) {
    AdvEditForm f;
    EmptyFloatField(f);
    // A leading zero is supplied, so one key gives two characters and the caret has to land at 2,
    // ready for the decimals.
    f.Type(".");
    EXPECT_EQ(f.edit->Text(), "0.");
    EXPECT_EQ(f.edit->SelStart(), 2);

    f.edit->SetPrecision(0);
    f.Place("", 0);
    f.Type(".");
    EXPECT_EQ(f.edit->Text(), "") << "no decimals: the separator is refused";
}

TEST(AdvEditKeyTest, FloatFieldRefusesTheOtherSeparator) {
    // The first argument is the decimal separator and the second the thousand separator, so here
    // "," is the one a float accepts.
    AdvEditForm f(u',', u'.');
    EmptyFloatField(f);
    f.Type(".");
    EXPECT_EQ(f.edit->Text(), "");
    f.Type(",5");
    EXPECT_EQ(f.edit->Text(), "0,5");
}

TEST(AdvEditKeyTest, KeypadDecimalKeyTypesTheLocaleSeparator) {
    AdvEditForm f(u',', u'.');
    EmptyFloatField(f);
    f.Press(VK_DECIMAL, 0, ".");
    EXPECT_EQ(f.edit->Text(), "") << "without the setting the key types a refused '.'";
    f.edit->SetExcelStyleDecimalSeparator(true);
    // The character is the same "." as from the keypad but the key code differs, so the setting
    // has to go by the key and not by the character alone.
    f.Press(0xBE, 0, ".");
    EXPECT_EQ(f.edit->Text(), "") << "the main keyboard's '.' stays a '.'";
    f.Press(VK_DECIMAL, 0, ".");
    EXPECT_EQ(f.edit->Text(), "0,");
}

TEST(AdvEditKeyTest, MoneyFieldGroupsAsTyped) {
    AdvEditForm f;
    f.edit->SetEditType(etMoney);
    // Carets count the separators. "1,234" with the caret at 1 takes a 5 and becomes "15,234" with
    // the caret at 2, while "123" with a 4 at its end gains both a digit and a comma, so the caret
    // goes from 3 to 5. Backspace at the end of "1,234" removes the 4 and, with it, the need for
    // the comma.
    const struct {
        const char* value;
        int caret;
        const char* typed;
        const char* expected;
        int caretAfter;
    } cases[] = {
        {"123", 3, "4", "1,234", 5},      {"1,234", 1, "5", "15,234", 2},
        {"15,234", 6, "6", "152,346", 7}, {"1,234", 5, "\b", "123", 3},
        {"123", 3, "x", "123", 3},
    };
    for (const auto& c : cases) {
        f.Place(QString::fromUtf8(c.value), c.caret);
        const String typed = QString::fromUtf8(c.typed);
        // The "\b" in the table is a marker for the Backspace key, which is sent as a key code and
        // not as typed text.
        if (typed == QStringLiteral("\b")) {
            f.Press(VK_BACK);
        } else {
            f.Type(typed);
        }
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(c.expected)) << c.value << " + " << c.typed;
        EXPECT_EQ(f.edit->SelStart(), c.caretAfter) << c.value << " + " << c.typed;
    }
}

TEST(AdvEditKeyTest, MoneyDecimalSeparatorOnAWholeSelectionStartsAtZero) {
    AdvEditForm f;
    f.edit->SetEditType(etMoney);
    f.edit->SetPrecision(2);
    f.edit->SetText("1234.5");
    f.edit->SelectAll();
    // The typed point replaces the whole selected number, so nothing of 1234.5 is left; the
    // precision of 2 supplies the two zeros after it.
    f.Type(".");
    EXPECT_EQ(f.edit->Text(), "0.00");
    EXPECT_EQ(f.edit->SelStart(), 2) << "the caret stands after the separator";
}

TEST(AdvEditKeyTest, TypesFilterTheirKeys) {
    // Filters either drop or convert a key. The case types change letters, so "abC" gives "ABC",
    // while the hexadecimal type drops "g" but keeps the minus. In a range, a comma at the start
    // or straight after another comma is dropped, so ",1,,2-" leaves "1,2-".
    const struct {
        TAdvEditType type;
        const char* typed;
        const char* expected;
    } cases[] = {
        {etAlphaNumeric, "a1-B!", "a1B"}, {etHex, "1fg-", "1f-"},
        {etUppercase, "abC", "ABC"},      {etLowerCase, "AbC", "abc"},
        {etRange, ",1,,2-", "1,2-"},      {etMixedCase, "old mcd", "Old McD"},
    };
    for (const auto& c : cases) {
        AdvEditForm f;
        f.edit->SetEditType(c.type);
        f.edit->SetAllowNumericNullValue(true);
        f.Place("", 0);
        f.Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(c.expected)) << c.typed;
    }
}

TEST(AdvEditKeyTest, ValidAndInvalidCharacterSets) {
    AdvEditForm f;
    f.edit->SetEditType(etValidChars);
    f.edit->SetValidChars("+,1,2,3,4,5,6,7,8,9,0");
    f.Type("+27x8");
    EXPECT_EQ(f.edit->Text(), "+278");
    // Changing the type keeps the text and the caret at its end: "+278" stays, "x" is now refused
    // by the other list, and the 9 is appended.
    f.edit->SetEditType(etInvalidChars);
    f.edit->SetInvalidChars("x");
    f.Type("x9");
    EXPECT_EQ(f.edit->Text(), "+2789");
}

TEST(AdvEditKeyTest, MixedCaseTypingMarksTheFieldModified) {
    AdvEditForm f;
    f.edit->SetEditType(etMixedCase);
    f.Type("ab");
    // The capital is put in by the field itself, so the test also checks that this neither moves
    // the caret nor loses the modified state.
    EXPECT_EQ(f.edit->Text(), "Ab");
    EXPECT_EQ(f.edit->SelStart(), 2);
    EXPECT_TRUE(f.edit->Modified());
}

TEST(AdvEditKeyTest, ReturnRaisesKeyPressAndTypesNothing) {
    AdvEditForm f;
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    f.Type("ab");
    f.Press(VK_RETURN);
    // The handler sees Return as the character "\r" after the two letters, yet the text stays
    // "ab": raising the event and inserting the character are separate steps.
    EXPECT_EQ(pressed, "ab\r");
    EXPECT_EQ(f.edit->Text(), "ab");
    f.Press(VK_RETURN, ssCtrl);
    EXPECT_EQ(pressed, "ab\r") << "Ctrl+Return (a line feed) is dropped before the event";
    EXPECT_EQ(f.edit->Text(), "ab");
}

TEST(AdvEditKeyTest, ReturnIsTabMovesOnAtKeyUp) {
    AdvEditForm f;
    f.edit->SetReturnIsTab(true);
    // The two halves of the key press are sent apart, since the focus must still be on the field
    // after the key-down and move at the key-up.
    KeyDown(f.edit, VK_RETURN);
    EXPECT_EQ(f.form->FocusedControl(), f.edit);
    KeyUp(f.edit, VK_RETURN);
    EXPECT_EQ(f.form->FocusedControl(), f.other);
}

// A panel between the form and the field that records the keys it receives.
class KeyRecordingPanel : public TCustomControl {
public:
    explicit KeyRecordingPanel(TComponent* owner) : TCustomControl(owner) {
        // Key codes are written in decimal, so Return is recorded as "down 13" and Escape as "up
        // 27" when released. The order of arrival is kept in the list.
        OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            keys << QString("down %1").arg(key);
        };
        OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState) {
            keys << QString("up %1").arg(key);
        };
    }
    QStringList keys;
};

TEST(AdvEditKeyTest, ReturnAndEscapeArePostedToTheParent) {
    // Return reaches the parent only with default handling off, whereas Escape reaches it under
    // both settings. Each posted key must arrive as a pair, down before up.
    const struct {
        std::uint16_t key;
        bool defaultHandling;
        QStringList posted;
    } cases[] = {
        {VK_RETURN, true, {}},
        {VK_RETURN, false, {"down 13", "up 13"}},
        {VK_ESCAPE, false, {"down 27", "up 27"}},
        {VK_ESCAPE, true, {"down 27", "up 27"}},
    };
    for (const auto& c : cases) {
        AdvEditForm f;
        auto* const panel = new KeyRecordingPanel(f.form.get());
        panel->SetParent(f.form.get());
        panel->SetBounds(0, 100, 300, 50);
        // Reparenting puts the panel directly above the field; otherwise the form would be the
        // parent and the panel would record nothing.
        f.other->SetParent(panel);
        f.other->SetBounds(5, 5, 100, 24);
        f.other->SetDefaultHandling(c.defaultHandling);
        f.other->SetFocus();
        UiInput::PressKey(f.other, c.key);
        // Posted messages wait in the queue, so it has to be worked off before the panel's list is
        // read.
        ProcessEvents();
        EXPECT_EQ(panel->keys, c.posted) << c.key << " " << c.defaultHandling;
    }
}

TEST(AdvEditKeyTest, EscapeRestoresTheTextOfFocusEntry) {
    // Escape restores the text only if CanUndo is on and the form does not preview keys; either
    // condition failing leaves the typed "abcd".
    const struct {
        bool canUndo;
        bool keyPreview;
        const char* expected;
    } cases[] = {
        {true, false, "abc"},
        {false, false, "abcd"},
        {true, true, "abcd"},
    };
    for (const auto& c : cases) {
        AdvEditForm f;
        f.edit->SetCanUndo(c.canUndo);
        f.form->SetKeyPreview(c.keyPreview);
        f.edit->SetText("abc");
        // Entry happens after SetText, so "abc" is the text to go back to. The caret is then set
        // to 3 so that "d" is appended.
        f.Refocus();
        f.edit->SetSelStart(3);
        f.Type("d");
        f.Press(VK_ESCAPE);
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(c.expected));
        if (c.canUndo && !c.keyPreview) {
            EXPECT_EQ(f.edit->SelStart(), 0);
            EXPECT_EQ(f.edit->SelLength(), 3) << "the restored text is selected";
            EXPECT_FALSE(f.edit->Modified());
        }
    }
}

// A field that records the clipboard messages it receives.
class ClipboardRecordingEdit : public TAdvEdit {
public:
    using TAdvEdit::TAdvEdit;
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_PASTE || message.Msg == WM_COPY || message.Msg == WM_CUT) {
            received << message.Msg;
        }
        // The message is passed on after it is recorded, so the field still pastes and the test
        // can check both the message and the text.
        TAdvEdit::WndProc(message);
    }
    QList<UINT> received;
};

TEST(AdvEditKeyTest, CtrlVReachesThePasteMessage) {
    AdvEditForm f;
    auto* const edit = new ClipboardRecordingEdit(f.form.get());
    edit->SetParent(f.form.get());
    edit->SetBounds(10, 90, 200, 24);
    edit->SetFocus();
    // The clipboard is shared, so the test writes its own text first and does not depend on what
    // was there.
    QGuiApplication::clipboard()->setText("789");
    UiInput::PressKey(edit, 'V', ssCtrl);
    // Comparing the whole list also catches a second WM_PASTE, which would insert the text twice.
    EXPECT_EQ(edit->received, QList<UINT>{WM_PASTE});
    EXPECT_EQ(edit->Text(), "789");
    UiInput::PressKey(edit, 'A', ssCtrl);
    EXPECT_EQ(edit->SelLength(), 3) << "Ctrl+A selects the value";
}

TEST(AdvEditKeyTest, NoKeyOrClickLeavesTheValue) {
    AdvEditForm f;
    f.edit->SetPrefix("EUR ");
    f.edit->SetSuffix(" net");
    // Positions count the prefix: "EUR " takes 0 to 3, so the value "12" lies between 4 and 6.
    // Both ends of the selection must stay in that range, and the caption shows that no key ate
    // into the prefix or suffix.
    const auto inValue = [&](const char* step) {
        const int start = f.edit->SelStart();
        const int end = start + f.edit->SelLength();
        EXPECT_GE(start, 4) << step;
        EXPECT_LE(end, 6) << step;
        EXPECT_EQ(f.edit->Caption(), "EUR 12 net") << step;
    };
    // The carets stand mostly at an edge of the value, where the key would next step into or
    // delete a part of the prefix or suffix. The two Shift cases at 5 extend a selection towards
    // the prefix.
    const struct {
        int caret;
        std::uint16_t key;
        TShiftState shift;
    } keys[] = {
        {4, VK_LEFT, 0},  {4, VK_BACK, 0},       {4, VK_HOME, 0},       {6, VK_HOME, ssShift},
        {6, VK_RIGHT, 0}, {6, VK_DELETE, 0},     {4, VK_END, 0},        {4, VK_END, ssShift},
        {4, VK_UP, 0},    {5, VK_LEFT, ssShift}, {5, VK_HOME, ssShift},
    };
    for (const auto& k : keys) {
        // Text and caret are set again for each key, so a key that changes them cannot affect the
        // next case.
        f.Place("12", k.caret);
        f.Press(k.key, k.shift);
        inValue(qPrintable(QString("key %1 at %2").arg(k.key).arg(k.caret)));
    }
    f.edit->SetText("12");
    UiInput::Click(f.edit, 3, 12);
    inValue("click in the prefix");
    EXPECT_EQ(f.edit->SelLength(), 2) << "a click in the prefix selects the value";
    // At x 190 the click is near the right end of the 200 wide field. The caret goes to 6, the end
    // of the value, and not to the place that was clicked.
    UiInput::Click(f.edit, 190, 12);
    inValue("click in the suffix");
    EXPECT_EQ(f.edit->SelStart(), 6);
}

TEST(AdvEditKeyTest, EditorDisabledTakesNoKeys) {
    AdvEditForm f;
    f.edit->SetEditorEnabled(false);
    f.Type("ab");
    f.Press(VK_DELETE);
    EXPECT_EQ(f.edit->Text(), "");
}

TEST(AdvEditKeyTest, LengthLimitStopsTheIntegerPart) {
    AdvEditForm f;
    f.edit->SetEditType(etFloat);
    f.edit->SetAllowNumericNullValue(true);
    f.edit->SetLengthLimit(3);
    // The third digit fills the field, which moves the focus on; the 4 finds no room in the value.
    f.edit->SetTabOnFullLength(true);
    f.Place("", 0);
    f.Type("1234");
    EXPECT_EQ(f.edit->Text(), "123");
    EXPECT_EQ(f.form->FocusedControl(), f.other) << "the full field moves on";
}

}  // namespace

namespace {

TEST(AdvEditKeyTest, SelectionCommandsKeepToTheValue) {
    AdvEditForm f;
    f.edit->SetEditType(etFloat);
    f.edit->SetPrecision(2);
    f.edit->SetPrefix("$ ");
    // With a precision of 2 the value is held as "12.50", so the field shows "$ 12.50". The
    // separator is then at 4 and the decimals begin at 5, while the whole value starts at 2, after
    // the prefix, and is 5 characters long.
    f.edit->SetText("12.5");
    f.edit->SelectBeforeDecimal();
    EXPECT_EQ(f.edit->SelStart(), 4);
    f.edit->SelectAfterDecimal();
    EXPECT_EQ(f.edit->SelStart(), 5);
    f.edit->SelectAll();
    EXPECT_EQ(f.edit->SelStart(), 2);
    EXPECT_EQ(f.edit->SelLength(), 5);

    f.edit->SetShowURL(true);
    f.edit->SetEditType(etString);
    f.edit->SetPrefix("");
    f.edit->SetText("http://host");
    f.edit->SelectAll();
    EXPECT_EQ(f.edit->SelText(), "host") << "a link selects after its marker";
}

TEST(AdvEditKeyTest, SignedFloatTogglesItsSign) {
    AdvEditForm f;
    f.edit->SetEditType(etFloat);
    f.edit->SetSigned(true);
    f.Place("1.5", 3);
    // The caret moves with the text: from 3 at the end of "1.5" to 4 in "-1.5", and back to 3 when
    // the second minus removes the sign.
    f.Type("-");
    EXPECT_EQ(f.edit->Text(), "-1.5");
    EXPECT_EQ(f.edit->SelStart(), 4);
    EXPECT_TRUE(f.edit->Modified());
    f.Type("-");
    EXPECT_EQ(f.edit->Text(), "1.5");
    EXPECT_EQ(f.edit->SelStart(), 3);
}

}  // namespace
