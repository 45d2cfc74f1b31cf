#include "app/handlers/PhoneNumbers.h"

#include "app/handlers/HandlerForm.h"
#include "platform/core/CodePages.h"
#include "platform/ui/Edit.h"

namespace handlers {

namespace {

// Set while a phone handler writes texts: the changes it causes are its own.
struct PhoneRuleState {
    bool writing = false;
};

class WritingScope {
public:
    explicit WritingScope(PhoneRuleState& state) : state_(state) { state_.writing = true; }
    ~WritingScope() { state_.writing = false; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    PhoneRuleState& state_;
};

void ApplyLeadingZeroRule(const TQV61umM& form, TCustomEdit& field) {
    // The number is 8-bit text in the system code page; characters outside it become "?".
    const AnsiString number = EncodeWindows1252(field.Text());
    if (number.empty() || number.front() != '0') {
        return;
    }
    const auto* const code = Find<TCustomEdit>(form, QStringLiteral("CountryCode"));
    const String country = code != nullptr ? code->Text() : String();
    // With a country code that itself begins with "0", a number that begins with the code is
    // in international form already.
    if (!country.isEmpty() && number.starts_with(EncodeWindows1252(country))) {
        return;
    }
    if (number == "0") {
        field.SetText(country);
        field.SetSelLength(0);
        field.SetSelStart(int(country.size()));
        return;
    }
    const String international = country + DecodeWindows1252(number.substr(1));
    // The field and its page slot hold MaxLength characters: a longer result is refused.
    if (field.MaxLength() > 0 && international.size() > field.MaxLength()) {
        return;
    }
    field.SetText(international);
}

}  // namespace

void PhoneNumberChanged(TQV61umM& form, TCustomEdit& field, TCustomEdit* mirror) {
    PhoneRuleState& state = form.Attachment<PhoneRuleState>();
    if (state.writing) {
        if (mirror != nullptr) {
            mirror->SetText(field.Text());
        }
        return;
    }
    const WritingScope scope(state);
    ApplyLeadingZeroRule(form, field);
    if (mirror != nullptr) {
        mirror->SetText(field.Text());
    }
}

}  // namespace handlers
