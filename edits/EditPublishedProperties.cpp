/*
 * Registers the label margin and transparency of both edit classes as ordinal properties under
 * their names, with a separate entry for each class.
 */
#include "edits/EditPublishedProperties.h"

#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "platform/core/TypInfo.h"

void RegisterEditPublishedProperties() {
    RegisterOrdProp<TAdvEdit>(QStringLiteral("LabelMargin"), &TAdvEdit::LabelMargin);
    RegisterOrdProp<TAdvEdit>(QStringLiteral("Transparent"), &TAdvEdit::Transparent);
    RegisterOrdProp<TAdvSpinEdit>(QStringLiteral("LabelMargin"), &TAdvSpinEdit::LabelMargin);
    RegisterOrdProp<TAdvSpinEdit>(QStringLiteral("Transparent"), &TAdvSpinEdit::Transparent);
}
