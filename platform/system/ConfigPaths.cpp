#include "platform/system/ConfigPaths.h"

#include <cstdlib>

String UserConfigDir() {
    const char* const configHome = std::getenv("XDG_CONFIG_HOME");
    String base;
    if (configHome != nullptr && *configHome != '\0') {
        base = QString::fromLocal8Bit(configHome);
    } else {
        const char* const home = std::getenv("HOME");
        base = QString::fromLocal8Bit(home != nullptr ? home : "") + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/qv61");
}

String UserConfigFile(const String& name) {
    return UserConfigDir() + u'/' + name;
}
