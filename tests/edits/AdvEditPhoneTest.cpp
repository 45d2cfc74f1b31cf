// A check a user would see on the main window: the controller's own number is kept in two
// fields that always agree, and a national number typed into either becomes international.
#include "tests/edits/AdvEditTestForm.h"

#include <gtest/gtest.h>

namespace {

// Each field's OnChange corrects its own text and copies it to the other. This relies on SetText
// with an equal text raising no further OnChange, or the two handlers would call each other
// without end.
class PhoneForm : public TForm {
public:
    PhoneForm() : TForm(nullptr) {
        SetBounds(0, 0, 400, 200);
        countryCode = NewEdit<TEdit>(10);
        countryCode->SetText("+27");
        remote = NewEdit<TAdvEdit>(40);
        // The filter acts on typing, not on SetText: an "x" typed into gprs still reaches remote
        // through its handler.
        remote->SetEditType(etValidChars);
        remote->SetValidChars("+,1,2,3,4,5,6,7,8,9,0");
        remote->SetMaxLength(15);
        gprs = NewEdit<TEdit>(70);
        remote->OnChange = [this](TObject*) {
            // Runs before the copy, so that gprs receives the international form.
            ApplyCountryCode(remote);
            gprs->SetText(remote->Text());
        };
        gprs->OnChange = [this](TObject*) {
            ApplyCountryCode(gprs);
            remote->SetText(gprs->Text());
        };
    }

    TEdit* countryCode = nullptr;
    TAdvEdit* remote = nullptr;
    TEdit* gprs = nullptr;

private:
    template <class Edit>
    Edit* NewEdit(int Top) {
        auto* const edit = new Edit(this);
        edit->SetParent(this);
        edit->SetBounds(10, Top, 200, 24);
        return edit;
    }

    // A leading zero becomes the country code.
    template <class Edit>
    void ApplyCountryCode(Edit* Field) {
        const String text = Field->Text();
        if (!text.startsWith(u'0')) {
            return;
        }
        // A lone zero is replaced as soon as it is typed. The caret then goes behind "+27", so
        // that the next digit 8 gives "+278".
        if (text == QStringLiteral("0")) {
            Field->SetText(countryCode->Text());
            Field->SetSelStart(int(Field->Text().size()));
            return;
        }
        // Handles longer texts that arrive at once: "0821" loses its zero and becomes "+27821".
        Field->SetText(countryCode->Text() + text.mid(1));
    }
};

TEST(AdvEditPhoneTest, TypedNumberBecomesInternationalInBothFields) {
    for (const bool intoRemote : {true, false}) {
        PhoneForm form;
        UiInput::ShowForm(&form);
        // The cast gives both branches of the conditional a common type, as TAdvEdit* and TEdit*
        // do not convert to each other.
        TWinControl* const target = intoRemote ? static_cast<TWinControl*>(form.remote) : form.gprs;
        target->SetFocus();
        UiInput::ProcessEvents();
        for (const QChar c : QStringLiteral("0821234567x")) {
            UiInput::TypeText(target, String(c));
            EXPECT_EQ(form.remote->Text(), form.gprs->Text()) << "after " << c.toLatin1();
        }
        const String expected = intoRemote ? "+27821234567" : "+27821234567x";
        EXPECT_EQ(form.gprs->Text(), expected);
        EXPECT_EQ(form.remote->Text(), expected);
    }
}

}  // namespace
