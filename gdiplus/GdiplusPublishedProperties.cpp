/*
 * Registers the progress appearance's Transparent setting so that it can be read by name.
 */
#include "gdiplus/GdiplusPublishedProperties.h"

#include "gdiplus/GDIPProgress.h"
#include "platform/core/TypInfo.h"

void RegisterGdiplusPublishedProperties() {
    RegisterOrdProp<TGDIPProgress>(QStringLiteral("Transparent"), &TGDIPProgress::Transparent);
}
