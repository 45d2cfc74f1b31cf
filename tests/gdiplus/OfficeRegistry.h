// A temporary registry stand-in with helpers that write the Office keys the detection and the
// notifier read.
#pragma once

#include "platform/system/Registry.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

inline String OfficeCommonKey(const char* version) {
    return QStringLiteral("Software\\Microsoft\\Office\\%1\\Common").arg(QLatin1String(version));
}

// Marks an Office generation as installed (its Common\General key).
inline void InstallOffice(const char* version) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(OfficeCommonKey(version) + "\\General", true));
}

inline void WriteOfficeInteger(const char* version, const String& name, int value) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(OfficeCommonKey(version), true));
    registry.WriteInteger(name, value);
}

inline void WriteOfficeString(const char* version, const String& name, const String& value) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(OfficeCommonKey(version), true));
    registry.WriteString(name, value);
}
