/*
 * Carries a popup menu choice into a form field. The command code is cut from the caption
 * beforehand, and the target field is worked out only when the item is chosen, from the component
 * the menu was opened on.
 */
#include "app/handlers/FieldPresets.h"

#include "app/handlers/HandlerForm.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PopupMenu.h"

namespace handlers {

namespace {

constexpr int kCommandFields = 24;

}  // namespace

// The caption must hold at least two characters, because the explicit length reads both without
// looking for the terminator.
String CommandCode(const char* caption) {
    return QString::fromLatin1(caption, 2);
}

void ChooseCommand(TQV61umM& form, const String& code) {
    const TComponent* const opener =
        form.CommandList != nullptr ? form.CommandList->PopupComponent() : nullptr;
    if (opener == nullptr) {
        return;
    }
    for (int nn = 1; nn <= kCommandFields; ++nn) {
        // The number is padded to two digits, so 7 gives CommandProg07.
        const String name = QStringLiteral("CommandProg%1").arg(nn, 2, 10, QChar(u'0'));
        if (opener->Name() == name) {
            // The field's length limit is for typing; the code replaces whatever it held.
            if (auto* const field = Find<TCustomEdit>(form, name)) {
                field->SetText(code);
            }
            return;
        }
    }
}

void ChooseInterval(TQV61umM& form, int seconds) {
    if (auto* const interval = Find<TAbNumSpin>(form, QStringLiteral("SDLogInterval"))) {
        interval->SetValueAsInt(seconds);
    }
}

}  // namespace handlers
