// The phone-number fields' leading-zero rule with the mirrored pair, and the IP address
// octets' focus moves, by input on the shown form.
#include "edits/AdvEdit.h"
#include "platform/ui/Edit.h"
#include "tests/app/HandlerFormFixture.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

using FieldEntryTest = HandlerFormFixture;

// Raises EComponentError when the form has no such component or it is not a TCustomEdit, so
// callers use the pointer without a null check.
TCustomEdit* Edit(TQV61umM& form, const char* name) {
    return form.Control<TCustomEdit>(QLatin1String(name));
}

// How the number reaches the field: key by key, through the clipboard, or by SetText as a decoder
// would write it.
enum class Entry { Typed, Pasted, Written };

struct PhoneCase {
    const char* name;
    const char* countryCode;
    Entry entry;
    // Read as UTF-8, as are countryCode and expected, because one case holds a letter outside
    // ASCII.
    const char* input;
    const char* expected;
};

// The rule replaces one leading 0 with the text of CountryCode, or just drops it when that is
// empty. Typing "0821" turns the "0" into "+27" at once and the other keys append, giving
// "+27821"; "0829" written in one go becomes "+27829" in one change. At the limit, 13 characters
// lose one and gain three, exactly 15, while 15 characters would become 17 and therefore keep
// their 0.
TEST_F(FieldEntryTest, LeadingZeroBecomesTheCountryCode) {
    const PhoneCase cases[] = {
        {"typed 0", "+27", Entry::Typed, "0", "+27"},
        {"typed on after the code", "+27", Entry::Typed, "0821", "+27821"},
        {"pasted", "+27", Entry::Pasted, "0821234567", "+27821234567"},
        {"decoded", "+27", Entry::Written, "0829", "+27829"},
        {"decoded 0 alone", "+27", Entry::Written, "0", "+27"},
        {"no leading 0", "+27", Entry::Typed, "27", "27"},
        {"already international", "+27", Entry::Pasted, "+27821", "+27821"},
        {"empty country code", "", Entry::Typed, "0", ""},
        {"empty country code, number", "", Entry::Written, "0829", "829"},
        // A country code beginning with "0" applies once per change: no endless rewriting, and
        // a number already in that form is kept.
        {"code 0027 typed", "0027", Entry::Typed, "0829", "0027829"},
        {"code 0027 decoded", "0027", Entry::Written, "0829", "0027829"},
        {"code 0027 kept", "0027", Entry::Written, "0027829", "0027829"},
        {"code 0 alone", "0", Entry::Typed, "0", "0"},
        // Beyond the field's 15 characters the number stays as entered.
        {"too long", "+27", Entry::Written, "082123456789012", "082123456789012"},
        {"just fits", "+27", Entry::Written, "0821234567890", "+27821234567890"},
        // The rule works on the 8-bit text of the system code page.
        {"outside the code page", "+27", Entry::Written, "08\u0416", "+278?"},
    };
    for (const PhoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so that a case does not start from the number the case before it
        // left.
        TQV61umM& form = BuildWithHandlers();
        // Set before the number, because the rule needs the code at the moment the number changes.
        Edit(form, "CountryCode")->SetText(QString::fromUtf8(c.countryCode));
        TCustomEdit* const number = Edit(form, "CellNumber4");
        const String input = QString::fromUtf8(c.input);
        switch (c.entry) {
            case Entry::Typed:
                TypeInto(number, input);
                break;
            case Entry::Pasted:
                Reveal(number);
                number->SetFocus();
                QGuiApplication::clipboard()->setText(input);
                number->PasteFromClipboard();
                break;
            case Entry::Written:
                // The change handler has to run for text set by the program too, otherwise a
                // decoded number would keep its 0.
                number->SetText(input);
                break;
        }
        EXPECT_EQ(number->Text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(FieldEntryTest, TypedZeroLeavesTheCaretAfterTheCode) {
    TQV61umM& form = BuildWithHandlers();
    TCustomEdit* const number = Edit(form, "CellNumber4");
    TypeInto(number, QStringLiteral("0"));
    EXPECT_EQ(number->Text(), QStringLiteral("+27"));
    // One key has produced three characters. With the caret left at 1, a following 8 would give
    // "+827" instead of "+278".
    EXPECT_EQ(number->SelStart(), 3);
    EXPECT_EQ(number->SelLength(), 0);
}

TEST_F(FieldEntryTest, OwnNumberFieldsMirrorEachOtherAfterEveryKey) {
    TQV61umM& form = BuildWithHandlers();
    TCustomEdit* const remote = Edit(form, "RemoteCellphoneNumber");
    TCustomEdit* const gprs = Edit(form, "GPRS_Cellnumber_Edit");
    // Each field is typed into once while the other is watched, since mirroring in one direction
    // says nothing about the other.
    const struct {
        TCustomEdit* typedInto;
        TCustomEdit* mirror;
    } directions[] = {{remote, gprs}, {gprs, remote}};
    for (const auto& d : directions) {
        SCOPED_TRACE(d.typedInto->Name().toStdString());
        // Clearing one field must empty the other through the mirroring. The second round depends
        // on it, as both fields still hold "+27825" from the first.
        remote->Clear();
        ASSERT_EQ(gprs->Text(), String());
        Reveal(d.typedInto);
        d.typedInto->SetFocus();
        QStringList typed, mirrored;
        // Both texts are noted after each key, so a mirror that caught up only at the last key
        // would fail.
        for (const QChar key : QStringLiteral("0825")) {
            UiInput::TypeText(d.typedInto, String(key));
            typed << d.typedInto->Text();
            mirrored << d.mirror->Text();
        }
        EXPECT_EQ(typed, (QStringList{"+27", "+278", "+2782", "+27825"}));
        EXPECT_EQ(mirrored, typed);
    }
}

// The pointers belong to the form and are valid only as long as it lives, so they are fetched
// again after each build.
struct Octets {
    std::array<TCustomEdit*, 4> fields;
    QStringList Texts() const {
        QStringList texts;
        for (TCustomEdit* const field : fields) {
            texts << field->Text();
        }
        return texts;
    }
};

Octets Address(TQV61umM& form, const char* stem) {
    Octets octets{};
    for (int i = 0; i < 4; ++i) {
        octets.fields[i] = form.Control<TCustomEdit>(QLatin1String(stem) + QString::number(i + 1));
    }
    return octets;
}

TWinControl* Focused(TQV61umM& form) {
    return UiInput::KeyboardTarget(&form);
}

// Types Text where the focus is, key by key, as the user does.
void TypeAtFocus(TQV61umM& form, const String& text) {
    // The target is looked up again for each key, because a key may have moved the focus to the
    // next octet.
    for (const QChar key : text) {
        UiInput::TypeText(Focused(form), String(key));
    }
}

// An octet that already holds 2 characters passes the focus on with the next key, so the third
// digit of "192" leads to the second field. The "." after it then meets an empty or fully selected
// octet and is swallowed. After the single "1" it is the "." that moves the focus.
TEST_F(FieldEntryTest, AddressTypedWithDotsFillsTheFourOctets) {
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "into cleared octets" : "over the defaults");
        TQV61umM& form = BuildWithHandlers();
        const Octets own = Address(form, "OwnIP");
        Reveal(own.fields[0]);
        if (cleared) {
            for (TCustomEdit* const field : own.fields) {
                field->Clear();
            }
        } else {
            // Without default text the second round would only repeat the first, so this stops the
            // test instead.
            for (const String& octet : own.Texts()) {
                ASSERT_FALSE(octet.isEmpty()) << "the page's default address";
            }
        }
        // Entering a field selects its text, so typing replaces the default.
        own.fields[0]->SetFocus();
        TypeAtFocus(form, QStringLiteral("192.168.1.200"));
        EXPECT_EQ(own.Texts(), (QStringList{"192", "168", "1", "200"}));
        EXPECT_EQ(Focused(form), own.fields[3]);
    }
}

TEST_F(FieldEntryTest, OctetKeysMoveSwallowAndLeadOn) {
    TQV61umM& form = BuildWithHandlers();
    const Octets own = Address(form, "OwnIP");
    const Octets subnet = Address(form, "SubnetIP");
    const Octets gateway = Address(form, "GatewayIP");
    Reveal(own.fields[0]);

    // Backspace in an octet of 2 characters: the focus moves on, the key deletes in the first.
    own.fields[1]->SetText(QStringLiteral("16"));
    own.fields[1]->SetFocus();
    // Puts the caret behind "16" with nothing selected. With the whole text selected, Backspace
    // would delete both digits and not leave "1".
    own.fields[1]->SetSelStart(2);
    UiInput::PressKey(own.fields[1], VK_BACK);
    EXPECT_EQ(own.fields[1]->Text(), QStringLiteral("1"));
    EXPECT_EQ(Focused(form), own.fields[2]);

    // "." in an empty octet is swallowed and the focus stays.
    own.fields[2]->Clear();
    TypeAtFocus(form, QStringLiteral("."));
    EXPECT_EQ(own.fields[2]->Text(), String());
    EXPECT_EQ(Focused(form), own.fields[2]);
    // "." in a selected octet is swallowed too, and the focus stays.
    own.fields[2]->SetText(QStringLiteral("7"));
    own.fields[2]->SelectAll();
    TypeAtFocus(form, QStringLiteral("."));
    EXPECT_EQ(own.fields[2]->Text(), QStringLiteral("7"));
    EXPECT_EQ(Focused(form), own.fields[2]);

    // The fourth octet swallows "." and Enter; Enter leads to the next address.
    const struct {
        TCustomEdit* last;
        TCustomEdit* next;
    } enters[] = {{own.fields[3], subnet.fields[0]},
                  {subnet.fields[3], gateway.fields[0]},
                  {gateway.fields[3], gateway.fields[3]}};
    // The gateway's fourth octet is paired with itself, because the chain of addresses ends there
    // and Enter leaves the focus where it is.
    for (const auto& e : enters) {
        SCOPED_TRACE(e.last->Name().toStdString());
        e.last->SetText(QStringLiteral("5"));
        e.last->SetFocus();
        // With the caret behind the "5" neither key has a selection to replace, so an unchanged
        // "5" shows that both were swallowed.
        e.last->SetSelStart(1);
        TypeAtFocus(form, QStringLiteral("."));
        EXPECT_EQ(Focused(form), e.last);
        UiInput::PressKey(e.last, VK_RETURN);
        EXPECT_EQ(e.last->Text(), QStringLiteral("5"));
        EXPECT_EQ(Focused(form), e.next);
    }
}

}  // namespace
