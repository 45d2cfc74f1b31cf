/*
 * Reacts to a key before it reaches an address field, deciding whether to swallow it and whether
 * to move the focus. Octet 4 is settled first and returns, because it has no next octet; the
 * others handle the dot and then check the length.
 */
#include "app/handlers/OctetKeys.h"

#include "app/handlers/HandlerForm.h"
#include "platform/ui/Edit.h"

namespace handlers {

namespace {

constexpr Char kDot = u'.';
constexpr Char kEnter = Char(13);

void FocusField(const TQV61umM& form, const String& name) {
    if (auto* const next = Find<TWinControl>(form, name)) {
        next->SetFocus();
    }
}

}  // namespace

void OctetKeyPress(TQV61umM& form, const char* stem, int octet, const char* nextStem, Char& key) {
    const String base = QString::fromLatin1(stem);
    auto* const field = Find<TCustomEdit>(form, base + QString::number(octet));
    if (field == nullptr) {
        return;
    }
    if (octet == 4) {
        if (key == kDot) {
            key = Char(0);
        } else if (key == kEnter) {
            key = Char(0);
            if (nextStem != nullptr) {
                FocusField(form, QString::fromLatin1(nextStem) + u'1');
            }
        }
        return;
    }
    const String next = base + QString::number(octet + 1);
    if (key == kDot) {
        key = Char(0);
        // With the text selected, a dot is swallowed but the focus stays.
        if (!field->Text().isEmpty() && field->SelLength() == 0) {
            FocusField(form, next);
        }
    }
    // The size is the one before this key acts: with "19" in the field, typing 2 moves the focus
    // on.
    if (field->Text().size() == 2) {
        FocusField(form, next);
    }
}

}  // namespace handlers
