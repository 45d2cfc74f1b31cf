/*
 * Registers the Transparent member of TAbColBitBtn as an ordinal property under its name.
 */
#include "instruments/InstrumentPublishedProperties.h"

#include "instruments/AbCBitBt.h"
#include "platform/core/TypInfo.h"

void RegisterInstrumentPublishedProperties() {
    RegisterOrdProp<TAbColBitBtn>(QStringLiteral("Transparent"), &TAbColBitBtn::Transparent);
}
