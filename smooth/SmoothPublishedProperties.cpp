/*
 * Registers the Transparent getters of the smooth label, panel and tab pager under that name, so
 * that code can read the property by its name at run time.
 */
#include "smooth/SmoothPublishedProperties.h"

#include "platform/core/TypInfo.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothPanel.h"
#include "smooth/AdvSmoothTabPager.h"

void RegisterSmoothPublishedProperties() {
    RegisterOrdProp<TAdvSmoothLabel>(QStringLiteral("Transparent"), &TAdvSmoothLabel::Transparent);
    RegisterOrdProp<TAdvSmoothPanel>(QStringLiteral("Transparent"), &TAdvSmoothPanel::Transparent);
    RegisterOrdProp<TAdvSmoothTabPager>(QStringLiteral("Transparent"),
                                        &TAdvSmoothTabPager::Transparent);
}
