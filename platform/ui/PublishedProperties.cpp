/*
 * Registers the Transparent property of TLabel and TSpeedButton by name, each through a pointer to
 * its own member.
 */
#include "platform/ui/PublishedProperties.h"

#include "platform/core/TypInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpeedButton.h"

void RegisterUiPublishedProperties() {
    RegisterOrdProp<TLabel>(QStringLiteral("Transparent"), &TLabel::Transparent);
    RegisterOrdProp<TSpeedButton>(QStringLiteral("Transparent"), &TSpeedButton::Transparent);
}
