/*
 * Checks which change events an enhanced edit raises, and with which text, when it is typed into,
 * written from code or reformatted. A handler appends the field's text to a list at each event, so
 * a test can compare the whole sequence and not just a count. Writing the text from code raises
 * the event too, which is why several tests clear the list after their setup. The last test builds
 * its field between BeginLoading and EndLoading, where writes must raise nothing.
 */
#include "tests/edits/AdvEditTestForm.h"

#include <gtest/gtest.h>

namespace {

// A shown field that counts its change events and keeps the text each one saw.
struct CountingField : AdvEditForm {
    CountingField() {
        edit->OnChange = [this](TObject*) { seen << edit->Text(); };
    }
    QStringList seen;
};

TEST(AdvEditChangeTest, TypingOverAWholeSelectionRaisesOneEvent) {
    CountingField f;
    f.edit->SetEditType(etNumeric);
    f.edit->SetText("123");
    f.seen.clear();
    // Replacing the selected "123" must not show up as a deletion to "" followed by an insertion
    // of "5".
    f.edit->SelectAll();
    f.Type("5");
    EXPECT_EQ(f.seen, QStringList{"5"});
    f.Type("6");
    EXPECT_EQ(f.seen, (QStringList{"5", "56"}));
}

TEST(AdvEditChangeTest, RefusedKeyDoesNotSwallowTheNextChange) {
    CountingField f;
    f.edit->SetEditType(etNumeric);
    f.edit->SetText("123");
    f.seen.clear();
    f.edit->SelectAll();
    // A key that changes nothing must not leave a state behind that suppresses the event of the
    // next write.
    f.Type("a");
    EXPECT_TRUE(f.seen.isEmpty());
    f.edit->SetText("9");
    EXPECT_EQ(f.seen, QStringList{"9"});
    f.Press('C', ssCtrl);
    f.edit->SetText("8");
    EXPECT_EQ(f.seen, (QStringList{"9", "8"})) << "nor does a copy";
}

TEST(AdvEditChangeTest, MoneyFormattingRaisesTheLastEvent) {
    CountingField f;
    f.edit->SetEditType(etMoney);
    f.Place("123", 3);
    f.seen.clear();
    f.Type("4");
    EXPECT_EQ(f.edit->Text(), "1,234");
    ASSERT_FALSE(f.seen.isEmpty());
    // The digit makes "1234" before the comma goes in, so an extra event may come first; only the
    // last must carry the formatted text.
    EXPECT_EQ(f.seen.last(), "1,234");
    const qsizetype events = f.seen.size();
    f.Place("1,234", 1);
    f.seen.clear();
    f.Type("5");
    EXPECT_EQ(f.seen, QStringList{"15,234"}) << "formatting that changes nothing raises nothing";
    EXPECT_GE(events, 1);
}

TEST(AdvEditChangeTest, TextWritesAsTheCodecsUseThem) {
    CountingField f;
    // The explicit length of 4 passes both trailing nulls on; the field's text ends before the
    // first of them.
    f.edit->SetText(String(reinterpret_cast<const QChar*>(u"AB\0\0"), 4));
    EXPECT_EQ(f.edit->Text(), "AB");
    EXPECT_EQ(f.edit->GetTextLen(), 2);
    f.edit->SetText("AB");
    EXPECT_EQ(f.seen, QStringList{"AB"}) << "the same text twice: one event";
    // The three-byte sequence is one UTF-16 unit and the four-byte one a surrogate pair: 1 + 2 =
    // 3.
    f.edit->SetText(QString::fromUtf8("\xE2\x82\xAC\xF0\x9F\x98\x80"));
    EXPECT_EQ(f.edit->GetTextLen(), 3) << "UTF-16 units";

    f.edit->SetMaxLength(15);
    const String twenty = QStringLiteral("12345678901234567890");
    f.edit->SetText(twenty);
    EXPECT_EQ(f.edit->Text(), twenty) << "MaxLength limits typing only";
    f.edit->SetSelStart(20);
    f.Type("1");
    EXPECT_EQ(f.edit->Text(), twenty);
}

TEST(AdvEditChangeTest, HandlerMayRewriteTheTextInsideTheEvent) {
    CountingField f;
    f.edit->OnChange = [&](TObject*) {
        f.seen << f.edit->Text();
        if (f.edit->Text().startsWith(u'0')) {
            // This write enters the handler again before the outer call returns. "0829" becomes
            // "+27829", which no longer starts with a zero, so the nesting stops there.
            f.edit->SetText("+27" + f.edit->Text().mid(1));
        }
    };
    f.edit->SetText("0829");
    EXPECT_EQ(f.edit->Text(), "+27829");
    EXPECT_EQ(f.seen, (QStringList{"0829", "+27829"}));
    EXPECT_FALSE(f.edit->Modified());
}

// A form built as the main window builds its fields: while loading, the edit type before the
// stored text.
class LoadedForm : public TForm {
public:
    LoadedForm() : TForm(nullptr) {
        BeginLoading();
        count = new TAdvEdit(this);
        count->SetName("Count");
        count->SetParent(this);
        // Attached before the writes below, so that an event raised by one of them would be
        // counted.
        count->OnChange = [this](TObject*) { ++changes; };
        count->SetEditType(etNumeric);
        count->SetText("");
        count->SetModified(true);
        count->SetIsError(true);
        EndLoading();
    }
    TAdvEdit* count = nullptr;
    int changes = 0;
};

TEST(AdvEditChangeTest, EmptyStoredCountShowsZeroAfterLoading) {
    LoadedForm form;
    EXPECT_EQ(form.count->Text(), "0");
    EXPECT_EQ(form.count->IntValue(), 0);
    EXPECT_EQ(form.changes, 0);
    EXPECT_FALSE(form.count->Modified()) << "writes while loading are ignored";
    EXPECT_FALSE(form.count->IsError());
}

}  // namespace
