/*
 * Holds one shared locale record, created on first use, that scoped overrides swap and later
 * restore.
 */
#include "platform/core/SysLocale.h"

#include <utility>

TSysLocale& SysLocale() {
    static TSysLocale locale;
    return locale;
}

ScopedSysLocale::ScopedSysLocale(const TSysLocale& Locale)
    : previous_(std::exchange(SysLocale(), Locale)) {}

ScopedSysLocale::~ScopedSysLocale() {
    SysLocale() = previous_;
}
