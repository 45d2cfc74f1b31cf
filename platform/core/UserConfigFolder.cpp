/*
 * Builds the path from the environment anew on each call and does not create the folder.
 */
#include "platform/core/UserConfigFolder.h"

#include "platform/core/Accounts.h"

#include <unistd.h>

#include <cstdlib>

namespace {

String FromEnvironment(const char* Name) {
    const char* const value = std::getenv(Name);
    // An unset variable gives an empty string, so the code below treats unset and empty alike.
    return value != nullptr ? QString::fromLocal8Bit(value) : String();
}

}  // namespace

String UserConfigFolder() {
    const String configHome = FromEnvironment("XDG_CONFIG_HOME");
    if (configHome.startsWith(u'/')) {
        return configHome + QStringLiteral("/qv61");
    }
    String home = FromEnvironment("HOME");
    if (home.isEmpty()) {
        // The real user's, as the C library's own lookups take it.
        home = AccountHome(::getuid());
    }
    // A HOME of /home/user gives /home/user/.config/qv61.
    return home.isEmpty() ? String() : home + QStringLiteral("/.config/qv61");
}
