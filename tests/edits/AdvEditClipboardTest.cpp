/*
 * Checks paste, copy and cut on an enhanced edit: what each edit type accepts, where the caret and
 * selection end up, and how the clipboard events can rewrite or refuse an operation. Each test
 * puts text into the field with Place, fills the clipboard itself and then calls the clipboard
 * method directly. The clipboard outlives a single call, so later steps of a test build on what an
 * earlier one left there.
 */
#include "tests/edits/AdvEditTestForm.h"

#include "platform/system/Clipboard.h"

#include <gtest/gtest.h>

namespace {

struct PasteCase {
    const char* name;
    TAdvEditType type;
    const char* clipboard;
    const char* after;
    bool isSigned = false;
    // With 0 there is no limit on the length.
    int maxLength = 0;
    // 1 is behind the "9" and 0 in front of it, the only place where a pasted minus can lead the
    // number.
    int caret = 1;  // in the text "9"
};

TEST(AdvEditClipboardTest, PasteTakesWhatTheEditTypeAllowsAndRefusesTheRestWhole) {
    // A single character that the type does not allow refuses the whole paste; the allowed ones
    // around it are not picked out. Three things are trimmed instead: text after the first line
    // break, the blank behind the float in "5 ", and what exceeds the maximum length. In the last
    // row "9" takes one of 15 places, so 14 letters fit, "a" to "n".
    const PasteCase cases[] = {
        {"letters into valid chars", etValidChars, "abc", "9"},
        {"blank into valid chars", etValidChars, "+27 82", "9"},
        {"first line only (LF)", etValidChars, "123\n456", "9123"},
        {"first line only (CR LF)", etString, "ab\r\ncd", "9ab"},
        {"number", etNumeric, "123", "9123"},
        {"minus without Signed", etNumeric, "-5", "9", false, 0, 0},
        {"minus with Signed", etNumeric, "-5", "-59", true, 0, 0},
        {"letters into a number", etNumeric, "12a", "9"},
        {"whole float", etFloat, "5 ", "95"},
        {"decimals into a float without precision", etFloat, "1.5", "9"},
        {"hex into a float", etFloat, "$A", "9"},
        {"range takes nothing", etRange, "1-3", "9"},
        {"upper case", etUppercase, "abc", "9ABC"},
        {"alphanumeric", etAlphaNumeric, "a1B", "9a1B"},
        {"alphanumeric refuses a blank", etAlphaNumeric, "a 1", "9"},
        {"hex", etHex, "AF", "9AF"},
        {"max length cuts", etString, "abcdefghijklmnopqrst", "9abcdefghijklmn", false, 15},
    };
    for (const PasteCase& c : cases) {
        AdvEditForm f;
        f.edit->SetEditType(c.type);
        f.edit->SetValidChars(QStringLiteral("+,1,2,3,4,5,6,7,8,9,0"));
        f.edit->SetSigned(c.isSigned);
        f.edit->SetMaxLength(c.maxLength);
        f.Place(QStringLiteral("9"), c.caret);
        Clipboard()->SetAsText(QString::fromUtf8(c.clipboard));
        f.edit->PasteFromClipboard();
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(c.after)) << c.name;
    }
}

TEST(AdvEditClipboardTest, PasteReplacesTheSelectionAndPlacesTheCaret) {
    AdvEditForm f;
    f.Place(QStringLiteral("abcdef"), 3);
    Clipboard()->SetAsText(QStringLiteral("XY"));
    f.edit->PasteFromClipboard();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("abcXYdef"));
    // The caret moves behind the pasted text: 3 + 2 = 5.
    EXPECT_EQ(f.edit->SelStart(), 5);
    EXPECT_EQ(f.edit->SelLength(), 0);
    EXPECT_TRUE(f.edit->Modified());

    // "bc" is selected and the clipboard still holds "XY". Unlike a paste at a bare caret,
    // replacing a selection selects the new text.
    f.Place(QStringLiteral("abcdef"), 1, 2);
    f.edit->PasteFromClipboard();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("aXYdef"));
    EXPECT_EQ(f.edit->SelStart(), 1);
    EXPECT_EQ(f.edit->SelLength(), 2) << "the pasted part stays selected";
}

TEST(AdvEditClipboardTest, PasteEventsMayRewriteOrRefuse) {
    AdvEditForm f;
    f.edit->SetEditType(etValidChars);
    f.edit->SetValidChars(QStringLiteral("+0123456789"));
    // As the main window's phone fields: a national number becomes international.
    f.edit->OnClipboardCanPaste = [](TObject*, String& Value, bool&) {
        if (Value.startsWith(u'0')) {
            // Value is a reference, so what is assigned here is what the field takes: "0821234567"
            // becomes "+27821234567".
            Value = QStringLiteral("+27") + Value.mid(1);
        }
    };
    f.Place(String(), 0);
    Clipboard()->SetAsText(QStringLiteral("0821234567"));
    f.edit->PasteFromClipboard();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("+27821234567"));

    String seen;
    f.edit->OnClipboardPaste = [&](TObject*, const String& Value, bool& allow) {
        seen = Value;
        allow = false;
    };
    f.Place(QStringLiteral("1"), 1);
    f.edit->PasteFromClipboard();
    // Value is the whole text the field would have after the paste, not just the clipboard's part.
    // It starts with "1" here, so the handler above leaves it without the "+27".
    EXPECT_EQ(seen, QStringLiteral("10821234567"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1"));

    // Without the refusing handler, only the read-only state can stop the next paste.
    f.edit->OnClipboardPaste = nullptr;
    f.edit->SetReadOnly(true);
    f.edit->PasteFromClipboard();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("1")) << "read-only";
}

TEST(AdvEditClipboardTest, CopyAndCutRaiseTheirEventsWithTheSelectedValue) {
    AdvEditForm f;
    f.edit->SetPrefix(QStringLiteral("$"));
    // Selection positions count the prefix: in "$12345" position 2 is the digit 2, while Text()
    // leaves the "$" out.
    f.Place(QStringLiteral("12345"), 2, 2);  // "23" of the value
    String copied;
    int copies = 0;
    f.edit->OnClipboardCopy = [&](TObject*, const String& Value, bool& allow) {
        copied = Value;
        ++copies;
        allow = false;
    };
    Clipboard()->SetAsText(QStringLiteral("old"));
    f.edit->CopyToClipboard();
    EXPECT_EQ(copied, QStringLiteral("23"));
    EXPECT_EQ(Clipboard()->AsText(), QStringLiteral("old")) << "refused";

    int changes = 0;
    f.edit->OnChange = [&](TObject*) { ++changes; };
    bool allowCut = false;
    f.edit->OnClipboardCut = [&](TObject*, const String& Value, bool& allow) {
        copied = Value;
        // allowCut is captured by reference, so setting it later turns the same handler from
        // refusing to allowing.
        allow = allowCut;
    };
    f.edit->CutToClipboard();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("12345"));
    EXPECT_EQ(changes, 1) << "the change event also for a refused cut";

    allowCut = true;
    copies = 0;
    // The refused cut left the selection in place, so this one takes the same "23".
    f.edit->CutToClipboard();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("145"));
    EXPECT_EQ(Clipboard()->AsText(), QStringLiteral("23"));
    EXPECT_EQ(copies, 0) << "a cut raises no copy event";
}

}  // namespace
